// The fixed-point text against the exact big-integer reference over many
// doubles of every magnitude, so that no shortcut in the formatter can drift
// from the rule: exact ties at the 18th digit, ties at the requested
// decimal, their neighbours, and random bit patterns.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "tests/core/exact_decimal.h"

namespace tarvex {
namespace {

using test::ReferenceFixed;
using test::ReferenceSignificant17;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string Formatted(double x, int decimals) {
    char text[kMaxFixedTextLength + 1];
    const std::size_t length = FormatFixed(text, sizeof text, x, decimals, '.');
    return std::string(text, length);
}

// The decimals each value is checked with: the ones the program uses, the
// extremes, and one at random.
void ExpectAgreesWithReference(double x, std::mt19937_64& random) {
    ASSERT_TRUE(std::isfinite(x));
    const test::ExactDecimal magnitude = test::ExactDecimalOf(x);
    unsigned long long digits = 0;
    int exponent = 0;
    if (x != 0) {
        ReferenceSignificant17(magnitude, digits, exponent);
        const SignificantDigits sig = SignificantDigitsOf(x);
        ASSERT_EQ(sig.digits, digits) << std::hexfloat << x;
        ASSERT_EQ(sig.exponent, exponent) << std::hexfloat << x;
    }
    const int randomDecimals = static_cast<int>(random() % (kMaxFixedDecimals + 1));
    for (int decimals : {0, 1, 2, 3, 4, 9, 16, kMaxFixedDecimals, randomDecimals}) {
        ASSERT_EQ(Formatted(x, decimals), ReferenceFixed(magnitude, x < 0, decimals, '.'))
            << std::hexfloat << x << " with " << decimals << " decimals";
        ASSERT_EQ(Formatted(-x, decimals), ReferenceFixed(magnitude, !(x < 0), decimals, '.'))
            << std::hexfloat << -x << " with " << decimals << " decimals";
    }
}

// Doubles with exactly 18 significant digits ending in 5: k / 2^j with k odd
// has the digits of k * 5^j, a tie at the 17th digit (2^-25 is one).
std::vector<double> TiesAtTheEighteenthDigit(std::mt19937_64& random) {
    std::vector<double> values{std::ldexp(1.0, -25), std::ldexp(3.0, -25)};
    for (int j = 3; j <= 25; ++j) {
        double power5 = 1;
        for (int i = 0; i < j; ++i) power5 *= 5;
        const auto low = static_cast<std::uint64_t>(std::ceil(1e17 / power5));
        const auto high = static_cast<std::uint64_t>(1e18 / power5);
        for (int n = 0; n < 40; ++n) {
            std::uint64_t k = low + random() % (high - low);
            k |= 1;
            if (k >= high || k >= (std::uint64_t{1} << 53)) continue;
            values.push_back(std::ldexp(static_cast<double>(k), -j));
        }
    }
    return values;
}

TEST(FixedTextAgainstReference, TiesAtTheEighteenthDigitAndTheirNeighbours) {
    std::mt19937_64 random(20260101);
    for (const double x : TiesAtTheEighteenthDigit(random)) {
        ExpectAgreesWithReference(x, random);
        ExpectAgreesWithReference(std::nextafter(x, 0.0), random);
        ExpectAgreesWithReference(std::nextafter(x, kInfinity), random);
    }
}

TEST(FixedTextAgainstReference, DyadicFractionsTieAtManyDecimals) {
    // k / 2^j ends in the digit 5 at decimal j: 0.125, 2.5, 1234.5625, ...
    std::mt19937_64 random(7);
    for (int j = 1; j <= 60; ++j) {
        for (int n = 0; n < 60; ++n) {
            const std::uint64_t k = random() % (std::uint64_t{1} << (n % 53)) + 1;
            const double x = std::ldexp(static_cast<double>(k), -j);
            ExpectAgreesWithReference(x, random);
            ExpectAgreesWithReference(std::nextafter(x, 0.0), random);
        }
    }
}

TEST(FixedTextAgainstReference, DecimalLookingAmountsAndTheirNeighbours) {
    // Amounts typed with a few decimals: 2.675, 1.005, 999.995 and the like
    // sit just below or above a tie at the decimal that decides.
    std::mt19937_64 random(42);
    for (int n = 0; n < 20000; ++n) {
        const int places = static_cast<int>(random() % 10);
        const auto units = static_cast<double>(random() % 10'000'000'000'000ULL);
        const double x = units / std::pow(10.0, places);
        ExpectAgreesWithReference(x, random);
        if (n % 4 == 0) ExpectAgreesWithReference(std::nextafter(x, kInfinity), random);
    }
}

TEST(FixedTextAgainstReference, RandomMagnitudesFromTinyToHuge) {
    std::mt19937_64 random(1998);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    for (int n = 0; n < 20000; ++n) {
        const int binaryExponent = static_cast<int>(random() % 2098) - 1074;
        ExpectAgreesWithReference(std::ldexp(mantissa(random), binaryExponent), random);
    }
}

TEST(FixedTextAgainstReference, RandomBitPatterns) {
    std::mt19937_64 random(1103);
    int checked = 0;
    while (checked < 20000) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        ExpectAgreesWithReference(x, random);
        ++checked;
    }
}

TEST(FixedTextAgainstReference, ExtremesAndPowersOfTen) {
    std::mt19937_64 random(3);
    const double extremes[] = {
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        std::ldexp(1.0, 53),
        std::ldexp(1.0, 53) + 2,
        std::ldexp(1.0, 64),
        std::ldexp(1.0, 127),
        std::ldexp(1.0, 128),
        1e-11,
        1e-12,
        9.9999999999999995e-12,
    };
    for (const double x : extremes) ExpectAgreesWithReference(x, random);
    for (int p = -330; p <= 308; ++p) {
        const double x = std::pow(10.0, p);
        if (x == 0) continue;
        ExpectAgreesWithReference(x, random);
        ExpectAgreesWithReference(std::nextafter(x, 0.0), random);
        ExpectAgreesWithReference(std::nextafter(x, kInfinity), random);
    }
}

}  // namespace
}  // namespace tarvex
