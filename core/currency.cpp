#include "core/currency.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/decimal_places.h"
#include "core/number_text.h"
#include "core/numeric_conv.h"

namespace tarvex {
namespace {

// Rows 1..21 carry a rate; anything else (the euro row, a bad index) would
// divide by zero or read outside the table.
bool HasRate(int row) { return row > kEuroRow && row < kAllCurrencyCount; }

// "%.3lf" of any finite double: sign, the integer digits, point, 3 decimals.
constexpr std::size_t kEuroTextSize = 1 + tarvex::kMaxIntegerDigits + 1 + 3 + 1;

}  // namespace

}  // namespace tarvex

// The irrevocable conversion rates of 31 December 1998 (BEF and LUF share
// theirs), then those fixed for the later members in the order they joined
// (SIT 2007 ... BGN 2026; BGN shares DEM's rate); each literal is read as the
// double nearest to it.
const tarvex::CurrencyRow g_aCurrency[tarvex::kAllCurrencyCount] = {
    {"EUR", 0.0, ""},
    {"DEM", 1.95583, "1.95583"},
    {"BEF", 40.3399, "40.3399"},
    {"ESP", 166.386, "166.386"},
    {"FRF", 6.55957, "6.55957"},
    {"IEP", 0.787564, "0.787564"},
    {"ITL", 1936.27, "1936.27"},
    {"LUF", 40.3399, "40.3399"},
    {"NLG", 2.20371, "2.20371"},
    {"ATS", 13.7603, "13.7603"},
    {"PTE", 200.482, "200.482"},
    {"FIM", 5.94573, "5.94573"},
    {"GRD", 340.75, "340.75"},
    {"SIT", 239.640, "239.640"},
    {"CYP", 0.585274, "0.585274"},
    {"MTL", 0.429300, "0.429300"},
    {"SKK", 30.1260, "30.1260"},
    {"EEK", 15.6466, "15.6466"},
    {"LVL", 0.702804, "0.702804"},
    {"LTL", 3.45280, "3.45280"},
    {"HRK", 7.53450, "7.53450"},
    {"BGN", 1.95583, "1.95583"},
};

double ConvertToEuro(double amount, int row) {
    return tarvex::HasRate(row) ? amount / g_aCurrency[row].rate : amount;
}

double ConvertFromEuro(double euro, int row) {
    return tarvex::HasRate(row) ? euro * g_aCurrency[row].rate : euro;
}

namespace {

// 10^0 .. 10^(kMaxRoundPlaces + 1): exact doubles, the very values pow(10, n)
// returns, without its cost on every amount.
constexpr std::array<double, tarvex::kMaxPlaces + 2> kPowersOfTen = [] {
    std::array<double, tarvex::kMaxPlaces + 2> table{};
    double p = 1.0;
    for (double& entry : table) {
        entry = p;
        p *= 10.0;
    }
    return table;
}();

}  // namespace

double RoundToPlaces(double x, int n) {
    n = std::clamp(n, tarvex::kMinPlaces, tarvex::kMaxPlaces);
    const double p = kPowersOfTen[static_cast<std::size_t>(n)];
    const double q = kPowersOfTen[static_cast<std::size_t>(n) + 1];
    const double y = x * q;
    // trunc is modf's integral part, infinities and NaN included.
    double t = std::trunc(y);
    // A negative zero is not below zero and takes the +5 branch.
    if (t < 0) {
        t = t - 5;
    } else {
        t = t + 5;
    }
    const double z = t / 10;
    const double u = std::trunc(z);
    return u / p;
}

double RoundEuroIntermediate(double euro) {
    // Infinities and NaN have no three-decimal text to read back; they pass on.
    if (!std::isfinite(euro)) return euro;
    const char point = tarvex::DecimalPointOf(*g_pNumericConv);
    char text[tarvex::kEuroTextSize];
    tarvex::FormatFixed(text, sizeof text, euro, 3, point);
    return tarvex::ReadNumber(text, point);
}
