#pragma once

#include <QString>

#include <cstddef>

#include "converter/window_texts.h"
#include "core/currency.h"

// The tape window's own words, shown and printed, and the code a row's
// amounts are written with.

namespace tarvex {

namespace tape_words {
inline constexpr WindowText kMenuTape = TARVEX_TEXT("Menu", "Tap&e");
inline constexpr WindowText kTitle = TARVEX_TEXT("Tape", "Tape");
inline constexpr WindowText kCurrency = TARVEX_TEXT("Tape", "&Currency of the tape:");
inline constexpr WindowText kTypedColumn = TARVEX_TEXT("Tape", "Typed");
inline constexpr WindowText kCurrencyColumn = TARVEX_TEXT("Tape", "Currency");
// The value column, with the tape's code.
inline constexpr WindowText kAmountColumn = TARVEX_TEXT("Tape", "Amount (%1)");
inline constexpr WindowText kTotal = TARVEX_TEXT("Tape", "Total");
inline constexpr WindowText kEmpty =
    TARVEX_TEXT("Tape", "Press Enter in an amount field to add its amount to the tape.");
inline constexpr WindowText kRemove = TARVEX_TEXT("Tape", "&Remove");
inline constexpr WindowText kClear = TARVEX_TEXT("Tape", "C&lear");
inline constexpr WindowText kCopy = TARVEX_TEXT("Tape", "Cop&y");
inline constexpr WindowText kCopyCsv = TARVEX_TEXT("Tape", "Copy as CS&V");
inline constexpr WindowText kPrint = TARVEX_TEXT("Tape", "&Print...");
// The list's name for screen readers.
inline constexpr WindowText kEntries = TARVEX_TEXT("Tape", "Entries of the tape");
// The printed tape: the date and time it was printed, the settings, the
// rates used and the regulations they come from.
inline constexpr WindowText kPrintedOn = TARVEX_TEXT("Tape", "Printed on %1");
inline constexpr WindowText kRoundingOn =
    TARVEX_TEXT("Tape", "euro amounts rounded to 3 decimal places before converting onward");
inline constexpr WindowText kRoundingOff =
    TARVEX_TEXT("Tape", "euro amounts not rounded before converting onward");
inline constexpr WindowText kExact = TARVEX_TEXT("Tape", "exact decimal arithmetic");
inline constexpr WindowText kDouble = TARVEX_TEXT("Tape", "floating-point arithmetic");
// The regulations' numbers kept with "No" by a no-break space.
inline constexpr WindowText kRates = TARVEX_TEXT(
    "Tape", "Conversion rates (units per euro), Council Regulation (EC) No\xC2\xA0"
            "2866/98 as amended:");
inline constexpr WindowText kRule = TARVEX_TEXT(
    "Tape", "Converted through the euro and rounded as Council Regulation (EC) No\xC2\xA0"
            "1103/97 prescribes.");
}  // namespace tape_words

inline QString TapeCode(int row) {
    return QString::fromLatin1(kCurrencyTable[static_cast<std::size_t>(row)].code);
}

}  // namespace tarvex
