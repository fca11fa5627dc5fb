#include "converter/working_numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/amount_format.h"
#include "core/cp1252.h"
#include "core/fraction128.h"
#include "core/number_text.h"

namespace tarvex {
namespace {

// The magnitude of z when it fits 128 bits.
bool Magnitude128Of(const mpz_class& z, Uint128& magnitude) {
    const std::size_t limbs = mpz_size(z.get_mpz_t());
    if (limbs > 2) return false;
    magnitude = Uint128{mpz_getlimbn(z.get_mpz_t(), 1)} << 64 | mpz_getlimbn(z.get_mpz_t(), 0);
    return true;
}

// The decimals a quotient over den ends with, when den has no prime factor
// but 2 and 5 (an amount's, a decimal's): the larger of its powers of 2 and
// 5; -1 when it never ends.
int EndingDecimals(Uint128 den) {
    if (den == 0) return -1;
    const auto low = static_cast<std::uint64_t>(den);
    const int twos = low != 0 ? std::countr_zero(low)
                              : 64 + std::countr_zero(static_cast<std::uint64_t>(den >> 64));
    const Uint128 rest = den >> twos;
    if (rest >> 64 != 0) return -1;
    auto odd = static_cast<std::uint64_t>(rest);
    int fives = 0;
    while (odd % 5 == 0) {
        odd /= 5;
        ++fives;
    }
    return odd == 1 ? std::max(twos, fives) : -1;
}

}  // namespace

std::string WorkingNumbers::Fixed(std::string_view fixed) const {
    std::string text;
    AppendGrouped(text, fixed, true);
    return text;
}

std::string WorkingNumbers::Kept(std::string_view fixed) const {
    std::string text;
    AppendGrouped(text, fixed, false);
    return text;
}

std::string WorkingNumbers::Double(double x) const {
    std::string text;
    AppendDouble(text, x);
    return text;
}

void WorkingNumbers::AppendDouble(std::string& out, double x) const {
    if (!std::isfinite(x)) {
        out += std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
        return;
    }
    constexpr int kDigits = std::numeric_limits<double>::digits10;
    // "-d.dddddddddddddde+E", correctly rounded, then written out fixed:
    // past 15 digits the places are zeros (a fixed text of the double
    // itself would show every digit of its binary value).
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, kDigits - 1);
    const std::string_view scientific(text, static_cast<std::size_t>(result.ptr - text));
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    char digits[kDigits];
    std::size_t count = 0;
    for (const char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9' && count < sizeof digits) digits[count++] = c;
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    // The point goes after digit exponent + 1, padded with zeros either side;
    // the grouping reads kMaxGroupableLength characters at most.
    const int integerDigits = exponent + 1;
    char fixed[kMaxGroupableLength + kDigits + 2];
    std::size_t length = 0;
    const auto put = [&](char c) {
        if (length < sizeof fixed) fixed[length++] = c;
    };
    if (negative) put('-');
    if (integerDigits <= 0) {
        put('0');
        put(m_point);
        for (int i = 0; i < -integerDigits; ++i) put('0');
        for (std::size_t i = 0; i < count; ++i) put(digits[i]);
    } else if (integerDigits >= kDigits) {
        for (std::size_t i = 0; i < count; ++i) put(digits[i]);
        for (int i = 0; i < integerDigits - kDigits; ++i) put('0');
    } else {
        const auto split = static_cast<std::size_t>(integerDigits);
        for (std::size_t i = 0; i < split && i < count; ++i) put(digits[i]);
        put(m_point);
        for (std::size_t i = split; i < count; ++i) put(digits[i]);
    }
    AppendFixed(out, std::string_view(fixed, length));
}

void WorkingNumbers::AppendExact(std::string& out, const mpz_class& num, const mpz_class& den,
                                 int decimals) const {
    if (den == 0) {
        out += '?';
        return;
    }
    if (AppendExact128(out, num, den, decimals)) return;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    const mpz_class scaledNum = num * scale;
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(),
                den.get_mpz_t());
    // A negative amount above -1 unit of the last decimal cuts to 0; its
    // sign still shows: -0,00000000000000001 is "-0…", not "0…".
    if (quotient == 0 && remainder != 0 && sgn(num) * sgn(den) < 0) out += '-';
    AppendFixed(out, FixedTextOfScaled(quotient, decimals, m_point));
    if (remainder != 0) out += kEllipsis;
}

