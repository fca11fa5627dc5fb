#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/powers.h"
#include "core/text_bytes.h"

namespace tarvex {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kTenTo16 = kPowersOfTen[16];
constexpr std::uint64_t kTenTo17 = kPowersOfTen[17];

// 5^27 is the largest power of five below 2^63.
constexpr int kMaxPow5 = 27;
constexpr auto kPow5 = PowersOf<std::uint64_t, kMaxPow5 + 1>(5);

Uint128 Pow10Wide(int n) {
    Uint128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// m * 2^e2 * 10^s rounded half up to an integer, computed exactly in 128 bits.
// Returns false when the operands leave the range where that is possible; the
// caller then takes the slow path. The callers only ask for results below 10^18.
bool ScaledRoundHalfUp(std::uint64_t m, int e2, int s, std::uint64_t& out) {
    if (s >= 0) {
        if (s > kMaxPow5) return false;
        // m * 5^s * 2^(e2 + s)
        Uint128 product = static_cast<Uint128>(m) * kPow5[static_cast<std::size_t>(s)];
        const int shift = e2 + s;
        if (shift >= 0) {
            if (shift > 10) return false;
            product <<= shift;
        } else {
            const int k = -shift;
            if (k >= 127) return false;
            product = (product + (static_cast<Uint128>(1) << (k - 1))) >> k;
        }
        out = static_cast<std::uint64_t>(product);
        return true;
    }
    // x is at least 10^17 here, so a whole number: divide m * 2^e2 by 10^t.
    const int t = -s;
    if (e2 < 0 || e2 > 74 || t > 38) return false;
    const Uint128 value = static_cast<Uint128>(m) << e2;
    const Uint128 divisor = Pow10Wide(t);
    out = static_cast<std::uint64_t>((value + divisor / 2) / divisor);
    return true;
}

bool FastSignificantDigits(double magnitude, SignificantDigits& result) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;  // subnormals are far outside the fast range
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = biased - 1075;  // magnitude = m * 2^e2
    const int log2Floor = e2 + 52;
    // floor(log2Floor * log10(2)), exact for every double exponent. E is then
    // this estimate or one more, never less.
    int exponent = ((log2Floor * 78913) >> 18) + 1;
    std::uint64_t digits = 0;
    if (!ScaledRoundHalfUp(m, e2, 17 - exponent, digits)) return false;
    if (digits >= kTenTo17) {
        // Either the estimate was one short, or rounding carried out of d1:
        // one place further gives the right 17 digits in both cases.
        ++exponent;
        if (!ScaledRoundHalfUp(m, e2, 17 - exponent, digits)) return false;
    }
    result = {digits, exponent};
    return true;
}

// The exact expansion of any double has at most 767 significant digits, so
// scientific notation with 766 decimals after the first digit shows them all.
constexpr int kAllDigitsPrecision = 766;

SignificantDigits ExactSignificantDigits(double magnitude) {
    char buffer[kAllDigitsPrecision + 16];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, kAllDigitsPrecision);
    // "d.ddd...e+XX": d1 then the rest after the point.
    const char* const end = converted.ptr;
    const char* exponentMark = std::find(static_cast<const char*>(buffer), end, 'e');
    int scientificExponent = 0;
    std::from_chars(exponentMark + 1 + (exponentMark[1] == '+' ? 1 : 0), end, scientificExponent);
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    const char* p = buffer + 2;
    for (int i = 1; i < 17; ++i, ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    if (*p >= '5') ++digits;
    int exponent = scientificExponent + 1;
    if (digits >= kTenTo17) {
        digits = kTenTo16;
        ++exponent;
    }
    return {digits, exponent};
}

std::size_t WriteUnsigned(char* out, std::uint64_t value) {
    return static_cast<std::size_t>(std::to_chars(out, out + 20, value).ptr - out);
}

// The places written in 64 bits by WriteScaledText.
constexpr int kMaxScaledPlaces = 19;

// Rule A's 17 digits rounded half away from zero to the `keep` (below 17)
// digits of the decimals asked for: round(x x 10^decimals) as a whole number.
std::uint64_t RoundedDigits(const SignificantDigits& sig, int keep) {
    const int cut = 17 - keep;
    if (cut > 18) return 0;
    const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(cut)];
    return (sig.digits + unit / 2) / unit;
}

