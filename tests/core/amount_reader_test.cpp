// The reader of amount texts, one row per text under the conventions of
// de_DE, en_US, bg_BG, fr_FR and C: what it takes whole (and the plain text
// the evaluator gets), and what it refuses (and why, and from where the
// provisional number comes).
#include <gtest/gtest.h>

#include <string>

#include "core/amount_reader.h"

namespace tarvex {
namespace {

constexpr NumberMarks kGerman{U',', U'.'};
constexpr NumberMarks kEnglish{U'.', U','};
constexpr NumberMarks kBulgarian{U',', 0xA0};
constexpr NumberMarks kFrench{U',', 0x202F};
constexpr NumberMarks kPlainC{U'.', 0};

using Kind = AmountReading::Kind;
using Why = AmountRefusal;

struct ReaderCase {
    const char* name;
    NumberMarks marks;
    const char* source;  // the currency of the field
    const char* text;
    Kind kind;
    const char* plain;  // the evaluator's text, or the provisional part when refused
    Why why = Why::kNone;
    const char* currency = "";
};

const ReaderCase kCases[] = {
    // Read whole under German conventions.
    {"de_plain", kGerman, "DEM", "100", Kind::kAmount, "100"},
    {"de_grouped", kGerman, "DEM", "1.234.567,89", Kind::kAmount, "1234567,89"},
    {"de_ungrouped", kGerman, "DEM", "1234567,89", Kind::kAmount, "1234567,89"},
    {"de_trailing_decimal_mark", kGerman, "DEM", "12,", Kind::kAmount, "12,"},
    {"de_negative", kGerman, "DEM", "-5", Kind::kAmount, "-5"},
    {"de_minus_sign", kGerman, "DEM", "\u22125", Kind::kAmount, "-5"},
    {"de_expression", kGerman, "DEM", "12,5*4", Kind::kExpression, "12,5*4"},
    {"de_expression_spaced", kGerman, "DEM", " 1.000 + 2 * 3 ", Kind::kExpression, "1000+2*3"},
    {"de_incomplete_expression", kGerman, "DEM", "12+", Kind::kExpression, "12+"},
    {"de_leading_decimal_mark", kGerman, "DEM", ",5", Kind::kAmount, ",5"},
    {"de_code_after", kGerman, "DEM", "1.234,56 DEM", Kind::kAmount, "1234,56", Why::kNone, "DEM"},
    {"de_code_lower_case", kGerman, "DEM", "dem 12", Kind::kAmount, "12", Why::kNone, "dem"},
    {"de_symbol_before", kGerman, "DEM", "DM 1.234,56", Kind::kAmount, "1234,56", Why::kNone, "DM"},
    {"de_symbol_joined", kGerman, "DEM", "12DM", Kind::kAmount, "12", Why::kNone, "DM"},
    {"de_minus_and_symbol", kGerman, "DEM", "-5 DM", Kind::kAmount, "-5", Why::kNone, "DM"},
    {"de_euro_sign", kGerman, "EUR", "€ 12,99", Kind::kAmount, "12,99", Why::kNone, "€"},
    {"de_spreadsheet_cell", kGerman, "DEM", "1.450,00\n", Kind::kAmount, "1450,00"},
    {"de_spaces_only", kGerman, "DEM", "  \t ", Kind::kEmpty, ""},
    {"de_empty", kGerman, "DEM", "", Kind::kEmpty, ""},

    // Refused under German conventions: the misreadings.
    {"de_dot_decimal", kGerman, "DEM", "12.99", Kind::kRefused, "12", Why::kMisplacedGroupMark},
    {"de_english_grouping", kGerman, "DEM", "1,234.56", Kind::kRefused, "1,234",
     Why::kMisplacedGroupMark},
    {"de_two_decimal_marks", kGerman, "DEM", "12,34,56", Kind::kRefused, "12,34",
     Why::kSecondDecimalMark},
    {"de_first_group_of_four", kGerman, "DEM", "1234.567", Kind::kRefused, "1234",
     Why::kMisplacedGroupMark},
    {"de_short_last_group", kGerman, "DEM", "1.234.56", Kind::kRefused, "1234",
     Why::kMisplacedGroupMark},
    {"de_trailing_group_mark", kGerman, "DEM", "1.", Kind::kRefused, "1", Why::kMisplacedGroupMark},
    {"de_leading_group_mark", kGerman, "DEM", ".5", Kind::kRefused, "", Why::kMisplacedGroupMark},
    {"de_invoice_line", kGerman, "DEM", "Rechnung 4711: 1.234,56 DM", Kind::kRefused, "",
     Why::kForeignText, "DM"},
    {"de_two_cells", kGerman, "DEM", "1.450,00\n312,48", Kind::kRefused, "1450,00",
     Why::kLineBreak},
    {"de_tab_inside", kGerman, "DEM", "1\t2", Kind::kRefused, "1", Why::kLineBreak},
    {"de_two_numbers", kGerman, "DEM", "12 34", Kind::kRefused, "12", Why::kSecondNumber},
    {"de_other_currency", kGerman, "DEM", "12,99 лв.", Kind::kRefused, "", Why::kOtherCurrency},
    {"de_other_code", kGerman, "DEM", "EUR 12", Kind::kRefused, "", Why::kOtherCurrency},
    {"de_code_twice", kGerman, "DEM", "DM 12 DEM", Kind::kRefused, "", Why::kSecondCurrency,
     "DM"},
    {"de_code_alone", kGerman, "DEM", "DM", Kind::kEmpty, "", Why::kNone, "DM"},
    {"de_code_inside", kGerman, "DEM", "12 DM + 3", Kind::kRefused, "12", Why::kForeignText},
    {"de_word_beginning_with_code", kGerman, "DEM", "DMark 12", Kind::kRefused, "",
     Why::kForeignText},
    {"de_exponent", kGerman, "DEM", "1e3", Kind::kRefused, "1", Why::kForeignText},
    {"de_invalid_utf8", kGerman, "DEM", "12\xFF", Kind::kRefused, "12", Why::kForeignText},

    // English conventions: the comma groups, the point is decimal.
    {"en_grouped", kEnglish, "DEM", "1,234.56", Kind::kAmount, "1234.56"},
    {"en_comma_decimal", kEnglish, "DEM", "12,99", Kind::kRefused, "12", Why::kMisplacedGroupMark},
    {"en_thousand_times_too_much", kEnglish, "DEM", "12345678,000", Kind::kRefused, "12345678",
     Why::kMisplacedGroupMark},
    {"en_german_grouping", kEnglish, "DEM", "1.234,56", Kind::kRefused, "1.234",
     Why::kMisplacedGroupMark},

    // Bulgarian: the group mark is a no-break space, and an ordinary one stands for it.
    {"bg_ordinary_space", kBulgarian, "BGN", "1 234,56", Kind::kAmount, "1234,56"},
    {"bg_no_break_space", kBulgarian, "BGN", "1\u00A0234,56", Kind::kAmount, "1234,56"},
    {"bg_millions", kBulgarian, "BGN", "1 234 567", Kind::kAmount, "1234567"},
    {"bg_symbol", kBulgarian, "BGN", "12,99 лв.", Kind::kAmount, "12,99", Why::kNone, "лв."},
    {"bg_symbol_no_dot", kBulgarian, "BGN", "1 234,56 лв", Kind::kAmount, "1234,56", Why::kNone,
     "лв"},
    {"bg_space_before_symbol", kBulgarian, "BGN", "12 лв.", Kind::kAmount, "12", Why::kNone,
     "лв."},
    {"bg_two_numbers", kBulgarian, "BGN", "12 34", Kind::kRefused, "12", Why::kSecondNumber},
    {"bg_first_group_of_four", kBulgarian, "BGN", "1234 567", Kind::kRefused, "1234",
     Why::kSecondNumber},
    {"bg_nbsp_short_group", kBulgarian, "BGN", "1\u00A023", Kind::kRefused, "1",
     Why::kMisplacedGroupMark},
    {"bg_dot_decimal", kBulgarian, "BGN", "12.99", Kind::kRefused, "12", Why::kForeignMark},
    {"bg_spaced_operator", kBulgarian, "BGN", "1 234 + 5", Kind::kExpression, "1234+5"},

    // French: the narrow no-break space groups, and so do the others.
    {"fr_narrow_space", kFrench, "FRF", "1\u202F234,56 FF", Kind::kAmount, "1234,56", Why::kNone,
     "FF"},
    {"fr_ordinary_space", kFrench, "FRF", "1 234,56", Kind::kAmount, "1234,56"},
    {"fr_no_break_space", kFrench, "FRF", "1\u00A0234,56", Kind::kAmount, "1234,56"},
    {"fr_euro_symbol_in_franc_field", kFrench, "FRF", "12 €", Kind::kRefused, "",
     Why::kOtherCurrency},

    // C: no group mark at all, the point is decimal.
    {"c_plain", kPlainC, "DEM", "1234.5", Kind::kAmount, "1234.5"},
    {"c_comma", kPlainC, "DEM", "1,234.56", Kind::kRefused, "1", Why::kForeignMark},
    {"c_space_is_no_group", kPlainC, "DEM", "1 234", Kind::kRefused, "1", Why::kSecondNumber},
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class AmountReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(AmountReaderTable, ReadsOrRefuses) {
    const ReaderCase& c = GetParam();
    const AmountReading reading = ReadAmountText(c.text, c.marks, c.source);
    EXPECT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.plain, c.plain);
    EXPECT_EQ(reading.refusal, c.why);
    EXPECT_EQ(reading.currency, c.currency);
    EXPECT_EQ(reading.ReadWhole(), c.kind == Kind::kAmount || c.kind == Kind::kExpression);
}

INSTANTIATE_TEST_SUITE_P(Texts, AmountReaderTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a refusal was found, in bytes, so that a message can point at it.
TEST(AmountReader, TellsWhereTheRefusalIs) {
    EXPECT_EQ(ReadAmountText("12.99", kGerman, "DEM").refusedAt, 2u);
    EXPECT_EQ(ReadAmountText("лв 12.99", kGerman, "DEM").refusedAt, 0u);
    EXPECT_EQ(ReadAmountText("1.450,00\n312,48", kGerman, "DEM").refusedAt, 8u);
    EXPECT_EQ(ReadAmountText("€ 1x", kGerman, "EUR").refusedAt, 5u);
}

// Every text of digits and marks either reads whole or is refused; none
// reads as a number with more digits than it shows, and a text read whole
// keeps every digit it has, in order.
TEST(AmountReader, NeverGainsOrLosesDigits) {
    const char alphabet[] = {'1', '2', '.', ',', ' '};
    for (const NumberMarks& marks : {kGerman, kEnglish, kBulgarian, kPlainC}) {
        for (int code = 0; code < 5 * 5 * 5 * 5 * 5 * 5; ++code) {
            std::string text;
            for (int n = code; text.size() < 6; n /= 5) text += alphabet[n % 5];
            const AmountReading reading = ReadAmountText(text, marks, "");
            std::string digits;
            for (const char c : text) {
                if (c >= '0' && c <= '9') digits += c;
            }
            std::string plainDigits;
            for (const char c : reading.plain) {
                if (c >= '0' && c <= '9') plainDigits += c;
            }
            if (reading.ReadWhole()) {
                EXPECT_EQ(plainDigits, digits) << text;
            } else {
                EXPECT_EQ(digits.compare(0, plainDigits.size(), plainDigits), 0) << text;
            }
        }
    }
}

}  // namespace
}  // namespace tarvex
