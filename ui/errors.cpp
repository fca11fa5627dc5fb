#include "ui/errors.h"

#include <array>
#include <cstddef>

namespace tarvex {
namespace {

struct Words {
    Error error;
    const char* english;
    const char* german;
};

// One row per error, in the enum's order.
constexpr std::array<Words, 7> kWords{{
    {Error::kIncompleteExpression, "not a complete expression", "kein vollständiger Ausdruck"},
    {Error::kDivisionByZero, "division by zero", "Division durch null"},
    {Error::kInvalidPower, "invalid power", "ungültige Potenz"},
    {Error::kUnknownName, "unknown name", "unbekannter Name"},
    {Error::kUnknownFunction, "unknown function", "unbekannte Funktion"},
    {Error::kIntegerDivisionByZero, "integer division by zero", "ganzzahlige Division durch null"},
    {Error::kUnknownCurrencyCode, "unknown currency code", "unbekannter Währungscode"},
}};

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (static_cast<std::size_t>(kWords[i].error) != i + 1) return false;
    }
    return true;
}
static_assert(InEnumOrder(), "one row per error, in the enum's order");

}  // namespace

Error ErrorOfEvaluation(int code) {
    return code >= kExprSyntax && code <= kExprUndefinedFunction ? static_cast<Error>(code)
                                                                 : Error::kIncompleteExpression;
}

const char* Describe(Error error, bool german) {
    const auto index = static_cast<std::size_t>(error) - 1;
    if (index >= kWords.size()) return Describe(Error::kIncompleteExpression, german);
    return german ? kWords[index].german : kWords[index].english;
}

}  // namespace tarvex
