#include "cli/csv_conversion.h"

#include <algorithm>

#include "core/ascii.h"
#include "core/cp1252.h"

// The new fields of a record: each after a delimiter, quoted when it must
// be, in the file's encoding.

namespace tarvex::cli {

void CsvConversion::AddField(std::string_view text) {
    const bool quote = std::any_of(text.begin(), text.end(),
                                   [this](char c) { return c == m_delimiter || c == '"'; });
    if (quote) {
        m_field.assign(1, m_delimiter);
        m_field += QuotedField(text);
    } else {
        // The delimiter and the text, copied once.
        m_field.resize(1 + text.size());
        m_field[0] = m_delimiter;
        std::copy(text.begin(), text.end(), m_field.begin() + 1);
    }
    m_output.Added(m_field);
}

void CsvConversion::AddEmptyFields() {
    for (std::size_t i = 0; i < m_options.toRows.size(); ++i) AddField({});
}

std::string CsvConversion::QuotedField(std::string_view text) const {
    const bool quote = text.find(m_delimiter) != std::string_view::npos ||
                       text.find_first_of("\"\r\n") != std::string_view::npos;
    if (!quote) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

std::string CsvConversion::InFileEncoding(std::string_view cp1252) const {
    if (IsAscii(cp1252)) return std::string(cp1252);
    return Utf8InFileEncoding(Cp1252ToUtf8(cp1252));
}

std::string CsvConversion::Utf8InFileEncoding(const std::string& utf8) const {
    if (IsAscii(utf8)) return utf8;
    if (const auto encoded = EncodeText(utf8, m_options.encoding)) return *encoded;
    // A mark the file's encoding lacks: '?' in its place, as the window's code page does.
    std::string text = Utf8ToCp1252(utf8);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) c = kUnmappable;
    }
    return text;
}

}  // namespace tarvex::cli
