// The one table of tarvex-convert's options and what is written from it or
// kept beside it: the usage and the help are written from the table; the
// manual page and the bash completion are copies, held to it here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "core/currency.h"

namespace tarvex::cli {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

// "-p" and "--places" for every option of the table; with takingValue, only
// those that take a value.
std::set<std::string> TableNames(bool takingValue = false) {
    std::set<std::string> names;
    for (const OptionInfo& info : kOptionTable) {
        if (takingValue && info.valueName == nullptr) continue;
        if (info.shortName != '\0') names.insert(std::string("-") + info.shortName);
        names.insert(std::string("--") + info.longName);
    }
    return names;
}

// The words of a bash array assignment "name=(a b c)", which may span lines.
std::vector<std::string> BashArray(const std::string& script, const std::string& name) {
    const std::size_t start = script.find("\n" + name + "=(");
    EXPECT_NE(start, std::string::npos) << name;
    if (start == std::string::npos) return {};
    const std::size_t open = script.find('(', start);
    const std::string body = script.substr(open + 1, script.find(')', open) - open - 1);
    std::vector<std::string> words;
    const std::regex word(R"([^\s]+)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back(it->str());
    }
    return words;
}

TEST(OptionTable, NamesAreUniqueAndReadAsTheyAreWritten) {
    std::set<std::string> names;
    std::size_t count = 0;
    for (const OptionInfo& info : kOptionTable) {
        count += info.shortName != '\0' ? 2 : 1;
        EXPECT_EQ(&InfoOf(info.option), &info) << info.longName;
        // Every option is read by its names, with and without its value.
        std::vector<std::string> line = {std::string("--") + info.longName};
        if (info.valueName != nullptr) line.push_back("3");
        const ParsedArguments parsed = ParseArguments(line, OptionSpecs());
        EXPECT_FALSE(parsed.error) << info.longName;
        EXPECT_TRUE(IsSet(parsed, info.option)) << info.longName;
        if (info.valueName != nullptr) {
            EXPECT_EQ(ValueOf(parsed, info.option), "3");
        }
        if (info.shortName != '\0') {
            const ParsedArguments viaShort = ParseArguments(
                {std::string("-") + info.shortName + (info.valueName != nullptr ? "3" : "")},
                OptionSpecs());
            EXPECT_TRUE(IsSet(viaShort, info.option)) << info.shortName;
        }
    }
    EXPECT_EQ(TableNames().size(), count);
}

TEST(OptionTable, TheUsageAndTheHelpAreWrittenFromIt) {
    const std::string usage = UsageText();
    const std::string help = HelpText();
    EXPECT_EQ(help.rfind(usage, 0), 0u);
    for (const OptionInfo& info : kOptionTable) {
        const std::string name = std::string("--") + info.longName;
        EXPECT_NE(usage.find(name), std::string::npos) << name;
        std::string entry = "\n  ";
        if (info.shortName != '\0') entry += std::string("-") + info.shortName + ", ";
        entry += name;
        if (info.valueName != nullptr) entry += std::string(" ") + info.valueName;
        const std::size_t at = help.find(entry);
        ASSERT_NE(at, std::string::npos) << entry;
        // The first line of its text follows the names.
        const std::string text = info.help;
        EXPECT_NE(help.find(text.substr(0, text.find('\n')), at), std::string::npos) << name;
    }
    // The exit statuses, as one paragraph wrapped to the terminal's width.
    std::string paragraph = help.substr(help.find("Exit status:"));
    std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
    for (const ExitStatusMeaning& status : kExitStatusMeanings) {
        EXPECT_NE(paragraph.find(std::to_string(status.status) + " " + status.meaning),
                  std::string::npos)
            << status.meaning;
    }
}

// The manual page's OPTIONS section describes each option of the table, and
// no other.
TEST(OptionTable, TheManualPageDescribesEveryOption) {
    const std::string page = ReadFile(TARVEX_SOURCE_DIR "/doc/tarvex-convert.1");
    const std::size_t from = page.find(".SH OPTIONS");
    const std::size_t to = page.find(".SH", from + 1);
    ASSERT_NE(from, std::string::npos);
    const std::string section = page.substr(from, to - from);
    std::set<std::string> described;
    const std::regex item(R"(\.TP\n([^\n]*))");
    const std::regex name(R"(--?[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), item);
         it != std::sregex_iterator(); ++it) {
        std::string line = (*it)[1].str();
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        line = std::regex_replace(line, std::regex(R"(\\f[A-Z])"), " ");
        for (auto n = std::sregex_iterator(line.begin(), line.end(), name);
             n != std::sregex_iterator(); ++n) {
            described.insert(n->str());
        }
    }
    EXPECT_EQ(described, TableNames());
}

// The completion's vocabulary: the table's options, those that take a value,
// and the currency table's codes in its order.
TEST(OptionTable, TheCompletionOffersEveryOptionAndCode) {
    const std::string script = ReadFile(TARVEX_SOURCE_DIR "/completion/tarvex-convert.bash");
    const std::vector<std::string> options = BashArray(script, "_tarvex_convert_options");
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()), TableNames());
    const std::vector<std::string> valued = BashArray(script, "_tarvex_convert_valued");
    EXPECT_EQ(std::set<std::string>(valued.begin(), valued.end()), TableNames(true));
    std::vector<std::string> codes;
    for (const CurrencyRow& currency : kCurrencyTable) codes.emplace_back(currency.code);
    EXPECT_EQ(BashArray(script, "_tarvex_convert_currencies"), codes);
}

}  // namespace
}  // namespace tarvex::cli
