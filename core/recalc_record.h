#pragma once

#include <gmpxx.h>

#include <array>
#include <string>

#include "core/amount_reader.h"
#include "core/currency.h"
#include "core/exact_number.h"
#include "core/recalc_settings.h"

// What one recalculation computed, step by step, as the stages of
// core/recalculation.h record it while they compute: the numbers actually
// used, never a second computation. Nothing here is formatted; the window's
// tooltips, its "copy the working" and tarvex-convert --explain turn it into
// text only when asked (converter/working_text.h).
//
// The record is meant to be reused: the window keeps one and hands it to
// every recalculation, so the strings keep their storage and recording a
// keystroke allocates nothing once they have grown. The exact numbers are
// held in 128 bits while they fit there, as the 128-bit steps compute them,
// so a common amount touches no GMP number at all.

namespace tarvex {

struct RecalcRecord {
    // The stages that were reached; a stage cut short by an exception leaves
    // the ones after it false.
    bool filtered = false;
    bool evaluated = false;  // stage 2 ran to its end (false after guard A's catch)
    bool converted = false;  // stage 3 ran to its end

    // Inputs: the edited row and the settings whole, places and row count
    // clamped as the stages used them. Whoever recomputes from a record (the
    // working's exact note) starts from these, so no setting can be left out.
    int editedRow = 0;
    RecalcSettings settings;

    // Stage 1: the field's text as read (at most the evaluated length), what
    // the filter passed on (once stage 2 has evaluated it, the text it
    // evaluated), and the characters it rejected (one beep each).
    std::string fieldText;
    std::string filteredText;
    std::string rejected;

    // Stage 2.
    int error = 0;          // the evaluator's code
    // The reader's reason when it refused the text (then it was not
    // evaluated), and its plain text up to the refusal, which was carried on.
    AmountRefusal refusal = AmountRefusal::kNone;
    std::string refusedPlain;
    std::string valueText;  // the value field
    // Double arithmetic: the typed amount as stage 3 read it from the
    // working text (after a failed evaluation, the text's leading number).
    double typedRead = 0.0;
    std::string typedWork;  // double arithmetic: the working text carried on
    ExactNumber typedExact;  // exact arithmetic: the amount carried on

    // Stage 3, national field edited: the euro amount before and after the
    // triangulation step, and the euro field's places.
    int euroPlaces = 2;
    double euro = 0.0;    // double: amount / rate
    ExactNumber euroExact;  // exact: amount / rate
    // The euro amount the national fields are computed from: in double
    // arithmetic the working text read back (16 decimals, or 3 with the
    // switch), in exact arithmetic the amount itself.
    std::string euroWork;
    double euroCarried = 0.0;
    ExactNumber euroCarriedExact;

    // Stage 3, each national field filled: the product before rounding (in
    // exact arithmetic as numerator and denominator, not reduced) and the
    // text written. The edited field's entries, and the euro field's product,
    // stay unused.
    struct Row {
        double product = 0.0;
        ExactInteger productNum;
        ExactInteger productDen;
    };
    std::array<Row, kAllCurrencyCount> rows;
    std::array<std::string, kAllCurrencyCount> texts;
};

}  // namespace tarvex
