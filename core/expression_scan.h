#pragma once

#include <cstddef>

// The scanning steps of EvaluateExpression, exposed so that they can be tested
// on their own. All of them take the whole terminated text and a position
// inside it (0 to its length) and never read past the terminator.
//   OperatorAt("1<=2", 1) -> code 12 ("<=");  OperatorAt("1&1", 1) -> kNoOperator
//   FindClosingParen("(1+(2))*3", 1) -> 6
//   ScanOperand("12*3", 0) -> 2;  ScanOperand("(1)2+3", 0) -> 3

namespace tarvex::expr {

// One operator: its symbol and its priority. A smaller priority number binds
// more tightly; equal priorities group from the left.
struct OperatorRecord {
    char symbol[8];
    int priority;
};

inline constexpr int kOperatorCount = 16;

// Indexed by operator code.
inline constexpr OperatorRecord kOperators[kOperatorCount] = {
    {"!", 1}, {"^", 2}, {"*", 3},  {"/", 3},  {"%", 3},  {"+", 4},  {"-", 4},   {"<", 6},
    {">", 6}, {"=", 7}, {"==", 7}, {"!=", 7}, {"<=", 7}, {">=", 7}, {"&&", 11}, {"||", 12},
};

enum OperatorCode : int {
    kOpNot = 0,
    kOpPower = 1,
    kOpMultiply = 2,
    kOpDivide = 3,
    kOpRemainder = 4,
    kOpAdd = 5,
    kOpSubtract = 6,
    kOpLess = 7,
    kOpGreater = 8,
    kOpAssignEqual = 9,
    kOpEqual = 10,
    kOpNotEqual = 11,
    kOpLessEqual = 12,
    kOpGreaterEqual = 13,
    kOpAnd = 14,
    kOpOr = 15,
};

// OperatorAt's answers besides an operator code.
inline constexpr int kEndOfText = -1;
inline constexpr int kNoOperator = -2;

// FindClosingParen's and ScanOperand's answer when there is no result.
inline constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// The operator code whose symbol starts at pos, kEndOfText at the terminator,
// or kNoOperator. Two-character symbols win over their first character.
int OperatorAt(const char* text, std::size_t pos);

// The position of the ")" closing a group whose "(" stands just before pos,
// or kNotFound when the text ends first.
std::size_t FindClosingParen(const char* text, std::size_t pos);

// Where the operand starting at pos ends: the text's length, the position of
// the next operator character (possibly pos itself), or the position just
// after a parenthesised group that starts inside the operand. kNotFound when
// such a group is not closed.
std::size_t ScanOperand(const char* text, std::size_t pos);

}  // namespace tarvex::expr
