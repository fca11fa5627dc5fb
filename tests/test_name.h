#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A readable name for a row of a parameterised test, from the row's own
// description: letters and digits are kept, anything else (spaces, dashes)
// becomes '_', which is all GoogleTest and CTest accept in a test name.
//   TestNameOf("Enter right after opening") -> "Enter_right_after_opening"
inline std::string TestNameOf(std::string_view description) {
    std::string name;
    for (const char c : description) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}
