#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one reader of an amount text: what is typed or pasted into a field, an
// operand of tarvex-convert, a line of --batch, a CSV cell. It decides
// whether the text is an amount (or an expression of amounts) read whole
// under the number conventions in force, and gives the evaluator
// (core/expression.h) its plain form; a text it does not take whole is
// refused with the reason, never read as some other number.
//
// A number, under the decimal mark d and the group mark g:
// - digits, at most one d, and digits after it; it may begin with d (",5");
// - g only between groups of exactly three digits before d, the first group
//   one to three digits long;
// - a space (ordinary, no-break, narrow no-break or thin) between such
//   groups groups as g does, under every convention; a space anywhere else
//   ends the number, and a number right after it is a second number.
// Around the whole text: spaces (leading and trailing line ends too), and
// once, before or after it, the source currency's code (any case) or one of
// its symbols (core/currency.h): "DM", "€", "лв.".
// Between numbers: the evaluator's operators + - * / (U+2212 reads as -),
// brackets ( ) and percent %, with spaces around them. An opening bracket
// needs an operator before it as a number does. Anything else is refused:
// letters, "e" and "x" included, so "1e3" and "0x10" are no amount.
//
// One amount alone may also stand as accountants and price lists write it:
// - a trailing minus right after its last digit is a negative amount;
// - d followed by one or two dashes (-, −, – or —) is a whole amount;
// - with the escudo (PTE) as the source, its cifrão "$" stands in the place
//   of d: escudos$centavos, the escudos grouped by g, a space or a point;
//   "$" stays foreign text for every other currency;
// - where the marks say so (CSV cells, as ledgers export them), an amount in
//   brackets is negative; elsewhere brackets only group.
//
// Under de_DE (d ",", g "."), source DEM:
//   "1.234.567,89"  -> amount "1234567,89"      "12,5*4"    -> expression "12,5*4"
//   "  DM 1.234,56" -> amount "1234,56"         "-5 DM"     -> amount "-5"
//   "1 000"         -> amount "1000"            ",5"        -> amount ",5"
//   "(2+3)*4"       -> expression "(2+3)*4"     "-(2+3)"    -> expression "-(2+3)"
//   "200 - 20%"     -> expression "200-20%"     "5*-2"      -> expression "5*-2"
//   "45,00-"        -> amount "-45,00"          "1.234,56-" -> amount "-1234,56"
//   "1.500,-"       -> amount "1500"            "1.500,--"  -> amount "1500"
//   "(1.234,56)"    -> expression "(1234,56)"; in a CSV cell amount "-1234,56"
//   "12.99"         -> refused, misplaced group mark (plain "12")
//   "1234.567"      -> refused, misplaced group mark (a first group of four)
//   "1,234.56"      -> refused, misplaced group mark (after the decimal mark)
//   "12,34,56"      -> refused, second decimal mark
//   "12 34", "1 2 3", "2(3)" -> refused, second number (plain "12", "1", "2")
//   "1e3", "0x10"   -> refused, foreign text (plain "1", "0")
//   "Rechnung 4711: 1.234,56 DM" -> refused, foreign text
//   "1.450,00\n312,48" -> refused, line break
//   "12,99 лв."     -> refused, another currency
// Source PTE: "10$00" -> amount "10,00"; "1.000$50" -> amount "1000,50";
// "Esc. 100$" -> amount "100,"; into DEM "10$00" is refused, foreign text.
// Under bg_BG (d ",", g U+00A0), source BGN: "1 234,56 лв." -> amount "1234,56";
// "12 34" -> refused, second number.
// Under en_US (d ".", g ","): "1 000.50" -> amount "1000.50"; ".5" -> amount
// ".5"; "12345678,000" -> refused, misplaced group mark.
// Under C (d ".", no g): "1 000" -> amount "1000"; "1,5" -> refused, foreign mark.
//
// The plain text holds ASCII digits, "+-*/()%" and the decimal mark as the
// evaluator reads it (d itself when it is ASCII, else "."). Which
// expressions compute (balanced brackets, an operand after each operator)
// the evaluator decides: "(1+2" and "12+" are expressions that do not.

