#pragma once

#include <optional>
#include <string>
#include <vector>

// The currencies of --to: codes separated by commas, in any case, in the
// order given.
//   ParseCodeList("eur,DEM") -> {0, 1};  ParseCodeList("EUR,,DEM") -> the empty code ""

namespace tarvex::cli {

struct CodeList {
    std::vector<int> rows;
    std::string unknown;  // the first code that is none, when rows is empty
};

CodeList ParseCodeList(const std::string& text);

}  // namespace tarvex::cli
