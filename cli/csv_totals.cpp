#include "cli/csv_conversion.h"

#include <algorithm>

#include "core/amount_format.h"
#include "core/ascii.h"
#include "core/conversion.h"
#include "core/cp1252.h"
#include "core/decimal_places.h"
#include "core/exact_number.h"
#include "core/text_escape.h"

// --total: each converted row's amounts summed exactly, per source currency
// and per target column; at the end the total record and the lines that
// tell the totals.

namespace tarvex::cli {
namespace {

// The decimals a plain amount or expression writes: the longest run of digits
// after a decimal mark ("12,5*4,25" -> 2).
int DecimalsWritten(std::string_view plain, char point) {
    int most = 0;
    for (std::size_t at = plain.find(point); at != std::string_view::npos;
         at = plain.find(point, at + 1)) {
        int digits = 0;
        for (std::size_t i = at + 1; i < plain.size() && IsDigit(plain[i]); ++i) ++digits;
        most = std::max(most, digits);
    }
    return most;
}

}  // namespace

void CsvConversion::AddToTotal(int sourceRow, const std::string& cell, const Outcome& outcome,
                               const std::vector<const std::string*>& texts) {
    SourceTotal& source = m_sourceTotals[static_cast<std::size_t>(sourceRow)];
    const char plainPoint = m_plainPoint;
    ++source.rows;
    if (source.groupMark.empty()) source.groupMark = GroupMarkOf(cell);
    // A plain amount is added as the decimal it writes (the sum keeps the
    // most decimals of those); an expression by its exact value, also when
    // the row was computed in doubles, and shown as its value field shows
    // it: with the places in force at least, or the decimals it wrote.
    if (!source.sum.AddFixedText(outcome.plain, plainPoint)) {
        source.decimals = std::max({source.decimals, DecimalsWritten(outcome.plain, plainPoint),
                                    std::clamp(m_recalc.places, 0, kMaxPlaces)});
        if (m_recalc.IsExact()) {
            source.sum.Add(outcome.exactValue.Value());
        } else if (const auto exact = ExactValueOf(outcome.plain, m_recalc)) {
            source.sum.Add(*exact);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_targetSums[i].AddFixedText(*texts[i], m_recalc.decimalPoint);
    }
}

std::string CsvConversion::GroupMarkOf(std::string_view cell) const {
    // The marks the cells' reader takes between groups: the conventions'
    // separator, and spaces as spreadsheets write them.
    const std::string_view marks[] = {m_separatorText, " ", "\xC2\xA0", "\xE2\x80\xAF",
                                      "\xE2\x80\x89"};
    for (std::size_t i = 1; i < cell.size(); ++i) {
        if (!IsDigit(cell[i - 1])) continue;
        const std::string_view rest = cell.substr(i);
        for (const std::string_view mark : marks) {
            if (!mark.empty() && rest.size() > mark.size() && rest.substr(0, mark.size()) == mark &&
                IsDigit(rest[mark.size()])) {
                return std::string(mark);
            }
        }
    }
    return {};
}

std::string CsvConversion::SourceTotalText(const SourceTotal& source) const {
    const char point = m_recalc.decimalPoint;
    const int decimals = std::max(source.decimals, source.sum.Decimals());
    const std::string amount = source.sum.FixedText(decimals, point);
    if (source.groupMark.empty()) return Cp1252ToUtf8(amount);
    // Grouped with a stand-in byte, which then gives way to the cells' mark.
    constexpr char kStandIn = '\x01';
    const std::string grouped = Cp1252ToUtf8(GroupedAmountText(amount, decimals, point, kStandIn));
    std::string text;
    for (const char c : grouped) {
        if (c == kStandIn) {
            text += source.groupMark;
        } else {
            text += c;
        }
    }
    return text;
}

void CsvConversion::FinishTotal() {
    const ConvertedTotals converted = SourceTotalLines();
    const std::vector<std::string> rowSums = TargetTotalLines(converted);
    // The total record: after the last record, as wide as the header (or the
    // first record), the amount under the amount column.
    if (m_records == 0 || !m_scanner) return;
    if (m_endsInQuote) {
        m_totalLines.push_back("no total record: the input ends inside a quoted field");
        return;
    }
    AppendTotalRecord(converted, rowSums);
}

void CsvConversion::ConvertTotal(int sourceRow, const ExactSum& sum,
                                 ConvertedTotals& converted) const {
    // The exact sum converted as if it had been typed into its field.
    Outcome total;
    ConvertAmount(sum.Value(), sourceRow, m_recalc, total);
    if (!total.HasValue()) return;
    for (std::size_t i = 0; i < m_options.toRows.size(); ++i) {
        const int row = m_options.toRows[i];
        converted.sums[i].AddFixedText(
            row == sourceRow ? total.valueText : total.fields[static_cast<std::size_t>(row)],
            m_recalc.decimalPoint);
        converted.any[i] = true;
    }
}

CsvConversion::ConvertedTotals CsvConversion::SourceTotalLines() {
    // Each source currency's total converted as one amount, as if typed into its field.
    ConvertedTotals converted;
    converted.sums.resize(m_options.toRows.size());
    converted.any.assign(m_options.toRows.size(), false);
    converted.onlySource = m_options.fromRow;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        const SourceTotal& source = m_sourceTotals[static_cast<std::size_t>(row)];
        if (source.rows == 0) continue;
        ++converted.sources;
        converted.onlySource = row;
        ConvertTotal(row, source.sum, converted);
        m_totalLines.push_back("total of " + CountOf(source.rows, "row") + ": " +
                               SourceTotalText(source) + " " + kCurrencyTable[row].code);
    }
    if (converted.sources == 0) {
        // No row to sum: the totals are zero, written with the places a conversion writes.
        const int only = converted.onlySource;
        ConvertTotal(only >= 0 ? only : kEuroRow, ExactSum(), converted);
        m_totalLines.push_back(
            "total of 0 rows" +
            (only >= 0 ? std::string(": 0 ") + kCurrencyTable[only].code : std::string()));
    }
    if (m_badRows > 0) {
        m_totalLines.push_back(CountOf(m_badRows, "bad row") + " left out of the total");
    }
    return converted;
}

std::vector<std::string> CsvConversion::TargetTotalLines(const ConvertedTotals& converted) {
    const char point = m_recalc.decimalPoint;
    std::vector<std::string> rowSums;
    for (std::size_t i = 0; i < m_options.toRows.size(); ++i) {
        const ExactSum& sum = m_targetSums[i];
        const ExactSum& total = converted.sums[i];
        const int places = std::max(sum.Decimals(), total.Decimals());
        rowSums.push_back(sum.FixedText(places, point));
        if (!converted.any[i]) continue;
        const mpq_class difference = sum.Value() - total.Value();
        m_totalLines.push_back(
            std::string(kCurrencyTable[m_options.toRows[i]].code) + ": rows " +
            Cp1252ToUtf8(rowSums.back()) + ", total " +
            Cp1252ToUtf8(total.FixedText(places, point)) + ", difference " +
            Cp1252ToUtf8(FixedTextOfScaled(RoundToScaled(difference, places), places, point)));
    }
    return rowSums;
}

void CsvConversion::AppendTotalRecord(const ConvertedTotals& converted,
                                      const std::vector<std::string>& rowSums) {
    if (!m_lineEndKnown) m_lineEnd = "\n";
    std::string record;
    if (m_lastByte != '\n') record += m_lineEnd;
    // A first record of millions of delimiters is no table to mirror: then
    // the record reaches only as far as the columns it fills.
    constexpr CsvColumnNumber kWidestRecord = CsvColumnNumber{1} << 16;
    const CsvColumnNumber width = std::max(
        {m_recordFields <= kWidestRecord ? m_recordFields : 0, m_amountColumn, m_codeColumn});
    const int only = converted.onlySource;
    for (CsvColumnNumber column = 1; column <= width; ++column) {
        if (column > 1) record += m_delimiter;
        if (column == m_amountColumn && converted.sources <= 1 && only >= 0) {
            const SourceTotal& source = m_sourceTotals[static_cast<std::size_t>(only)];
            record += QuotedField(Utf8InFileEncoding(SourceTotalText(source)));
        } else if (column == m_codeColumn && converted.sources == 1) {
            record += kCurrencyTable[only].code;
        }
    }
    for (const std::string& sum : rowSums) {
        record += m_delimiter;
        record += QuotedField(InFileEncoding(sum));
    }
    record += m_lineEnd;
    m_output.Appended(record);
}

}  // namespace tarvex::cli
