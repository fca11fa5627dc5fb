#include "cli/output.h"

#include <algorithm>
#include <charconv>

#include "cli/conversion_notes.h"
#include "cli/text_escape.h"
#include "core/text_bytes.h"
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

// The amounts are mostly plain ASCII; only those need no conversion.
void AppendUtf8(std::string& out, const std::string& cp1252) {
    if (IsAscii(cp1252)) {
        out += cp1252;
    } else {
        out += Cp1252ToUtf8(cp1252);
    }
}

// Amounts and codes hold no control characters; the typed text may.
void AppendTyped(std::string& out, const std::string& cp1252) {
    AppendEscaped(out, IsAscii(cp1252) ? cp1252 : Cp1252ToUtf8(cp1252));
}

void AppendJsonString(std::string& out, const std::string& utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // U+0080..U+009F (C2 80..C2 9F) are controls too: a terminal that
        // shows the JSON takes U+009B as the start of an escape sequence.
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            const unsigned code = c1 ? static_cast<unsigned char>(utf8[++i]) : byte;
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonText(std::string& out, const std::string& cp1252) {
    AppendJsonString(out, IsAscii(cp1252) ? cp1252 : Cp1252ToUtf8(cp1252));
}

// The typed text as it was given, where it was given in UTF-8.
void AppendTypedText(std::string& out, const ConversionResult& result) {
    if (!result.typedUtf8.empty()) {
        AppendEscaped(out, result.typedUtf8);
    } else {
        AppendTyped(out, result.fields[static_cast<std::size_t>(result.editedRow)]);
    }
}

}  // namespace

std::string PlainReport(const ConversionResult& result) { return PlainReport(result, {}); }

std::string PlainReport(const ConversionResult& result, const AfterReportLine& after) {
    std::string out = Utf8(result.valueCode) + "  " + Utf8(result.valueText) + "\n";
    if (after) after(kValueLineRow, out);
    out += '\n';
    std::array<std::string, kAllCurrencyCount> texts;
    std::size_t width = 0;
    const ShownRowList rows = ShownRows(result);
    for (const int row : rows) {
        const std::string& field = result.fields[static_cast<std::size_t>(row)];
        std::string& text = texts[static_cast<std::size_t>(row)];
        if (row == result.editedRow) {
            AppendTypedText(text, result);
        } else {
            AppendUtf8(text, field);
        }
        width = std::max(width, Columns(text));
    }
    for (const int row : rows) {
        const std::string& text = texts[static_cast<std::size_t>(row)];
        out += kCurrencyTable[row].code;
        out += "  ";
        out.append(width - Columns(text), ' ');
        out += text;
        if (row == result.editedRow) out += "  (typed)";
        out += '\n';
        if (after) after(row, out);
    }
    return out;
}

void AppendPlainLine(std::string& out, const ConversionResult& result) {
    AppendUtf8(out, result.valueCode);
    out += '\t';
    AppendUtf8(out, result.valueText);
    for (const int row : ShownRows(result)) {
        out += '\t';
        const std::string& field = result.fields[static_cast<std::size_t>(row)];
        if (row == result.editedRow) {
            AppendTypedText(out, result);
        } else {
            AppendUtf8(out, field);
        }
    }
}

std::string PlainLine(const ConversionResult& result) {
    std::string out;
    AppendPlainLine(out, result);
    return out;
}

std::string JsonString(const std::string& utf8) {
    std::string out;
    AppendJsonString(out, utf8);
    return out;
}

void AppendJsonObject(std::string& out, const ConversionResult& result) {
    out += "{\"value\":";
    AppendJsonText(out, result.valueText);
    out += ",\"code\":";
    AppendJsonText(out, result.valueCode);
    out += ",\"fields\":{";
    bool first = true;
    for (const int row : ShownRows(result)) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += kCurrencyTable[row].code;
        out += "\":";
        if (row == result.editedRow && !result.typedUtf8.empty()) {
            AppendJsonString(out, result.typedUtf8);
        } else {
            AppendJsonText(out, result.fields[static_cast<std::size_t>(row)]);
        }
    }
    out += "},\"beeps\":";
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, result.beeps).ptr;
    out.append(number, end);
    // What the numbers do not say: why the value is blank, which characters
    // the window dropped. Members a clean conversion never has.
    const std::string error = EvaluationError(result);
    if (!error.empty()) {
        out += ",\"error\":";
        AppendJsonString(out, error);
    }
    if (!result.rejectedCharacters.empty()) {
        out += ",\"ignored\":";
        if (!result.ignoredUtf8.empty()) {
            AppendJsonString(out, result.ignoredUtf8);
        } else {
            AppendJsonText(out, result.rejectedCharacters);
        }
    }
    out += '}';
}

std::string JsonObject(const ConversionResult& result) {
    std::string out;
    AppendJsonObject(out, result);
    return out;
}

std::string JsonError(const std::string& message) {
    return "{\"error\":" + JsonString(message) + "}";
}

std::string JsonError(long line, const std::string& message) {
    return "{\"line\":" + std::to_string(line) + ",\"error\":" + JsonString(message) + "}";
}

}  // namespace tarvex::cli
