// Whole conversions as the window runs them, from the typed amount to the
// twelve texts, under German conventions: reading the amount, its 16-decimal
// working text, the euro amount (three decimals by way of its text when the
// triangulation switch is on), each rate, the rounding step and the grouped
// text.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/amount_format.h"
#include "core/currency.h"
#include "core/number_text.h"
#include "core/numeric_conv.h"

namespace tarvex {
namespace {

struct Recalculation {
    std::string valueField;
    double euroCarried = 0;
    std::string fields[kCurrencyCount];  // empty for the edited field
};

std::string FormattedAmount(double value, int places) {
    char text[200];
    ::FormatAmount(text, sizeof text, value, places);
    return text;
}

double ThroughWorkingText(double value, int decimals) {
    char text[kMaxFixedTextLength + 1];
    FormatFixed(text, sizeof text, value, decimals);
    return ReadNumber(text);
}

Recalculation Recalculate(const char* typed, int editedRow, int places, bool roundEuro) {
    Recalculation r;
    const double value = ReadNumber(typed);
    r.valueField = FormattedAmount(value, places);
    const double carried = ThroughWorkingText(value, 16);
    if (editedRow != kEuroRow) {
        const double euro = ConvertToEuro(carried, editedRow);
        r.fields[kEuroRow] = FormattedAmount(euro, roundEuro && places > 3 ? 3 : places);
        r.euroCarried = roundEuro ? RoundEuroIntermediate(euro) : ThroughWorkingText(euro, 16);
    } else {
        r.euroCarried = carried;
    }
    for (int row = 1; row < kCurrencyCount; ++row) {
        if (row == editedRow) continue;
        const double amount = RoundToPlaces(ConvertFromEuro(r.euroCarried, row), places);
        r.fields[row] = FormattedAmount(amount, places);
    }
    return r;
}

struct Column {
    const char* name;
    const char* typed;
    int editedRow;
    int places;
    bool roundEuro;
    const char* valueField;
    double euroCarried;
    const char* fields[kCurrencyCount];  // EUR, DEM, ... GRD; nullptr: edited
};

// Each entry is one column of the table of whole conversions: what was typed
// where, and every field it fills.
// clang-format off
const Column kColumns[] = {
    {"100 DEM, switch off", "100", 1, 2, false, "100,00", 51.12918811962185,
     {"51,13", nullptr, "2.062,55", "8.507,18", "335,39", "40,27", "98.999,91", "2.062,55",
      "112,67", "703,55", "10.250,48", "304,00", "17.422,27"}},
    {"100 DEM, switch on", "100", 1, 2, true, "100,00", 51.129,
     {"51,13", nullptr, "2.062,54", "8.507,15", "335,38", "40,27", "98.999,55", "2.062,54",
      "112,67", "703,55", "10.250,44", "304,00", "17.422,21"}},
    {"100 EUR", "100", 0, 2, false, "100,00", 100,
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    {"100 EUR, switch on", "100", 0, 2, true, "100,00", 100,
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    {"1000 ITL, four places, switch off", "1000", 6, 4, false, "1.000,0000", 0.5164568990894864,
     {"0,5165", "1,0101", "20,8338", "85,9312", "3,3877", "0,4067", nullptr, "20,8338", "1,1381",
      "7,1066", "103,5403", "3,0707", "175,9827"}},
    {"1000 ITL, four places, switch on", "1000", 6, 4, true, "1.000,0000", 0.516,
     {"0,516", "1,0092", "20,8154", "85,8552", "3,3847", "0,4064", nullptr, "20,8154", "1,1371",
      "7,1003", "103,4487", "3,0680", "175,8270"}},
};
// clang-format on

class RecalculationTable : public ::testing::TestWithParam<Column> {
  protected:
    void SetUp() override {
        saved_ = g_pNumericConv;
        g_pNumericConv = &german_;
    }
    void TearDown() override { g_pNumericConv = saved_; }

  private:
    const NumericConv german_{",", "."};
    const NumericConv* saved_ = nullptr;
};

TEST_P(RecalculationTable, FillsEveryFieldAsShown) {
    const Column& column = GetParam();
    const Recalculation r =
        Recalculate(column.typed, column.editedRow, column.places, column.roundEuro);
    EXPECT_EQ(r.valueField, column.valueField);
    EXPECT_EQ(r.euroCarried, column.euroCarried);
    for (int row = 0; row < kCurrencyCount; ++row) {
        if (column.fields[row] == nullptr) {
            EXPECT_EQ(row, column.editedRow);
            continue;
        }
        EXPECT_EQ(r.fields[row], column.fields[row]) << g_aCurrency[row].code;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, RecalculationTable, ::testing::ValuesIn(kColumns),
                         [](const ::testing::TestParamInfo<Column>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(RecalculationExamples, NegativeThousandthOfAEuro) {
    // -0,001 typed into EUR: the value field shows the sign, while the
    // rounding step turns the small national amounts into zeros.
    const NumericConv german{",", "."};
    const NumericConv* const saved = g_pNumericConv;
    g_pNumericConv = &german;
    const Recalculation r = Recalculate("-0,001", kEuroRow, 2, false);
    g_pNumericConv = saved;
    EXPECT_EQ(r.valueField, "-0,00");
    EXPECT_EQ(r.fields[1], "0,00");   // DEM
    EXPECT_EQ(r.fields[5], "0,00");   // IEP
    EXPECT_EQ(r.fields[8], "0,00");   // NLG
    EXPECT_EQ(r.fields[2], "-0,04");  // BEF
    EXPECT_EQ(r.fields[3], "-0,17");  // ESP
    EXPECT_EQ(r.fields[6], "-1,94");  // ITL
}

}  // namespace
}  // namespace tarvex
