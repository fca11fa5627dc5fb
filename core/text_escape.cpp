#include "core/text_escape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/cp1252.h"
#include "core/utf8.h"

namespace tarvex {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

// The length of the well-formed character at the start of text, 0 when it
// does not start with one.
std::size_t Utf8Length(std::string_view text) {
    const DecodedCharacter c = DecodeAt(text, 0);
    return c.codePoint == kInvalidCodePoint ? 0 : c.length;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        switch (byte) {
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            default:
                break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            AppendHexEscape(out, "\\x", byte, 2);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
            AppendHexEscape(out, "\\u", static_cast<unsigned char>(utf8[i + 1]), 4);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
}

std::string EscapeControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendEscaped(out, utf8);
    return out;
}

std::string PrintableArgument(std::string_view utf8) {
    return EscapeControls(Cp1252ToUtf8(Utf8ToCp1252(utf8)));
}

std::string PrintableBytes(std::string_view bytes) {
    std::string out;
    while (!bytes.empty()) {
        if (const std::size_t length = Utf8Length(bytes)) {
            AppendEscaped(out, bytes.substr(0, length));
            bytes.remove_prefix(length);
        } else {
            AppendHexEscape(out, "\\x", static_cast<unsigned char>(bytes.front()), 2);
            bytes.remove_prefix(1);
        }
    }
    return out;
}

namespace {

bool NeedsTsvQuotes(char c) { return c == '"' || c == '\t' || c == '\r' || c == '\n'; }

// Whether a byte of the eight in word may need the quotes: a quote, or a
// byte below 0x0E (tab, line feed and carriage return among them). Exact for
// the quote; the other controls below 0x0E only send the text to the byte
// by byte look, which tells them apart.
bool MayNeedTsvQuotes(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const std::uint64_t quotes = word ^ (kOnes * '"');
    const std::uint64_t hasQuote = (quotes - kOnes) & ~quotes & kHighs;
    const std::uint64_t hasLow = (word - kOnes * 0x0E) & ~word & kHighs;
    return (hasQuote | hasLow) != 0;
}

// Every working line goes through here, most of its texts numbers and
// words: eight bytes are looked at at once.
bool TsvFieldNeedsQuotes(std::string_view text) {
    const char* p = text.data();
    const std::size_t size = text.size();
    if (size < 8) return std::any_of(p, p + size, NeedsTsvQuotes);
    // The last eight bytes, which may overlap the words before them, end the look.
    std::uint64_t word = 0;
    for (std::size_t at = 0;; at += 8) {
        if (at > size - 8) at = size - 8;
        std::memcpy(&word, p + at, sizeof word);
        if (MayNeedTsvQuotes(word) && std::any_of(p + at, p + at + 8, NeedsTsvQuotes)) return true;
        if (at == size - 8) return false;
    }
}

}  // namespace

void AppendTsvField(std::string& line, std::string_view text) {
    if (!TsvFieldNeedsQuotes(text)) {
        line.append(text);
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

std::string CountOf(long count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace tarvex
