#include "cli/conversion.h"

#include <cctype>

#include "core/recalculation.h"

namespace tarvex::cli {

bool IsRowShown(const ConversionResult& result, int row) {
    return row < kCurrencyCount || result.all || row == result.editedRow;
}

int RowOfCode(const std::string& code) {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        const std::string known = g_aCurrency[row].code;
        if (known.size() != code.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < code.size() && same; ++i) {
            same = std::toupper(static_cast<unsigned char>(code[i])) == known[i];
        }
        if (same) return row;
    }
    return -1;
}

ConversionResult Convert(int row, const std::string& expression,
                         const ConversionSettings& settings) {
    RecalcSettings recalc;
    recalc.places = settings.places;
    recalc.roundEuro = settings.round;
    recalc.decimalPoint = DecimalPointOf(*settings.conv);
    recalc.separator = ThousandsSeparatorOf(*settings.conv);
    recalc.arithmetic = settings.exact ? Arithmetic::kExact : Arithmetic::kDouble;
    recalc.rowCount = settings.all ? kAllCurrencyCount : kCurrencyCount;
    const Recalculation computed = Recalculate(expression, row, recalc);

    ConversionResult result;
    result.editedRow = row;
    result.all = settings.all;
    result.valueText = computed.valueText;
    // The value's code label keeps the template's "-" until a text evaluates.
    result.valueCode = computed.valueCode.empty() ? "-" : computed.valueCode;
    result.fields = computed.fields;
    // The edited field shows what was typed, as far as a control holds text.
    result.fields[static_cast<std::size_t>(row)] = expression.substr(0, expression.find('\0'));
    result.beeps = computed.rejected;
    return result;
}

}  // namespace tarvex::cli
