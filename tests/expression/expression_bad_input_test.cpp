#include <gtest/gtest.h>

#include <string>

#include "tests/expression/outcome.h"

// Texts far outside what the amount fields can produce: every one must come
// back normally with a value or an error code, never write past a working
// buffer and never exhaust the stack.

namespace tarvex::test {
namespace {

// "1+1+...+1" with n ones.
std::string SumOfOnes(std::size_t n) {
    std::string text = "1";
    for (std::size_t i = 1; i < n; ++i) {
        text += "+1";
    }
    return text;
}

std::string Repeat(const std::string& piece, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += piece;
    }
    return text;
}

class BadInput : public ::testing::TestWithParam<char> {
  protected:
    Outcome Eval(const std::string& text) const { return Evaluate(text, GetParam()); }
};

// 127 characters fit a working buffer with its terminator; 128 do not.
TEST_P(BadInput, PiecesOfUpTo127CharactersFitAndLongerOnesAreSyntaxErrors) {
    const std::string sum127 = SumOfOnes(64);  // 127 characters, 64
    const std::string sum129 = SumOfOnes(65);  // 129 characters, 65
    ASSERT_EQ(sum127.size(), 127u);

    struct Row {
        std::string text;
        Outcome expected;
    };
    const Row rows[] = {
        // A top-level text is read in place, whatever its length.
        {sum127, Value(64)},
        {sum129, Value(65)},
        // Inside parentheses.
        {"(" + sum127 + ")", Value(64)},
        {"(" + sum129 + ")", Error(1)},
        {"(" + sum129 + ")+1", Error(1)},
        // The right operand of an operator.
        {"1*" + Repeat("1*", 63) + "1", Value(1)},
        {"-" + Repeat("1*", 63) + "1", Value(-1)},  // operand of 127 characters
        {"-" + Repeat("1*", 64) + "1", Error(1)},   // operand of 129 characters
        {"-" + Repeat("1^", 63) + "11", Error(1)},  // operand of 128 characters
        // An identifier.
        {std::string(127, 'v'), Error(4)},
        {std::string(128, 'v'), Error(1)},
        {std::string(127, 'v') + "+1", Error(4)},
        {std::string(128, 'v') + "+1", Error(1)},
        // A function's argument.
        {"f(" + sum127 + ")", Error(5)},
        {"f(" + sum129 + ")", Error(1)},
        // A number.
        {"1" + std::string(126, '0'), Value(1e126)},
        {"1" + std::string(126, '0') + "+1", Value(1e126)},
        {"1" + std::string(127, '0'), Error(1)},
        {"1" + std::string(127, '0') + "+1", Error(1)},
        // The operand of "!".
        {"!" + std::string(127, '0'), Value(1)},
        {"!" + std::string(128, '0'), Error(1)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Eval(row.text), row.expected) << "text of " << row.text.size() << " characters";
    }
}

TEST_P(BadInput, LongTexts) {
    struct Row {
        std::string text;
        Outcome expected;
    };
    const Row rows[] = {
        {SumOfOnes(500), Value(500)},      // 999 characters
        {SumOfOnes(50000), Value(50000)},  // 99,999 characters
        {"0" + Repeat("-1", 49999) + "+1", Value(-49998)},
        {std::string(1000, '7'), Error(1)},
        {std::string(100000, '7'), Error(1)},
        {std::string(100000, 'a'), Error(1)},
        {std::string(100000, '!'), Error(1)},
        {std::string(100000, '-'), Error(1)},
        {std::string(100000, '+'), Error(1)},
        {std::string(100000, ')'), Error(1)},
        {std::string(100000, ' '), Error(1)},
        {Repeat("1*", 50000), Error(1)},
        {"f(" + SumOfOnes(49000) + ")", Error(1)},
        {"1+(" + Repeat("2", 1000) + ")", Error(1)},
        // Every group is a piece of its own; the sum of all of them is not.
        {"(1)" + Repeat("+(1)", 24999), Value(25000)},
        {"1+" + Repeat("2*", 20000) + "2", Error(1)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Eval(row.text), row.expected) << "text of " << row.text.size() << " characters";
    }
}

TEST_P(BadInput, DeepParentheses) {
    // The outer group of 64 levels holds 127 characters, and every level
    // inside it is evaluated in turn.
    EXPECT_EQ(Eval(std::string(64, '(') + "7" + std::string(64, ')')), Value(7));
    EXPECT_EQ(Eval(std::string(62, '(') + "7" + std::string(62, ')') + "+1"), Value(8));
    EXPECT_EQ(Eval("!" + std::string(63, '(') + "0" + std::string(63, ')')), Value(1));
    // One level more does not fit a working buffer.
    EXPECT_EQ(Eval(std::string(65, '(') + "7" + std::string(65, ')')), Error(1));
    EXPECT_EQ(Eval("!" + std::string(64, '(') + "0" + std::string(64, ')')), Error(1));
    for (const std::size_t depth : {1000u, 50000u}) {
        EXPECT_EQ(Eval(std::string(depth, '(') + "7" + std::string(depth, ')')), Error(1));
        EXPECT_EQ(Eval(std::string(depth, '(') + "7"), Error(1));
        EXPECT_EQ(Eval("1+" + std::string(depth, '(') + "7" + std::string(depth, ')')), Error(1));
        EXPECT_EQ(Eval(Repeat("-(", depth) + "7" + std::string(depth, ')')), Error(1));
        EXPECT_EQ(Eval("f" + std::string(depth, '(') + "7" + std::string(depth, ')')), Error(1));
        EXPECT_EQ(Eval("!" + std::string(depth, '(') + "0" + std::string(depth, ')')), Error(1));
    }
    // Each level nested as deep as a 127-character piece allows: "-(" per level.
    EXPECT_EQ(Eval(Repeat("-(", 42) + "7" + std::string(42, ')')), Value(7));
}

TEST_P(BadInput, BytesFrom0x80To0xFFAreNoPartOfTheLanguage) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string b(1, static_cast<char>(byte));
        for (const std::string& text :
             {b, b + "1", "1" + b, "1" + b + "1", "1+" + b, "(" + b + ")", "x" + b, b + "x",
              "f(" + b + ")", "!" + b, "1" + std::string(1, GetParam()) + b}) {
            EXPECT_EQ(Eval(text), Error(1)) << "byte " << byte;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalPointAndComma, BadInput, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

}  // namespace
}  // namespace tarvex::test
