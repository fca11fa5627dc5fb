#include "cli/csv_conversion.h"

#include <algorithm>

#include "cli/csv_columns.h"
#include "cli/csv_delimiter.h"
#include "core/cp1252.h"
#include "core/number_conventions.h"

// The reading: the delimiter, the scanner and the columns; a conversion in
// parts; the bytes as they come and the records as they end. The header, the
// rows, the new fields, the totals and the working have files of their own.

namespace tarvex::cli {

std::string BadRowMessage(long record, long line, std::string_view detail) {
    std::string message = "record " + std::to_string(record) + ", line " + std::to_string(line);
    message += detail;
    return message;
}

void CsvOutput::WorkingAt(long record, long line, std::string_view rest) {
    std::string whole = std::to_string(record) + '\t' + std::to_string(line) + '\t';
    whole += rest;
    Working(whole);
}

std::string& CsvOutput::BeginWorkingAt(long record, long line) {
    m_workingRecord = record;
    m_workingLine = line;
    m_workingRest.clear();
    return m_workingRest;
}

void CsvOutput::EndWorkingAt() { WorkingAt(m_workingRecord, m_workingLine, m_workingRest); }

CsvConversion::CsvConversion(const CsvConversionOptions& options, CsvOutput& output)
    : m_options(options), m_output(output) {
    ConverterState state = ConverterStateOf(m_options.settings);
    m_separator = state.separator;
    // Only the rows asked for are converted; the others would be formatted for nothing.
    state.shownRows = CurrencySelection();
    for (const int row : m_options.toRows) state.shownRows.Add(row);
    m_recalc = state.Recalc();
    // Cells are read with grouping and a ledger's habits; new fields are
    // written without grouping.
    m_recalc.ledgerCell = true;
    m_recalc.ungroupedOutput = true;
    m_plainPoint = PlainDecimalMark(MarksOf(m_recalc));
    if (m_separator != '\0') m_separatorText = Cp1252ToUtf8(std::string(1, m_separator));
    m_inHeader = m_options.header;
    m_holdingHeader = m_options.header;
    std::vector<CsvColumn> asked = {m_options.amountColumn};
    if (m_options.codeColumn) asked.push_back(*m_options.codeColumn);
    m_firstHabitColumn = asked.size();
    for (CsvColumn& column : m_options.habits.Columns()) asked.push_back(std::move(column));
    m_columns = HeaderColumns(std::move(asked));
    if (!m_options.header) {
        m_columns.UseNumbers();
        TakeColumns();
    }
    if (m_options.total) {
        m_sourceTotals.resize(kAllCurrencyCount);
        m_targetSums.resize(m_options.toRows.size());
    }
    m_wait = DelimiterWait(m_options.delimiter, m_recalc.decimalPoint);
    if (m_options.delimiter != '\0') Start();
}

void CsvConversion::Start() {
    m_delimiter = m_wait.Delimiter();
    CsvHandler& handler = *this;
    m_scanner.emplace(m_delimiter, handler);
    if (m_inHeader) {
        m_scanner->KeepAllColumns();
    } else {
        TakeColumns();
    }
}

void CsvConversion::TakeColumns() {
    m_amountColumn = m_columns.Number(0);
    m_amountName = m_columns.Name(0);
    if (m_options.codeColumn) {
        m_codeColumn = m_columns.Number(1);
        m_codeName = m_columns.Name(1);
    }
    std::vector<CsvColumnNumber> habits;
    for (std::size_t i = m_firstHabitColumn; i < m_columns.Count(); ++i) {
        habits.push_back(m_columns.Number(i));
    }
    m_habitCells.assign(habits.size(), std::string());
    if (!m_scanner) return;
    m_scanner->KeepColumns(m_amountColumn, m_codeColumn);
    m_scanner->KeepAlso(std::move(habits));
}

bool CsvConversion::Feed(std::string_view piece) {
    if (m_stopped) return false;
    const std::optional<std::string_view> bytes = m_wait.Add(piece);
    if (!bytes) return true;
    if (!m_scanner) Start();
    // A header too long to hold stops the run as soon as it is seen.
    m_stopped = !m_scanner->Feed(*bytes) || m_missingColumn;
    return !m_stopped;
}

void CsvConversion::Finish() {
    EndInput();
    EndTotals();
}

void CsvConversion::EndInput() {
    if (m_stopped) return;
    if (!m_scanner) {
        const std::string_view rest = m_wait.Rest();
        Start();
        m_stopped = !m_scanner->Feed(rest) || m_missingColumn;
        if (m_stopped) return;
    }
    m_scanner->Finish();
    // No header record came (an empty input, a byte order mark alone): what
    // was held is the whole input.
    if (m_holdingHeader && !m_missingColumn) ReleaseHeader();
}

void CsvConversion::EndTotals() {
    if (m_options.total && !m_missingColumn && !m_stopped) FinishTotal();
}

std::unique_ptr<CsvConversion> CsvConversion::Continuation(CsvOutput& output) const {
    auto later = std::make_unique<CsvConversion>(m_options, output);
    CsvConversion& c = *later;
    c.m_continuation = true;
    // The delimiter as this one was told it, the columns as its header
    // resolved them.
    c.m_wait = DelimiterWait(m_delimiter, m_recalc.decimalPoint);
    c.m_delimiter = m_delimiter;
    CsvHandler& handler = c;
    c.m_scanner.emplace(m_delimiter, handler, false);
    c.m_inHeader = false;
    c.m_holdingHeader = false;
    c.m_columns = m_columns;
    c.TakeColumns();
    c.m_recordFields = m_recordFields;
    return later;
}

void CsvConversion::Absorb(const CsvConversion& later) {
    m_badRows += later.m_badRows;
    m_skippedRows += later.m_skippedRows;
    m_convertedRows += later.m_convertedRows;
    m_records += later.m_records;
    if (later.m_records > 0) m_endsInQuote = later.m_endsInQuote;
    if (later.m_anyBytes) {
        m_lastByte = later.m_lastByte;
        m_anyBytes = true;
    }
    m_stopped = m_stopped || later.m_stopped;
    for (std::size_t i = 0; i < m_sourceTotals.size(); ++i) {
        SourceTotal& source = m_sourceTotals[i];
        const SourceTotal& more = later.m_sourceTotals[i];
        if (more.rows == 0) continue;
        source.sum.Add(more.sum);
        source.rows += more.rows;
        source.decimals = std::max(source.decimals, more.decimals);
        // The mark of the first cell, in the input's order, that grouped.
        if (source.groupMark.empty()) source.groupMark = more.groupMark;
    }
    for (std::size_t i = 0; i < m_targetSums.size(); ++i)
        m_targetSums[i].Add(later.m_targetSums[i]);
}

void CsvConversion::Original(std::string_view bytes) {
    if (bytes.empty() || m_missingColumn) return;
    m_lastByte = bytes.back();
    m_anyBytes = true;
    if (m_readingLineEnd) {
        // The bytes after the first record's end begin with its line end: CRs and an LF.
        for (const char c : bytes) {
            if (c == '\r') {
                m_lineEnd += c;
                continue;
            }
            if (c == '\n') {
                m_lineEnd += c;
                m_lineEndKnown = true;
            }
            m_readingLineEnd = false;
            break;
        }
    }
    if (!m_holdingHeader) {
        m_output.Original(bytes);
        return;
    }
    HoldHeader(bytes);
}

void CsvConversion::FieldEnd(const CsvField& field) {
    if (m_inHeader) {
        HeaderField(field);
    } else {
        RowField(field);
    }
}

bool CsvConversion::RecordEnd(const CsvRecordEnd& end) {
    ++m_records;
    if (end.record == 1 && !m_continuation) {
        m_readingLineEnd = true;
        m_lineEnd.clear();
    }
    m_endsInQuote = end.openQuote;
    if (m_inHeader) return HeaderEnd(end);
    if (m_recordFields == 0) m_recordFields = end.fields;
    const bool goOn = DataRecordEnd(end);
    m_amount.seen = false;
    m_code.seen = false;
    for (std::string& cell : m_habitCells) cell.clear();
    return goOn;
}

}  // namespace tarvex::cli
