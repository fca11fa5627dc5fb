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
constexpr std::array<Words, 15> kWords{{
    {Error::kIncompleteExpression, "not a complete expression", "kein vollständiger Ausdruck"},
    {Error::kDivisionByZero, "division by zero", "Division durch null"},
    {Error::kInvalidPower, "invalid power", "ungültige Potenz"},
    {Error::kUnknownName, "unknown name", "unbekannter Name"},
    {Error::kUnknownFunction, "unknown function", "unbekannte Funktion"},
    {Error::kIntegerDivisionByZero, "integer division by zero", "ganzzahlige Division durch null"},
    {Error::kUnknownCurrencyCode, "unknown currency code", "unbekannter Währungscode"},
    {Error::kSecondDecimalMark, "a second decimal mark", "zweites Dezimalzeichen"},
    {Error::kMisplacedGroupMark, "a thousands separator out of place",
     "Tausendertrennzeichen an falscher Stelle"},
    {Error::kLineBreakInAmount, "a line break or tab inside the amount",
     "Zeilenumbruch oder Tabulator im Betrag"},
    {Error::kSecondNumber, "two numbers without an operator", "zwei Zahlen ohne Rechenzeichen"},
    {Error::kOtherCurrency, "an amount in another currency", "Betrag einer anderen Währung"},
    {Error::kSecondCurrency, "the currency given twice", "Währung zweimal angegeben"},
    {Error::kForeignMark, "a mark that is neither decimal mark nor thousands separator here",
     "Zeichen, das hier weder Dezimal- noch Tausendertrennzeichen ist"},
    {Error::kNotAnAmount, "not an amount", "kein Betrag"},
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

Error ErrorOfRefusal(AmountRefusal refusal) {
    switch (refusal) {
        case AmountRefusal::kSecondDecimalMark: return Error::kSecondDecimalMark;
        case AmountRefusal::kMisplacedGroupMark: return Error::kMisplacedGroupMark;
        case AmountRefusal::kLineBreak: return Error::kLineBreakInAmount;
        case AmountRefusal::kSecondNumber: return Error::kSecondNumber;
        case AmountRefusal::kOtherCurrency: return Error::kOtherCurrency;
        case AmountRefusal::kSecondCurrency: return Error::kSecondCurrency;
        case AmountRefusal::kForeignMark: return Error::kForeignMark;
        case AmountRefusal::kForeignText:
        case AmountRefusal::kNone: break;
    }
    return Error::kNotAnAmount;
}

const char* Describe(Error error, bool german) {
    const auto index = static_cast<std::size_t>(error) - 1;
    if (index >= kWords.size()) return Describe(Error::kIncompleteExpression, german);
    return german ? kWords[index].german : kWords[index].english;
}

}  // namespace tarvex
