#pragma once

// The euro and the twelve currencies it replaced, in window order, with the
// conversion through the euro and the rounding each converted amount passes.

namespace tarvex {

inline constexpr int kCurrencyCount = 13;
inline constexpr int kEuroRow = 0;
inline constexpr int kFirstAmountFieldId = 1000;  // row i: field 1000 + i
inline constexpr int kCodeLabelOffset = 16;       // code label: field ID + 16

struct CurrencyRow {
    const char* code;  // "EUR", "DEM", ...
    int fieldId;       // 1000 + row
    int labelId;       // 1016 + row
    double rate;       // units per euro; 0 for the euro row, which is never used
    // The same rate as its decimal text ("1.95583"), which the exact arithmetic
    // reads as the number it denotes; "" for the euro row.
    const char* rateText;
};

// Row of an amount field ID, or -1 when the ID is not an amount field.
int RowOfField(int fieldId);

}  // namespace tarvex

extern const tarvex::CurrencyRow g_aCurrency[tarvex::kCurrencyCount];

// amount / rate of row (1..12). Any other row has no rate: the amount is
// returned as it is, as for a euro amount.
double ConvertToEuro(double amount, int row);
// euro * rate of row (1..12); any other row returns the euro amount.
double ConvertFromEuro(double euro, int row);
// Cut after the (n+1)-th decimal of x * 10^(n+1), that digit decides, half
// away from zero: RoundToPlaces(2.675, 2) -> 2.68, RoundToPlaces(1.005, 2) -> 1.00.
// n outside 0..9 is clamped.
double RoundToPlaces(double x, int n);
// Euro amount rounded to three decimals by way of its "%.3lf" text under
// g_pNumericConv: RoundEuroIntermediate(1.0005) -> 1.000, (2.0005) -> 2.001.
// Infinities and NaN are returned unchanged.
double RoundEuroIntermediate(double euro);
