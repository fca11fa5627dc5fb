#include "core/exact_number.h"
#include "core/number_text.h"
#include "core/powers.h"
#include "core/text_bytes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tarvex {
namespace {

// An exponent this large has no business in an amount: the largest double is
// below 10^309 and the smallest above 10^-324.
constexpr long kMaxExponent = 400;

mpz_class PowerOfTen(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// 10^0 .. 10^9: the places of every rounding, made once from the table of powers.
const mpz_class& SmallPowerOfTen(int n) {
    static const std::array<mpz_class, 10> powers = [] {
        std::array<mpz_class, 10> table;
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = static_cast<unsigned long>(kPowersOfTen[i]);
        }
        return table;
    }();
    return powers[static_cast<std::size_t>(n)];
}

// The digits of the two pieces as one number in 128 bits; false when they
// do not fit.
bool Digits128(std::string_view whole, std::string_view decimals, Uint128& digits) {
    digits = 0;
    for (const std::string_view piece : {whole, decimals}) {
        for (const char c : piece) {
            const unsigned digit = static_cast<unsigned>(c - '0');
            if (__builtin_mul_overflow(digits, Uint128{10}, &digits) ||
                __builtin_add_overflow(digits, Uint128{digit}, &digits)) {
                return false;
            }
        }
    }
    return true;
}

// The digits of the two pieces x 10^power with the sign, in GMP.
ExactNumber DecimalInGmp(std::string_view whole, std::string_view decimals, long power,
                         bool negative) {
    std::string digitText(whole);
    digitText.append(decimals);
    const mpz_class value(digitText, 10);
    mpq_class q;
    if (power >= 0) {
        q = mpq_class(value * PowerOfTen(static_cast<unsigned long>(power)));
    } else {
        q = mpq_class(value, PowerOfTen(static_cast<unsigned long>(-power)));
        q.canonicalize();
    }
    if (negative) q = -q;
    return ExactNumber(std::move(q));
}

}  // namespace

ExactNumber ExactNumber::Fitted(mpq_class value) {
    Fraction128 small;
    if (Fraction128Of(value, small)) return ExactNumber(small);
    return ExactNumber(std::move(value));
}

ExactNumber ExactNumber::FromDouble(double x) {
    if (!std::isfinite(x)) return NonFinite(x);
    // The shortest text that reads back as x: 1.4142135623730951, 1e+300.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, x);
    return ReadExactNumber(std::string_view(text, static_cast<std::size_t>(result.ptr - text)),
                           '.');
}

ExactNumber ExactNumber::NonFinite(double x) {
    ExactNumber n;
    n.m_form = Form::kNonFinite;
    n.m_nonFinite = x;
    return n;
}

mpq_class ExactNumber::Value() const {
    switch (m_form) {
        case Form::kSmall:
            return MpqOf128(m_small);
        case Form::kGmp:
            return *m_gmp;
        case Form::kNonFinite:
            break;
    }
    return mpq_class();
}

void ExactNumber::AssignTo(mpq_class& out) const {
    switch (m_form) {
        case Form::kSmall:
            AssignMpq128(m_small, out);
            return;
        case Form::kGmp:
            out = *m_gmp;
            return;
        case Form::kNonFinite:
            break;
    }
    out = 0;
}

bool operator==(const ExactNumber& a, const ExactNumber& b) {
    const Fraction128* x = a.Small();
    const Fraction128* y = b.Small();
    if (x != nullptr && y != nullptr) {
        // Both in lowest terms: equal parts, and the sign unless both are 0.
        return x->num == y->num && x->den == y->den && (x->negative == y->negative || x->num == 0);
    }
    return a.Value() == b.Value();
}

double ExactNumber::ToDouble() const {
    double nearest = 0.0;
    switch (m_form) {
        case Form::kSmall:
            if (NearestDouble128(m_small, nearest)) return nearest;
            return NearestDouble(MpqOf128(m_small));
        case Form::kGmp:
            return NearestDouble(*m_gmp);
        case Form::kNonFinite:
            break;
    }
    return m_nonFinite;
}

std::size_t ExactNumber::Bits() const {
    switch (m_form) {
        case Form::kSmall:
            return Bits128(m_small);
        case Form::kGmp:
            return mpz_sizeinbase(m_gmp->get_num_mpz_t(), 2) +
                   mpz_sizeinbase(m_gmp->get_den_mpz_t(), 2);
        case Form::kNonFinite:
            break;
    }
    return 2;  // as zero's
}

