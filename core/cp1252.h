#pragma once

#include <string>
#include <string_view>

// Windows-1252 is where a single byte still stands for a character: the
// amount older builds kept in the settings file, ledgers read with
// --encoding windows-1252, and the one-byte marks the formatter puts between
// digits. Everything else speaks UTF-8; these convert between the two. A character that Windows-1252 lacks becomes one
// '?' byte, so a rejected character costs one beep, not one per UTF-8 byte.
//   Utf8ToCp1252("12€") -> "12\x80";  Utf8ToCp1252("1\u202F000") -> "1?000"
//   Cp1252ToUtf8("1\xA0" "000") -> "1\u00A0000"

namespace tarvex {

inline constexpr char kUnmappable = '?';

// The Windows-1252 byte of a code point, or '\0' when it has none.
char Cp1252FromCodePoint(char32_t codePoint);
// The code point of a byte. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same number.
char32_t CodePointFromCp1252(unsigned char byte);

// Each code point becomes one byte; a malformed byte (core/utf8.h) counts as
// one character that Windows-1252 lacks.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace tarvex
