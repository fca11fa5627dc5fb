#include "tests/cli/cli_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvex::test {
namespace {

std::string g_home;
std::filesystem::path g_base;

// Removes the last run's folder; its home stays until the next run so that
// a test can look at it.
void RemoveLastRun() {
    if (g_base.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(g_base, ignored);
    g_base.clear();
}

struct Cleanup {
    ~Cleanup() { RemoveLastRun(); }
} g_cleanup;

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

const std::string& LastRunHome() { return g_home; }

namespace {

RunResult Run(const std::vector<std::string>& args, const std::string& input,
              const std::vector<std::string>& env, const Redirection& redirection) {
    RemoveLastRun();
    char pattern[] = "/tmp/tarvex-cli-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr) return {};
    const std::filesystem::path base(dir);
    g_base = base;
    g_home = (base / "home").string();
    std::filesystem::create_directories(base / "home" / ".config");
    { std::ofstream(base / "in", std::ios::binary) << input; }

    std::string command = "env -u LC_ALL -u LC_NUMERIC -u LANG HOME=" + Quote(g_home) +
                          " XDG_CONFIG_HOME=" + Quote(g_home + "/.config");
    for (const std::string& setting : env) command += " " + Quote(setting);
    command += " " + Quote(TARVEX_CONVERT_PATH);
    for (const std::string& arg : args) command += " " + Quote(arg);
    // The status goes through a file, so that the program may also write into a pipe.
    command =
        redirection.before + " { " + command + " 2>" + Quote((base / "err").string()) +
        "; echo $? >" + Quote((base / "status").string()) + "; } " +
        (redirection.input.empty() ? "<" + Quote((base / "in").string()) : redirection.input) +
        " " +
        (redirection.output.empty() ? ">" + Quote((base / "out").string()) : redirection.output);

    RunResult result;
    if (std::system(command.c_str()) == -1) return result;
    const std::string status = Slurp(base / "status");
    result.status = status.empty() ? -1 : std::atoi(status.c_str());
    result.out = Slurp(base / "out");
    result.err = Slurp(base / "err");
    for (const char* name : {"in", "out", "err", "status"}) {
        std::error_code ignored;
        std::filesystem::remove(base / name, ignored);
    }
    return result;
}

}  // namespace

RunResult RunConvert(const std::vector<std::string>& args, const std::string& input,
                     const std::vector<std::string>& env) {
    return Run(args, input, env, {});
}

RunResult RunConvertRedirected(const std::vector<std::string>& args, const std::string& input,
                               const Redirection& redirection) {
    return Run(args, input, {}, redirection);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace tarvex::test
