// A plain amount's shortcut through the one conversion: the quick reading
// gathers its number and stage 2 takes it as read. It must come to what the
// full reading and evaluation give the same text, in both arithmetics, to
// the last digit of every field; a conversion with the working asked for
// always takes the full way, so it is the reference here.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/amount_reader.h"
#include "core/conversion.h"
#include "core/exact_expression.h"
#include "core/expression.h"

namespace tarvex::test {
namespace {

struct Conventions {
    char point;
    char separator;
};

// de_DE, en_US, C, de_CH's apostrophe, and a no-break space (no quick reading).
constexpr Conventions kConventions[] = {
    {',', '.'}, {'.', ','}, {'.', '\0'}, {'.', '\''}, {',', '\xA0'},
};

// Texts near a plain amount: a sign, digits (leading zeros, up to 24 of
// them), groups that fit and groups that do not, a decimal mark with up to
// 21 decimals, and now and then a character that makes it something else.
std::string RandomCell(std::mt19937& random, const Conventions& marks) {
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto digits = [&](int most) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, most)(random);
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        }
        return text;
    };
    std::string text;
    if (chance(30)) text += '-';
    if (chance(50) && marks.separator != '\0') {
        text += digits(3);
        const int groups = std::uniform_int_distribution<int>(0, 6)(random);
        for (int i = 0; i < groups; ++i) {
            text += marks.separator;
            text += chance(90) ? digits(3) + digits(0) : digits(4);
            while (text.size() > 1 && chance(40) && text.back() == marks.separator) text += '0';
        }
    } else {
        text += chance(20) ? "0" + digits(3) : digits(chance(10) ? 24 : 8);
    }
    if (chance(70)) {
        text += marks.point;
        text += digits(chance(10) ? 21 : 4);
    }
    if (chance(8)) {
        static const std::string kOthers[] = {" ", "+1", "*2", "%", "-", ",", ".", "e3", "DM", ")"};
        text += kOthers[std::uniform_int_distribution<std::size_t>(0, 9)(random)];
    }
    if (chance(3)) text.insert(0, " ");
    return text;
}

void ExpectSameOutcome(const Outcome& quick, const Outcome& full, const std::string& text) {
    SCOPED_TRACE("text '" + text + "'");
    EXPECT_EQ(quick.refusal, full.refusal);
    EXPECT_EQ(quick.error, full.error);
    EXPECT_EQ(quick.threw, full.threw);
    EXPECT_EQ(quick.emptyText, full.emptyText);
    EXPECT_EQ(quick.ignored, full.ignored);
    EXPECT_EQ(quick.beeps, full.beeps);
    EXPECT_EQ(quick.plain, full.plain);
    EXPECT_EQ(quick.valueText, full.valueText);
    EXPECT_EQ(quick.exactValue, full.exactValue);
    for (std::size_t row = 0; row < full.fields.size(); ++row) {
        EXPECT_EQ(quick.fields[row], full.fields[row]) << "row " << row;
    }
}

TEST(PlainAmountTest, ConversionComesToTheFullReadingsOutcome) {
    std::mt19937 random(1999);
    int plainCells = 0;
    Outcome quick;
    Outcome full;
    for (int i = 0; i < 40000; ++i) {
        const Conventions& marks =
            kConventions[std::uniform_int_distribution<std::size_t>(0, 4)(random)];
        RecalcSettings settings;
        settings.decimalPoint = marks.point;
        settings.separator = marks.separator;
        settings.arithmetic = i % 2 == 0 ? Arithmetic::kExact : Arithmetic::kDouble;
        settings.places = std::uniform_int_distribution<int>(0, 9)(random);
        settings.roundEuro = random() % 4 == 0;
        settings.legalUnits = random() % 8 == 0;
        settings.negated = random() % 6 == 0;
        settings.ledgerCell = random() % 2 == 0;
        settings.rowCount = kAllCurrencyCount;
        const int row = std::uniform_int_distribution<int>(0, kAllCurrencyCount - 1)(random);
        const std::string text = RandomCell(random, marks);

        std::string plain;
        PlainNumber number;
        if (ReadPlainAmount(text, MarksOf(settings), plain, number)) ++plainCells;
        Convert(text, row, settings, quick);
        Convert(text, row, settings, full, true);
        ExpectSameOutcome(quick, full, text);
        if (HasFailure()) return;
    }
    // A good share of the texts take the shortcut, and not all of them.
    EXPECT_GT(plainCells, 13000);
    EXPECT_LT(plainCells, 40000);
}

// The number the reader gathers is the number the evaluators read from its
// plain text, sign and negation included; in exact arithmetic also against
// the evaluation held wholly in GMP.
TEST(PlainAmountTest, GatheredNumberIsTheEvaluatorsNumber) {
    struct Case {
        const char* text;
        Conventions marks;
        std::uint64_t digits;
        int digitCount;
        int decimals;
        bool negative;
    };
    const Case cases[] = {
        {"-1.234,56", {',', '.'}, 123456, 6, 2, true},
        {"1,234.56", {'.', ','}, 123456, 6, 2, false},
        {",5", {',', '.'}, 5, 1, 1, false},
        {"12,", {',', '.'}, 12, 2, 0, false},
        {"-0,00", {',', '.'}, 0, 3, 2, true},
        {"007", {'.', '\0'}, 7, 3, 0, false},
        {"1'000'000.125", {'.', '\''}, 1000000125, 10, 3, false},
        {"9999999999999999999", {'.', '\0'}, 9999999999999999999u, 19, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberMarks marks{static_cast<char32_t>(c.marks.point),
                                static_cast<char32_t>(static_cast<unsigned char>(c.marks.separator))};
        std::string plain;
        PlainNumber number;
        ASSERT_TRUE(ReadPlainAmount(c.text, marks, plain, number));
        EXPECT_EQ(number.digits, c.digits);
        EXPECT_EQ(number.digitCount, c.digitCount);
        EXPECT_EQ(number.decimals, c.decimals);
        EXPECT_EQ(number.negative, c.negative);
        for (const bool negated : {false, true}) {
            const std::string evaluated = negated ? "-(" + plain + ")" : plain;
            int error = -1;
            const ExactNumber inGmp = EvaluateExpressionInGmp(evaluated.c_str(), &error, c.marks.point);
            ASSERT_EQ(error, 0);
            ExactNumber exact;
            ASSERT_TRUE(EvaluatePlainAmountExact(number, negated, exact));
            EXPECT_EQ(exact.Value(), inGmp.Value());
            ASSERT_NE(exact.Small(), nullptr);
            EXPECT_FALSE(exact.Small()->negative && exact.Small()->num == 0);

            const double reference = EvaluateExpression(evaluated.c_str(), &error, c.marks.point);
            double value = 0.0;
            if (EvaluatePlainAmount(number, negated, value)) {
                // Bit for bit, the sign of a zero too.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(reference));
            } else {
                EXPECT_GE(number.digits, std::uint64_t{1} << 53);  // past an exact double
            }
        }
    }
    // Twenty digits are more than are gathered: the text is read in full.
    std::string plain;
    PlainNumber number;
    ASSERT_TRUE(ReadPlainAmount("12345678901234567890", NumberMarks{}, plain, number));
    EXPECT_FALSE(number.Gathered());
    ExactNumber exact;
    double value = 0.0;
    EXPECT_FALSE(EvaluatePlainAmountExact(number, false, exact));
    EXPECT_FALSE(EvaluatePlainAmount(number, false, value));
}

}  // namespace
}  // namespace tarvex::test
