#include "core/fraction128.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/number_text.h"
#include "core/powers.h"

namespace tarvex {

// The limbs are read and written two to a magnitude.
static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "GMP limbs of 64 bits");

namespace {

using PowerTable128 = std::array<Uint128, kMaxPowerOfTen128 + 1>;

constexpr PowerTable128 kPowersOfTen128 = PowersOf<Uint128, kMaxPowerOfTen128 + 1>(10);
constexpr PowerTable128 kPowersOfFive128 = PowersOf<Uint128, kMaxPowerOfTen128 + 1>(5);

std::uint64_t High64(Uint128 x) { return static_cast<std::uint64_t>(x >> 64); }
std::uint64_t Low64(Uint128 x) { return static_cast<std::uint64_t>(x); }

// Bits up to the highest one; 0 for 0.
int BitLength128(Uint128 x) {
    if (High64(x) != 0) return 128 - __builtin_clzll(High64(x));
    if (Low64(x) != 0) return 64 - __builtin_clzll(Low64(x));
    return 0;
}

int TrailingZeros128(Uint128 x) {
    return Low64(x) != 0 ? __builtin_ctzll(Low64(x)) : 64 + __builtin_ctzll(High64(x));
}

bool MultiplyChecked128(Uint128 a, Uint128 b, Uint128& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

int TrailingZeros(std::uint64_t x) { return __builtin_ctzll(x); }
int TrailingZeros(Uint128 x) { return TrailingZeros128(x); }

// Binary gcd of two numbers not zero: shifts and subtractions, no division.
template <typename Word>
Word BinaryGcd(Word a, Word b) {
    const int shift = TrailingZeros(a | b);
    a >>= TrailingZeros(a);
    for (;;) {
        b >>= TrailingZeros(b);
        if (a > b) std::swap(a, b);
        b -= a;
        if (b == 0) return a << shift;
    }
}

// gcd(0, b) = b.
Uint128 Gcd128(Uint128 a, Uint128 b) {
    if (a == 0) return b;
    if (b == 0) return a;
    // Most numbers of a ledger fit one machine word, where each step is cheaper.
    if (High64(a) == 0 && High64(b) == 0) return BinaryGcd(Low64(a), Low64(b));
    return BinaryGcd(a, b);
}

}  // namespace

Uint128 PowerOfTen128(int n) { return kPowersOfTen128[static_cast<std::size_t>(n)]; }

Fraction128 LowestTerms128(Uint128 num, Uint128 den, bool negative) {
    if (num == 0) return Fraction128{};
    const Uint128 g = Gcd128(num, den);
    if (g == 1) return Fraction128{num, den, negative};
    if (High64(num) == 0 && High64(den) == 0) {
        // In one machine word, where a division is cheap.
        return Fraction128{Low64(num) / Low64(g), Low64(den) / Low64(g), negative};
    }
    return Fraction128{num / g, den / g, negative};
}

bool DecimalFraction128(Uint128 digits, bool negative, long power, Fraction128& out) {
    if (power > kMaxPowerOfTen128 || power < -kMaxPowerOfTen128) return false;
    if (digits == 0) {
        out = Fraction128{};
        return true;
    }
    if (power >= 0) {
        Uint128 num = 0;
        if (!MultiplyChecked128(digits, PowerOfTen128(static_cast<int>(power)), num)) return false;
        out = Fraction128{num, 1, negative};
        return true;
    }
    // digits / 10^k loses the twos and fives it shares with 10^k: no gcd needed.
    const int k = static_cast<int>(-power);
    const int twos = std::min(TrailingZeros128(digits), k);
    digits >>= twos;
    int fives = 0;
    if (High64(digits) == 0) {
        std::uint64_t small = Low64(digits);
        while (fives < k && small % 5 == 0) {
            small /= 5;
            ++fives;
        }
        digits = small;
    } else {
        while (fives < k && digits % 5 == 0) {
            digits /= 5;
            ++fives;
        }
    }
    const Uint128 den = kPowersOfFive128[static_cast<std::size_t>(k - fives)] << (k - twos);
    out = Fraction128{digits, den, negative};
    return true;
}

bool Add128(const Fraction128& a, const Fraction128& b, Fraction128& out) {
    // a/b + c/d over the denominator (b/g) x d, g = gcd(b, d).
    const Uint128 g = Gcd128(a.den, b.den);
    const Uint128 aScale = b.den / g;
    const Uint128 bScale = a.den / g;
    Uint128 x = 0;
    Uint128 y = 0;
    Uint128 den = 0;
    if (!MultiplyChecked128(a.num, aScale, x) || !MultiplyChecked128(b.num, bScale, y) ||
        !MultiplyChecked128(bScale, b.den, den)) {
        return false;
    }
    Uint128 num = 0;
    bool negative = a.negative;
    if (a.negative == b.negative) {
        if (__builtin_add_overflow(x, y, &num)) return false;
    } else if (x >= y) {
        num = x - y;
    } else {
        num = y - x;
        negative = b.negative;
    }
    out = LowestTerms128(num, den, negative);
    return true;
}

bool Subtract128(const Fraction128& a, const Fraction128& b, Fraction128& out) {
    Fraction128 negated = b;
    negated.negative = b.num != 0 && !b.negative;
    return Add128(a, negated, out);
}

bool Multiply128(const Fraction128& a, const Fraction128& b, Fraction128& out) {
    if (a.num == 0 || b.num == 0) {
        out = Fraction128{};
        return true;
    }
    // Each numerator is reduced against the other's denominator first, so the
    // product is in lowest terms and as small as it can be.
    const Uint128 g1 = Gcd128(a.num, b.den);
    const Uint128 g2 = Gcd128(b.num, a.den);
    Uint128 num = 0;
    Uint128 den = 0;
    if (!MultiplyChecked128(a.num / g1, b.num / g2, num) ||
        !MultiplyChecked128(a.den / g2, b.den / g1, den)) {
        return false;
    }
    out = Fraction128{num, den, a.negative != b.negative};
    return true;
}

bool Divide128(const Fraction128& a, const Fraction128& b, Fraction128& out) {
    return Multiply128(a, Fraction128{b.den, b.num, b.negative}, out);
}

bool RoundQuotient128(Uint128 num, Uint128 den, int places, Uint128& scaled) {
    Uint128 n = 0;
    if (!MultiplyChecked128(num, PowerOfTen128(places), n)) return false;
    Uint128 quotient = 0;
    Uint128 remainder = 0;
    if (High64(n) == 0 && High64(den) == 0) {
        quotient = Low64(n) / Low64(den);
        remainder = Low64(n) % Low64(den);
    } else {
        quotient = n / den;
        remainder = n - quotient * den;
    }
    // Half or more of the last place goes away from zero. The quotient is at
    // most half of 2^128 whenever there is a remainder, so one more fits.
    if (remainder >= den - remainder) ++quotient;
    scaled = quotient;
    return true;
}

std::size_t FixedText128(char* dest, Uint128 scaled, bool negative, int places,
                         char decimalPoint) {
    // A value of 64 bits is written as the doubles' texts are (core/number_text.h);
    // a larger one is first split at 10^19.
    const bool sign = negative && scaled != 0;
    if (High64(scaled) == 0 && places <= 19) {
        return WriteScaledText(dest, Low64(scaled), sign, places, decimalPoint);
    }
    constexpr int kDigits = 40;
    constexpr std::uint64_t kTenTo19 = 10000000000000000000ULL;
    char digits[kDigits];
    char* const end = digits + kDigits;
    char* first = end;
    while (High64(scaled) != 0) {
        const Uint128 high = scaled / kTenTo19;
        first = WriteDigitsBefore(first, Low64(scaled - high * kTenTo19), 19);
        scaled = high;
    }
    first = WriteDigitsBefore(first, Low64(scaled), places + 1 - static_cast<int>(end - first));
    return LayOutScaledDigits(dest, first, end, sign, places, decimalPoint);
}

bool NearestDouble128(const Fraction128& value, double& nearest) {
    if (value.num == 0) {
        nearest = 0.0;
        return true;
    }
    // NearestDouble's steps in 128 bits: the quotient scaled into [2^62, 2^64),
    // a remainder made sticky in the lowest bit, one rounding to a double.
    const int numBits = BitLength128(value.num);
    const int denBits = BitLength128(value.den);
    const int shift = 63 - (numBits - denBits);
    Uint128 scaledNum = value.num;
    Uint128 scaledDen = value.den;
    if (shift >= 0) {
        if (numBits + shift > 128) return false;
        scaledNum <<= shift;
    } else {
        scaledDen <<= -shift;  // numBits - 63 bits, at most 65
    }
    const Uint128 quotient = scaledNum / scaledDen;
    std::uint64_t bits = Low64(quotient);
    if (scaledNum - quotient * scaledDen != 0) bits |= 1;
    const double magnitude = std::ldexp(static_cast<double>(bits), -shift);
    nearest = value.negative ? -magnitude : magnitude;
    return true;
}

std::size_t Bits128(const Fraction128& value) {
    return static_cast<std::size_t>(std::max(BitLength128(value.num), 1) +
                                    std::max(BitLength128(value.den), 1));
}

namespace {

void AssignMpz128(Uint128 magnitude, bool negative, mpz_ptr z) {
    if (High64(magnitude) == 0) {
        mpz_set_ui(z, Low64(magnitude));
    } else {
        mp_limb_t* limbs = mpz_limbs_write(z, 2);
        limbs[0] = Low64(magnitude);
        limbs[1] = High64(magnitude);
        mpz_limbs_finish(z, 2);
    }
    if (negative) mpz_neg(z, z);
}

}  // namespace

mpz_class MpzOf128(Uint128 magnitude, bool negative) {
    mpz_class z;
    AssignMpz128(magnitude, negative, z.get_mpz_t());
    return z;
}

void AssignMpz128(Uint128 magnitude, bool negative, mpz_class& z) {
    AssignMpz128(magnitude, negative, z.get_mpz_t());
}

void AssignMpq128(const Fraction128& value, mpq_class& q) {
    AssignMpz128(value.num, value.negative, q.get_num_mpz_t());
    AssignMpz128(value.den, false, q.get_den_mpz_t());
}

mpq_class MpqOf128(const Fraction128& value) {
    mpq_class q;
    mpz_swap(q.get_num_mpz_t(), MpzOf128(value.num, value.negative).get_mpz_t());
    mpz_swap(q.get_den_mpz_t(), MpzOf128(value.den, false).get_mpz_t());
    return q;
}

namespace {

bool Magnitude128(const mpz_t z, Uint128& magnitude) {
    const std::size_t size = mpz_size(z);
    if (size > 2) return false;
    magnitude = Uint128{mpz_getlimbn(z, 1)} << 64 | mpz_getlimbn(z, 0);
    return true;
}

}  // namespace

bool Fraction128Of(const mpq_class& q, Fraction128& out) {
    Fraction128 f;
    if (!Magnitude128(q.get_num_mpz_t(), f.num) || !Magnitude128(q.get_den_mpz_t(), f.den)) {
        return false;
    }
    f.negative = sgn(q) < 0;
    out = f;
    return true;
}

}  // namespace tarvex
