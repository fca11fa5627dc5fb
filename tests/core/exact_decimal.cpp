#include "tests/core/exact_decimal.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::test {
namespace {

constexpr std::uint32_t kLimbBase = 1'000'000'000;

// Little-endian limbs in base 10^9.
using BigNumber = std::vector<std::uint32_t>;

BigNumber FromUnsigned(std::uint64_t value) {
    BigNumber n;
    do {
        n.push_back(static_cast<std::uint32_t>(value % kLimbBase));
        value /= kLimbBase;
    } while (value != 0);
    return n;
}

void MultiplyBy(BigNumber& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    while (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        carry /= kLimbBase;
    }
}

// n * base^count, in steps that keep each factor below 2^31.
void MultiplyByPower(BigNumber& n, std::uint32_t base, int count, std::uint32_t bigStep,
                     int stepCount) {
    for (; count >= stepCount; count -= stepCount) MultiplyBy(n, bigStep);
    for (; count > 0; --count) MultiplyBy(n, base);
}

std::string ToDecimal(const BigNumber& n) {
    std::string text = std::to_string(n.back());
    for (auto it = n.rbegin() + 1; it != n.rend(); ++it) {
        char limb[9];
        std::uint32_t value = *it;
        for (int i = 8; i >= 0; --i, value /= 10) limb[i] = static_cast<char>('0' + value % 10);
        text.append(limb, sizeof limb);
    }
    return text;
}

// Adds one unit in the last place; returns true when the carry runs out of
// the first digit (the text is then all zeros).
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return false;
        }
    }
    return true;
}

// The first 18 digits cut, rounded to 17; returns d1..d17 and adjusts exponent.
std::string Rounded17(const ExactDecimal& exact, int& exponent) {
    std::string first18 = exact.digits;
    first18.resize(18, '0');
    std::string digits = first18.substr(0, 17);
    exponent = exact.exponent;
    if (first18[17] >= '5' && Increment(digits)) {
        digits = "1" + std::string(16, '0');
        ++exponent;
    }
    return digits;
}

}  // namespace

ExactDecimal ExactDecimalOf(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binaryExponent = biased - 1075;
    }
    if (mantissa == 0) return {"0", 0};

    BigNumber n = FromUnsigned(mantissa);
    ExactDecimal result;
    if (binaryExponent >= 0) {
        MultiplyByPower(n, 2, binaryExponent, 1u << 30, 30);
        result.digits = ToDecimal(n);
        result.exponent = static_cast<int>(result.digits.size());
    } else {
        // m / 2^k = m * 5^k / 10^k
        const int k = -binaryExponent;
        MultiplyByPower(n, 5, k, 1'220'703'125u, 13);
        result.digits = ToDecimal(n);
        result.exponent = static_cast<int>(result.digits.size()) - k;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

std::string ReferenceFixed(const ExactDecimal& magnitude, bool negative, int decimals,
                           char decimalPoint) {
    const auto places = static_cast<std::size_t>(decimals);
    std::string kept;  // round(value * 10^decimals) as digits
    if (magnitude.digits == "0") {
        kept = "0";
    } else {
        int exponent = 0;
        const std::string digits = Rounded17(magnitude, exponent);
        const int keep = exponent + decimals;
        if (keep < 0) {
            kept = "0";
        } else if (keep == 0) {
            kept = digits[0] >= '5' ? "1" : "0";
        } else {
            const auto k = static_cast<std::size_t>(keep);
            kept = digits.substr(0, std::min<std::size_t>(k, 17));
            kept.resize(k, '0');
            const char next = k < 17 ? digits[k] : '0';
            if (next >= '5' && Increment(kept)) kept = "1" + kept;
        }
    }
    const std::size_t firstNonZero = kept.find_first_not_of('0');
    kept = firstNonZero == std::string::npos ? "0" : kept.substr(firstNonZero);

    std::string text = negative && magnitude.digits != "0" ? "-" : "";
    if (kept.size() > places) {
        text += kept.substr(0, kept.size() - places);
        if (places > 0) text += decimalPoint + kept.substr(kept.size() - places);
    } else {
        text += "0";
        if (places > 0) text += decimalPoint + std::string(places - kept.size(), '0') + kept;
    }
    return text;
}

void ReferenceSignificant17(const ExactDecimal& magnitude, unsigned long long& digits,
                            int& exponent) {
    digits = std::stoull(Rounded17(magnitude, exponent));
}

}  // namespace tarvex::test
