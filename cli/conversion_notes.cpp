#include "cli/conversion_notes.h"

#include "cli/text_escape.h"
#include "core/expression.h"
#include "core/recalculation.h"
#include "layer/cp1252.h"
#include "ui/errors.h"
#include "ui/working_text.h"

namespace tarvex::cli {
namespace {

// How much of an ignored rest a note quotes.
constexpr std::size_t kEchoedRestLength = 32;

std::string Quoted(std::string_view cp1252) {
    return "'" + EscapeControls(Cp1252ToUtf8(cp1252)) + "'";
}

// The characters the window drops with a beep.
std::optional<std::string> IgnoredNote(const ConversionResult& result) {
    if (result.rejectedCharacters.empty()) return std::nullopt;
    // Named as given where the text came as UTF-8, else as the field holds them.
    std::vector<std::string> characters;
    if (!result.ignoredUtf8.empty()) {
        for (const char c : result.ignoredUtf8) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || characters.empty()) {
                characters.emplace_back();
            }
            characters.back() += c;
        }
    } else {
        for (const char c : result.rejectedCharacters) characters.push_back(Cp1252ToUtf8({&c, 1}));
    }
    const std::size_t count = characters.size();
    std::string note =
        "ignored " + std::to_string(count) + (count == 1 ? " character: " : " characters: ");
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) note += ", ";
        note += "'" + EscapeControls(characters[i]) + "'";
    }
    return note;
}

// The characters beyond what the window reads.
std::optional<std::string> CutNote(const ConversionResult& result) {
    const std::string& typed = result.fields[static_cast<std::size_t>(result.editedRow)];
    if (typed.size() <= kEvaluatedLength) return std::nullopt;
    // The ignored rest may be a hundred thousand characters: its start
    // names it well enough, cut and marked with its length.
    const std::string_view rest = std::string_view(typed).substr(kEvaluatedLength);
    std::string note = "only the first " + std::to_string(kEvaluatedLength) +
                       " characters are read; ignored: ";
    if (rest.size() <= kEchoedRestLength) {
        note += Quoted(rest);
    } else {
        note += "'" + EscapeControls(Cp1252ToUtf8(rest.substr(0, kEchoedRestLength))) +
                "\u2026' (" + std::to_string(rest.size()) + " characters)";
    }
    return note;
}

}  // namespace

std::string EvaluationError(const ConversionResult& result) {
    // The window's guard catches the integer division by zero of a "%".
    if (result.evaluatorThrew) return EvaluationErrorText(kExprDivisionByZero);
    if (result.refusal != AmountRefusal::kNone) return Describe(ErrorOfRefusal(result.refusal));
    if (result.error != 0) return EvaluationErrorText(result.error);
    return {};
}

std::vector<std::string> ConversionNotes(const ConversionResult& result) {
    std::vector<std::string> notes;
    if (auto note = IgnoredNote(result)) notes.push_back(std::move(*note));
    if (auto note = CutNote(result)) notes.push_back(std::move(*note));
    if (result.evaluatorThrew) {
        notes.push_back(std::string("the text does not evaluate (") +
                        Describe(Error::kIntegerDivisionByZero) +
                        "); the value is blank and the fields are converted from 0");
    } else if (result.error != 0) {
        notes.push_back("the text does not evaluate (" + EvaluationError(result) +
                        "); the value is blank and the fields are converted from the number "
                        "it begins with");
    }
    return notes;
}

std::optional<std::string> StrictRefusal(const ConversionResult& result) {
    std::string reasons;
    const auto add = [&reasons](const std::string& reason) {
        if (!reasons.empty()) reasons += "; ";
        reasons += reason;
    };
    if (auto note = IgnoredNote(result)) add(*note);
    if (auto note = CutNote(result)) add(*note);
    const std::string error = EvaluationError(result);
    if (!error.empty()) add("the text does not evaluate (" + error + ")");
    if (reasons.empty()) return std::nullopt;
    return reasons;
}

}  // namespace tarvex::cli
