#include "cli/output.h"

#include <algorithm>
#include <cstdio>

#include "layer/cp1252.h"

namespace tarvex::cli {
namespace {

// Characters, not bytes: a no-break space is two bytes in UTF-8 but one column.
std::size_t Columns(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Utf8(const std::string& text) { return Cp1252ToUtf8(text); }

}  // namespace

std::string PlainReport(const ConversionResult& result) {
    std::string out = Utf8(result.valueCode) + "  " + Utf8(result.valueText) + "\n\n";
    std::size_t width = 0;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (!IsRowShown(result, row)) continue;
        width = std::max(width, Columns(Utf8(result.fields[static_cast<std::size_t>(row)])));
    }
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (!IsRowShown(result, row)) continue;
        const std::string text = Utf8(result.fields[static_cast<std::size_t>(row)]);
        out += g_aCurrency[row].code;
        out += "  ";
        out.append(width - Columns(text), ' ');
        out += text;
        if (row == result.editedRow) out += "  (typed)";
        out += '\n';
    }
    return out;
}

std::string PlainLine(const ConversionResult& result) {
    std::string out = Utf8(result.valueCode) + "\t" + Utf8(result.valueText);
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (IsRowShown(result, row))
            out += "\t" + Utf8(result.fields[static_cast<std::size_t>(row)]);
    }
    return out;
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonObject(const ConversionResult& result) {
    std::string out = "{\"value\":" + JsonString(Utf8(result.valueText)) +
                      ",\"code\":" + JsonString(Utf8(result.valueCode)) + ",\"fields\":{";
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (!IsRowShown(result, row)) continue;
        if (row > 0) out += ',';
        out += JsonString(g_aCurrency[row].code) + ":" +
               JsonString(Utf8(result.fields[static_cast<std::size_t>(row)]));
    }
    return out + "},\"beeps\":" + std::to_string(result.beeps) + "}";
}

std::string JsonError(long line, const std::string& message) {
    return "{\"line\":" + std::to_string(line) + ",\"error\":" + JsonString(message) + "}";
}

}  // namespace tarvex::cli
