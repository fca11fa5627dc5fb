#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Powers of a base as tables made at compile time: every table of 10^n (and
// 5^n) the number code needs is one of these, and every 64-bit power of ten
// is read from the one table below.
//   PowersOf<std::uint64_t, 4>(5)  -> {1, 5, 25, 125}
//   kPowersOfTen[16]               -> 10'000'000'000'000'000

namespace tarvex {

template <typename T, std::size_t N>
constexpr std::array<T, N> PowersOf(T base) {
    std::array<T, N> table{};
    T power = 1;
    for (T& entry : table) {
        entry = power;
        power *= base;
    }
    return table;
}

// 10^0 .. 10^19, every power of ten that 64 unsigned bits hold; as doubles
// they are exact up to 10^22.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = PowersOf<std::uint64_t, 20>(10);

// 10^0 .. 10^22 as doubles: every power of ten a double holds exactly.
inline constexpr std::array<double, 23> kExactPowersOfTenDouble = PowersOf<double, 23>(10.0);

}  // namespace tarvex
