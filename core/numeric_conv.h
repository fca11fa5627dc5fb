#pragma once

// The numeric conventions that filtering, evaluation and formatting share.
//
// g_numericConv points at the decimal-point and thousands-separator strings
// in force. Only the first character of each is used; an empty separator
// string means "no separator". Until the window's set-up replaces it, it
// points at the run-time defaults: "." and no separator.
//
// The core's explicit functions take the two characters as arguments; only
// thin entry points read this global.

namespace tarvex {

struct NumericConv {
    const char* decimal_point;  // e.g. "," under de_DE
    const char* thousands_sep;  // e.g. "." under de_DE, "" under C
};

// "." and "": the conventions of the C locale.
extern const NumericConv kDefaultNumericConv;

// First character of the decimal-point string ('.' when the string is empty).
char DecimalPointOf(const NumericConv& conv);
// First character of the separator string, or '\0' when there is none.
char ThousandsSeparatorOf(const NumericConv& conv);

}  // namespace tarvex

// The process-wide conventions, never null.
extern const tarvex::NumericConv* g_numericConv;