// Rule A's text of a finite x into out, which holds its sign, integer digits
// (kMaxIntegerDigits at most), point and decimals. Returns the length.
std::size_t LayOutFixed(char* out, double x, int decimals, char decimalPoint) {
    char* p = out;
    if (x == 0) {
        *p++ = '0';
        if (decimals > 0) {
            *p++ = decimalPoint;
            std::memset(p, '0', static_cast<std::size_t>(decimals));
            p += decimals;
        }
        return static_cast<std::size_t>(p - out);
    }
    if (std::signbit(x)) *p++ = '-';
    const SignificantDigits sig = SignificantDigitsOf(x);

    // The kept digits, as the whole number round(value * 10^decimals).
    char kept[kMaxFixedTextLength];
    std::size_t keptLength = 0;
    const int keep = sig.exponent + decimals;
    if (keep >= 17) {
        keptLength = WriteUnsigned(kept, sig.digits);
        const auto zeros = static_cast<std::size_t>(keep - 17);
        std::memset(kept + keptLength, '0', zeros);
        keptLength += zeros;
    } else {
        const std::uint64_t rounded = RoundedDigits(sig, keep);
        if (decimals <= kMaxScaledPlaces) {
            return static_cast<std::size_t>(p - out) +
                   WriteScaledText(p, rounded, false, decimals, decimalPoint);
        }
        keptLength = WriteUnsigned(kept, rounded);
    }

    const auto places = static_cast<std::size_t>(decimals);
    if (keptLength > places) {
        const std::size_t integerLength = keptLength - places;
        std::memcpy(p, kept, integerLength);
        p += integerLength;
        if (decimals > 0) {
            *p++ = decimalPoint;
            std::memcpy(p, kept + integerLength, places);
            p += places;
        }
    } else {
        *p++ = '0';
        if (decimals > 0) {
            *p++ = decimalPoint;
            const std::size_t zeros = places - keptLength;
            std::memset(p, '0', zeros);
            p += zeros;
            std::memcpy(p, kept, keptLength);
            p += keptLength;
        }
    }
    return static_cast<std::size_t>(p - out);
}


bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Halfway points between doubles have at most 768 significant digits, so
// digits beyond this many only matter as "something non-zero follows",
// which one extra digit 1 stands for.
constexpr int kMaxKeptDigits = 780;
// Any exponent beyond this overflows or underflows whatever the digits.
constexpr std::int64_t kExponentLimit = 100000;

// Integers of up to 15 digits are exact doubles (10^15 < 2^53), and so are
// the powers of ten up to 10^22 (5^22 < 2^53).
constexpr int kExactDigits = 15;
// Every whole number below 2^53 is an exact double.
constexpr std::uint64_t kExactWholeLimit = std::uint64_t{1} << 53;

// The significant digits of a number's text without leading zeros, and the
// power of ten they stand at: value = digits x 10^scale. The first
// kExactDigits of them are gathered as a whole number too.
struct SignificantText {
    char digits[kMaxKeptDigits + 1];
    int count = 0;
    std::uint64_t whole = 0;
    bool dropped = false;  // a non-zero digit beyond kMaxKeptDigits
    bool anyDigit = false;
    std::int64_t scale = 0;

    // One digit of the integer part (afterPoint false) or of the decimals.
    void Take(char c, bool afterPoint) {
        anyDigit = true;
        if (count == 0 && c == '0') {
            if (afterPoint) --scale;
        } else if (count < kMaxKeptDigits) {
            if (count < kExactDigits) whole = whole * 10 + static_cast<unsigned>(c - '0');
            digits[count++] = c;
            if (afterPoint) --scale;
        } else {
            if (!afterPoint) ++scale;
            dropped = dropped || c != '0';
        }
    }
};

// Rule B's digits from i: digits, optionally the decimal point and digits.
// Returns where they end.
std::size_t GatherDigits(std::string_view text, std::size_t i, char decimalPoint,
                         SignificantText& digits) {
    for (; i < text.size() && IsDigit(text[i]); ++i) digits.Take(text[i], false);
    if (i < text.size() && text[i] == decimalPoint) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) digits.Take(text[i], true);
    }
    return i;
}

