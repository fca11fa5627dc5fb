#include "cli/conversion_notes.h"

#include "cli/text_escape.h"
#include "core/expression.h"
#include "core/recalculation.h"
#include "layer/cp1252.h"

namespace tarvex::cli {
namespace {

// How much of an ignored rest a note quotes.
constexpr std::size_t kEchoedRestLength = 32;

std::string Quoted(std::string_view cp1252) {
    return "'" + EscapeControls(Cp1252ToUtf8(cp1252)) + "'";
}

const char* ReasonOf(int error) {
    switch (error) {
        case kExprDivisionByZero:
            return "division by zero";
        case kExprInvalidPower:
            return "invalid power";
        case kExprUndefinedVariable:
            return "unknown name";
        case kExprUndefinedFunction:
            return "unknown function";
        default:
            return "not a complete expression";
    }
}

}  // namespace

std::vector<std::string> ConversionNotes(const ConversionResult& result) {
    std::vector<std::string> notes;
    const std::string& typed = result.fields[static_cast<std::size_t>(result.editedRow)];
    if (!result.rejectedCharacters.empty()) {
        const std::size_t count = result.rejectedCharacters.size();
        std::string note =
            "ignored " + std::to_string(count) + (count == 1 ? " character: " : " characters: ");
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) note += ", ";
            note += Quoted(std::string_view(result.rejectedCharacters).substr(i, 1));
        }
        notes.push_back(std::move(note));
    }
    if (typed.size() > kEvaluatedLength) {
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
        notes.push_back(std::move(note));
    }
    if (result.evaluatorThrew) {
        notes.push_back(
            "the text does not evaluate (integer division by zero); the value is blank and "
            "the fields are converted from 0");
    } else if (result.error != 0) {
        notes.push_back(std::string("the text does not evaluate (") + ReasonOf(result.error) +
                        "); the value is blank and the fields are converted from the number "
                        "it begins with");
    }
    return notes;
}

}  // namespace tarvex::cli
