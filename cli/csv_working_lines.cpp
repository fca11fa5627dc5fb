#include "cli/csv_conversion.h"

#include <charconv>

#include "converter/working_text.h"
#include "core/text_escape.h"

// --working: the lines of a converted amount, one per target currency.

namespace tarvex::cli {

void CsvConversion::WriteWorking(const CsvRecordEnd& end, int sourceRow, const std::string& cell) {
    RecalcWorking& working = m_working;
    working.RecordChanged();
    working.EvaluationStep(m_evaluation);
    // What every line of the amount begins with after its record and line:
    // the column, the cell and its currency.
    m_lineStart.clear();
    char digits[24];
    m_lineStart.append(
        digits,
        std::to_chars(digits, digits + sizeof digits, static_cast<long>(m_amountColumn)).ptr);
    m_lineStart += '\t';
    AppendTsvField(m_lineStart, cell);
    m_lineStart += '\t';
    m_lineStart += kCurrencyTable[sourceRow].code;
    for (const int row : m_options.toRows) {
        // The source currency's own field shows the value field's steps.
        working.Steps(row == sourceRow ? kValueFieldRow : row, m_steps);
        std::string& line = m_output.BeginWorkingAt(end.record, end.line);
        line += m_lineStart;
        line += '\t';
        line += kCurrencyTable[row].code;
        for (const std::string* step : {&m_evaluation, &m_steps.euro, &m_steps.triangulation,
                                        &m_steps.product, &m_steps.rounded, &m_steps.exact}) {
            line += '\t';
            AppendTsvField(line, *step);
        }
        m_output.EndWorkingAt();
    }
}

}  // namespace tarvex::cli