bool WorkingNumbers::AppendExact128(std::string& out, const mpz_class& num, const mpz_class& den,
                                    int decimals) const {
    Fraction128 value;
    if (!Magnitude128Of(num, value.num) || !Magnitude128Of(den, value.den)) return false;
    value.negative = (sgn(num) < 0) != (sgn(den) < 0);
    return AppendExact128(out, value, decimals);
}

void WorkingNumbers::AppendExact(std::string& out, const ExactNumber& q, int decimals) const {
    const Fraction128* small = q.Small();
    if (small == nullptr || !AppendExact128(out, *small, decimals)) {
        AppendExact(out, q.Value(), decimals);
    }
}

void WorkingNumbers::AppendExact(std::string& out, const ExactInteger& num, const ExactInteger& den,
                                 int decimals) const {
    Fraction128 value;
    bool denNegative = false;
    if (num.In128(value.num, value.negative) && den.In128(value.den, denNegative) &&
        value.den != 0) {
        value.negative = value.negative != denNegative;
        if (AppendExact128(out, value, decimals)) return;
    }
    AppendExact(out, num.Value(), den.Value(), decimals);
}

bool WorkingNumbers::AppendExact128(std::string& out, Fraction128 value, int decimals) const {
    if (decimals > kMaxPowerOfTen128) return false;
    // A quotient that ends before the decimals asked for is written with its
    // own: the zeros after them would be dropped.
    if (const int ending = EndingDecimals(value.den); ending >= 0 && ending < decimals) {
        decimals = ending;
    }
    Uint128 scaled = 0;
    if (__builtin_mul_overflow(value.num, PowerOfTen128(decimals), &scaled)) return false;
    Uint128 quotient = 0;
    bool cut = false;
    if (scaled >> 64 == 0 && value.den >> 64 == 0) {
        // In one machine word, where a division is cheap.
        const auto word = static_cast<std::uint64_t>(scaled);
        const auto den = static_cast<std::uint64_t>(value.den);
        quotient = word / den;
        cut = word % den != 0;
    } else {
        quotient = scaled / value.den;
        cut = scaled - quotient * value.den != 0;
    }
    const bool negative = value.negative;
    char fixed[kMaxFixedText128Length];
    const std::size_t length = FixedText128(fixed, quotient, negative, decimals, m_point);
    if (quotient == 0 && cut && negative) out += '-';
    AppendFixed(out, std::string_view(fixed, length));
    if (cut) out += kEllipsis;
    return true;
}

void WorkingNumbers::AppendRate(std::string& out, int row) const {
    std::string_view rate = kCurrencyTable[row].rateText;
    char fixed[32];
    const std::size_t length = std::min(rate.size(), sizeof fixed);
    std::replace_copy(rate.begin(), rate.begin() + static_cast<std::ptrdiff_t>(length), fixed, '.',
                      m_point);
    AppendFixed(out, std::string_view(fixed, length));
}

void WorkingNumbers::AppendGrouped(std::string& out, std::string_view fixed, bool trim) const {
    if (trim && fixed.find(m_point) != std::string_view::npos) {
        while (!fixed.empty() && fixed.back() == '0') fixed.remove_suffix(1);
        if (!fixed.empty() && fixed.back() == m_point) fixed.remove_suffix(1);
    }
    // Whether it has decimals, as the whole text says (only the grouping
    // asks); the grouping takes kMaxGroupableLength characters at most.
    const bool point = m_separator != '\0' && (fixed.find(m_point) != std::string_view::npos ||
                                               fixed.find(m_written) != std::string_view::npos);
    fixed = fixed.substr(0, kMaxGroupableLength);
    const char* written = fixed.data();
    char rewritten[kMaxGroupableLength];
    if (m_written != m_point) {
        std::replace_copy(fixed.begin(), fixed.end(), rewritten, m_point, m_written);
        written = rewritten;
    }
    // Whether a byte of the text or of its marks is past ASCII.
    unsigned high = static_cast<unsigned char>(m_written) | static_cast<unsigned char>(m_separator);
    for (const char c : fixed) high |= static_cast<unsigned char>(c);
    char grouped[kMaxGroupableLength + kMaxGroupableLength / 3 + 1];
    const std::size_t length =
        std::min(GroupFixedText(grouped, sizeof grouped, written, fixed.size(), point ? 1 : 0,
                                m_written, m_separator),
                 sizeof grouped - 1);
    const std::string_view text(grouped, length);
    // ASCII digits, sign and marks are the same in UTF-8.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (high < 0x80 || std::all_of(text.begin(), text.end(), ascii)) {
        out.append(text);
    } else {
        out.append(Cp1252ToUtf8(text));
    }
}

}  // namespace tarvex
