#pragma once

// The euro and the twelve currencies it replaced, in window order, followed by
// the nine that joined it later; with the conversion through the euro and the
// rounding each converted amount passes.

namespace tarvex {

// The classic rows EUR..GRD: what the window shows and converts by default.
inline constexpr int kCurrencyCount = 13;
// SIT, CYP, MTL, SKK, EEK, LVL, LTL, HRK, BGN: rows 13..21, after GRD, shown
// only on request.
inline constexpr int kLaterCurrencyCount = 9;
inline constexpr int kAllCurrencyCount = kCurrencyCount + kLaterCurrencyCount;
inline constexpr int kEuroRow = 0;

// A currency of the table. The window's controls for its row are the
// window's business (res/resource_ids.h).
struct CurrencyRow {
    const char* code;  // "EUR", "DEM", ...
    double rate;       // units per euro; 0 for the euro row, which is never used
    // The same rate as its decimal text ("1.95583"), which the exact arithmetic
    // reads as the number it denotes; "" for the euro row.
    const char* rateText;
};

}  // namespace tarvex

// Rows 0..12 are the classic table, rows 13..21 the later currencies.
extern const tarvex::CurrencyRow g_aCurrency[tarvex::kAllCurrencyCount];

// amount / rate of row (1..21). Any other row has no rate: the amount is
// returned as it is, as for a euro amount.
double ConvertToEuro(double amount, int row);
// euro * rate of row (1..21); any other row returns the euro amount.
double ConvertFromEuro(double euro, int row);
// Cut after the (n+1)-th decimal of x * 10^(n+1), that digit decides, half
// away from zero: RoundToPlaces(2.675, 2) -> 2.68, RoundToPlaces(1.005, 2) -> 1.00.
// n outside 0..9 is clamped.
double RoundToPlaces(double x, int n);
// Euro amount rounded to three decimals by way of its "%.3lf" text under
// g_pNumericConv: RoundEuroIntermediate(1.0005) -> 1.000, (2.0005) -> 2.001.
// Infinities and NaN are returned unchanged.
double RoundEuroIntermediate(double euro);
