#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/amount_reader.h"
#include "core/converted_fields.h"
#include "core/currency.h"
#include "core/exact_number.h"
#include "core/exact_rates.h"
#include "core/recalc_record.h"
#include "core/recalc_settings.h"

// The stages of a conversion, which the one conversion (core/conversion.h)
// runs, and only it: the filter's verdict on a typed character (the beeps),
// the evaluation of the reader's plain text (stage 2), and the conversion of
// the typed amount through the euro into every row (stage 3).
//
//   stage 2 of "100" into DEM, {2, false, ',', '.'}  -> value "100,00"
//   stage 3 from it -> EUR "51,13", BEF "2.062,55", ... GRD "17.422,27"
//   0,42 into EUR, exact -> GRD "143,12" (0.42 x 340.75 = 143.115 exactly,
//   half away from zero); the double arithmetic gives "143,11"
//
// Each stage takes an optional record (core/recalc_record.h) and notes in it
// the numbers it used as it computes them. The window keeps one to show the
// working of every field.

namespace tarvex {


// The design's field filter: digits, the operators */+-, brackets, "%" and
// both marks . and , pass; the thousands separator goes silently (tested
// first, so under German conventions the point goes and the comma stays),
// and where it is the no-break space, so does an ordinary space; anything
// else is rejected, and the window beeps once for it. A zero byte is one
// more such character (a control's text never holds one; a line of a file
// can).
//   FilterRejects('a', '.') -> true;  FilterRejects('.', '.') -> false
// Inline: every character of every cell of a ledger is asked about.
inline bool FilterRejects(char c, char separator) {
    if (c >= '0' && c <= '9') return false;
    // The separator, dropped silently; where it is the no-break space, an
    // ordinary space too.
    if (separator != '\0' && c == separator) return false;
    if (separator == '\xA0' && c == ' ') return false;
    // Operators, brackets, percent and the two marks reach the evaluator.
    switch (c) {
        case '*':
        case '/':
        case '+':
        case '-':
        case '(':
        case ')':
        case '%':
        case '.':
        case ',':
            return false;
        default:
            return true;
    }
}

// Clears a record for the next recalculation, keeping its storage, and notes
// its inputs; the stages then fill it. Recalculate calls it itself.
void BeginRecord(RecalcRecord& record, int editedRow, const RecalcSettings& settings);

// What the conversion reads as the typed amount. Only the member of the
// arithmetic in use is meaningful.
struct CarriedAmount {
    // kDouble: the working text: the value's 16-decimal text, or after a
    // failed evaluation the filtered text, whose leading number is read.
    std::string workText;
    // kDouble: the number stage 3 reads from the working text, when it is
    // known without reading: a value that its 16-decimal text reads back as
    // (core/number_text.h, ReadsBackAtSixteenDecimals), or the number read
    // back computed without the text (FixedTextValue). Then the text itself
    // is written only when it is asked for.
    bool workValueKnown = false;
    double workValue = 0.0;
    // kExact: the amount itself.
    ExactNumber exact;
};

// What guard A's catch carries on with: the amount 0 (the working text "0.0").
CarriedAmount ZeroCarriedAmount();

// Stage 2: the evaluation and the value field.
struct TypedAmount {
    int error = 0;          // the evaluator's code; 0 when the text evaluated
    // Why the reader did not take the text whole; then error is kExprSyntax.
    AmountRefusal refusal = AmountRefusal::kNone;
    std::string valueText;  // the value field: the value with n decimals; " " on error
    CarriedAmount carried;
};
// With a reading of the text (core/amount_reader.h) that the reader refused,
// the text is not evaluated: the value field is blank, as after a failed
// evaluation, and the conversion goes on, provisional, from the number the
// text begins with: rule B's reading of the reader's plain text up to the
// refusal ("12.99" under de_DE: 12, never 1299).
// The working text of a double value is written when there is a record or
// workText asks for it; without them stage 3 reads the value it stands for.
TypedAmount EvaluateTypedAmount(const std::string& filtered, const RecalcSettings& settings,
                                RecalcRecord* record = nullptr,
                                const AmountReading* reading = nullptr, bool workText = true);

// Stage 2 for a plain amount read by ReadPlainAmount (core/amount_reader.h)
// from the number it gathered: what EvaluateTypedAmount gives its plain text
// (under settings.negated "-(" text ")") without a record and without the
// working text, the number not read again. False, with typed untouched,
// when the number is to be read from the text: more digits than the
// shortcut takes, or a decimal point other than '.' and ','.
// With workText, a double value's working text is written too, as a record
// needs it.
bool TypedPlainAmount(const PlainNumber& number, const RecalcSettings& settings,
                      TypedAmount& typed, bool workText = false);

// The texts of the rows set in `rows` (bit i for row i) copied into `to`:
// a record's, of the rows stage 3 wrote (WrittenRowsOf), the others left as
// BeginRecord cleared them.
void CopyWrittenTexts(const FieldTexts& texts, std::uint32_t rows, FieldTexts& to);

// Stage 2 for an amount known exactly (a ledger's total): in exact
// arithmetic the value itself; in doubles the evaluation of its text (every
// decimal of a decimal, 30 of any other value).
TypedAmount TypedAmountOf(const mpq_class& value, const RecalcSettings& settings);

// Stage 3: the euro field (when a national field was edited) and the other
// national fields of the converted rows, in table order (core/converted_fields.h).
ConvertedFields ConvertCarriedAmount(const CarriedAmount& carried, int editedRow,
                                     const RecalcSettings& settings,
                                     RecalcRecord* record = nullptr);
// The same stage into texts the caller keeps (the one conversion's outcome,
// reused from one amount to the next): each converted row's text is
// assigned, so that a string keeps its storage, and the rows not converted
// are left as they are. The euro amount carried on is computed only when
// asked for (euroCarried) or recorded.
void ConvertCarriedAmount(const CarriedAmount& carried, int editedRow,
                          const RecalcSettings& settings, FieldTexts& texts,
                          RecalcRecord* record = nullptr, double* euroCarried = nullptr);

}  // namespace tarvex
