#pragma once

#include <string>
#include <string_view>

#include "converter/window_texts.h"
#include "core/recalc_record.h"
#include "layer/text_catalog.h"

// The words of the working (converter/working_text.h) and of why a text
// gave no value, shared by the files that write them.

namespace tarvex::working_words {

// The switch's rounding of the euro amount.
inline constexpr WindowText kTriangulation =
    TARVEX_TEXT("Working", "(EC) 1103/97: rounded to 3 decimal places: ");
// Before the amount and its code.
inline constexpr WindowText kRoundedTo =
    TARVEX_TEXT_N("Working", "rounded to %n decimal places: ", "rounded to %n decimal place: ");
inline constexpr WindowText kEvaluated = TARVEX_TEXT("Working", "evaluated: ");
inline constexpr WindowText kIgnored = TARVEX_TEXT("Working", "ignored (beep): ");
inline constexpr WindowText kOpenQuote = TARVEX_TEXT_D("Working", "\"", "opening quotation mark");
inline constexpr WindowText kCloseQuote = TARVEX_TEXT_D("Working", "\"", "closing quotation mark");
inline constexpr WindowText kNotEvaluated = TARVEX_TEXT("Working", "does not evaluate");
inline constexpr WindowText kCarriedOn = TARVEX_TEXT("Working", "; carried on with ");
inline constexpr WindowText kExactNote = TARVEX_TEXT("Working", "exact: ");
// Between a heading and what it names; French sets a no-break space before it.
inline constexpr WindowText kColon = TARVEX_TEXT_D("Working", ": ", "before what a heading names");
// Names the context-menu entry, as it reads, whose check mark takes it away.
inline constexpr WindowText kExactChoice =
    TARVEX_TEXT("Working", " (without \"Calculate as Tarvex 2.5 (floating point)\")");

// The characters the filter ignores, each quoted: "(", ")".
std::string QuotedCharacters(const TextCatalog& t, std::string_view utf8);

// Why a text gave no value: the reader's reason, else the evaluator's. A text
// that holds characters no amount has is named by them.
std::string ProblemWords(const TextCatalog& t, AmountRefusal refusal, int evaluationError,
                         std::string_view ignored);
std::string ProblemWords(const TextCatalog& t, const RecalcRecord& r);

// "nicht auswertbar (Division durch null)"
std::string NotEvaluatedLine(const TextCatalog& t, const RecalcRecord& r);

}  // namespace tarvex::working_words
