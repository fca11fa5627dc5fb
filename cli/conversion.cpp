#include "cli/conversion.h"

#include "cli/amount_cell.h"
#include "core/recalculation.h"
#include "layer/cp1252.h"
#include "layer/field_reading.h"
#include "ui/errors.h"

namespace tarvex::cli {

bool IsRowShown(const ConversionResult& result, int row) {
    return row < kCurrencyCount || result.all || row == result.editedRow;
}

ShownRowList ShownRows(const ConversionResult& result) {
    ShownRowList rows;
    if (!result.toRows.empty()) {
        for (const int row : result.toRows) rows.push_back(row);
        return rows;
    }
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

namespace {

// Convert with the settings already made for the recalculation.
ConversionResult ConvertWith(int row, std::string_view expression,
                             const ConversionSettings& settings, const RecalcSettings& recalc,
                             RecalcRecord* record, const AmountReading* reading) {
    Recalculation computed = Recalculate(expression, row, recalc, record, reading);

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
    result.refusal = computed.refusal;
    result.evaluatorThrew = computed.evaluatorThrew;
    return result;
}

// Notes the text as given in UTF-8: the typed text and what beeped, as typed.
void NoteAsGiven(ConversionResult& result, std::string_view utf8, char separator) {
    result.typedUtf8 = utf8;
    if (result.beeps > 0) {
        result.ignoredUtf8 =
            RejectedCharactersOf(FirstCharacters(utf8, kEvaluatedLength), separator);
    }
}

}  // namespace

ConversionResult Convert(int row, std::string_view expression, const ConversionSettings& settings,
                         RecalcRecord* record, const AmountReading* reading) {
    return ConvertWith(row, expression, settings, ConverterStateOf(settings).Recalc(), record,
                       reading);
}

ConversionResult ConvertText(int row, std::string_view utf8, const ConversionSettings& settings,
                             bool strict, std::string* refused, RecalcRecord* record) {
    return ConvertText(row, utf8, settings, ConverterStateOf(settings).Recalc(), strict, refused,
                       record);
}

ConversionResult ConvertText(int row, std::string_view utf8, const ConversionSettings& settings,
                             const RecalcSettings& recalc, bool strict, std::string* refused,
                             RecalcRecord* record) {
    const AmountReading whole =
        ReadAmountText(utf8, MarksOf(recalc), kCurrencyTable[static_cast<std::size_t>(row)].code);
    const std::string field = Utf8ToCp1252(utf8);
    // Marks, numbers or currencies that make no amount: never read as some
    // other number.
    const bool misread = whole.kind == AmountReading::Kind::kRefused &&
                         whole.refusal != AmountRefusal::kForeignText;
    if (misread && strict) {
        if (refused != nullptr) {
            *refused = std::string("the text is not an amount (") +
                       Describe(ErrorOfRefusal(whole.refusal)) + ")";
        }
        return {};
    }
    // Letters and signs, which the window ignores with a beep: read as the
    // text typed into the window is (--strict names them).
    const auto typed = [&] {
        const AmountReading reading = ReadTypedFieldText(field, recalc, row);
        return ConvertWith(row, field, settings, recalc, record, &reading);
    };
    ConversionResult result =
        whole.ReadWhole() ? ConvertWith(row, whole.plain, settings, recalc, record, nullptr)
        : misread         ? ConvertWith(row, field, settings, recalc, record, &whole)
                          : typed();
    if (whole.ReadWhole()) result.fields[static_cast<std::size_t>(row)] = field;
    NoteAsGiven(result, utf8, recalc.separator);
    return result;
}

}  // namespace tarvex::cli
