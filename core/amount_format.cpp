#include "core/amount_format.h"

#include <algorithm>
#include <cstring>

#include "core/number_text.h"

namespace tarvex {
namespace {

// Rule A's text with at most kMaxPlaces decimals, and the longest fixed text
// with a separator after every third integer digit.
constexpr std::size_t kFixedBufferSize = 1 + kMaxIntegerDigits + 1 + kMaxPlaces + 1;
constexpr std::size_t kGroupedBufferSize = kMaxGroupableLength + kMaxGroupableLength / 3 + 1;

// Whether a fixed text is a minus sign before digits that are all zeros:
// rule A writes -0.001 with two decimals as "-0.00".
bool IsSignedZero(const char* fixed, std::size_t length, char decimalPoint) {
    if (length < 2 || fixed[0] != '-') return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (fixed[i] != '0' && fixed[i] != decimalPoint) return false;
    }
    return true;
}

}  // namespace

std::size_t GroupFixedText(char* dest, std::size_t capacity, const char* fixed, std::size_t length,
                           int places, char decimalPoint, char separator) {
    length = std::min(length, kMaxGroupableLength);
    // An amount shown as zero is a zero, whatever its sign before rounding,
    // as the exact arithmetic shows it.
    if (IsSignedZero(fixed, length, decimalPoint)) {
        ++fixed;
        --length;
    }
    if (length == 0) {
        if (capacity > 0) dest[0] = '\0';
        return 0;
    }
    // Without a separator the text is the fixed text itself.
    if (separator == '\0') {
        const std::size_t written = capacity > 0 ? std::min(length, capacity - 1) : 0;
        std::memcpy(dest, fixed, written);
        if (capacity > 0) dest[written] = '\0';
        return length;
    }
    // Walk the fixed text from its end back to its second character, copying
    // into `work` (which comes out reversed) and counting the integer digits.
    // With decimals the count starts at -1, so the decimal point brings it to
    // 0 and the decimals are never counted.
    char work[kGroupedBufferSize];
    std::size_t workLength = 0;
    int count = places == 0 ? 0 : -1;
    bool pointMet = false;
    for (std::size_t i = length - 1; i >= 1; --i) {
        const char c = fixed[i];
        work[workLength++] = c;
        if (places == 0 || pointMet || c == decimalPoint) {
            pointMet = true;
            ++count;
        }
        if (count == 3 && fixed[i - 1] != '-') {
            if (separator != '\0') work[workLength++] = separator;
            count = 0;
        }
    }
    work[workLength++] = fixed[0];

    const std::size_t written = capacity > 0 ? std::min(workLength, capacity - 1) : 0;
    for (std::size_t i = 0; i < written; ++i) dest[i] = work[workLength - 1 - i];
    if (capacity > 0) dest[written] = '\0';
    return workLength;
}

std::size_t FormatAmount(char* dest, std::size_t capacity, double value, int places,
                         char decimalPoint, char separator) {
    places = std::clamp(places, 0, kMaxPlaces);
    if (separator == '\0' && capacity >= kFixedBufferSize) {
        // Ungrouped, the fixed text is the amount's once a zero has lost its sign.
        std::size_t length = FormatFixed(dest, capacity, value, places, decimalPoint);
        if (IsSignedZero(dest, length, decimalPoint)) {
            std::memmove(dest, dest + 1, length--);
        }
        return length;
    }
    char fixed[kFixedBufferSize];
    const std::size_t length = FormatFixed(fixed, sizeof fixed, value, places, decimalPoint);
    return GroupFixedText(dest, capacity, fixed, length, places, decimalPoint, separator);
}

std::string GroupedAmountText(std::string_view fixed, int places, char decimalPoint,
                              char separator) {
    char grouped[kGroupedBufferSize];
    const std::size_t length =
        GroupFixedText(grouped, sizeof grouped, fixed.data(), fixed.size(),
                       std::clamp(places, 0, kMaxPlaces), decimalPoint, separator);
    return std::string(grouped, std::min(length, sizeof grouped - 1));
}

}  // namespace tarvex
