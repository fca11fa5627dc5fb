#pragma once

#include <QUrl>
#include <functional>

#include "app/window/qt_dialog_host.h"

namespace tarvex {

// What the converter window gets from the shell: the About box for its
// window-menu entry and F1, and the way both windows open web addresses
// (unset: the default browser through OpenInBrowser; tests record the calls
// instead).
HostOptions ShellHostOptions(std::function<void(const QUrl&)> openUrl = {});

}  // namespace tarvex
