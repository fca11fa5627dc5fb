#pragma once

// EvaluateExpression: the arithmetic of an amount text, over doubles. It takes
// what the amount reader (core/amount_reader.h) hands on: ASCII digits, the
// decimal point, + - * /, brackets and percent. No blanks, no other
// character, no exponent.
//
// The language, from the loosest binding to the tightest:
// - sums: terms joined by + and -, from the left;
// - terms: factors joined by * and /, from the left;
// - factors: a number or a bracketed sum, each with a "%" after it at most;
// - a sign (+ or -) at the start of a sum applies to the whole term that
//   follows it, as 0 - term; after an operator it applies to the term (after
//   + and -) or the factor (after * and /) that follows, in the same way;
//   one sign only, so "--2" and "5*--2" are no expression;
// - a number: a digit, or the decimal point and a digit, then digits and
//   decimal points; rule B reads it, so the first decimal point is the
//   number's own ("1,2,3" is 1,2; ",5" is 0,5; "5," is 5; ",,5" is none).
// Percent as pocket calculators read it:
//   b%      = b/100                      "20%"      -> 0,2
//   a * b%  = a * (b/100)                "200*20%"  -> 40
//   a / b%  = a / (b/100)                "50/20%"   -> 250
//   a + b%  = a + a * (b/100)            "200+20%"  -> 240
//   a - b%  = a - a * (b/100)            "200-20%"  -> 160
// where a is the whole sum before the + or -, and b% the whole term after
// it ("10+5-10%" is 15 - 1,5 = 13,5); a percent inside a longer term is b/100
// ("100+10%*2" is 100,2).
//
// Under a decimal comma:
//   "1+2*3" -> 7;  "(2+3)*4" -> 20;  "-(2+3)" -> -5;  "5*-2" -> -10;  "-2*3" -> -6
//   "1,5*2" -> 3;  "0,1+0,2" -> 0.30000000000000004 (double arithmetic)
//   "(1+2" -> error 1;  "1+2)" -> error 1;  "2(3)" -> error 1;  "1/0" -> error 2
//
// Every arithmetic step is one double operation, so a text of numbers, the
// four operations and a leading sign gives what the window has always
// computed, to the last bit.
//
// A text that is not an expression of this language is error 1, wherever
// the fault stands; a division by zero (or by NaN) is error 2 only in a text
// that is one: "1/0+" is error 1, "1/0+1" error 2. Brackets nest kMaxNesting deep at
// most; deeper ones are error 1, so any text is answered without exhausting
// the stack. Nothing is allocated and no state is kept.

namespace tarvex {

struct PlainNumber;

enum ExprError : int {
    kExprOk = 0,
    kExprSyntax = 1,
    kExprDivisionByZero = 2,
};

// The deepest nesting of brackets evaluated. A field of 49 characters holds
// 24 levels at most.
inline constexpr int kMaxNesting = 100;

// Returns the value with *error = 0, or -1.0 with *error set to the code of
// the failure. -1.0 is also an ordinary value (of "0-1"): test the code.
// `error` may be null; a null text is error 1.
double EvaluateExpression(const char* text, int* error, char decimalPoint);

// The value EvaluateExpression gives the plain text of a plain amount
// (core/amount_reader.h ReadPlainAmount), negated: of "-(" text ")", from the
// number the reader gathered, not read again. The plain text's decimal mark
// must be the evaluator's decimal point, '.' or ','. False when the number
// has more digits than are gathered or than an exact double holds (2^53 and
// up, core/number_text.h ShortDecimalToDouble): then its text is evaluated.
bool EvaluatePlainAmount(const PlainNumber& number, bool negated, double& value);

}  // namespace tarvex
