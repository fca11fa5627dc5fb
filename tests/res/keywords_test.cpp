// The desktop entry and the metainfo let a user find the program by the
// currency they know: every later currency's code in the keywords, and its
// name in its own country's language. Both speak every language of the euro
// area: a menu or software centre in one of them shows the program's
// generic name, comment, summary and description in it, and finds it by the
// words its users type.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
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

// The languages of the euro area and of the currencies it replaced, each with
// the words its users type to find a euro converter: the euro, "currency" and
// the tool. "" is the untranslated text, which is English.
struct Language {
    const char* lang;
    const char* euro;
    const char* currency;
    const char* tool;
};

const Language kLanguages[] = {
    {"", "euro", "currency", "converter"},
    {"bg", "евро", "валута", "конвертор"},
    {"ca", "euro", "moneda", "convertidor"},
    {"de", "Euro", "Währung", "Umrechner"},
    {"el", "ευρώ", "νόμισμα", "μετατροπέας"},
    {"es", "euro", "moneda", "conversor"},
    {"et", "euro", "valuuta", "kalkulaator"},
    {"fi", "euro", "valuutta", "muunnin"},
    {"fr", "euro", "monnaie", "convertisseur"},
    {"ga", "euro", "airgeadra", "áireamhán"},
    {"hr", "euro", "valuta", "kalkulator"},
    {"it", "euro", "valuta", "convertitore"},
    {"lb", "Euro", "Währung", "Ëmrechner"},
    {"lt", "euras", "valiuta", "skaičiuoklė"},
    {"lv", "euro", "valūta", "kalkulators"},
    {"mt", "euro", "munita", "konvertitur"},
    {"nl", "euro", "valuta", "omrekenaar"},
    {"pt", "euro", "moeda", "conversor"},
    {"sk", "euro", "mena", "kalkulačka"},
    {"sl", "evro", "valuta", "pretvornik"},
    {"sv", "euro", "valuta", "omräknare"},
};

// The value of the desktop entry's line "key[lang]=" ("key=" for lang ""), or
// nothing when the line is missing.
std::string DesktopValue(const std::string& key, const std::string& lang) {
    const std::string start = "\n" + key + (lang.empty() ? "" : "[" + lang + "]") + "=";
    const std::size_t at = kDesktop.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    return kDesktop.substr(from, kDesktop.find('\n', from) - from);
}

// The texts of every metainfo element <tag xml:lang="lang"> (<tag> for lang "").
std::vector<std::string> MetainfoTexts(const std::string& tag, const std::string& lang) {
    const std::string attribute = lang.empty() ? "" : " xml:lang=\"" + lang + "\"";
    const std::regex element("<" + tag + attribute + ">([^<]*)</" + tag + ">");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(kMetainfo.begin(), kMetainfo.end(), element);
         it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

std::string LangName(const Language& l) { return *l.lang ? l.lang : "untranslated"; }

TEST(DesktopLanguages, EveryLanguageHasTheDesktopEntrysTexts) {
    const std::string genericName = DesktopValue("GenericName", "");
    const std::string comment = DesktopValue("Comment", "");
    ASSERT_FALSE(genericName.empty());
    ASSERT_FALSE(comment.empty());
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(LangName(l));
        // The program's name is the same in every language.
        EXPECT_TRUE(DesktopValue("Name", l.lang).empty() || DesktopValue("Name", l.lang) == "Tarvex");
        EXPECT_FALSE(DesktopValue("GenericName", l.lang).empty());
        EXPECT_FALSE(DesktopValue("Comment", l.lang).empty());
        if (*l.lang) {
            // A copied English text is an untranslated one.
            EXPECT_NE(DesktopValue("GenericName", l.lang), genericName);
            EXPECT_NE(DesktopValue("Comment", l.lang), comment);
        }
        const std::vector<std::string> words = DesktopKeywords(kDesktop, l.lang);
        for (const char* word : {l.euro, l.currency, l.tool})
            EXPECT_TRUE(Contains(words, word)) << word;
        // Keywords are a list: it ends in ";", and no word is empty (";;").
        const std::string keywords = DesktopValue("Keywords", l.lang);
        ASSERT_FALSE(keywords.empty());
        EXPECT_EQ(keywords.back(), ';');
        EXPECT_EQ(keywords.find(";;"), std::string::npos);
    }
}

TEST(DesktopLanguages, EveryLanguageHasTheMetainfosTexts) {
    const std::vector<std::string> summary = MetainfoTexts("summary", "");
    ASSERT_EQ(summary.size(), 1u);
    // The description's paragraphs are multi-line: count their opening tags.
    const auto paragraphs = [](const std::string& lang) {
        const std::string open = lang.empty() ? "<p>" : "<p xml:lang=\"" + lang + "\">";
        std::size_t count = 0;
        for (std::size_t at = kMetainfo.find(open); at != std::string::npos;
             at = kMetainfo.find(open, at + 1))
            ++count;
        return count;
    };
    const std::size_t englishParagraphs = paragraphs("");
    ASSERT_GT(englishParagraphs, 0u);
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(LangName(l));
        const std::vector<std::string> translated = MetainfoTexts("summary", l.lang);
        ASSERT_EQ(translated.size(), 1u);
        EXPECT_FALSE(translated[0].empty());
        if (*l.lang) {
            EXPECT_NE(translated[0], summary[0]);
        }
        // Every paragraph in every language: a missing one would show English
        // in the middle of a translated description.
        EXPECT_EQ(paragraphs(l.lang), englishParagraphs);
        const std::vector<std::string> keywords = MetainfoTexts("keyword", l.lang);
        for (const char* word : {l.euro, l.currency, l.tool})
            EXPECT_TRUE(Contains(keywords, word)) << word;
    }
}

// A language in either file that is not in the table above is a misspelt
// code (a "gr" for Greek shows nobody anything) or one the table forgot.
TEST(DesktopLanguages, NoOtherLanguageInEitherFile) {
    std::set<std::string> known;
    for (const Language& l : kLanguages) known.insert(l.lang);
    std::set<std::string> found;
    const std::regex desktopKey("\n[A-Za-z]+\\[([^\\]]*)\\]=");
    for (auto it = std::sregex_iterator(kDesktop.begin(), kDesktop.end(), desktopKey);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    const std::regex metainfoLang("xml:lang=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(kMetainfo.begin(), kMetainfo.end(), metainfoLang);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    ASSERT_FALSE(found.empty());
    for (const std::string& lang : found) EXPECT_TRUE(known.count(lang)) << lang;
}

}  // namespace
