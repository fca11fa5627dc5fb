// The one table of tarvex-convert's options and what is written from it or
// kept beside it: the usage and the help are written from the table; the
// manual page and the bash completion are copies, held to it here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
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
    std::istringstream body(script.substr(open + 1, script.find(')', open) - open - 1));
    std::vector<std::string> words;
    for (std::string word; body >> word;) words.push_back(word);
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
    // The line after each ".TP" names the option: .BR \-p ", " \-\-places
    std::set<std::string> described;
    for (std::size_t at = section.find(".TP\n"); at != std::string::npos;
         at = section.find(".TP\n", at + 1)) {
        const std::size_t start = at + 4;
        const std::string line = section.substr(start, section.find('\n', start) - start);
        for (std::size_t i = line.find("\\-"); i != std::string::npos; i = line.find("\\-", i)) {
            std::string option = "-";
            i += 2;
            if (line.compare(i, 2, "\\-") == 0) {
                option += '-';
                i += 2;
            }
            while (i < line.size() && (std::islower(static_cast<unsigned char>(line[i])) != 0 ||
                                       line.compare(i, 2, "\\-") == 0)) {
                option += line[i] == '\\' ? '-' : line[i];
                i += line[i] == '\\' ? 2 : 1;
            }
            described.insert(option);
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
