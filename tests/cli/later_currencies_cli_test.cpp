// tarvex-convert and the nine later euro currencies: their codes in any
// case, --all in the three outputs, and the typed later currency's own field
// without it. The amounts were worked out by hand in exact decimal arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace tarvex::test {
namespace {

TEST(LaterCurrencies, AllShowsTheNineAfterGrd) {
    const RunResult run = RunConvert({"-l", "de_DE", "--all", "BGN", "100"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "BGN  100,00\n"
              "\n"
              "EUR      51,13\n"
              "DEM     100,00\n"
              "BEF   2.062,55\n"
              "ESP   8.507,18\n"
              "FRF     335,39\n"
              "IEP      40,27\n"
              "ITL  98.999,91\n"
              "LUF   2.062,55\n"
              "NLG     112,67\n"
              "ATS     703,55\n"
              "PTE  10.250,48\n"
              "FIM     304,00\n"
              "GRD  17.422,27\n"
              "SIT  12.252,60\n"
              "CYP      29,92\n"
              "MTL      21,95\n"
              "SKK   1.540,32\n"
              "EEK     800,00\n"
              "LVL      35,93\n"
              "LTL     176,54\n"
              "HRK     385,23\n"
              "BGN        100  (typed)\n");
}

// Without --all the thirteen as ever, and the typed later currency after them.
TEST(LaterCurrencies, WithoutAllOnlyTheTypedOneJoins) {
    const RunResult later = RunConvert({"-l", "de_DE", "hrk", "100"});
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_NE(later.out.find("\nEUR      13,27\n"), std::string::npos) << later.out;
    EXPECT_NE(later.out.find("\nGRD   4.522,53\nHRK        100  (typed)\n"), std::string::npos)
        << later.out;
    for (const char* other : {"SIT", "CYP", "MTL", "SKK", "EEK", "LVL", "LTL", "BGN"}) {
        EXPECT_EQ(later.out.find(std::string("\n") + other), std::string::npos) << other;
    }
    // A classic currency without --all: not a single later row.
    const RunResult classic = RunConvert({"-l", "de_DE", "DEM", "100"});
    EXPECT_EQ(classic.out.find("BGN"), std::string::npos) << classic.out;
}

TEST(LaterCurrencies, CodesInAnyCase) {
    struct Case {
        const char* code;
        const char* expression;
        const char* euro;
    };
    const Case cases[] = {{"SIT", "1.000", "4,17"}, {"sit", "1000", "4,17"},
                          {"Cyp", "100", "170,86"}, {"mtl", "100", "232,94"},
                          {"SKK", "1000", "33,19"}, {"eEk", "1000", "63,91"},
                          {"LVL", "100", "142,29"}, {"ltl", "100", "28,96"},
                          {"HRK", "100", "13,27"},  {"bgn", "100", "51,13"}};
    for (const Case& c : cases) {
        const RunResult run = RunConvert({"--json", "-l", "de_DE", c.code, c.expression});
        EXPECT_EQ(run.status, 0) << c.code << ": " << run.err;
        EXPECT_NE(run.out.find(std::string("\"EUR\":\"") + c.euro + "\""), std::string::npos)
            << c.code << ": " << run.out;
    }
}

TEST(LaterCurrencies, JsonAndBatchCarryTheirFields) {
    const RunResult json = RunConvert({"--json", "--all", "-l", "de_DE", "EUR", "100"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"GRD\":\"34.075,00\",\"SIT\":\"23.964,00\",\"CYP\":\"58,53\","
                            "\"MTL\":\"42,93\",\"SKK\":\"3.012,60\",\"EEK\":\"1.564,66\","
                            "\"LVL\":\"70,28\",\"LTL\":\"345,28\",\"HRK\":\"753,45\","
                            "\"BGN\":\"195,58\"},"),
              std::string::npos)
        << json.out;

    // Tab-separated: the value's code and text, then 13 or, with --all, 22 fields.
    const RunResult plain = RunConvert({"--batch", "-l", "de_DE"}, "EUR\t100\nBGN\t100\n");
    const RunResult all = RunConvert({"--batch", "--all", "-l", "de_DE"}, "EUR\t100\n");
    auto tabs = [](const std::string& line) {
        return static_cast<int>(std::count(line.begin(), line.end(), '\t'));
    };
    const std::string first = plain.out.substr(0, plain.out.find('\n'));
    const std::string second = plain.out.substr(first.size() + 1);
    EXPECT_EQ(tabs(first), 1 + 13) << first;
    EXPECT_EQ(tabs(second), 1 + 14) << second;  // the typed BGN after GRD
    EXPECT_EQ(tabs(all.out), 1 + 22) << all.out;
    EXPECT_NE(all.out.find("\t34.075,00\t23.964,00\t58,53\t"), std::string::npos) << all.out;
}

TEST(LaterCurrencies, HelpListsThemWithTheirRates) {
    const RunResult run = RunConvert({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* entry :
         {"SIT 239.640", "CYP 0.585274", "MTL 0.429300", "SKK 30.1260", "EEK 15.6466",
          "LVL 0.702804", "LTL 3.45280", "HRK 7.53450", "BGN 1.95583", "--all"}) {
        EXPECT_NE(run.out.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace tarvex::test
