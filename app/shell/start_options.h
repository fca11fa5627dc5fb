#pragma once

#include <optional>

// What tarvex answers before it opens anything: --help and --version print
// their text and end with 0, without a display, a window or a setting.
//   tarvex --version  -> "tarvex 2.5.0", status 0
// Any other argument is left to Qt and the window, as before.

namespace tarvex {

// The exit status when the command line was answered; none when the window
// is to open.
std::optional<int> AnswerStartOptions(int argc, char** argv);

}  // namespace tarvex
