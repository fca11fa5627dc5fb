#include "core/currency.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ascii.h"
#include "core/decimal_places.h"
#include "core/number_text.h"
#include "core/powers.h"

namespace tarvex {
namespace {

// Rows 1..21 carry a rate; anything else (the euro row, a bad index) would
// divide by zero or read outside the table.
bool HasRate(int row) { return row > kEuroRow && row < kAllCurrencyCount; }

// The decimals of the euro amount carried on: 16, or 3 with the switch.
constexpr int kCarriedDecimals = 16;
constexpr int kTriangulationDecimals = 3;

}  // namespace

int RowOfCode(std::string_view code) {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (SameIgnoringCase(code, kCurrencyTable[static_cast<std::size_t>(row)].code)) return row;
    }
    return -1;
}

void WriteCarriedEuro(double euro, bool roundEuro, char decimalPoint, std::string& text) {
    char fixed[kMaxFixedTextLength + 1];
    const std::size_t length =
        FormatFixed(fixed, sizeof fixed, euro, roundEuro ? kTriangulationDecimals : kCarriedDecimals,
                    decimalPoint);
    text.assign(fixed, std::min(length, sizeof fixed - 1));
}

CarriedEuro CarryEuroOn(double euro, bool roundEuro, char decimalPoint) {
    CarriedEuro carried;
    WriteCarriedEuro(euro, roundEuro, decimalPoint, carried.text);
    carried.value = ReadNumber(carried.text, decimalPoint);
    return carried;
}

double CarriedEuroValue(double euro, bool roundEuro, char decimalPoint) {
    return FixedTextValue(euro, roundEuro ? kTriangulationDecimals : kCarriedDecimals,
                          decimalPoint);
}

}  // namespace tarvex

double ConvertToEuro(double amount, int row) {
    return tarvex::HasRate(row)
               ? amount / tarvex::kCurrencyTable[static_cast<std::size_t>(row)].rate
               : amount;
}

double ConvertFromEuro(double euro, int row) {
    return tarvex::HasRate(row) ? euro * tarvex::kCurrencyTable[static_cast<std::size_t>(row)].rate
                                : euro;
}

namespace {

// 10^0 .. 10^(kMaxPlaces + 1) as doubles: exact, the very values pow(10, n)
// returns, without its cost on every amount.
double PowerOfTen(int n) {
    return static_cast<double>(tarvex::kPowersOfTen[static_cast<std::size_t>(n)]);
}
static_assert(tarvex::kMaxPlaces + 1 < 23, "10^n is an exact double up to n = 22");

}  // namespace

double RoundToPlaces(double x, int n) {
    n = std::clamp(n, tarvex::kMinPlaces, tarvex::kMaxPlaces);
    const double p = PowerOfTen(n);
    const double q = PowerOfTen(n + 1);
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
