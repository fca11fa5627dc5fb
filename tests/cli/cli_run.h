#pragma once

#include <string>
#include <vector>

namespace tarvex::testing {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs tarvex-convert with the arguments, stdin and environment settings
// ("NAME=value") given. LC_ALL, LC_NUMERIC and LANG are unset unless given,
// and HOME and XDG_CONFIG_HOME point at a fresh temporary folder, so that no
// user settings are within reach.
RunResult RunConvert(const std::vector<std::string>& args, const std::string& input = "",
                     const std::vector<std::string>& env = {});

// The temporary home of the last run, to look at what was left there.
const std::string& LastRunHome();

}  // namespace tarvex::testing
