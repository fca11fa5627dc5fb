#pragma once

#include <string>
#include <vector>

namespace tarvex::test {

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

// Where the program's standard input comes from and its output goes, as
// shell redirections that replace the input and output files of RunConvert;
// the status and stderr are still captured.
struct Redirection {
    std::string input;   // e.g. "</" (a folder), "<&-" (closed); empty: the given input
    std::string output;  // e.g. ">/dev/full", ">&-", "| true"; empty: captured
    std::string before;  // shell commands run first, e.g. "trap '' PIPE;"
};
RunResult RunConvertRedirected(const std::vector<std::string>& args, const std::string& input,
                               const Redirection& redirection);

// The lines of a program's output, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

// The temporary home of the last run, to look at what was left there.
const std::string& LastRunHome();

}  // namespace tarvex::test
