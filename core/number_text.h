#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/powers.h"

// The two rules by which numbers become texts and texts numbers.
//
// Rule A, FormatFixed: fixed-point text with N decimals. The exact decimal
// expansion of the double is cut after 18 significant digits, rounded half
// away from zero to 17 significant digits, and that 17-digit form is rounded
// half away from zero to N decimals:
//   FormatFixed(1.115, 2, '.') -> "1.12"   (glibc's printf gives "1.11")
//   FormatFixed(0.125, 2, '.') -> "0.13"
//   FormatFixed(2.675, 2, '.') -> "2.67"   (17 digits: 2.6749999999999998)
//   FormatFixed(-0.001, 2, ',') -> "-0,00"; a zero of either sign -> "0,00"
//
// Rule B, ReadNumber: leading white space, an optional sign, digits,
// optionally the decimal-point character and digits, optionally an exponent
// (e, E, d or D, optional sign, digits); the rest of the text is ignored.
// The part read becomes the nearest double; no digit read gives 0.
//   ReadNumber("12,5+3", ',') -> 12.5;  ReadNumber("1.234", ',') -> 1
//   ReadNumber("*5", ',') -> 0;  ReadNumber("1d3", '.') -> 1000

namespace tarvex {

// The digit stage of rule A, on its own so it can be checked alone: the
// magnitude of a finite, non-zero x as 0.d1 d2 ... d17 x 10^exponent, where
// d1 ... d17 are the exact decimal digits cut after the 18th and rounded half
// away from zero on that 18th digit. `digits` holds d1 ... d17 as an integer
// in [10^16, 10^17); a carry out of d1 gives 10^16 and raises the exponent.
//   SignificantDigitsOf(1.115) -> {11150000000000000, 1}
//   SignificantDigitsOf(2.675) -> {26749999999999998, 1}
struct SignificantDigits {
    std::uint64_t digits;
    int exponent;
};
SignificantDigits SignificantDigitsOf(double x);

// Decimals are clamped into 0..kMaxFixedDecimals. Infinities and NaN give
// "inf", "-inf" and "nan".
inline constexpr int kMaxFixedDecimals = 40;

// A finite double is below 1.8e308: at most 309 integer digits.
inline constexpr std::size_t kMaxIntegerDigits = 309;

// Longest text FormatFixed can produce: sign, the integer digits, point,
// kMaxFixedDecimals decimals.
inline constexpr std::size_t kMaxFixedTextLength = 1 + kMaxIntegerDigits + 1 + kMaxFixedDecimals;

// Writes rule A's text of x into dest (capacity bytes, terminator included)
// and returns the length of the full text. When the text does not fit it is
// cut at capacity - 1 characters; dest is always terminated when capacity > 0.
std::size_t FormatFixed(char* dest, std::size_t capacity, double x, int decimals,
                        char decimalPoint);

// How every writer of texts here fills a destination of capacity bytes:
// length characters of text, cut at capacity - 1 and terminated when
// capacity > 0; returns length, the full text's.
std::size_t CopyCut(char* dest, std::size_t capacity, const char* text, std::size_t length);

// Rule B over a terminated text or a view.
double ReadNumber(const char* text, char decimalPoint);
double ReadNumber(std::string_view text, char decimalPoint);

// The exponent of a number's text at i: an exponent letter (e or E, and
// where dLetters also d or D), an optional sign and digits; 0 when there is
// none. Its magnitude stops growing once it passes `hold`, so that any run
// of digits is read without overflow.
//   ExponentAt("1d3", 1, true, 400) -> 3;  ExponentAt("1d3", 1, false, 400) -> 0
std::int64_t ExponentAt(std::string_view text, std::size_t i, bool dLetters, std::int64_t hold);

// Rule B's double of whole x 10^power for a whole number below 2^53 and
// |power| <= 22: both are exact doubles, and one IEEE multiplication or
// division of them is the nearest double, which rule B reads from any text
// of those digits. False outside that range.
//   ShortDecimalToDouble(123456, -2, v) -> v = 1234.56
bool ShortDecimalToDouble(std::uint64_t whole, std::int64_t power, double& value);

// Whether rule B reads rule A's text of x with 16 decimals back as x itself:
// so for every finite x of magnitude 1 or more. Its text then carries at
// least 17 significant digits, rule A's are within half a unit of the 17th
// of x, and that is closer than any other double lies. The recalculation's
// working texts of such amounts need not be read back.
//   ReadsBackAtSixteenDecimals(51.12918811962185) -> true
//   ReadsBackAtSixteenDecimals(0.1) -> false ("0.1000000000000000" happens
//   to read back, 0.123456789012345678 does not)
bool ReadsBackAtSixteenDecimals(double x);

// What rule B reads back from rule A's text of x with `decimals` decimals,
// without writing the text: the working texts' numbers, which the
// recalculation carries on.
//   FixedTextValue(0.123456789012345678, 16, '.') -> 0.1234567890123457
//   FixedTextValue(-0.00001, 3, ',') -> -0.0 (from "-0,000")
double FixedTextValue(double x, int decimals, char decimalPoint);

// The fixed-point text of scaled / 10^places for places in 0..19, with a
// minus before it when asked: at least one integer digit, and the decimal
// point and exactly `places` decimals when places > 0. Into dest, which
// holds kMaxScaledTextLength bytes (not terminated); returns the length.
//   WriteScaledText(dest, 268, true, 2, ',') -> "-2,68";  (5, false, 3, '.') -> "0.005"
// Inline: every amount shown is written by it, and amounts have few digits.
inline constexpr std::size_t kMaxScaledTextLength = 1 + 20 + 1 + 19;
inline std::size_t WriteScaledText(char* dest, std::uint64_t scaled, bool minus, int places,
                                   char decimalPoint) {
    // The digits are written from the last, at least places + 1 of them, the
    // point after the decimals.
    int count = 1;
    while (count < 20 && scaled >= kPowersOfTen[static_cast<std::size_t>(count)]) ++count;
    const int shown = std::max(count, places + 1);
    const std::size_t length =
        static_cast<std::size_t>((minus ? 1 : 0) + shown + (places > 0 ? 1 : 0));
    char* p = dest + length;
    for (int k = 0; k < shown; ++k) {
        if (k == places && places > 0) *--p = decimalPoint;
        *--p = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (minus) *--p = '-';
    return length;
}

}  // namespace tarvex
