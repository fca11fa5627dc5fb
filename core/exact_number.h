#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/fraction128.h"

// Exact decimal arithmetic for the amounts: a rational number that stands for
// what a text denotes, held in 128-bit integers when it fits (core/fraction128.h)
// and as GMP's mpq_class when it does not, with a way back to the double world
// for the few results that have no exact value.
//
//   ReadExactNumber("0,1", ',') + ReadExactNumber("0,2", ',') == 3/10 exactly
//   ExactNumber::FromDouble(std::pow(2.0, 0.5)) -> 14142135623730951/10^16,
//     the decimal of the double's shortest round-trip text "1.4142135623730951"
//   RoundToScaled(0.42 x 340.75 = 143.115, 2) -> 14312, that is 143,12: the
//     half is decided on the exact value, away from zero
//
// Infinities and NaN have no rational value; an ExactNumber holds them as the
// double they are, and every operation on one falls back to double arithmetic.

namespace tarvex {

// The largest exact intermediate, in bits of numerator and denominator
// together. Beyond it an operation takes its double result instead, so no
// text (a product of a thousand long numbers, a number of a million digits)
// can hang the keystroke or exhaust memory. 4096 bits hold every number of
// up to 600 digits over a denominator of the same size, far more than a
// 49-character field can write.
inline constexpr std::size_t kMaxExactBits = 4096;

class ExactNumber {
  public:
    ExactNumber() = default;  // 0
    // Held in GMP as it is, whatever its size.
    explicit ExactNumber(mpq_class value) : m_form(Form::kGmp), m_gmp(std::move(value)) {}
    // Held in 128 bits (core/fraction128.h); value in lowest terms.
    explicit ExactNumber(const Fraction128& value) : m_small(value) {}
    // In 128 bits when both its parts fit, else in GMP.
    static ExactNumber Fitted(mpq_class value);

    // The double as the decimal of its shortest round-trip text; an infinity
    // or NaN is kept as it is.
    static ExactNumber FromDouble(double x);
    static ExactNumber NonFinite(double x);

    bool IsFinite() const { return m_form != Form::kNonFinite; }
    // The value when it is held in 128 bits; nullptr when it is held in GMP
    // or is not finite.
    const Fraction128* Small() const { return m_form == Form::kSmall ? &m_small : nullptr; }
    // The rational value, in whichever form it is held; zero when not finite.
    mpq_class Value() const;
    // The same into out, reusing its storage (an outcome's exact value).
    void AssignTo(mpq_class& out) const;
    // The nearest double (ties to even); the held infinity or NaN when not finite.
    double ToDouble() const;
    // Bits of numerator and denominator, the measure kMaxExactBits limits.
    std::size_t Bits() const;

    // Equal values, whichever form holds them; a value not finite is 0 here,
    // as Value() has it.
    friend bool operator==(const ExactNumber& a, const ExactNumber& b);

  private:
    enum class Form : unsigned char { kSmall, kGmp, kNonFinite };
    Form m_form = Form::kSmall;
    Fraction128 m_small;
    // Only a value held in GMP has one: an mpq_class allocates when it is made.
    std::optional<mpq_class> m_gmp;
    double m_nonFinite = 0.0;
};

// An integer held in 128 bits with a sign while it fits, else in GMP: a
// product of the working before rounding, numerator or denominator. The GMP
// form is made on first use and keeps its storage from then on.
class ExactInteger {
  public:
    ExactInteger() = default;  // 0
    void Assign128(Uint128 magnitude, bool negative) {
        m_inGmp = false;
        m_magnitude = magnitude;
        m_negative = negative && magnitude != 0;
    }
    // The GMP form, for steps that compute into it.
    mpz_class& Gmp() {
        if (!m_gmp) m_gmp.emplace();
        m_inGmp = true;
        return *m_gmp;
    }
    // The magnitude and sign when held in 128 bits; false when in GMP.
    bool In128(Uint128& magnitude, bool& negative) const {
        magnitude = m_magnitude;
        negative = m_negative;
        return !m_inGmp;
    }
    mpz_class Value() const { return m_inGmp ? *m_gmp : MpzOf128(m_magnitude, m_negative); }
    friend bool operator==(const ExactInteger& a, const ExactInteger& b) {
        if (!a.m_inGmp && !b.m_inGmp) {
            return a.m_magnitude == b.m_magnitude && a.m_negative == b.m_negative;
        }
        return a.Value() == b.Value();
    }

  private:
    bool m_inGmp = false;
    bool m_negative = false;
    Uint128 m_magnitude = 0;
    std::optional<mpz_class> m_gmp;
};

// The nearest double to q, ties to even; +-infinity beyond the double range.
double NearestDouble(const mpq_class& q);

// The number that the longest prefix of `text` of the form
// [+|-] digits [point digits] denotes, exactly ("12,5+3" -> 25/2 under a
// decimal comma, ",5" -> 1/2, "5," -> 5, "*5" -> 0). At least one digit must
// stand before or after the point, else the value is 0. Also accepted after
// the digits: an exponent e/E [+|-] digits, as a shortest round-trip double
// text carries it; an exponent beyond +-400 makes the text not finite
// (+-infinity, or zero below) since no amount comes near it. The number is
// held in 128 bits when it fits there.
ExactNumber ReadExactNumber(std::string_view text, char decimalPoint);

// q rounded to `places` decimals, half away from zero, as the integer
// q x 10^places: RoundToScaled(2.675, 2) -> 268, (-0.005, 2) -> -1, (0.0049, 2) -> 0.
mpz_class RoundToScaled(const mpq_class& q, int places);
// The same for num / den, den > 0, without reducing the fraction first.
mpz_class RoundQuotientToScaled(const mpz_class& num, const mpz_class& den, int places);

// The decimals that write q exactly, `most` at most: 2 for 1/4, 0 for 3;
// `most` when none do, as for 1/3. DecimalsToWrite(1/4, 30) -> 2.
int DecimalsToWrite(const mpq_class& q, int most);

// The fixed-point text of scaled / 10^places: a minus sign only when the
// number is not zero, at least one integer digit, the decimal point and
// exactly `places` decimals. FixedTextOfScaled(-268, 2, ',') -> "-2,68".
std::string FixedTextOfScaled(const mpz_class& scaled, int places, char decimalPoint);

}  // namespace tarvex
