#pragma once

// Opening no window at all must not end in Qt's abort (status 134) and a
// page of plugin advice. While the Qt application is made, this holds back
// Qt's messages: when the platform cannot be opened, the program says so in
// one line and ends with status 1; when it opens, the held-back messages go
// out as they would have.
//   tarvex (no DISPLAY, no WAYLAND_DISPLAY)
//     -> "tarvex: cannot open the window: no display could be reached", status 1

namespace tarvex {

class DisplayCheck {
  public:
    // Before QApplication is made. `beforeEnding` (if any) runs when the
    // program ends for want of a display, to undo what the start has done.
    explicit DisplayCheck(void (*beforeEnding)() = nullptr);
    ~DisplayCheck();  // after: the held-back messages go out
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

}  // namespace tarvex
