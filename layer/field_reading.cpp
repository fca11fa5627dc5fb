#include "layer/field_reading.h"

#include <string>

#include "core/currency.h"
#include "core/recalculation.h"
#include "layer/cp1252.h"

namespace tarvex {
namespace {

char32_t CharacterOf(char mark) {
    if (mark == '\0') return 0;
    if (static_cast<unsigned char>(mark) < 0x80) return static_cast<char32_t>(mark);
    const std::u16string wide = Cp1252ToUtf16(std::string_view(&mark, 1));
    return wide.empty() ? 0 : wide.front();
}

}  // namespace

NumberMarks MarksOf(const RecalcSettings& settings) {
    return {CharacterOf(settings.decimalPoint), CharacterOf(settings.separator)};
}

AmountReading ReadFieldText(std::string_view cp1252, const RecalcSettings& settings, int row) {
    const std::string_view code =
        row >= 0 && row < kAllCurrencyCount ? kCurrencyTable[row].code : std::string_view();
    return ReadAmountText(Cp1252ToUtf8(cp1252), MarksOf(settings), code);
}

AmountReading ReadTypedFieldText(std::string_view cp1252, const RecalcSettings& settings, int row) {
    const FilteredText filtered =
        FilterFieldText(cp1252.substr(0, kEvaluatedLength), settings.separator);
    return ReadFieldText(filtered.kept, settings, row);
}

}  // namespace tarvex
