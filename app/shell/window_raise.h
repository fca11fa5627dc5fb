#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace tarvex {

// What a second copy's request does in the first copy: finds the visible
// top-level window whose title is exactly `title` and brings it forward. A
// minimised window stays minimised and demands the user's attention instead:
// its taskbar entry flashes until it is activated (QApplication::alert, the
// platform's "demands attention" hint). Returns whether such a window exists.
//
// Under X11 the window is raised and activated; `token`, the second copy's
// startup id, lends its launch time to the request, so a window manager that
// guards against focus stealing lets it through. A launch time after the X
// server's own is not lent (UsableStartupTime). Under Wayland a client
// cannot raise itself: the window is activated through the compositor with
// `token`, the second copy's activation token, or with a token of its own
// when none came (then the compositor at least marks it urgent).
//
// When the environment names a file in TARVEX_TEST_LOG, each request that
// found the window appends one line to it saying what was done: "raised",
// "raised with the startup time", "minimised", "activated with the second
// copy's token", "activated with its own token", or "not activated: ..."
// with the reason. The process tests use it; nothing else reads it.
void DemandAttention(QWidget& window);

bool BringWindowForward(const QString& title, const QByteArray& token = {},
                        const std::function<void(QWidget&)>& demandAttention = DemandAttention);

}  // namespace tarvex
