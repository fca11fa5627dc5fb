#include <gtest/gtest.h>

#include "tests/expression/outcome.h"

namespace tarvex::test {
namespace {

struct TableRow {
    const char* text;
    Outcome expected;
};

// Results under a decimal comma, from the evaluator's design table.
constexpr TableRow kRows[] = {
    {"2-3-4", Value(-5)},
    {"8/2/2", Value(2)},
    {"1+2*3", Value(7)},
    {"2*3+4", Value(10)},
    {"1+2*3^2-1", Value(18)},
    {"2^3^2", Value(64)},  // power groups from the left
    {"-2^2", Value(-4)},   // the sign applies to the whole power
    {"-2*3", Value(-6)},
    {"-2+3", Value(1)},
    {"+5", Value(5)},
    {"2*-3", Error(1)},
    {"5-+2", Error(1)},
    {"2+-3", Error(1)},
    {"--2", Error(1)},
    {"2^-1", Error(1)},
    {"2*(-3)", Value(-6)},
    {"-(-2)", Value(2)},
    {"1<-2", Value(0)},  // the sign is accepted after a comparison
    {"1&&-1", Value(1)},
    {"(2)", Value(2)},
    {"(2)+3", Value(5)},
    {"(2)3", Error(1)},
    {"2(3)", Error(1)},
    {"()", Error(1)},
    {"(1+2", Error(1)},
    {"1+2)", Error(1)},
    {"1+(2", Error(1)},
    {"!(", Error(1)},
    {"", Error(1)},
    {"+", Error(1)},
    {"2+", Error(1)},
    {"2*3+", Error(1)},
    {"1 + 2", Error(1)},
    {"1e5", Error(1)},
    {",5", Error(1)},
    {"1.5", Error(1)},
    {"1,5*2", Value(3)},
    {"5,", Value(5)},
    {"1,2,3", Value(1.2)},  // the second decimal point ends the number
    {"1,2,3+1", Value(2.2)},
    {"0,1+0,2", Value(0.30000000000000004)},  // double arithmetic
    {"1/0", Error(2)},
    {"0/0", Error(2)},
    {"1/(1-1)", Error(2)},
    {"1/0+1", Error(2)},
    {"1/0+", Error(1)},  // the operator at the end is found first
    {"7%3", Value(1)},
    {"-7%3", Value(-1)},
    {"7%(0-3)", Value(1)},
    {"7,9%2", Value(1)},  // operands truncated
    {"-5%3", Value(-2)},
    {"2^0,5", Value(1.4142135623730951)},
    {"(0-2)^3", Value(-8)},
    {"(0-2)^(0-1)", Value(-0.5)},
    {"(0-8)^(1/3)", Error(3)},
    {"(0-2)^2147483648", Error(3)},
    {"0^0", Value(1)},
    {"0^(0-1)", Error(2)},
    {"!0", Value(1)},
    {"!1", Value(0)},
    {"!0+1", Value(2)},
    {"2*!0", Value(2)},
    {"!!0", Error(1)},
    {"!-1", Error(1)},
    {"1<2<3", Value(1)},
    {"3>2>1", Value(0)},
    {"3<=2<1", Value(0)},  // "<" binds more tightly than "<="
    {"2=2=1", Value(1)},
    {"1!=1", Value(0)},
    {"1&1", Error(1)},
    {"0&&1/0", Error(2)},  // no short-circuit
    {"0||1", Value(1)},
    {"1||0&&0", Value(1)},  // "&&" binds more tightly than "||"
};

TEST(EvaluateExpressionTable, EveryRowUnderDecimalComma) {
    for (const TableRow& row : kRows) {
        EXPECT_EQ(Evaluate(row.text, ','), row.expected) << "text: \"" << row.text << "\"";
    }
}

// The same language with a decimal point: only the meaning of "." and ","
// changes places.
constexpr TableRow kPointRows[] = {
    {"1.5*2", Value(3)},
    {"1,5", Error(1)},
    {"5.", Value(5)},
    {".5", Error(1)},
    {"1.2.3", Value(1.2)},
    {"0.1+0.2", Value(0.30000000000000004)},
    {"2^0.5", Value(1.4142135623730951)},
    {"7.9%2", Value(1)},
};

TEST(EvaluateExpressionTable, DecimalPointRows) {
    for (const TableRow& row : kPointRows) {
        EXPECT_EQ(Evaluate(row.text, '.'), row.expected) << "text: \"" << row.text << "\"";
    }
}

}  // namespace
}  // namespace tarvex::test
