// The one table of error words: every error has its own words in both
// languages, and the evaluator's codes map onto the errors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/expression.h"
#include "ui/errors.h"
#include "ui/working_text.h"

namespace tarvex {
namespace {

TEST(ErrorWords, EveryErrorHasItsOwnWordsInBothLanguages) {
    const Error all[] = {Error::kIncompleteExpression, Error::kDivisionByZero,
                         Error::kInvalidPower,         Error::kUnknownName,
                         Error::kUnknownFunction,      Error::kIntegerDivisionByZero,
                         Error::kUnknownCurrencyCode};
    for (const bool german : {false, true}) {
        std::set<std::string> words;
        for (const Error error : all) words.insert(Describe(error, german));
        EXPECT_EQ(words.size(), std::size(all)) << german;
    }
    EXPECT_STREQ(Describe(Error::kDivisionByZero), "division by zero");
    EXPECT_STREQ(Describe(Error::kUnknownCurrencyCode), "unknown currency code");
    EXPECT_STREQ(Describe(Error::kIncompleteExpression, true), "kein vollständiger Ausdruck");
}

// The evaluator's codes are the errors' own; a code it never gives reads as
// an incomplete expression, as the working has always shown it.
TEST(ErrorWords, TheEvaluatorsCodesMapOntoTheErrors) {
    struct Case {
        int code;
        Error error;
    };
    for (const Case c :
         {Case{kExprSyntax, Error::kIncompleteExpression},
          Case{kExprDivisionByZero, Error::kDivisionByZero},
          Case{kExprInvalidPower, Error::kInvalidPower},
          Case{kExprUndefinedVariable, Error::kUnknownName},
          Case{kExprUndefinedFunction, Error::kUnknownFunction},
          Case{0, Error::kIncompleteExpression}, Case{6, Error::kIncompleteExpression},
          Case{-1, Error::kIncompleteExpression}}) {
        EXPECT_EQ(ErrorOfEvaluation(c.code), c.error) << c.code;
        EXPECT_STREQ(EvaluationErrorText(c.code, true), Describe(c.error, true)) << c.code;
    }
}

}  // namespace
}  // namespace tarvex
