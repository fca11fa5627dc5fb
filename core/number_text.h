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

// "00" to "99": the digits are written two at a time.
inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The decimal digits of value, at least `minimum` of them (zeros before),
// written backward so that they end just before `end`; returns their first.
inline char* WriteDigitsBefore(char* end, std::uint64_t value, int minimum) {
    char* p = end;
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100);
        value /= 100;
        p -= 2;
        p[0] = kDigitPairs[2 * pair];
        p[1] = kDigitPairs[2 * pair + 1];
    }
    if (value >= 10) {
        p -= 2;
        p[0] = kDigitPairs[2 * value];
        p[1] = kDigitPairs[2 * value + 1];
    } else {
        *--p = static_cast<char>('0' + value);
    }
    while (end - p < minimum) *--p = '0';
    return p;
}

// The digits [first, end), at least places + 1 of them, as a fixed text
// with `places` decimals and a minus before it when asked; into dest,
// returns the length.
inline std::size_t LayOutScaledDigits(char* dest, const char* first, const char* end, bool minus,
                                      int places, char decimalPoint) {
    char* out = dest;
    if (minus) *out++ = '-';
    const char* const point = end - places;
    while (first != point) *out++ = *first++;
    if (places > 0) {
        *out++ = decimalPoint;
        while (first != end) *out++ = *first++;
    }
    return static_cast<std::size_t>(out - dest);
}

inline std::size_t WriteScaledText(char* dest, std::uint64_t scaled, bool minus, int places,
                                   char decimalPoint) {
    char digits[20];
    char* const end = digits + sizeof digits;
    const char* const first = WriteDigitsBefore(end, scaled, places + 1);
    return LayOutScaledDigits(dest, first, end, minus, places, decimalPoint);
}

}  // namespace tarvex