// The nearest double to the digits x 10^exponent, of any length, by
// from_chars; beyond the double range infinity or zero.
double NearestOfDigits(SignificantText& digits, std::int64_t exponent) {
    if (digits.dropped) {
        digits.digits[digits.count++] = '1';
        --digits.scale;
    }
    const std::int64_t total =
        std::clamp(exponent + digits.scale, -kExponentLimit, kExponentLimit);
    char normal[kMaxKeptDigits + 1 + 16];
    std::memcpy(normal, digits.digits, static_cast<std::size_t>(digits.count));
    char* end = normal + digits.count;
    *end++ = 'e';
    end = std::to_chars(end, normal + sizeof normal, total).ptr;
    double value = 0;
    const auto parsed = std::from_chars(normal, end, value, std::chars_format::scientific);
    if (parsed.ec == std::errc::result_out_of_range) {
        // The digits' magnitude is at least 10^(count - 1 + total).
        value = digits.count + total > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

SignificantDigits SignificantDigitsOf(double x) {
    const double magnitude = std::fabs(x);
    SignificantDigits result{};
    if (FastSignificantDigits(magnitude, result)) return result;
    return ExactSignificantDigits(magnitude);
}

std::size_t FormatFixed(char* dest, std::size_t capacity, double x, int decimals,
                        char decimalPoint) {
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    if (std::isnan(x)) return CopyCut(dest, capacity, "nan", 3);
    if (std::isinf(x))
        return x < 0 ? CopyCut(dest, capacity, "-inf", 4) : CopyCut(dest, capacity, "inf", 3);
    // Laid out straight into a destination that holds any such text.
    if (capacity > 1 + kMaxIntegerDigits + 1 + static_cast<std::size_t>(decimals)) {
        const std::size_t length = LayOutFixed(dest, x, decimals, decimalPoint);
        dest[length] = '\0';
        return length;
    }
    char text[kMaxFixedTextLength + 1];
    const std::size_t length = LayOutFixed(text, x, decimals, decimalPoint);
    return CopyCut(dest, capacity, text, length);
}

bool ShortDecimalToDouble(std::uint64_t whole, std::int64_t power, double& value) {
    constexpr auto kMaxPower = static_cast<std::int64_t>(kExactPowersOfTenDouble.size()) - 1;
    if (whole >= kExactWholeLimit || power < -kMaxPower || power > kMaxPower) return false;
    const double ten = kExactPowersOfTenDouble[static_cast<std::size_t>(power < 0 ? -power : power)];
    value = power < 0 ? static_cast<double>(whole) / ten : static_cast<double>(whole) * ten;
    return true;
}

double ReadNumber(std::string_view text, char decimalPoint) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    SignificantText digits;
    i = GatherDigits(text, i, decimalPoint, digits);
    if (!digits.anyDigit) return 0.0;
    const std::int64_t exponent = ExponentAt(text, i, true, kExponentLimit - 1);
    if (digits.count == 0) return negative ? -0.0 : 0.0;
    double value = 0.0;
    if (digits.dropped || digits.count > kExactDigits ||
        !ShortDecimalToDouble(digits.whole, exponent + digits.scale, value)) {
        value = NearestOfDigits(digits, exponent);
    }
    return negative ? -value : value;
}

double FixedTextValue(double x, int decimals, char decimalPoint) {
    // Rule A's digits rounded as its text has them, and rule B's reading of
    // them: the whole number over 10^decimals, with the sign rule A writes
    // (a zero's text has none). Where that is not one exact division, the
    // text itself is written and read.
    if (std::isfinite(x) && x != 0 && decimals >= 0 && decimals <= kMaxScaledPlaces &&
        (decimalPoint == '.' || decimalPoint == ',')) {
        const SignificantDigits sig = SignificantDigitsOf(x);
        const int keep = sig.exponent + decimals;
        double value = 0.0;
        if (keep < 17 && ShortDecimalToDouble(RoundedDigits(sig, keep), -decimals, value)) {
            return std::signbit(x) ? -value : value;
        }
    }
    char text[kMaxFixedTextLength + 1];
    const std::size_t length = FormatFixed(text, sizeof text, x, decimals, decimalPoint);
    return ReadNumber(std::string_view(text, std::min(length, sizeof text - 1)), decimalPoint);
}

std::int64_t ExponentAt(std::string_view text, std::size_t i, bool dLetters, std::int64_t hold) {
    std::int64_t exponent = 0;
    if (i >= text.size() || !(text[i] == 'e' || text[i] == 'E' ||
                              (dLetters && (text[i] == 'd' || text[i] == 'D')))) {
        return exponent;
    }
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        negative = text[j] == '-';
        ++j;
    }
    for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (exponent <= hold) exponent = exponent * 10 + (text[j] - '0');
    }
    return negative ? -exponent : exponent;
}

std::size_t CopyCut(char* dest, std::size_t capacity, const char* text, std::size_t length) {
    if (capacity > 0) {
        const std::size_t written = std::min(length, capacity - 1);
        std::memcpy(dest, text, written);
        dest[written] = '\0';
    }
    return length;
}

bool ReadsBackAtSixteenDecimals(double x) { return std::isfinite(x) && std::fabs(x) >= 1.0; }

double ReadNumber(const char* text, char decimalPoint) {
    if (text == nullptr) return 0.0;
    return ReadNumber(std::string_view(text), decimalPoint);
}

}  // namespace tarvex
