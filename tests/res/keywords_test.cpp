// The desktop entry and the metainfo let a user find the program by the
// currency they know: every later currency's code in the keywords, and its
// name in its own country's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/currency.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The words of the desktop entry's line "Keywords[lang]=a;b;" (lang empty: "Keywords=").
std::vector<std::string> DesktopKeywords(const std::string& entry, const std::string& lang) {
    const std::string key = lang.empty() ? "\nKeywords=" : "\nKeywords[" + lang + "]=";
    const std::size_t start = entry.find(key);
    if (start == std::string::npos) return {};
    std::istringstream line(entry.substr(start + key.size(), entry.find('\n', start + 1) -
                                                                  start - key.size()));
    std::vector<std::string> words;
    for (std::string word; std::getline(line, word, ';');) words.push_back(word);
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

const std::string kDesktop = ReadFile(TARVEX_RES_DIR "/org.example.tarvex.desktop");
const std::string kMetainfo = ReadFile(TARVEX_RES_DIR "/org.example.tarvex.metainfo.xml.in");

TEST(Keywords, NameEveryLaterCurrencysCode) {
    ASSERT_FALSE(kDesktop.empty());
    ASSERT_FALSE(kMetainfo.empty());
    for (int row = tarvex::kCurrencyCount; row < tarvex::kAllCurrencyCount; ++row) {
        const std::string code = tarvex::kCurrencyTable[row].code;
        EXPECT_TRUE(Contains(DesktopKeywords(kDesktop, ""), code)) << code;
        EXPECT_TRUE(Contains(DesktopKeywords(kDesktop, "de"), code)) << code;
        EXPECT_NE(kMetainfo.find("<keyword>" + code + "</keyword>"), std::string::npos) << code;
    }
}

// A Bulgarian searches for "лев", a Croatian for "kuna": each name in the
// desktop entry under its language, and in the metainfo.
struct NativeName {
    const char* lang;
    const char* name;
};

const NativeName kNativeNames[] = {
    {"bg", "лев"}, {"hr", "kuna"},  {"sl", "tolar"}, {"sk", "koruna"}, {"et", "kroon"},
    {"lv", "lats"}, {"lt", "litas"}, {"mt", "lira"},  {"el", "λίρα"},  {"de", "Lew"},
};

TEST(Keywords, NameTheLaterCurrenciesInTheirOwnLanguages) {
    for (const NativeName& n : kNativeNames) {
        EXPECT_TRUE(Contains(DesktopKeywords(kDesktop, n.lang), n.name)) << n.lang;
        const std::string keyword = std::string("<keyword xml:lang=\"") + n.lang + "\">" + n.name +
                                    "</keyword>";
        EXPECT_NE(kMetainfo.find(keyword), std::string::npos) << keyword;
    }
}

}  // namespace
