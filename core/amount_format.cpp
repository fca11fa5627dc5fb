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
    if (separator == '\0') return CopyCut(dest, capacity, fixed, length);
    // The integer digits end at the decimal point (with no point among
    // `places` decimals, nothing is grouped). The separator goes before
    // every third of them counted back from there, never before the first
    // character nor right after a minus.
    std::size_t integerEnd = length;
    if (places != 0) {
        while (integerEnd > 0 && fixed[integerEnd - 1] != decimalPoint) --integerEnd;
        integerEnd = integerEnd > 0 ? integerEnd - 1 : 0;
    }
    // Straight into a destination that holds the whole text.
    char work[kGroupedBufferSize];
    char* const out = capacity > length + length / 3 + 1 ? dest : work;
    std::size_t first = integerEnd % 3 == 0 ? 3 : integerEnd % 3;
    first = std::min(first, integerEnd);
    std::memcpy(out, fixed, first);
    std::size_t written = first;
    for (std::size_t i = first; i < integerEnd; i += 3) {
        if (fixed[i - 1] != '-') out[written++] = separator;
        std::memcpy(out + written, fixed + i, 3);
        written += 3;
    }
    std::memcpy(out + written, fixed + integerEnd, length - integerEnd);
    written += length - integerEnd;
    if (out == dest) {
        dest[written] = '\0';
        return written;
    }
    return CopyCut(dest, capacity, work, written);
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
