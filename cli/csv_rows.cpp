#include "cli/csv_conversion.h"

#include <algorithm>

#include "converter/errors.h"
#include "converter/working_text.h"
#include "core/conversion.h"
#include "core/cp1252.h"
#include "core/text_bytes.h"
#include "core/text_escape.h"

// The rows: a record's cells kept as its fields end, its currency and
// habits read, its amount converted into the new fields, or the problem
// that left them empty named as a bad row.

namespace tarvex::cli {
namespace {

// How much of a bad cell a message shows.
constexpr std::size_t kShownCellLength = 60;

std::string Shown(std::string_view cell, bool cut) {
    std::string text = PrintableBytes(cell.substr(0, kShownCellLength));
    if (cut || cell.size() > kShownCellLength) text += "...";
    return "'" + text + "'";
}

// A code cell may have blanks around it.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

void CsvConversion::RowField(const CsvField& field) {
    for (std::size_t i = 0; i < m_habitCells.size(); ++i) {
        if (field.column == m_columns.Number(m_firstHabitColumn + i)) {
            m_habitCells[i] = DecodeText(field.value, m_options.encoding);
        }
    }
    for (Cell* cell : {field.column == m_amountColumn ? &m_amount : nullptr,
                       field.column == m_codeColumn ? &m_code : nullptr}) {
        if (cell == nullptr) continue;
        cell->value.assign(field.value);
        cell->seen = true;
        cell->cut = field.cut;
    }
}

const std::string& CsvConversion::Decoded(const std::string& cell) {
    if (m_options.encoding == TextEncoding::kUtf8) return cell;
    m_decoded = DecodeText(cell, m_options.encoding);
    return m_decoded;
}

std::string CsvConversion::ColumnLabel(CsvColumnNumber column) const {
    std::string label = "column " + std::to_string(column);
    if (!m_options.header) return label;
    for (std::size_t i = 0; i < m_columns.Count(); ++i) {
        if (m_columns.Number(i) == column)
            return label + " (" + PrintableBytes(m_columns.Name(i)) + ")";
    }
    return label;
}

bool CsvConversion::DataRecordEnd(const CsvRecordEnd& end) {
    if (end.blank) return true;
    if (end.openQuote) {
        // New fields would land inside the open quote: none are added.
        return Bad(end, 0, "a quoted field is not closed before the end of the input");
    }
    // A subtotal or carry-over line: as it came, nothing converted or summed,
    // whatever else it holds.
    const RowHabit habit = ReadRowHabit(m_options.habits, m_habitCells);
    if (habit.skipped) {
        AddEmptyFields();
        ++m_skippedRows;
        return true;
    }
    const auto tooShort = [&](CsvColumnNumber column) {
        AddEmptyFields();
        return Bad(end, column,
                   "the record has only " + std::to_string(end.fields) +
                       (end.fields == 1 ? " field" : " fields"));
    };
    if (!m_amount.seen) return tooShort(m_amountColumn);
    int sourceRow = m_options.fromRow;
    if (m_options.codeColumn) {
        if (!m_code.seen) return tooShort(m_codeColumn);
        sourceRow = m_code.cut ? -1 : RowOfCode(TrimBlanks(m_code.value));
        if (sourceRow < 0) {
            AddEmptyFields();
            return Bad(end, m_codeColumn,
                       std::string(Describe(Error::kUnknownCurrencyCode)) + " " +
                           Shown(DecodeText(m_code.value, m_options.encoding), m_code.cut));
        }
    }
    if (habit.unknownMark) {
        AddEmptyFields();
        return Bad(end, m_columns.Number(m_columns.Count() - 1),
                   Shown(m_habitCells.back(), false) + " is no debit or credit mark (" +
                       kSignMarksText + ")");
    }
    if (const auto problem = ConvertRow(end, sourceRow, habit.negative)) {
        AddEmptyFields();
        return Bad(end, m_amountColumn, *problem);
    }
    return true;
}

bool CsvConversion::Bad(const CsvRecordEnd& end, CsvColumnNumber column,
                        const std::string& problem) {
    ++m_badRows;
    std::string detail;
    if (column > 0) detail = ", " + ColumnLabel(column);
    detail += ": ";
    detail += problem;
    m_output.BadRowAt(end.record, end.line, detail);
    return !m_options.strict;
}

std::optional<std::string> CsvConversion::ConvertRow(const CsvRecordEnd& end, int sourceRow,
                                                     bool negative) {
    const std::string& cell = Decoded(m_amount.value);
    // A cell longer than what is kept is longer than any amount is read from.
    if (m_amount.cut) {
        return Shown(cell, true) + " is not an amount (" + Describe(Error::kTooLong) + ")";
    }
    // A debit's amount is read negated: -(the cell's expression).
    m_recalc.negated = negative;
    Convert(cell, sourceRow, m_recalc, m_outcome, m_options.working);
    m_recalc.negated = false;
    const Outcome& outcome = m_outcome;
    if (outcome.emptyText) {
        // A ledger's subtotal or heading line: new fields, empty.
        AddEmptyFields();
        return std::nullopt;
    }
    if (!outcome.HasValue()) return CellProblem(cell, outcome);
    m_texts.clear();
    for (const int row : m_options.toRows) {
        const std::string& text =
            row == sourceRow ? outcome.valueText : outcome.fields[static_cast<std::size_t>(row)];
        if (m_options.encoding == TextEncoding::kUtf8) {
            AddField(text);
        } else {
            AddField(Utf8InFileEncoding(text));
        }
        m_texts.push_back(&text);
    }
    ++m_convertedRows;
    if (m_options.total) AddToTotal(sourceRow, cell, outcome, m_texts);
    if (m_options.working) WriteWorking(end, sourceRow, cell);
    return std::nullopt;
}

std::string CsvConversion::CellProblem(const std::string& cell, const Outcome& outcome) const {
    if (outcome.threw) return Shown(cell, false) + " does not evaluate";
    switch (outcome.refusal) {
        case AmountRefusal::kNone:
            return Shown(cell, false) + " does not evaluate (" +
                   EvaluationErrorText(outcome.error) + ")";
        case AmountRefusal::kForeignText: {
            // The characters no amount has; the spaces between them say nothing.
            std::string ignored = outcome.ignored;
            ignored.erase(std::remove(ignored.begin(), ignored.end(), ' '), ignored.end());
            std::string problem =
                Shown(cell, false) + " is not an amount (" + PrintableBytes(ignored) + ")";
            if (m_options.encoding == TextEncoding::kUtf8 && !IsValidUtf8(cell, false)) {
                problem += "; it is not UTF-8: name the file's encoding with --encoding";
            }
            return problem;
        }
        case AmountRefusal::kMisplacedGroupMark:
            return Shown(cell, false) + " is not an amount under these conventions ('" +
                   PrintableBytes(Cp1252ToUtf8(std::string(1, m_separator))) +
                   "' groups thousands, '" + PrintableBytes(std::string(1, m_recalc.decimalPoint)) +
                   "' is the decimal mark)";
        default:
            return Shown(cell, false) + " is not an amount (" +
                   Describe(ErrorOfRefusal(outcome.refusal)) + ")";
    }
}

}  // namespace tarvex::cli
