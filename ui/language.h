#pragma once

// The window's one decision between its two languages: its texts are German
// when the user's primary language is German and English for every other
// language. Every German/English choice asks here.
//   IsGermanLanguageId(0x0407) -> true  (German, Germany)
//   IsGermanLanguageId(0x0C07) -> true  (German, Austria)
//   IsGermanLanguageId(0x0409) -> false (English, United States)

namespace tarvex {

// A language identifier keeps its primary language in the low ten bits and
// the sublanguage above them.
constexpr unsigned kPrimaryLanguageMask = 0x3FF;
constexpr unsigned kPrimaryLanguageGerman = 0x07;

constexpr int PrimaryLanguageOf(unsigned languageId) {
    return static_cast<int>(languageId & kPrimaryLanguageMask);
}

// Whether a language identifier (or its primary language alone) has German texts.
constexpr bool IsGermanLanguageId(unsigned languageId) {
    return (languageId & kPrimaryLanguageMask) == kPrimaryLanguageGerman;
}

}  // namespace tarvex