double NearestDouble(const mpq_class& q) {
    const int sign = sgn(q);
    if (sign == 0) return 0.0;
    // |q| lies in [2^(e-1), 2^(e+1)); scaled by 2^shift it lies in [2^62, 2^64)
    // and fits 64 bits, eleven more than a double holds. A remainder makes the
    // lowest bit sticky, so the one rounding of the 64-bit integer to a double
    // rounds as the exact quotient would.
    const mpz_class num = abs(q.get_num());
    const mpz_class& den = q.get_den();
    const long e = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) -
                   static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    if (e > 1100) return sign * std::numeric_limits<double>::infinity();
    if (e < -1200) return sign * 0.0;
    const long shift = 63 - e;
    mpz_class scaledNum = num;
    mpz_class scaledDen = den;
    if (shift >= 0) {
        scaledNum <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        scaledDen <<= static_cast<mp_bitcnt_t>(-shift);
    }
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(),
                scaledDen.get_mpz_t());
    std::uint64_t bits = mpz_get_ui(quotient.get_mpz_t());
    if (remainder != 0) bits |= 1;
    // ldexp is exact for normal results; subnormals may round a second time,
    // far below any amount.
    return sign * std::ldexp(static_cast<double>(bits), static_cast<int>(-shift));
}

ExactNumber ReadExactNumber(std::string_view text, char decimalPoint) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits before and after the point, as two pieces of the text,
    // gathered on the way into one number while they are fewer than 20.
    std::uint64_t digits64 = 0;
    const std::size_t wholeStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits64 = digits64 * 10 + static_cast<unsigned>(text[i] - '0');
    }
    const std::string_view whole = text.substr(wholeStart, i - wholeStart);
    std::string_view decimals;
    if (i < text.size() && text[i] == decimalPoint) {
        const std::size_t afterPoint = i + 1;
        std::size_t j = afterPoint;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            digits64 = digits64 * 10 + static_cast<unsigned>(text[j] - '0');
        }
        decimals = text.substr(afterPoint, j - afterPoint);
        // A lone point with no digit on either side reads nothing.
        if (!whole.empty() || !decimals.empty()) i = j;
    }
    if (whole.empty() && decimals.empty()) return ExactNumber{};
    const long scale = static_cast<long>(decimals.size());  // decimals among the digits

    // A shortest round-trip double text writes e or E.
    const long exponent = static_cast<long>(ExponentAt(text, i, false, kMaxExponent));
    // The digits as one number in 128 bits while they fit; fewer than 20
    // were gathered in 64 bits already.
    Uint128 digits128 = digits64;
    const bool fits = whole.size() + decimals.size() < 20 || Digits128(whole, decimals, digits128);
    // Digits past 128 bits are never all zeros.
    if (fits && digits128 == 0) return ExactNumber{};
    const long power = exponent - scale;
    if (exponent > kMaxExponent) {
        return ExactNumber::NonFinite(negative ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity());
    }
    if (exponent < -kMaxExponent) return ExactNumber{};
    Fraction128 small;
    if (fits && DecimalFraction128(digits128, negative, power, small)) return ExactNumber(small);

    return DecimalInGmp(whole, decimals, power, negative);
}

mpz_class RoundToScaled(const mpq_class& q, int places) {
    return RoundQuotientToScaled(q.get_num(), q.get_den(), places);
}

mpz_class RoundQuotientToScaled(const mpz_class& num, const mpz_class& den, int places) {
    const mpz_class scaledNum = places >= 0 && places <= 9
                                    ? num * SmallPowerOfTen(places)
                                    : num * PowerOfTen(static_cast<unsigned long>(places));
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(),
                den.get_mpz_t());
    // Half or more of the last place goes away from zero.
    mpz_abs(remainder.get_mpz_t(), remainder.get_mpz_t());
    mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    if (remainder >= den) {
        if (sgn(scaledNum) < 0) {
            --quotient;
        } else {
            ++quotient;
        }
    }
    return quotient;
}

std::string FixedTextOfScaled(const mpz_class& scaled, int places, char decimalPoint) {
    std::string digits = mpz_class(abs(scaled)).get_str(10);
    const std::size_t minDigits = static_cast<std::size_t>(places) + 1;
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    std::string text;
    if (sgn(scaled) < 0) text += '-';
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(places);
    text.append(digits, 0, integerDigits);
    if (places > 0) {
        text += decimalPoint;
        text.append(digits, integerDigits, std::string::npos);
    }
    return text;
}

int DecimalsToWrite(const mpq_class& q, int most) {
    mpz_class den = q.get_den();
    int twos = 0;
    int fives = 0;
    while (twos <= most && mpz_divisible_ui_p(den.get_mpz_t(), 2) != 0) {
        den /= 2;
        ++twos;
    }
    while (fives <= most && mpz_divisible_ui_p(den.get_mpz_t(), 5) != 0) {
        den /= 5;
        ++fives;
    }
    return den == 1 ? std::min(std::max(twos, fives), most) : most;
}

}  // namespace tarvex
