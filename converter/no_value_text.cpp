#include "converter/working_text.h"

#include "converter/errors.h"
#include "converter/window_texts.h"
#include "converter/working_words.h"
#include "core/text_escape.h"
#include "core/utf8.h"

// Why a text gave no value, in a catalog's words or in the English of a
// terminal: the reader's reason, else the evaluator's.

namespace tarvex {
namespace working_words {

std::string QuotedCharacters(const TextCatalog& t, std::string_view utf8) {
    const std::string open = Tr(t, kOpenQuote);
    const std::string close = Tr(t, kCloseQuote);
    std::string line;
    ForEachCharacter(utf8, [&](std::string_view character, char32_t) {
        if (!line.empty()) line += ", ";
        line += open;
        line += character;
        line += close;
    });
    return line;
}

std::string ProblemWords(const TextCatalog& t, AmountRefusal refusal, int evaluationError,
                         std::string_view ignored) {
    if (refusal == AmountRefusal::kForeignText && !ignored.empty()) {
        return Tr(t, kIgnored) + QuotedCharacters(t, ignored);
    }
    const Error error = refusal != AmountRefusal::kNone ? ErrorOfRefusal(refusal)
                                                        : ErrorOfEvaluation(evaluationError);
    return Describe(error, t);
}
std::string ProblemWords(const TextCatalog& t, const RecalcRecord& r) {
    return ProblemWords(t, r.refusal, r.error, r.rejected);
}

std::string NotEvaluatedLine(const TextCatalog& t, const RecalcRecord& r) {
    return Tr(t, kNotEvaluated) + " (" + ProblemWords(t, r) + ")";
}

}  // namespace working_words

using working_words::ProblemWords;

const char* EvaluationErrorText(int error) { return Describe(ErrorOfEvaluation(error)); }

std::string AmountRefusalText(AmountRefusal refusal, const TextCatalog& catalog) {
    return Describe(ErrorOfRefusal(refusal), catalog);
}

std::string ValueProblemText(const RecalcRecord& record, const TextCatalog& catalog) {
    if (!record.evaluated || (record.error == 0 && record.refusal == AmountRefusal::kNone)) {
        return {};
    }
    // An empty field (or one of ignored characters only) asks for nothing yet.
    if (record.refusal == AmountRefusal::kNone && record.filteredText.empty()) return {};
    return ProblemWords(catalog, record);
}

std::string NoValueText(const Outcome& outcome, const TextCatalog& catalog) {
    if (outcome.HasValue() || outcome.emptyText) return {};
    if (outcome.threw) return Describe(Error::kIntegerDivisionByZero, catalog);
    return ProblemWords(catalog, outcome.refusal, outcome.error, outcome.ignored);
}

std::string NoAmountReason(const Outcome& outcome) {
    if (outcome.HasValue()) return {};
    if (outcome.refusal == AmountRefusal::kForeignText && !outcome.ignored.empty()) {
        std::string list;
        std::size_t count = 0;
        ForEachCharacter(outcome.ignored, [&](std::string_view character, char32_t) {
            if (count++ > 0) list += ", ";
            list += '\'';
            list += EscapeControls(character);
            list += '\'';
        });
        std::string reason = "ignored " + std::to_string(count);
        reason += count == 1 ? " character: " : " characters: ";
        reason += list;
        return reason;
    }
    const std::string reason = NoValueText(outcome, SourceTexts());
    // An empty text: nothing to evaluate.
    return reason.empty() ? Describe(Error::kIncompleteExpression) : reason;
}

}  // namespace tarvex
