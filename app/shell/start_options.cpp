#include "app/shell/start_options.h"

#include <cstdio>
#include <cstring>

namespace tarvex {
namespace {

constexpr const char* kHelp =
    "usage: tarvex [--help | --version]\n"
    "\n"
    "Opens the Tarvex window: the euro and the twelve currencies it replaced\n"
    "(and on request the nine it replaced later), each amount converted into\n"
    "all the others as it is typed. A second start brings the running window\n"
    "forward. tarvex-convert(1) converts from a terminal.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n";

}  // namespace

std::optional<int> AnswerStartOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Qt's own options and their values follow; only the first two words count.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tarvex " TARVEX_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

}  // namespace tarvex
