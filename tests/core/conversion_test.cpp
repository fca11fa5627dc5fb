// The one conversion: what it makes of a text, and the property that nothing
// the window ignores (with a beep) ever turns a text into another number.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/exact_rates.h"
#include "core/utf8.h"

namespace tarvex::test {
namespace {

RecalcSettings German(Arithmetic arithmetic = Arithmetic::kDouble) {
    RecalcSettings settings;
    settings.decimalPoint = ',';
    settings.separator = '.';
    settings.arithmetic = arithmetic;
    return settings;
}

RecalcSettings Bulgarian() {
    RecalcSettings settings = German();
    settings.separator = '\xA0';
    return settings;
}

constexpr int kDem = 1;
constexpr int kBgn = 21;

struct ConvertCase {
    const char* name;
    const char* text;
    int row;
    bool bulgarian;
    const char* value;  // " " for none
    const char* euro;   // the EUR field
    AmountRefusal refusal;
    int beeps;
    const char* ignored;
};

const ConvertCase kConvertCases[] = {
    {"PlainAmount", "100", kDem, false, "100,00", "51,13", AmountRefusal::kNone, 0, ""},
    // The code around the amount is read with it; its letters still beep.
    {"CodeAround", "DM 1.234,56", kDem, false, "1.234,56", "631,22", AmountRefusal::kNone, 3,
     "DM "},
    {"MisplacedGroupMark", "12.99", kDem, false, " ", "6,14",
     AmountRefusal::kMisplacedGroupMark, 0, ""},
    // An ignored letter inside makes no amount; the fields come from 12.
    {"LetterInside", "12a3", kDem, false, " ", "6,14", AmountRefusal::kForeignText, 1, "a"},
    // Under Bulgarian conventions the space groups: only the letters beep.
    {"LevSymbolUnderBulgarianConventions", "12,99 \u043B\u0432.", kBgn, true, "12,99", "6,64",
     AmountRefusal::kNone, 2, "\u043B\u0432"},
    {"AnotherCurrencysSymbol", "12,99 \u043B\u0432.", kDem, false, " ", "6,64",
     AmountRefusal::kOtherCurrency, 3, " \u043B\u0432"},
    // Never cut into another number: the first 49 characters are not read alone.
    {"LongerThanIsRead", "11111111111111111111111111111111111111111111111,56", kDem, false,
     " ", "0,00", AmountRefusal::kTooLong, 0, ""},
    {"ExactlyAsLongAsIsRead", "1111111111111111111111111111111111111111111111,56", kDem, false,
     "1.111.111.111.111.111.200.000.000.000.000.000.000.000.000.000,00", "*",
     AmountRefusal::kNone, 0, ""},
};

class OneConversion : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(OneConversion, ReadsTheTextWholeOnce) {
    const ConvertCase& c = GetParam();
    const Outcome outcome = Convert(c.text, c.row, c.bulgarian ? Bulgarian() : German());
    const std::string value = c.value;
    EXPECT_EQ(outcome.HasValue(), value != " ");
    EXPECT_EQ(outcome.valueText, value);
    if (std::string(c.euro) != "*") {
        EXPECT_EQ(outcome.fields[kEuroRow], c.euro);
    }
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(outcome.beeps, c.beeps);
    EXPECT_EQ(outcome.ignored, c.ignored);
    EXPECT_EQ(outcome.fields[static_cast<std::size_t>(c.row)], "");
}

INSTANTIATE_TEST_SUITE_P(German, OneConversion, ::testing::ValuesIn(kConvertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The outcome's texts are UTF-8: the no-break space groups as U+00A0.
TEST(ConversionTexts, AreUtf8) {
    const Outcome outcome = Convert("1 234,56", kBgn, Bulgarian());
    EXPECT_EQ(outcome.valueText, "1\u00A0234,56");
    EXPECT_EQ(outcome.fields[kEuroRow], "631,22");
    EXPECT_EQ(outcome.fields[12], "215\u00A0088,39");
}

// A ledger's total is converted from its exact value: 10 + 1/4 marks.
TEST(ConversionOfAnAmount, StartsFromTheExactValue) {
    for (const Arithmetic arithmetic : {Arithmetic::kDouble, Arithmetic::kExact}) {
        Outcome outcome;
        ConvertAmount(mpq_class(41, 4), kDem, German(arithmetic), outcome);
        EXPECT_EQ(outcome.valueText, "10,25");
        EXPECT_EQ(outcome.fields[kEuroRow], "5,24");
        EXPECT_TRUE(outcome.HasValue());
    }
}

// GMP's allocations while one lives, counted through its memory functions.
class GmpAllocations {
  public:
    GmpAllocations() {
        mp_get_memory_functions(&s_allocate, &s_reallocate, &s_free);
        s_count = 0;
        mp_set_memory_functions(
            [](std::size_t size) {
                ++s_count;
                return s_allocate(size);
            },
            [](void* block, std::size_t oldSize, std::size_t newSize) {
                ++s_count;
                return s_reallocate(block, oldSize, newSize);
            },
            s_free);
    }
    ~GmpAllocations() { mp_set_memory_functions(s_allocate, s_reallocate, s_free); }
    GmpAllocations(const GmpAllocations&) = delete;
    GmpAllocations& operator=(const GmpAllocations&) = delete;
    int Count() const { return s_count; }

  private:
    static inline void* (*s_allocate)(std::size_t) = nullptr;
    static inline void* (*s_reallocate)(void*, std::size_t, std::size_t) = nullptr;
    static inline void (*s_free)(void*, std::size_t) = nullptr;
    static inline int s_count = 0;
};

// An outcome with its working, made and filled in exact arithmetic: an amount
// whose every number fits 128 bits makes no GMP number, one that does not fit
// is computed in GMP; the numbers are the same either way.
TEST(ConversionStorage, TouchesGmpOnlyForAValueBeyond128Bits) {
    struct Case {
        const char* text;
        bool inGmp;
        mpq_class value;
    };
    const mpq_class big("99999999999999999999");
    const Case cases[] = {
        {"100", false, mpq_class(100)},
        {"-0,42", false, mpq_class(-42, 100)},
        {"99999999999999999999*99999999999999999999", true, big * big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mpq_class value = c.value;
        value.canonicalize();
        auto outcome = std::make_unique<Outcome>();
        int allocations = 0;
        {
            const GmpAllocations counted;
            Convert(c.text, kDem, German(Arithmetic::kExact), *outcome, true);
            allocations = counted.Count();
        }
        EXPECT_EQ(allocations != 0, c.inGmp) << allocations;
        ASSERT_TRUE(outcome->HasValue());
        const RecalcRecord& steps = outcome->steps;
        EXPECT_EQ(outcome->exactValue.Value(), value);
        EXPECT_EQ(steps.typedExact.Value(), value);
        const mpq_class euro = value / ExactRateOf(kDem);
        EXPECT_EQ(steps.euroExact.Value(), euro);
        EXPECT_EQ(steps.euroCarriedExact.Value(), euro);
        // The products are euro x rate, not reduced.
        constexpr int kBef = 2;
        const mpq_class& rate = ExactRateOf(kBef);
        EXPECT_EQ(steps.rows[kBef].productNum.Value(), euro.get_num() * rate.get_num());
        EXPECT_EQ(steps.rows[kBef].productDen.Value(), euro.get_den() * rate.get_den());
    }
}

// No character the filter ignores ever changes a value shown as valid: put
// one into an amount anywhere, and the text is either still the same amount
// (spaces around it, a space between groups of three) or no amount at all.
TEST(ConversionProperty, AnIgnoredCharacterNeverChangesAValue) {
    const std::vector<std::string> amounts = {"100",     "1.234,56", "12,5*4", "-5",
                                              "1.000.000", "7/3",    "0,42",   "999,99"};
    const std::vector<std::string> ignored = {" ",      "a",      "x", "e", "$",
                                              "\u20AC", "\u043B", "?", "#", "\u00A0"};
    std::mt19937 random(7);
    for (const Arithmetic arithmetic : {Arithmetic::kDouble, Arithmetic::kExact}) {
        const RecalcSettings settings = German(arithmetic);
        for (const std::string& amount : amounts) {
            const Outcome plain = Convert(amount, kDem, settings);
            ASSERT_TRUE(plain.HasValue()) << amount;
            for (const std::string& character : ignored) {
                for (std::size_t at = 0; at <= amount.size(); ++at) {
                    std::string text = amount;
                    text.insert(at, character);
                    const Outcome outcome = Convert(text, kDem, settings);
                    if (!outcome.HasValue()) continue;
                    EXPECT_EQ(outcome.valueText, plain.valueText) << "'" << text << "'";
                    EXPECT_EQ(outcome.fields, plain.fields) << "'" << text << "'";
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

// A symbol's point is the symbol's under point-decimal conventions too: the
// window, which reads through the one conversion, takes "fl. 5" and
// "Lit. 1000" under en_US as the command line always did.
TEST(ConversionOfSymbols, KeepTheirPointUnderEnglishConventions) {
    RecalcSettings english;
    english.decimalPoint = '.';
    english.separator = ',';
    struct Case {
        const char* text;
        int row;
        const char* value;
    };
    for (const Case& c : {Case{"fl. 5", 8, "5.00"}, Case{"Lit. 1000", 6, "1,000.00"},
                          Case{"Lit. 1,000", 6, "1,000.00"}, Case{"1.000 Lit.", 6, "1.00"}}) {
        const Outcome outcome = Convert(c.text, c.row, english);
        EXPECT_TRUE(outcome.HasValue()) << c.text;
        EXPECT_EQ(outcome.valueText, c.value) << c.text;
    }
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

// A debit read negated: -(the whole expression), percent and brackets
// included, never the negation of its first number alone.
TEST(ConversionNegated, NegatesTheWholeExpression) {
    RecalcSettings settings = German(Arithmetic::kExact);
    settings.negated = true;
    struct Case {
        const char* text;
        const char* value;
    };
    for (const Case& c : {Case{"100", "-100,00"}, Case{"200 - 20%", "-160,00"},
                          Case{"(2+3)*4", "-20,00"}, Case{"-5", "5,00"}, Case{"DM 1.234,56", "-1.234,56"},
                          Case{"45,00-", "45,00"}}) {
        const Outcome outcome = Convert(c.text, kDem, settings);
        EXPECT_EQ(outcome.valueText, c.value) << c.text;
    }
}

}  // namespace
}  // namespace tarvex::test
