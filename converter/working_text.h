#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/recalc_record.h"
#include "layer/text_catalog.h"

// The working of every field as text: how each amount of one recalculation
// came about, from its record (core/recalc_record.h), in the window's
// language and the record's number conventions. The window's tooltips, its
// "copy the working" entry and tarvex-convert --explain all show these lines,
// so they read the same everywhere: the window's in its language (its
// catalog), the command line's in English. Texts are UTF-8.
//
// BEF after 100 typed into DEM with the triangulation switch, German:
//   100 DEM ÷ 1,95583 = 51,12918811962185… EUR
//   (EG) 1103/97: auf 3 Dezimalstellen gerundet: 51,129 EUR
//   51,129 EUR × 40,3399 = 2.062,5387471 BEF
//   auf 2 Dezimalstellen gerundet: 2.062,54 BEF
// GRD after 0,42 typed into EUR in the doubles of Tarvex 2.5, where the
// exact result, the default's, differs from the one shown:
//   0,42 EUR × 340,75 = 143,115 GRD
//   auf 2 Dezimalstellen gerundet: 143,11 GRD
//   exakt: 143,115 → 143,12 (ohne „Rechnen wie Tarvex 2.5 (Gleitkomma)“)
//
// Intermediates show the digits that were carried and no more: the
// 16-decimal (or, with the switch, 3-decimal) euro text, a double product to
// the 15 significant digits a double holds, an exact amount with at least 16
// (and n + 3) decimals; "…" marks digits cut off.

namespace tarvex {

struct WindowText;

// The evaluator's error code (core/expression.h) in English words, as
// converter/errors.h describes it:
//   EvaluationErrorText(2) -> "division by zero"
// An unknown code reads as an incomplete expression.
const char* EvaluationErrorText(int error);

// Why the reader refused a text, in the catalog's words, UTF-8:
//   AmountRefusalText(AmountRefusal::kSecondDecimalMark, SourceTexts()) -> "a second decimal mark"
std::string AmountRefusalText(AmountRefusal refusal, const TextCatalog& catalog);

// Why the recalculation of a record shows no value (the reader's reason or
// the evaluator's error), UTF-8; empty when it shows one.
std::string ValueProblemText(const RecalcRecord& record, const TextCatalog& catalog);

// Why an outcome of the one conversion has no value, in the catalog's words,
// UTF-8: the reader's reason (a text with characters no amount has is named
// by them: "ignored (beep): "(", ")""), else the evaluator's; empty when it
// has a value or the text is empty.
std::string NoValueText(const Outcome& outcome, const TextCatalog& catalog);

// The same in the English a terminal, a library's caller or a database shows:
// a text with characters no amount has is named by them as given, control
// characters escaped ("ignored 2 characters: 'a', '\\x1b'"), and an empty
// text is not a complete expression; empty when the outcome has a value.
std::string NoAmountReason(const Outcome& outcome);

// The value field's "row" in these functions.
inline constexpr int kValueFieldRow = -1;

// The working of one field, step by step; a step that does not apply is
// empty. Its lines (RecalcWorking::Lines) are the steps that are not empty,
// in this order. tarvex-convert --csv --working writes each step into a
// column of its own.
struct FieldWorking {
    std::string ignored;        // the typed field: the characters ignored with a beep
    std::string evaluated;      // the value field and the typed field: the evaluation
    std::string euro;           // amount ÷ rate = euro amount
    std::string triangulation;  // (EG) 1103/97's rounding of the euro amount
    std::string product;        // euro amount × rate, before rounding
    std::string rounded;        // the rounding to the places shown
    std::string exact;          // the doubles: where the exact result differs
};

// Kept beside a record that is refilled (a ledger's cells, one after the
// other), it keeps its storage and its catalog's phrases: RecordChanged()
// after each refill.
class RecalcWorking {
  public:
    explicit RecalcWorking(const RecalcRecord& record, const TextCatalog& catalog = SourceTexts());

    // The record has been refilled: what was worked out from it is forgotten.
    void RecordChanged();

    // The lines for one field (a row of the table, or kValueFieldRow); none
    // when the record holds nothing for it.
    std::vector<std::string> Lines(int row) const;
    // The same working, one member a step; also into steps kept from one
    // record to the next, whose strings keep their storage.
    FieldWorking Steps(int row) const;
    void Steps(int row, FieldWorking& steps) const;
    // The value field's evaluation alone (its FieldWorking::evaluated), into
    // a string that keeps its storage: a working file writes it beside the
    // steps of every field converted.
    void EvaluationStep(std::string& step) const;

    // Every field with its lines indented below it: the value field first,
    // then the rows converted, each with its text (the edited one as typed),
    // in table order or in the order given (the window's display order).
    std::string Report(std::span<const int> rowOrder = {}) const;

  private:
    void ValueSteps(FieldWorking& steps) const;
    void TypedSteps(FieldWorking& steps) const;
    void EuroSteps(FieldWorking& steps) const;
    void NationalSteps(int row, FieldWorking& steps) const;
    // The euro amount from the national amount, the first line of a chain;
    // worked out once for the record.
    const std::string& EuroQuotientLine() const;
    // The typed amount as carried on, which every chain begins with.
    const std::string& CarriedTypedAmount() const;
    // The euro amount the national fields are computed from, as every
    // product line shows it; worked out once for the record.
    const std::string& CarriedEuroAmount() const;
    // A text of the catalog, looked up once.
    const std::string& Phrase(const WindowText& text, int count = kNoCount) const;
    // A row's rate in the record's marks, as every chain through it shows
    // it; written once for the marks.
    const std::string& RateText(int row) const;
    // The exact note for the field into note, empty when there is none.
    void ExactNote(int row, std::string& note) const;
    // The outcome of the exact arithmetic on the same input, for the note in
    // the doubles: without its steps, which tells whether a field reads
    // otherwise, and with them (ExactRecord) only where one does; made at
    // the first need.
    const Outcome* ExactOutcome() const;
    const RecalcRecord* ExactRecord() const;
    RecalcSettings ExactSettings() const;

    struct Remembered {
        const WindowText* text;
        int count;
        std::string words;
    };

    const RecalcRecord& m_record;
    const TextCatalog& m_texts;
    mutable std::deque<Remembered> m_phrases;
    mutable std::string m_carriedTyped;
    mutable bool m_carriedTypedMade = false;
    mutable std::string m_euroQuotient;
    mutable bool m_euroQuotientMade = false;
    mutable std::string m_carriedEuro;
    mutable bool m_carriedEuroMade = false;
    // The rates as written, for the marks they were written with.
    mutable std::array<std::string, kAllCurrencyCount> m_rates;
    mutable std::array<char, 3> m_rateMarks{};
    // The doubles' exact note: the same text converted exactly, kept.
    mutable std::unique_ptr<Outcome> m_exact;
    mutable bool m_exactTried = false;
    mutable bool m_exactMade = false;
    mutable bool m_exactStepsMade = false;
};

}  // namespace tarvex
