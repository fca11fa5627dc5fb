// The fixed-point text: the worked examples of the rule, its limits and its
// behaviour with bad input (non-finite values, decimals out of range, small
// destinations).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/number_conventions.h"
#include "core/number_text.h"

namespace tarvex {
namespace {

std::string Fixed(double x, int decimals, char point = '.') {
    char text[kMaxFixedTextLength + 1];
    const std::size_t length = FormatFixed(text, sizeof text, x, decimals, point);
    EXPECT_EQ(std::strlen(text), length);
    return text;
}

struct FixedCase {
    double x;
    int decimals;
    const char* expected;
};

// Each row reads: x with this many decimals gives this text. glibc's printf,
// which rounds the binary value once and ties to even, differs on the rows
// marked.
const FixedCase kFixedCases[] = {
    {0.125, 2, "0.13"},  // printf: 0.12
    {2.5, 0, "3"},       // printf: 2
    {0.5, 0, "1"},       // printf: 0
    {-2.5, 0, "-3"},     // printf: -2
    {1.115, 2, "1.12"},  // printf: 1.11; its 17 digits are 1.1150000000000000
    {999.995, 2, "1000.00"},
    {2.675, 2, "2.67"},  // 17 digits 2.6749999999999998
    {1.005, 2, "1.00"},
    {123.456, 16, "123.4560000000000000"},  // printf: 123.4560000000000031
    {-0.001, 2, "-0.00"},
    {0.0, 2, "0.00"},
    {-0.0, 2, "0.00"},
    {-0.0, 0, "0"},
    {0.0, 16, "0.0000000000000000"},
    {100, 2, "100.00"},
    {1234567.891, 2, "1234567.89"},
    {1e20, 0, "100000000000000000000"},
    {0.0005, 3, "0.001"},
    {1.0005, 3, "1.000"},  // the double lies just below 1.0005 even in 17 digits
    {2.0005, 3, "2.001"},
    // 2^-25 is exactly 2.98023223876953125e-8, 18 digits ending in 5: the
    // tie goes up at the 17th digit, where to_chars would round to even.
    {0x1p-25, 24, "0.000000029802322387695313"},
    {0x1p-25, 40, "0.0000000298023223876953130000000000000000"},
    // K = 0: one unit in the last decimal when d1 is 5 or more.
    {0.005, 2, "0.01"},
    {0.004, 2, "0.00"},
    {0.0049999, 2, "0.00"},
    // K < 0: nothing is rounded.
    {0.0005, 2, "0.00"},
    {-0.0005, 2, "-0.00"},
    // The carry runs through all the nines and adds a digit.
    {9.9999999999999982, 15, "9.999999999999998"},
    {9.9999999999999982, 14, "10.00000000000000"},
    {99999.5, 0, "100000"},
    {-99999.5, 0, "-100000"},
    // Digits after the 17th significant digit are zeros.
    {1234567890123456789.0, 0, "1234567890123456800"},
    // 0.1 is 0.1000000000000000055511...: the 18th digit 5 lifts the 17th.
    {0.1, 20, "0.10000000000000001000"},
};

TEST(FixedText, FollowsTheWorkedExamples) {
    for (const auto& c : kFixedCases) {
        EXPECT_EQ(Fixed(c.x, c.decimals), c.expected) << c.x << " with " << c.decimals;
    }
}

TEST(FixedText, UsesTheGivenDecimalCharacter) {
    EXPECT_EQ(Fixed(1234.5, 2, ','), "1234,50");
    EXPECT_EQ(Fixed(-0.001, 2, ','), "-0,00");
    EXPECT_EQ(Fixed(7, 0, ','), "7");
}

TEST(FixedText, NonFiniteValuesGetPlainTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Fixed(inf, 2), "inf");
    EXPECT_EQ(Fixed(-inf, 0), "-inf");
    EXPECT_EQ(Fixed(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(Fixed(-std::numeric_limits<double>::quiet_NaN(), 9), "nan");
}

TEST(FixedText, ExtremeMagnitudes) {
    // 1e308's exact expansion starts 100000000000000001097...: its 17 digits
    // are a 1 and zeros, and every later position counts as 0.
    EXPECT_EQ(Fixed(1e308, 2), "1" + std::string(308, '0') + ".00");
    EXPECT_EQ(Fixed(-1e308, 0), "-1" + std::string(308, '0'));
    EXPECT_EQ(Fixed(std::numeric_limits<double>::max(), 0),
              "17976931348623157" + std::string(292, '0'));
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Fixed(tiny, 9), "0.000000000");
    EXPECT_EQ(Fixed(-tiny, 9), "-0.000000000");
    EXPECT_EQ(Fixed(-tiny, kMaxFixedDecimals), "-0." + std::string(kMaxFixedDecimals, '0'));
}

TEST(FixedText, DecimalsOutsideTheRangeAreClamped) {
    EXPECT_EQ(Fixed(2.5, -1), "3");
    EXPECT_EQ(Fixed(2.5, std::numeric_limits<int>::min()), "3");
    EXPECT_EQ(Fixed(0.5, kMaxFixedDecimals + 1), Fixed(0.5, kMaxFixedDecimals));
    EXPECT_EQ(Fixed(0.5, std::numeric_limits<int>::max()), Fixed(0.5, kMaxFixedDecimals));
}

TEST(FixedText, LongestTextFitsTheNamedLimit) {
    char text[kMaxFixedTextLength + 1];
    const std::size_t length =
        FormatFixed(text, sizeof text, -std::numeric_limits<double>::max(), kMaxFixedDecimals, '.');
    EXPECT_EQ(length, kMaxFixedTextLength);
    EXPECT_EQ(std::strlen(text), kMaxFixedTextLength);
}

TEST(FixedText, NeverWritesPastTheDestination) {
    struct CapacityCase {
        double x;
        int decimals;
        std::size_t capacity;
    };
    const CapacityCase cases[] = {
        {1e308, 9, 100},
        {-1e308, 9, 5},
        {1234.5, 2, 1},
        {1234.5, 2, 4},
        {-std::numeric_limits<double>::infinity(), 2, 3},
        {0.0, 9, 2},
        {1.0, 0, 2},
    };
    for (const auto& c : cases) {
        const std::string full = Fixed(c.x, c.decimals);
        char buffer[128];
        std::memset(buffer, '#', sizeof buffer);
        const std::size_t length = FormatFixed(buffer, c.capacity, c.x, c.decimals, '.');
        EXPECT_EQ(length, full.size());
        const std::size_t written = std::min(full.size(), c.capacity - 1);
        EXPECT_EQ(std::string(buffer, written), full.substr(0, written));
        EXPECT_EQ(buffer[written], '\0');
        for (std::size_t i = c.capacity; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << i;
    }
    char untouched = '#';
    EXPECT_EQ(FormatFixed(&untouched, 0, 12.5, 1, '.'), 4u);
    EXPECT_EQ(untouched, '#');
}

TEST(FixedText, SixteenDecimalsReadBackToTheSameAmount) {
    // The recalculation carries amounts as 16-decimal texts; ordinary amounts
    // come back unchanged.
    for (const double x :
         {51.12918811962185, 0.5164568990894864, 100.0, 1936.27, 0.787564, 12345678.9, -42.4242}) {
        char text[kMaxFixedTextLength + 1];
        FormatFixed(text, sizeof text, x, 16, ',');
        EXPECT_EQ(ReadNumber(text, ','), x) << text;
    }
}

// The number read back from a fixed text, computed without the text: the
// very double ReadNumber gives the text FormatFixed writes, for every
// magnitude, sign, zero and non-finite value, each number of decimals the
// shortcut takes and some it leaves to the text, under both marks.
TEST(FixedText, ValueReadBackIsTheTextsValue) {
    std::mt19937_64 random(1103);
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int n = 0; n < 300000; ++n) {
        const double x =
            n % 3 == 0   ? std::bit_cast<double>(random())
            : n % 3 == 1 ? std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80))
                         : static_cast<double>(random() % 100000) / 100.0 / 1.95583 *
                               (random() % 2 == 0 ? 1 : -1);
        const int decimals = static_cast<int>(random() % 22);
        const char point = n % 2 == 0 ? '.' : ',';
        char text[kMaxFixedTextLength + 1];
        FormatFixed(text, sizeof text, x, decimals, point);
        const double read = ReadNumber(text, point);
        ASSERT_EQ(bits(FixedTextValue(x, decimals, point)), bits(read)) << text;
    }
    for (const double x : {0.0, -0.0, -1e-30, 0.99999999999999989, -0.9999999999999999, 1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        for (const int decimals : {0, 3, 16, 19, 20, 40}) {
            char text[kMaxFixedTextLength + 1];
            FormatFixed(text, sizeof text, x, decimals, '.');
            EXPECT_EQ(bits(FixedTextValue(x, decimals, '.')), bits(ReadNumber(text, '.'))) << text;
        }
    }
}

// The scaled text, written two digits at a time, against the plain digits
// of the number placed by hand.
TEST(FixedText, ScaledTextPlacesEveryDigit) {
    const auto byHand = [](std::uint64_t scaled, bool minus, int places, char point) {
        std::string digits = std::to_string(scaled);
        if (digits.size() < static_cast<std::size_t>(places) + 1) {
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        }
        std::string text = minus ? "-" : "";
        text += digits.substr(0, digits.size() - static_cast<std::size_t>(places));
        if (places > 0) text += point + digits.substr(digits.size() - static_cast<std::size_t>(places));
        return text;
    };
    std::mt19937_64 random(19);
    for (int n = 0; n < 100000; ++n) {
        const std::uint64_t scaled = random() >> (random() % 64);
        const bool minus = n % 3 == 0;
        const int places = static_cast<int>(random() % 20);
        char text[kMaxScaledTextLength];
        const std::size_t length = WriteScaledText(text, scaled, minus, places, ',');
        ASSERT_EQ(std::string(text, length), byHand(scaled, minus, places, ',')) << scaled;
    }
    for (const std::uint64_t scaled : {std::uint64_t{0}, std::uint64_t{9}, std::uint64_t{10},
                                       std::uint64_t{99}, std::uint64_t{100},
                                       ~std::uint64_t{0}, std::uint64_t{10000000000000000000u}}) {
        for (int places = 0; places <= 19; ++places) {
            char text[kMaxScaledTextLength];
            const std::size_t length = WriteScaledText(text, scaled, false, places, '.');
            EXPECT_EQ(std::string(text, length), byHand(scaled, false, places, '.'));
        }
    }
}

// What lets the recalculation skip reading back the 16-decimal text of an
// amount from 1 up: every such double comes back as itself, of any
// magnitude; below 1 some do not, and the text is read.
TEST(FixedText, SixteenDecimalsReadBackFromOneUp) {
    std::mt19937_64 random(16);
    int checked = 0;
    for (int n = 0; n < 400000; ++n) {
        // Random bits for every magnitude, and amounts of up to 20 digits.
        const double x = n % 2 == 0 ? std::bit_cast<double>(random())
                                    : std::ldexp(static_cast<double>(random() >> 11),
                                                 -static_cast<int>(random() % 60));
        if (!ReadsBackAtSixteenDecimals(x)) continue;
        ++checked;
        char text[kMaxFixedTextLength + 1];
        FormatFixed(text, sizeof text, x, 16, ',');
        ASSERT_EQ(ReadNumber(text, ','), x) << text;
    }
    EXPECT_GT(checked, 100000);
    for (const double x : {1.0, -1.0, 1e300, std::nextafter(1.0, 2.0)}) {
        EXPECT_TRUE(ReadsBackAtSixteenDecimals(x)) << x;
    }
    const double below = 0.123456789012345678;
    EXPECT_FALSE(ReadsBackAtSixteenDecimals(below));
    char text[kMaxFixedTextLength + 1];
    FormatFixed(text, sizeof text, below, 16, '.');
    EXPECT_NE(ReadNumber(text, '.'), below) << text;
    for (const double x : {std::nextafter(1.0, 0.0), 0.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(ReadsBackAtSixteenDecimals(x)) << x;
    }
}

}  // namespace
}  // namespace tarvex
