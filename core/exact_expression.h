#pragma once

#include "core/exact_number.h"

// The expression evaluator over exact decimal arithmetic: the language, the
// order of the steps and the error codes of EvaluateExpression
// (core/expression.h), but every number is the exact value of its digits
// and + - * / and percent compute exactly:
//   "0,1+0,2" -> 3/10 (the double evaluator gives 0.30000000000000004)
//   "1/3*3" -> 1;  "200-20%" -> 160;  "19,99+19%" -> 23,7881 (19,99 x 1,19)
//   "1/0" -> error 2;  "(1+2" -> error 1, as in doubles
// A result that would pass kMaxExactBits takes the double result of that one
// operation, read as the decimal of its shortest round-trip text (a product
// of two 700-digit numbers is infinity, as the double gives), and a number
// of more digits than the cap holds is its double; an infinity then carries
// on in doubles.

namespace tarvex {

// Each value is held in 128 bits when it fits there (core/fraction128.h);
// an operation whose result does not fit, and every operation but + - * /,
// is computed in GMP, and its result is held in 128 bits again if it fits.
ExactNumber EvaluateExpressionExact(const char* text, int* error, char decimalPoint);

struct PlainNumber;
// EvaluatePlainAmount (core/expression.h) in exact arithmetic: the value
// EvaluateExpressionExact gives a plain amount's text, from its number;
// false when the number has more digits than are gathered.
bool EvaluatePlainAmountExact(const PlainNumber& number, bool negated, ExactNumber& value);

// The same evaluation with every value held and every operation computed in
// GMP, the 128-bit form never tried: the reference the tests hold the
// 128-bit arithmetic to. The result is held in GMP too.
ExactNumber EvaluateExpressionInGmp(const char* text, int* error, char decimalPoint);

}  // namespace tarvex
