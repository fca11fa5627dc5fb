#pragma once

#include <algorithm>
#include <string_view>

// Byte tests and marks of the texts read and written: digits by their ASCII
// codes whatever the C locale says (unlike <cctype>), and the UTF-8 byte
// order mark some editors put at the start of a file.
namespace tarvex {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace tarvex
