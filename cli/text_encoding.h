#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings a CSV file of tarvex-convert --csv may be written in: UTF-8,
// and the single-byte code pages of older ledgers. The file's bytes are
// never rewritten; header names and cells are decoded to UTF-8 to be read,
// and what the conversion adds is encoded back into the file's encoding.
//   DecodeText("Betrag in \xE4", kWindows1252) -> "Betrag in ä" (UTF-8)
//   DecodeText("\x84", kCp850)                 -> "ä"
//   EncodeText("1.234,56", kCp850)             -> "1.234,56"
//   EncodeText("€", kCp850)                    -> nullopt (cp850 has no euro sign)

namespace tarvex::cli {

enum class TextEncoding { kUtf8, kWindows1252, kIso8859_1, kIso8859_15, kCp850 };

// The encoding a name stands for, in any case: utf-8 (utf8), windows-1252
// (cp1252), iso-8859-1 (latin1), iso-8859-15 (latin9), cp850 (ibm850).
std::optional<TextEncoding> EncodingOfName(std::string_view name);
// The name as the options take it: "windows-1252".
const char* NameOfEncoding(TextEncoding encoding);
// "utf-8, windows-1252, iso-8859-1, iso-8859-15, cp850", for messages.
const char* EncodingNames();

// Whether text is well-formed UTF-8. With mayBeCut, an incomplete sequence
// at the very end counts as well-formed (a value cut off in the middle of a
// character).
bool IsValidUtf8(std::string_view text, bool mayBeCut = false);

// The text as UTF-8. UTF-8 comes back as it is (malformed bytes included);
// a single-byte code page decodes every byte (Windows-1252's five undefined
// bytes as the C1 controls of the same number).
std::string DecodeText(std::string_view text, TextEncoding encoding);

// UTF-8 text in the encoding; nullopt when a character has no byte there.
std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding);

}  // namespace tarvex::cli
