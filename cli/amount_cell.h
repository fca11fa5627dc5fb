#pragma once

#include <string>
#include <string_view>

// What the converter window would read from a CSV cell that holds an amount.
// The cell may have spaces around it and the source currency's code before
// or after the number, in any case; spaces inside the number (also the
// no-break and narrow no-break space) are grouping and dropped, and so is the
// conventions' thousands separator, as the window's filter drops it. What is
// left is filtered as the window filters a field; any character the window
// would reject with a beep makes the cell no amount.
//   ReadAmountCell(" 1.234,50 BGN ", "BGN", '.') -> kAmount, text "1234,50"
//   ReadAmountCell("bgn 12,5", "BGN", '.')       -> kAmount, text "12,5"
//   ReadAmountCell("12,50 EUR", "BGN", '.')      -> kNotAnAmount, rejected "EUR"
//   ReadAmountCell("1 000", "DEM", '\0')         -> kAmount, text "1000"
// The window would drop a separator anywhere; a cell is held to grouping in
// threes, so that a file written with other conventions is not read a
// hundred times too large:
//   ReadAmountCell("12.50", "DEM", '.')          -> kBadGrouping (not 1250)
// The cell is UTF-8; a character outside ASCII is read as its Windows-1252
// byte (the window's code page), so a separator such as de_CH's U+2019 is
// dropped as the window drops it.

namespace tarvex::cli {

enum class AmountCellStatus {
    kAmount,       // text holds the filtered amount for the evaluator
    kEmpty,        // nothing but spaces (and the code)
    kTooLong,      // longer than the characters the window reads
    kNotAnAmount,  // rejected holds the characters the window would reject
    kBadGrouping,  // a thousands separator not between a digit and three digits
};

struct AmountCell {
    AmountCellStatus status = AmountCellStatus::kEmpty;
    std::string text;      // the filtered text (kAmount)
    std::string rejected;  // the rejected characters in order, as in the cell (kNotAnAmount)
};

// code is the source currency's code (upper case); separator the
// conventions' thousands separator, '\0' for none.
AmountCell ReadAmountCell(std::string_view cell, std::string_view code, char separator);

}  // namespace tarvex::cli
