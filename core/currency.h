#pragma once

#include <array>
#include <string>
#include <string_view>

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

// A currency of the table: everything the program knows of it but its name
// and flag, which are the window's (looked up by the row: the currency's
// name in window_accessibility.cpp, its flag in res/resource_ids.h).
struct CurrencyRow {
    const char* code;  // "EUR", "DEM", ...
    double rate;       // units per euro; 0 for the euro row, which is never used
    // The same rate as its decimal text ("1.95583"), which the exact arithmetic
    // reads as the number it denotes; "" for the euro row.
    const char* rateText;
    // The common symbols and abbreviations written beside its amounts, UTF-8,
    // besides its code, as the amount reader takes them (core/amount_reader.h).
    // Left out because several of the 22 share them: "£" (IEP, CYP), "₤"
    // (ITL, MTL), "F" (FRF, BEF, LUF), "L", "S", "$".
    std::array<std::string_view, 5> symbols;
};

// The currency table: its rows are the window's rows and every code the
// program knows. The irrevocable conversion rates of 31 December 1998 (BEF
// and LUF share theirs), then those fixed for the later members in the order
// they joined (SIT 2007 ... BGN 2026; BGN shares DEM's rate); each literal is
// read as the double nearest to it. Rows 0..12 are the classic table, rows
// 13..21 the later currencies.
inline constexpr std::array<CurrencyRow, kAllCurrencyCount> kCurrencyTable{{
    {"EUR", 0.0, "", {"€"}},
    {"DEM", 1.95583, "1.95583", {"DM"}},
    {"BEF", 40.3399, "40.3399", {"BF", "FB"}},
    {"ESP", 166.386, "166.386", {"Ptas", "Pta", "Pts", "₧"}},
    {"FRF", 6.55957, "6.55957", {"FF"}},
    {"IEP", 0.787564, "0.787564", {"IR£"}},
    {"ITL", 1936.27, "1936.27", {"Lit.", "Lit"}},
    {"LUF", 40.3399, "40.3399", {"LF", "Flux"}},
    {"NLG", 2.20371, "2.20371", {"hfl", "Hfl", "fl.", "fl", "ƒ"}},
    {"ATS", 13.7603, "13.7603", {"öS"}},
    {"PTE", 200.482, "200.482", {"Esc.", "Esc"}},
    {"FIM", 5.94573, "5.94573", {"mk", "Mk", "smk"}},
    {"GRD", 340.75, "340.75", {"Δρχ.", "Δρχ", "δρχ.", "δρχ", "₯"}},
    {"SIT", 239.640, "239.640", {}},
    {"CYP", 0.585274, "0.585274", {"C£", "£C"}},
    {"MTL", 0.429300, "0.429300", {"Lm"}},
    {"SKK", 30.1260, "30.1260", {"Sk"}},
    {"EEK", 15.6466, "15.6466", {"kr"}},
    {"LVL", 0.702804, "0.702804", {"Ls"}},
    {"LTL", 3.45280, "3.45280", {"Lt"}},
    {"HRK", 7.53450, "7.53450", {"kn"}},
    {"BGN", 1.95583, "1.95583", {"лв.", "лв"}},
}};

// The table row of a three-letter code in any case ("dem", "Dem" -> 1,
// "bgn" -> 21), -1 for none.
int RowOfCode(std::string_view code);

}  // namespace tarvex

// amount / rate of row (1..21). Any other row has no rate: the amount is
// returned as it is, as for a euro amount.
double ConvertToEuro(double amount, int row);
// euro * rate of row (1..21); any other row returns the euro amount.
double ConvertFromEuro(double euro, int row);
// Cut after the (n+1)-th decimal of x * 10^(n+1), that digit decides, half
// away from zero: RoundToPlaces(2.675, 2) -> 2.68, RoundToPlaces(1.005, 2) -> 1.00.
// n outside 0..9 is clamped.
double RoundToPlaces(double x, int n);
namespace tarvex {

// The euro amount a national amount is converted onward from, as the
// recalculation carries it: its fixed text (rule A) with 16 decimals, or
// with the triangulation switch (EG) 1103/97 with 3, and the number read
// back from that text (rule B). This is the triangulation step the
// recalculation runs.
//   CarryEuroOn(51.12918811962185, true, ',') -> {"51,129", 51.129}
//   CarryEuroOn(2.0005, true, '.')            -> {"2.001", 2.001}
//   CarryEuroOn(0.5, false, '.')              -> {"0.5000000000000000", 0.5}
//   CarryEuroOn(inf, true, '.')               -> {"inf", 0}: no digit reads as 0
struct CarriedEuro {
    std::string text;
    double value = 0.0;
};
CarriedEuro CarryEuroOn(double euro, bool roundEuro, char decimalPoint);
// CarryEuroOn's text alone, into a text the caller keeps (a record's, which
// keeps its storage).
void WriteCarriedEuro(double euro, bool roundEuro, char decimalPoint, std::string& text);
// CarryEuroOn's number alone, the text not written (core/number_text.h
// FixedTextValue): CarriedEuroValue(2.0005, true, '.') -> 2.001.
double CarriedEuroValue(double euro, bool roundEuro, char decimalPoint);

}  // namespace tarvex
