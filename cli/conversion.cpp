#include "cli/conversion.h"

#include "core/recalculation.h"

namespace tarvex::cli {

bool IsRowShown(const ConversionResult& result, int row) {
    return row < kCurrencyCount || result.all || row == result.editedRow;
}

std::vector<int> ShownRows(const ConversionResult& result) {
    if (!result.toRows.empty()) return result.toRows;
    std::vector<int> rows;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (IsRowShown(result, row)) rows.push_back(row);
    }
    return rows;
}

ConverterState ConverterStateOf(const ConversionSettings& settings) {
    ConverterState state;
    state.places = settings.places;
    state.roundEuro = settings.round;
    state.exact = settings.exact;
    state.SetConventions(*settings.conv);
    state.shownRows = CurrencySelection::FirstRows(
        settings.all || !settings.toRows.empty() ? kAllCurrencyCount : kCurrencyCount);
    return state;
}

ConversionResult Convert(int row, std::string_view expression, const ConversionSettings& settings,
                         RecalcRecord* record) {
    Recalculation computed =
        Recalculate(expression, row, ConverterStateOf(settings).Recalc(), record);

    ConversionResult result;
    result.editedRow = row;
    result.all = settings.all;
    result.toRows = settings.toRows;
    result.valueText = std::move(computed.valueText);
    // The value's code label keeps the template's "-" until a text evaluates.
    result.valueCode = computed.valueCode.empty() ? "-" : std::move(computed.valueCode);
    result.fields = std::move(computed.fields);
    // The edited field shows what was typed.
    result.fields[static_cast<std::size_t>(row)] = expression;
    result.beeps = computed.rejected;
    result.rejectedCharacters = std::move(computed.rejectedCharacters);
    result.error = computed.error;
    result.evaluatorThrew = computed.evaluatorThrew;
    return result;
}

}  // namespace tarvex::cli
