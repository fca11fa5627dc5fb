// The code pages of --encoding: each byte decoded and encoded back, the
// characters where the pages differ, and what a page cannot write.
#include <gtest/gtest.h>

#include <string>

#include "cli/text_encoding.h"

namespace tarvex::cli {
namespace {

constexpr TextEncoding kCodePages[] = {TextEncoding::kWindows1252, TextEncoding::kIso8859_1,
                                       TextEncoding::kIso8859_15, TextEncoding::kCp850};

TEST(CodePages, EveryByteDecodesToUtf8AndEncodesBack) {
    for (const TextEncoding encoding : kCodePages) {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string text(1, static_cast<char>(byte));
            const std::string utf8 = DecodeText(text, encoding);
            EXPECT_TRUE(IsValidUtf8(utf8)) << NameOfEncoding(encoding) << " " << byte;
            // Windows-1252's five undefined bytes too: as the C1 controls of their number.
            const auto back = EncodeText(utf8, encoding);
            ASSERT_TRUE(back.has_value()) << NameOfEncoding(encoding) << " " << byte;
            EXPECT_EQ(*back, text) << NameOfEncoding(encoding) << " " << byte;
        }
    }
}

struct CharacterCase {
    TextEncoding encoding;
    std::string bytes;
    std::string utf8;
};

// The bytes where the pages part ways, as each page's table has them.
const CharacterCase kCharacters[] = {
    {TextEncoding::kWindows1252, "\x80\xE4\x84", "\xE2\x82\xAC\xC3\xA4\xE2\x80\x9E"},  // € ä „
    {TextEncoding::kIso8859_1, "\xA4\xE4\x80", "\xC2\xA4\xC3\xA4\xC2\x80"},            // ¤ ä U+0080
    {TextEncoding::kIso8859_15, "\xA4\xBD\xE4", "\xE2\x82\xAC\xC5\x93\xC3\xA4"},       // € œ ä
    {TextEncoding::kCp850, "\x84\x81\x9C\xFF\xD5", "\xC3\xA4\xC3\xBC\xC2\xA3\xC2\xA0\xC4\xB1"},  // ä ü £ nbsp ı
    {TextEncoding::kUtf8, "\xC3\xA4", "\xC3\xA4"},
};

TEST(CodePages, DecodeWhereThePagesDiffer) {
    for (const CharacterCase& c : kCharacters) {
        EXPECT_EQ(DecodeText(c.bytes, c.encoding), c.utf8) << NameOfEncoding(c.encoding);
        EXPECT_EQ(EncodeText(c.utf8, c.encoding), c.bytes) << NameOfEncoding(c.encoding);
    }
}

TEST(CodePages, RefuseACharacterTheyLack) {
    EXPECT_EQ(EncodeText("12 \xE2\x82\xAC", TextEncoding::kCp850), std::nullopt);      // €
    EXPECT_EQ(EncodeText("\xE2\x80\x99", TextEncoding::kIso8859_1), std::nullopt);      // ’
    EXPECT_EQ(EncodeText("\xC2\xA4", TextEncoding::kIso8859_15), std::nullopt);         // ¤
    EXPECT_EQ(EncodeText("\xD0\xBB\xD0\xB2", TextEncoding::kWindows1252), std::nullopt);  // лв
    EXPECT_EQ(EncodeText("\xC3", TextEncoding::kCp850), std::nullopt);  // no UTF-8
}

TEST(CodePages, NamesInAnyCaseAndTheirAliases) {
    EXPECT_EQ(EncodingOfName("UTF-8"), TextEncoding::kUtf8);
    EXPECT_EQ(EncodingOfName("Windows-1252"), TextEncoding::kWindows1252);
    EXPECT_EQ(EncodingOfName("latin1"), TextEncoding::kIso8859_1);
    EXPECT_EQ(EncodingOfName("ISO-8859-15"), TextEncoding::kIso8859_15);
    EXPECT_EQ(EncodingOfName("IBM850"), TextEncoding::kCp850);
    EXPECT_EQ(EncodingOfName("cp437"), std::nullopt);
    EXPECT_EQ(EncodingOfName(""), std::nullopt);
}

TEST(CodePages, Utf8IsCheckedWholeOrCutAtTheEnd) {
    EXPECT_TRUE(IsValidUtf8("Betrag in \xC3\xA4"));
    EXPECT_FALSE(IsValidUtf8("Betrag in \xE4"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // an overlong slash
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));          // cut off
    EXPECT_TRUE(IsValidUtf8("\xE2\x82", true));     // cut off where a value was cut
    EXPECT_FALSE(IsValidUtf8("\xE2\x82x", true));   // broken before the end
}

}  // namespace
}  // namespace tarvex::cli
