#include "cli/csv_conversion.h"

#include <charconv>

#include "converter/working_text.h"
#include "core/text_escape.h"

// --working: the lines of a converted amount, one per target currency.

namespace tarvex::cli {

void CsvConversion::WriteWorking(const CsvRecordEnd& end, int sourceRow, const std::string& cell) {
    RecalcWorking& working = m_working;
    working.RecordChanged();
    working.Steps(kValueFieldRow, m_valueSteps);
    const FieldWorking& value = m_valueSteps;
    for (const int row : m_options.toRows) {
        if (row != sourceRow) working.Steps(row, m_rowSteps);
        const FieldWorking& steps = row == sourceRow ? value : m_rowSteps;
        // The line from its column on: the record and line go before it.
        m_line.clear();
        char digits[24];
        m_line.append(
            digits,
            std::to_chars(digits, digits + sizeof digits, static_cast<long>(m_amountColumn)).ptr);
        m_line += '\t';
        AppendTsvField(m_line, cell);
        for (const char* code : {kCurrencyTable[sourceRow].code, kCurrencyTable[row].code}) {
            m_line += '\t';
            m_line += code;
        }
        for (const std::string* step : {&value.evaluated, &steps.euro, &steps.triangulation,
                                        &steps.product, &steps.rounded, &steps.exact}) {
            m_line += '\t';
            AppendTsvField(m_line, *step);
        }
        m_output.WorkingAt(end.record, end.line, m_line);
    }
}

}  // namespace tarvex::cli
