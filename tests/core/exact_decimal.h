#pragma once

#include <string>

// An independent, slow and obviously exact reference for the number texts:
// the full decimal expansion of a double by big-integer arithmetic, and the
// fixed-point rule worked on that expansion digit by digit as strings.

namespace tarvex::test {

// The magnitude of a finite double as its exact decimal digits.
struct ExactDecimal {
    std::string digits;  // significant digits, no leading zeros; "0" for zero
    int exponent = 0;    // magnitude = 0.digits x 10^exponent
};

ExactDecimal ExactDecimalOf(double x);

// The fixed-point text with `decimals` decimals of the value with this
// magnitude: the first 18 significant digits, half away from zero to 17,
// then half away from zero to the decimals; a minus sign when negative and
// not zero.
std::string ReferenceFixed(const ExactDecimal& magnitude, bool negative, int decimals,
                           char decimalPoint);

// d1..d17 of the same rule as one number, and its exponent.
void ReferenceSignificant17(const ExactDecimal& magnitude, unsigned long long& digits,
                            int& exponent);

}  // namespace tarvex::test
