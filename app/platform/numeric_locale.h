#pragma once

#include <string>

#include "core/numeric_conv.h"

// The numeric conventions of a locale name (de_DE, en_US.UTF-8, fr_FR, C)
// from Qt's locale data, so no system locale needs to be generated. "C",
// "POSIX" and any name Qt does not know give the run-time defaults: "." and
// no separator. A separator Windows-1252 lacks (the narrow no-break space
// of fr_FR, the thin space) becomes the no-break space 0xA0.
//   NumericLocale("de_DE"): decimal ",", separator "."
//   NumericLocale("fr_FR"): decimal ",", separator "\xA0"

namespace tarvex {

class NumericLocale {
  public:
    NumericLocale();  // the run-time defaults
    explicit NumericLocale(const std::string& localeName);
    NumericLocale(const NumericLocale& other);
    NumericLocale& operator=(const NumericLocale& other);

    // Whether the name is one whose conventions are known: "C", "POSIX" or a
    // locale Qt has data for under that very name ("de_DE.UTF-8", "de" yes;
    // "xx_YY", "de_HC", "de_US" and "" no). The
    // constructor treats every other name as "C".
    static bool IsKnown(const std::string& localeName);

    // Points into this object: valid while it lives and is not reassigned.
    const NumericConv* Conv() const { return &m_conv; }
    char DecimalPoint() const { return m_decimal[0]; }
    char Separator() const { return m_separator[0]; }

  private:
    void Link();

    char m_decimal[2] = {'.', '\0'};
    char m_separator[2] = {'\0', '\0'};
    NumericConv m_conv{};
};

// The name of the user's LC_NUMERIC locale as the C library would choose it:
// the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, else "C".
std::string UserNumericLocaleName();

}  // namespace tarvex
