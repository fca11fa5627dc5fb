#include "cli/csv_conversion.h"

#include "cli/csv_columns.h"
#include "core/text_bytes.h"
#include "core/text_escape.h"

// The header: its bytes held until every column asked for is found in it,
// then sent on; its names matched to the columns asked for.

namespace tarvex::cli {

void CsvConversion::HoldHeader(std::string_view bytes) {
    if (m_heldHeader.size() + bytes.size() > kMaxHeldHeader) {
        // Held for a column not yet found by its exact name, or for a field
        // that is no UTF-8.
        const std::string first = "the first " + std::to_string(kMaxHeldHeader >> 20) + " MiB";
        if (m_columns.FoundExactly(m_headerFields) && m_headerNotUtf8) {
            m_missingColumn = first + " of the header are not UTF-8 (" + *m_headerNotUtf8 +
                              "); name the file's encoding with --encoding (" + EncodingNames() +
                              ")";
        } else {
            m_missingColumn = first + " of the header have no column " +
                              ColumnName(m_columns.FirstLacking(m_headerFields));
        }
        std::string().swap(m_heldHeader);
        return;
    }
    m_heldHeader.append(bytes);
}

void CsvConversion::ReleaseHeader() {
    m_holdingHeader = false;
    if (!m_heldHeader.empty()) m_output.Original(m_heldHeader);
    std::string().swap(m_heldHeader);
}

void CsvConversion::HeaderField(const CsvField& field) {
    if (m_missingColumn) return;
    const std::string decoded = DecodeText(field.value, m_options.encoding);
    if (m_options.encoding == TextEncoding::kUtf8 && !m_headerNotUtf8 &&
        !IsValidUtf8(field.value, field.cut)) {
        m_headerNotUtf8 = "column " + std::to_string(field.column) + ": '" +
                          PrintableBytes(field.value.substr(0, 60)) +
                          (field.value.size() > 60 ? "...'" : "'");
    }
    m_columns.HeaderField(field.column, decoded, field.cut);
    m_headerFields = field.column;
    if (m_holdingHeader && !m_headerNotUtf8 && m_columns.FoundExactly(m_headerFields)) {
        ReleaseHeader();
    }
}

bool CsvConversion::HeaderEnd(const CsvRecordEnd& end) {
    m_inHeader = false;
    // Held past what may be held: the run has already stopped.
    if (m_missingColumn) return false;
    m_recordFields = end.fields;
    if (m_headerNotUtf8 && m_holdingHeader) {
        m_missingColumn = "the header is not UTF-8 (" + *m_headerNotUtf8 +
                          "); name the file's encoding with --encoding (" + EncodingNames() + ")";
        std::string().swap(m_heldHeader);
        return false;
    }
    m_missingColumn = m_columns.Resolve(end.fields);
    if (m_missingColumn) {
        std::string().swap(m_heldHeader);
        return false;
    }
    ReleaseHeader();
    for (const int row : m_options.toRows) AddField(kCurrencyTable[row].code);
    TakeColumns();
    return true;
}

}  // namespace tarvex::cli
