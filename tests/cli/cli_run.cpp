#include "tests/cli/cli_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvex::testing {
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

RunResult RunConvert(const std::vector<std::string>& args, const std::string& input,
                     const std::vector<std::string>& env) {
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
    command += " <" + Quote((base / "in").string()) + " >" + Quote((base / "out").string()) +
               " 2>" + Quote((base / "err").string());

    RunResult result;
    const int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = Slurp(base / "out");
    result.err = Slurp(base / "err");
    std::filesystem::remove(base / "in");
    std::filesystem::remove(base / "out");
    std::filesystem::remove(base / "err");
    return result;
}

}  // namespace tarvex::testing
