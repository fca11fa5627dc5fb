#pragma once

#include <cstddef>

// FormatAmount: the text of a displayed amount. Rule A's fixed text with
// `places` decimals, the integer digits grouped in threes from the decimal
// point leftwards with the separator character (none when it is '\0'),
// never a separator before the minus sign, decimals never grouped.
//   FormatAmount(buf, 200, 1234567.891, 2, ',', '.') -> "1.234.567,89"
//   FormatAmount(buf, 200, -123.45, 2, ',', '.')     -> "-123,45"
//   FormatAmount(buf, 200, 1234567.891, 2, '.', '\0') -> "1234567.89"

namespace tarvex {

inline constexpr int kMaxPlaces = 9;

// Places outside 0..kMaxPlaces are clamped. The text is cut to fit capacity
// and always terminated when capacity > 0; returns the full length.
std::size_t FormatAmount(char* dest, std::size_t capacity, double value, int places,
                         char decimalPoint, char separator);

}  // namespace tarvex

// Under g_pNumericConv, as the recalculation calls it.
std::size_t FormatAmount(char* dest, std::size_t capacity, double value, int places);
