#include "core/recalc_settings.h"

#include <algorithm>

#include "core/decimal_places.h"
#include "core/legal_units.h"

namespace tarvex {

int RowPlaces(const RecalcSettings& settings, int row, int places) {
    return settings.legalUnits ? LegalUnitDecimals(row, places) : places;
}

int ConvertedPlaces(const RecalcSettings& settings, int row) {
    return RowPlaces(settings, row, std::clamp(settings.places, 0, kMaxPlaces));
}

int ConvertedRowCount(const RecalcSettings& settings) {
    return std::clamp(settings.rowCount, kCurrencyCount, kAllCurrencyCount);
}

bool IsRowConverted(const RecalcSettings& settings, int row) {
    return row >= 0 && row < ConvertedRowCount(settings) && ((settings.rowMask >> row) & 1U) != 0;
}

std::uint32_t NationalRowsOf(const RecalcSettings& settings, int editedRow) {
    std::uint32_t rows = settings.rowMask & ((std::uint32_t{1} << ConvertedRowCount(settings)) - 1);
    rows &= ~(std::uint32_t{1} << kEuroRow);
    if (editedRow >= 0 && editedRow < kAllCurrencyCount) rows &= ~(std::uint32_t{1} << editedRow);
    return rows;
}

std::uint32_t WrittenRowsOf(const RecalcSettings& settings, int editedRow) {
    std::uint32_t rows = NationalRowsOf(settings, editedRow);
    if (editedRow != kEuroRow && IsRowConverted(settings, kEuroRow)) {
        rows |= std::uint32_t{1} << kEuroRow;
    }
    return rows;
}

}  // namespace tarvex
