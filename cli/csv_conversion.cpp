#include "cli/csv_conversion.h"

#include <algorithm>

#include "cli/amount_cell.h"
#include "cli/csv_delimiter.h"
#include "cli/text_escape.h"
#include "core/numeric_conv.h"
#include "core/text_bytes.h"
#include "layer/cp1252.h"
#include "ui/errors.h"
#include "ui/working_text.h"

namespace tarvex::cli {
namespace {

// How much of a bad cell a message shows.
constexpr std::size_t kShownCellLength = 60;

std::string Shown(std::string_view cell, bool cut) {
    std::string text = PrintableBytes(cell.substr(0, kShownCellLength));
    if (cut || cell.size() > kShownCellLength) text += "...";
    return "'" + text + "'";
}

// A column as a message names it: 'Preis' by its name, 3 by its number.
std::string ColumnName(const CsvColumn& column) {
    return column.number > 0 ? std::to_string(column.number) : "'" + PrintableBytes(column.name) + "'";
}

// A code cell may have blanks around it.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

CsvConversion::CsvConversion(const CsvConversionOptions& options, CsvOutput& output)
    : m_options(options), m_output(output) {
    ConverterState state = ConverterStateOf(m_options.settings);
    // New fields are written without grouping; cells are read with it.
    m_separator = state.separator;
    state.separator = '\0';
    // Only the rows asked for are converted; the others would be formatted for nothing.
    state.shownRows = CurrencySelection();
    for (const int row : m_options.toRows) state.shownRows.Add(row);
    m_recalc = state.Recalc();
    m_reading = m_recalc;
    m_reading.separator = m_separator;
    m_inHeader = m_options.header;
    m_holdingHeader = m_options.header;
    if (!m_options.header) {
        m_amountColumn = m_options.amountColumn.number;
        if (m_options.codeColumn) m_codeColumn = m_options.codeColumn->number;
    }
    if (m_options.delimiter != '\0') Start({});
}

void CsvConversion::Start(std::string_view start) {
    m_delimiter = m_options.delimiter != '\0' ? m_options.delimiter
                                              : DetectDelimiter(start, m_recalc.decimalPoint);
    CsvHandler& handler = *this;
    m_scanner.emplace(m_delimiter, handler);
    if (m_inHeader) {
        m_scanner->KeepAllColumns();
    } else {
        m_scanner->KeepColumns(m_amountColumn, m_codeColumn);
    }
}

bool CsvConversion::Feed(std::string_view piece) {
    if (m_stopped) return false;
    if (!m_scanner) {
        // The delimiter waits for the first record (or the first 64 KiB).
        m_start.append(piece);
        if (!m_delimiterWatch.Decided(m_start)) return true;
        Start(m_start);
        std::string start;
        start.swap(m_start);
        m_stopped = !m_scanner->Feed(start) || m_missingColumn;
        return !m_stopped;
    }
    // A header too long to hold stops the run as soon as it is seen.
    m_stopped = !m_scanner->Feed(piece) || m_missingColumn;
    return !m_stopped;
}

void CsvConversion::Finish() {
    if (m_stopped) return;
    if (!m_scanner) {
        Start(m_start);
        std::string start;
        start.swap(m_start);
        m_stopped = !m_scanner->Feed(start) || m_missingColumn;
        if (m_stopped) return;
    }
    m_scanner->Finish();
    // No header record came (an empty input, a byte order mark alone): what
    // was held is the whole input.
    if (m_holdingHeader && !m_missingColumn) ReleaseHeader();
}

void CsvConversion::Original(std::string_view bytes) {
    if (bytes.empty() || m_missingColumn) return;
    if (!m_holdingHeader) {
        m_output.Original(bytes);
        return;
    }
    if (m_heldHeader.size() + bytes.size() > kMaxHeldHeader) {
        const CsvColumn& lacking = !HeaderColumnFound(m_options.amountColumn, m_amountColumn)
                                       ? m_options.amountColumn
                                       : *m_options.codeColumn;
        m_missingColumn = "the first " + std::to_string(kMaxHeldHeader >> 20) +
                          " MiB of the header have no column " + ColumnName(lacking);
        std::string().swap(m_heldHeader);
        return;
    }
    m_heldHeader.append(bytes);
}

bool CsvConversion::HeaderColumnFound(const CsvColumn& column, CsvColumnNumber found) const {
    return column.number > 0 ? m_headerFields >= column.number : found != 0;
}

bool CsvConversion::HeaderColumnsFound() const {
    return HeaderColumnFound(m_options.amountColumn, m_amountColumn) &&
           (!m_options.codeColumn || HeaderColumnFound(*m_options.codeColumn, m_codeColumn));
}

void CsvConversion::ReleaseHeader() {
    m_holdingHeader = false;
    if (!m_heldHeader.empty()) m_output.Original(m_heldHeader);
    std::string().swap(m_heldHeader);
}

void CsvConversion::FieldEnd(const CsvField& field) {
    if (m_inHeader) {
        if (m_missingColumn) return;
        // The first column of each name counts.
        if (m_amountColumn == 0 && m_options.amountColumn.number == 0 && !field.cut &&
            field.value == m_options.amountColumn.name) {
            m_amountColumn = field.column;
        }
        if (m_options.codeColumn && m_codeColumn == 0 && m_options.codeColumn->number == 0 &&
            !field.cut && field.value == m_options.codeColumn->name) {
            m_codeColumn = field.column;
        }
        if (field.column == m_options.amountColumn.number) m_amountName = field.value;
        if (m_options.codeColumn && field.column == m_options.codeColumn->number) {
            m_codeName = field.value;
        }
        m_headerFields = field.column;
        if (m_holdingHeader && HeaderColumnsFound()) ReleaseHeader();
        return;
    }
    for (Cell* cell : {field.column == m_amountColumn ? &m_amount : nullptr,
                       field.column == m_codeColumn ? &m_code : nullptr}) {
        if (cell == nullptr) continue;
        cell->value.assign(field.value);
        cell->seen = true;
        cell->cut = field.cut;
    }
}

std::string CsvConversion::ColumnLabel(CsvColumnNumber column) const {
    std::string label = "column " + std::to_string(column);
    const std::string& name = column == m_amountColumn ? m_amountName : m_codeName;
    if (m_options.header) label += " (" + PrintableBytes(name) + ")";
    return label;
}

void CsvConversion::AddField(std::string_view text) {
    m_field.assign(1, m_delimiter);
    const bool quote = text.find(m_delimiter) != std::string_view::npos ||
                       text.find('"') != std::string_view::npos;
    if (!quote) {
        m_field.append(text);
    } else {
        m_field += '"';
        for (const char c : text) {
            if (c == '"') m_field += '"';
            m_field += c;
        }
        m_field += '"';
    }
    m_output.Added(m_field);
}

void CsvConversion::AddEmptyFields() {
    for (std::size_t i = 0; i < m_options.toRows.size(); ++i) AddField({});
}

bool CsvConversion::HeaderEnd(const CsvRecordEnd& end) {
    m_inHeader = false;
    // Held past what may be held: the run has already stopped.
    if (m_missingColumn) return false;
    const auto missing = [&](const CsvColumn& column,
                             CsvColumnNumber found) -> std::optional<std::string> {
        if (column.number > 0 && column.number > end.fields) {
            return "the header has " + std::to_string(end.fields) + " column" +
                   (end.fields == 1 ? "" : "s") + ", no column " + std::to_string(column.number);
        }
        if (column.number == 0 && found == 0) {
            return "the header has no column " + ColumnName(column);
        }
        return std::nullopt;
    };
    if (m_options.amountColumn.number > 0) m_amountColumn = m_options.amountColumn.number;
    if (m_options.codeColumn && m_options.codeColumn->number > 0) {
        m_codeColumn = m_options.codeColumn->number;
    }
    m_missingColumn = missing(m_options.amountColumn, m_amountColumn);
    if (!m_missingColumn && m_options.codeColumn) {
        m_missingColumn = missing(*m_options.codeColumn, m_codeColumn);
    }
    if (m_missingColumn) {
        std::string().swap(m_heldHeader);
        return false;
    }
    ReleaseHeader();
    if (m_options.amountColumn.number == 0) m_amountName = m_options.amountColumn.name;
    if (m_options.codeColumn && m_options.codeColumn->number == 0) {
        m_codeName = m_options.codeColumn->name;
    }
    for (const int row : m_options.toRows) AddField(kCurrencyTable[row].code);
    m_scanner->KeepColumns(m_amountColumn, m_codeColumn);
    return true;
}

bool CsvConversion::Bad(const CsvRecordEnd& end, CsvColumnNumber column,
                        const std::string& problem) {
    ++m_badRows;
    std::string message =
        "record " + std::to_string(end.record) + ", line " + std::to_string(end.line);
    if (column > 0) message += ", " + ColumnLabel(column);
    m_output.BadRow(message + ": " + problem);
    return !m_options.strict;
}

std::optional<std::string> CsvConversion::ConvertRow(int sourceRow) {
    const std::string& cell = m_amount.value;
    // A cell longer than what is kept is longer than any amount the window reads.
    const AmountCell amount = m_amount.cut
                                  ? AmountCell{AmountCellStatus::kTooLong, {}, {}}
                                  : ReadAmountCell(cell, kCurrencyTable[sourceRow].code, m_reading);
    switch (amount.status) {
        case AmountCellStatus::kEmpty:
            // A ledger's subtotal or heading line: new fields, empty.
            AddEmptyFields();
            return std::nullopt;
        case AmountCellStatus::kRefused:
            return Shown(cell, false) + " is not an amount (" +
                   Describe(ErrorOfRefusal(amount.refusal)) + ")";
        case AmountCellStatus::kTooLong:
            return Shown(cell, m_amount.cut) + " is longer than the " +
                   std::to_string(kEvaluatedLength) + " characters the window reads";
        case AmountCellStatus::kNotAnAmount:
            return Shown(cell, m_amount.cut) + " is not an amount (" +
                   PrintableBytes(amount.rejected) + ")";
        case AmountCellStatus::kBadGrouping:
            return Shown(cell, false) + " is not an amount under these conventions ('" +
                   PrintableBytes(Cp1252ToUtf8(std::string(1, m_separator))) +
                   "' groups thousands, '" + PrintableBytes(std::string(1, m_recalc.decimalPoint)) +
                   "' is the decimal mark)";
        case AmountCellStatus::kAmount:
            break;
    }
    TypedAmount typed;
    try {
        typed = EvaluateTypedAmount(amount.text, m_recalc);
    } catch (...) {
        // The filter lets no "%" through; whatever else the evaluator throws
        // leaves this row unconverted, as the window's guard would.
        return Shown(cell, false) + " does not evaluate";
    }
    if (typed.error != 0) {
        return Shown(cell, false) + " does not evaluate (" +
               EvaluationErrorText(typed.error) + ")";
    }
    const ConvertedFields fields = ConvertCarriedAmount(typed.carried, sourceRow, m_recalc);
    for (const int row : m_options.toRows) {
        const std::string& text =
            row == sourceRow ? typed.valueText : fields.texts[static_cast<std::size_t>(row)];
        AddField(IsAscii(text) ? text : Cp1252ToUtf8(text));
    }
    return std::nullopt;
}

bool CsvConversion::RecordEnd(const CsvRecordEnd& end) {
    if (m_inHeader) return HeaderEnd(end);
    const bool goOn = DataRecordEnd(end);
    m_amount.seen = false;
    m_code.seen = false;
    return goOn;
}

bool CsvConversion::DataRecordEnd(const CsvRecordEnd& end) {
    if (end.blank) return true;
    if (end.openQuote) {
        // New fields would land inside the open quote: none are added.
        return Bad(end, 0, "a quoted field is not closed before the end of the input");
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
                           Shown(m_code.value, m_code.cut));
        }
    }
    if (const auto problem = ConvertRow(sourceRow)) {
        AddEmptyFields();
        return Bad(end, m_amountColumn, *problem);
    }
    return true;
}

}  // namespace tarvex::cli
