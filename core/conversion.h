#pragma once

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/amount_reader.h"
#include "core/currency.h"
#include "core/exact_number.h"
#include "core/recalc_record.h"
#include "core/recalc_settings.h"

// The one conversion: from a text as the user wrote it (typed into a field,
// pasted, an operand, a --batch line, a ledger's cell, a library or SQL
// call) to everything any surface shows of it. It is the only place where
// the stages run, and the only reading order:
//
//   1. the text, UTF-8, is read whole by the one reader (core/amount_reader.h)
//      under the conventions of the settings, the source currency's code or
//      symbol allowed around it; a text longer than kReadLength characters
//      (spaces around it not counted) is no amount;
//   2. read whole, its plain text is evaluated (the design's doubles or exact
//      arithmetic) and shown as the value with the places in force;
//   3. the value is carried through the euro into every converted row.
//
// A text that is no amount has no value: the outcome says why, and the
// fields are the provisional amounts of the number the text begins with
// ("12.99" under de_DE: 12), which the window shows greyed. Characters the
// design's field filter does not take are counted (the window beeps once for
// each), whether or not the text is an amount.
//
// Under de_DE, two places, into DEM:
//   Convert("100")          -> value "100,00" DEM; EUR "51,13", BEF "2.062,55", ...
//   Convert("DM 1.234,56")  -> value "1.234,56"; beeps 2 (the letters D and M)
//   Convert("12.99")        -> no amount (a thousands separator out of place);
//                              provisional EUR "6,14" from 12
//   Convert("12a3")         -> no amount (ignored "a"); provisional from 12; beeps 1
//   Convert(fifty digits)   -> no amount (longer than the characters read)
//
// Every text is UTF-8: the value, the fields and the ignored characters.

namespace tarvex {

struct Outcome {
    // Whether the text was read whole and evaluated: then `value` is shown.
    bool HasValue() const { return error == 0 && !threw; }
    // Whether the fields are provisional: from the number a text that is no
    // amount begins with, or from 0 after a failed evaluation.
    bool Provisional() const { return !HasValue(); }

    // The source row and the settings the outcome was computed with.
    int sourceRow = 0;
    RecalcSettings settings;

    // Why there is no value. `refusal` is the reader's reason (kNone when it
    // read the text whole); `error` the evaluator's code, kExprSyntax for a
    // refused text; `threw` when the evaluation failed in another way and
    // the fields were filled from 0.
    AmountRefusal refusal = AmountRefusal::kNone;
    int error = 0;
    bool threw = false;
    // The text held nothing but spaces (and the currency's code or symbol):
    // it asks for nothing yet.
    bool emptyText = false;

    // The characters the design's field filter does not take, in order, each
    // as written, and how many (the window's beeps).
    std::string ignored;
    int beeps = 0;

    // The text as the evaluator read it ("1234,56" of "DM 1.234,56"), or
    // of a text that is no amount the number it begins with.
    std::string plain;

    // The evaluated amount with the places in force (grouped), or " " when
    // there is none; as exact value when the arithmetic is exact (0 else),
    // in 128 bits when it fits.
    std::string valueText;
    ExactNumber exactValue;

    // Every row's text as the window shows it; the source row's is empty
    // (the field keeps what was typed), and so are rows not converted.
    std::array<std::string, kAllCurrencyCount> fields;

    // The working: what each stage used, filled only when asked for.
    RecalcRecord steps;
    bool hasSteps = false;
};

// Converts `text` written in the currency of `sourceRow` under `settings`.
// The outcome is reused: its storage is kept from one call to the next.
void Convert(std::string_view text, int sourceRow, const RecalcSettings& settings,
             Outcome& outcome, bool withSteps = false);
Outcome Convert(std::string_view text, int sourceRow, const RecalcSettings& settings,
                bool withSteps = false);

// Converts an amount already known exactly (a ledger's total), as if its
// exact value had been typed into the field of `sourceRow`. In the design's
// doubles it is read as the text of its value, 30 decimals at most.
void ConvertAmount(const mpq_class& amount, int sourceRow, const RecalcSettings& settings,
                   Outcome& outcome, bool withSteps = false);

// The exact value of an outcome's plain text (an amount or expression the
// reader took whole), whatever arithmetic the conversion used: what a
// ledger's exact total adds for a row computed in doubles. None when it does
// not evaluate.
std::optional<mpq_class> ExactValueOf(std::string_view plain, const RecalcSettings& settings);

// The conventions' marks as the reader takes them (the settings hold them as
// Windows-1252 bytes, as the formatting writes them).
NumberMarks MarksOf(const RecalcSettings& settings);

// The characters of a UTF-8 text that the design's field filter does not
// take, each as written: IgnoredCharacters("12 лв", '.') -> " лв".
std::string IgnoredCharacters(std::string_view utf8, char separator);

}  // namespace tarvex
