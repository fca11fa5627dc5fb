#pragma once

#include <optional>
#include <string>
#include <vector>

// The currencies of --to: codes separated by commas, in any case, in the
// order given, each once.
//   ParseCodeList("eur,DEM") -> {0, 1};  ParseCodeList("EUR,,DEM") -> the empty code ""
//   ParseCodeList("EUR,DEM,eur") -> repeated "eur"

namespace tarvex::cli {

struct CodeList {
    std::vector<int> rows;
    std::string unknown;   // the first code that is none, when rows is empty
    std::string repeated;  // the first code named twice, when rows is empty
};

CodeList ParseCodeList(const std::string& text);

}  // namespace tarvex::cli