namespace tarvex {

// How many characters of a text are read as an amount: a field's 49. A
// longer text is no amount (kTooLong): it is never cut into another number.
inline constexpr std::size_t kReadLength = 49;

struct NumberMarks {
    char32_t decimal = U'.';
    char32_t group = 0;  // none
    // Whether one amount in brackets, "(1.234,56)", is negative, as ledgers
    // export it: CSV cells. Elsewhere brackets group, and "(1.234,56)" is
    // the expression of 1.234,56.
    bool bracketsNegative = false;
};

enum class AmountRefusal {
    kNone,
    kSecondDecimalMark,   // "12,34,56"
    kMisplacedGroupMark,  // "12.99", "1234.567", "1,234.56" under de_DE
    kLineBreak,           // a line break or a tab inside the text
    kSecondNumber,        // "12 34", "2(3)": two numbers with no operator between
    kOtherCurrency,       // another currency's code or symbol
    kSecondCurrency,      // a code or symbol both before and after
    kForeignMark,         // "," or "." that these conventions do not use ("1,5" under C)
    kForeignText,         // letters ("1e3"), signs, invalid UTF-8: no part of an amount
    kTooLong,             // more characters than an amount is read from (kReadLength)
};

struct AmountReading {
    enum class Kind {
        kEmpty,       // nothing but spaces (and the currency's code or symbol)
        kAmount,      // one number, with a leading minus at most
        kExpression,  // numbers and operators; the evaluator decides the rest
        kRefused,
    };
    Kind kind = Kind::kEmpty;
    AmountRefusal refusal = AmountRefusal::kNone;
    // Read whole: the evaluator's text. Refused: the plain text of what came
    // before the refusal, so that the number the text begins with can still
    // be shown as provisional ("12.99" -> "12").
    std::string plain;
    // Refused: where, in bytes of the text, the refusal was found.
    std::size_t refusedAt = 0;
    // The code or symbol found around the amount, as it stood; empty for none.
    std::string currency;

    bool ReadWhole() const { return kind == Kind::kAmount || kind == Kind::kExpression; }
};

// `text` is UTF-8; `sourceCode` the code of the currency the amount is in
// ("DEM"); an empty code accepts no code or symbol.
AmountReading ReadAmountText(std::string_view text, const NumberMarks& marks,
                             std::string_view sourceCode);

// The decimal mark as the plain text writes it.
char PlainDecimalMark(const NumberMarks& marks);

// The number of a plain amount as the reader found it, so that it need not
// be read again from the plain text: its digits (every one written, leading
// zeros too, none of the marks) as one whole number while there are fewer
// than 20 of them, how many of them are decimals, and the leading minus.
//   "-1.234,56" under de_DE -> {digits 123456, digitCount 6, decimals 2, negative}
struct PlainNumber {
    std::uint64_t digits = 0;
    int digitCount = 0;
    int decimals = 0;
    bool negative = false;

    // Whether `digits` holds every digit.
    bool Gathered() const { return digitCount < 20; }
};

// ReadAmountText's commonest case on its own, read without decoding: an
// ASCII amount with a leading minus at most, its digits grouped by an ASCII
// group mark between groups of exactly three (a first group of one to
// three) or not at all, one decimal mark at most ("-1.234,56", "1234,56",
// ",5"), nothing around it. True, with the plain text and its number, for
// such a text: ReadAmountText reads it as that amount (kAmount, the same
// plain text, no currency). False, with nothing written, for any other
// text, which ReadAmountText reads in full.
bool ReadPlainAmount(std::string_view text, const NumberMarks& marks, std::string& plain,
                     PlainNumber& number);

}  // namespace tarvex
