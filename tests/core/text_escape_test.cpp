// A tab-separated field (AppendTsvField) is quoted exactly when it holds a
// quote, a tab or a line end, wherever in the text that byte stands: the
// texts are looked at eight bytes at a time, so every position of a long
// text is tried, beside the other control characters and the bytes past
// ASCII that never ask for quotes.
#include <gtest/gtest.h>

#include <string>

#include "core/text_escape.h"

namespace {

TEST(TsvField, QuotedExactlyWhenAByteNeedsIt) {
    // Working texts: words, numbers, marks, UTF-8 signs.
    const std::string plain = "51,12918811962185… EUR ÷ 1,95583 = x";
    for (const char special : {'"', '\t', '\r', '\n'}) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, special);
            std::string expected = "\"";
            for (const char c : text) {
                if (c == '"') expected += '"';
                expected += c;
            }
            expected += '"';
            std::string line = "x\t";
            tarvex::AppendTsvField(line, text);
            EXPECT_EQ(line, "x\t" + expected) << static_cast<int>(special) << " at " << at;
        }
    }
}

TEST(TsvField, OtherBytesLeftAsTheyAre) {
    // Controls below and above the line ends, the space and '!' beside the
    // quote, and bytes past ASCII, each at every position of a long text.
    for (const char other : {'\x01', '\x08', '\x0B', '\x0C', '\x0E', '\x1B', ' ', '!', '#',
                             '\x7F', '\x80', '\xA2', '\xFF'}) {
        for (std::size_t length = 0; length <= 24; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, '7');
                text[at] = other;
                std::string line;
                tarvex::AppendTsvField(line, text);
                EXPECT_EQ(line, text) << static_cast<int>(other) << " at " << at;
            }
        }
    }
    std::string line;
    tarvex::AppendTsvField(line, "");
    EXPECT_EQ(line, "");
}

}  // namespace
