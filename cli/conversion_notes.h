#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/conversion.h"

// What the window tells only with a beep or a blank value field, in words,
// for plain output. The numbers stay as the window computes them; these say
// why they may not be what the user meant.
//   "12a3"   -> "ignored 1 character: 'a'"
//   "5/0"    -> "the text does not evaluate (division by zero); the value is
//                blank and the fields are converted from the number it begins with"
// A text longer than the window reads gets a note that names the rest.

namespace tarvex::cli {

// The notes in UTF-8, control characters escaped; none when the whole text
// was read and evaluated.
std::vector<std::string> ConversionNotes(const ConversionResult& result);

// Why the text did not evaluate, in words ("division by zero"); empty when
// it evaluated.
std::string EvaluationError(const ConversionResult& result);

// --strict: why the conversion is refused, one line; none when the whole
// text was read, no character was ignored and it evaluated.
//   "100 Rechnung 4711" -> "ignored 10 characters: ' ', 'R', ..., ' '"
//   "5/0"               -> "the text does not evaluate (division by zero)"
std::optional<std::string> StrictRefusal(const ConversionResult& result);

}  // namespace tarvex::cli
