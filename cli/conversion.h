#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/amount_reader.h"
#include "core/currency.h"
#include "core/numeric_conv.h"
#include "core/recalc_record.h"
#include "ui/converter_state.h"

// One conversion as the window makes it: the expression is typed into the
// amount field of a currency, the window's own recalculation computes every
// field (core/recalculation.h), and the result is what the window would then
// show. Nothing is stored anywhere.

namespace tarvex::cli {

struct ConversionSettings {
    int places = 2;
    bool round = false;
    bool exact = false;  // exact decimal arithmetic instead of doubles
    bool all = false;    // also the later currencies SIT..BGN, after GRD
    const NumericConv* conv = &kDefaultNumericConv;
    // --to: only these rows are shown, in this order; empty: the table's rows.
    std::vector<int> toRows;
};

struct ConversionResult {
    int editedRow = 0;
    std::string valueText;  // the value field; " " when the expression does not evaluate
    std::string valueCode;  // its code label; "-" until an expression has evaluated
    std::array<std::string, kAllCurrencyCount> fields;  // the edited one as typed
    int beeps = 0;
    std::string rejectedCharacters;  // the characters that beeped, in order
    // A text given as UTF-8 (ConvertText): the typed text and the characters
    // that beeped, as given ("лв", not "??"); empty otherwise.
    std::string typedUtf8;
    std::string ignoredUtf8;
    int error = 0;                   // the evaluator's code; 0 when the text evaluated
    AmountRefusal refusal = AmountRefusal::kNone;  // the reader's, when it refused the text
    bool evaluatorThrew = false;     // the fields were filled from 0
    bool all = false;                // the later currencies were converted too
    std::vector<int> toRows;         // the rows asked for with --to, in order
};

// Whether a result shows the row: EUR..GRD always, a later currency with
// --all or when it is the typed one.
bool IsRowShown(const ConversionResult& result, int row);
// The rows a result shows, in the order shown: those of --to, else the
// table's rows that IsRowShown keeps. Held in place: a batch asks once a line.
class ShownRowList {
  public:
    void push_back(int row) { m_rows[m_count++] = row; }
    const int* begin() const { return m_rows.data(); }
    const int* end() const { return m_rows.data() + m_count; }

  private:
    std::array<int, kAllCurrencyCount> m_rows{};
    std::size_t m_count = 0;
};
ShownRowList ShownRows(const ConversionResult& result);

// The converter's state these options ask for: places, switches and
// conventions, and the rows converted: EUR..GRD, or every row with --all or
// --to (a later currency named by --to is converted without --all).
ConverterState ConverterStateOf(const ConversionSettings& settings);

// expression is Windows-1252 text, as a field holds it; a zero byte in it
// is one more rejected character. With a record, the recalculation notes its
// working there (for --explain).
// With a reading of the text (layer/field_reading.h), a text the reader
// refused is not evaluated, as in the window.
ConversionResult Convert(int row, std::string_view expression, const ConversionSettings& settings,
                         RecalcRecord* record = nullptr, const AmountReading* reading = nullptr);

// A text given as UTF-8 (an operand, a --batch line), read by the amount
// reader (core/amount_reader.h) under the settings' conventions:
// - read whole, it is converted from its plain text: "DM 1.234,56" from
//   1234,56, "1 234,56 лв." under bg_BG from 1234,56; the typed field
//   shows the text as given;
// - refused for its marks, numbers or currencies ("12.99" under de_DE,
//   "12 DM" for EUR): with `strict` it is not converted and *refused says
//   why; without, the value is blank and the fields come, provisional, from
//   the number it begins with;
// - holding letters or signs, it is read as the window reads it typed into
//   its field (ReadTypedFieldText): "12a3" gives 123 with "a" ignored
//   (which --strict refuses, naming it).
ConversionResult ConvertText(int row, std::string_view utf8, const ConversionSettings& settings,
                             bool strict, std::string* refused, RecalcRecord* record = nullptr);
// The same with the recalculation's settings made once for many texts
// (--batch): recalc is ConverterStateOf(settings).Recalc().
ConversionResult ConvertText(int row, std::string_view utf8, const ConversionSettings& settings,
                             const RecalcSettings& recalc, bool strict, std::string* refused,
                             RecalcRecord* record = nullptr);

}  // namespace tarvex::cli
