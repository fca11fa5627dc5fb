#include "app/shell/window_raise.h"

#include <qpa/qplatformnativeinterface.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/shell/launcher_token.h"
#include "app/shell/xdg_activation.h"
#include "app/window/window_system.h"

namespace tarvex {

namespace {

void AppendTestLog(const char* line) {
    const QString path = qEnvironmentVariable("TARVEX_TEST_LOG");
    if (path.isEmpty()) {
        return;
    }
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        log.write(line);
        log.write("\n");
    }
}

// Makes the X server time of the launch the time of our next requests, as
// if the user's action that started the second copy had reached this one.
// False when the startup id has no time, a time after the server's own
// (UsableStartupTime), or Qt's X11 platform offers no way.
bool LendStartupTime(QWidget& window, const QByteArray& startupId) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!StartupTimeOf(startupId) || native == nullptr || window.screen() == nullptr) {
        return false;
    }
    // The server's time now, asked of the server (a round trip); 0 where the
    // platform cannot tell it, and then no time is lent.
    const auto serverTime = static_cast<quint32>(reinterpret_cast<quintptr>(
        native->nativeResourceForScreen("gettimestamp", window.screen())));
    const std::optional<quint32> time = UsableStartupTime(startupId, serverTime);
    if (serverTime == 0 || !time) return false;
    using SetTime = void (*)(QScreen*, quint32);
    bool lent = false;
    for (const char* name : {"setapptime", "setappusertime"}) {
        // Qt hands its functions out under a generic type; void(*)() is the
        // one a function pointer may pass through on the way to its own.
        const auto generic =
            reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen(name));
        if (generic != nullptr) {
            reinterpret_cast<SetTime>(generic)(window.screen(), *time);
            lent = true;
        }
    }
    return lent;
}

const char* ActivateThroughCompositor(QWidget& window, const QByteArray& token) {
    XdgActivation& activation = XdgActivation::OfThisConnection();
    QWindow* handle = window.windowHandle();
    if (!activation.IsAvailable()) return "not activated: the compositor offers no activation";
    if (handle == nullptr) return "not activated: the window has no surface";
    const bool own = token.isEmpty();
    const QByteArray used = own ? activation.RequestToken(handle) : token;
    if (used.isEmpty()) return "not activated: the compositor gave no token";
    if (!activation.Activate(*handle, used)) return "not activated: the request was not sent";
    return own ? "activated with its own token" : "activated with the second copy's token";
}

}  // namespace

void DemandAttention(QWidget& window) {
    // 0: until the window is activated.
    QApplication::alert(&window, 0);
}

bool BringWindowForward(const QString& title, const QByteArray& token,
                        const std::function<void(QWidget&)>& demandAttention) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || window->windowTitle() != title) {
            continue;
        }
        if (window->isMinimized()) {
            if (demandAttention) demandAttention(*window);
            AppendTestLog("minimised");
            return true;
        }
        if (RunsOnWayland()) {
            AppendTestLog(ActivateThroughCompositor(*window, token));
            return true;
        }
        const bool timed = !token.isEmpty() && LendStartupTime(*window, token);
        window->raise();
        window->activateWindow();
        AppendTestLog(timed ? "raised with the startup time" : "raised");
        return true;
    }
    return false;
}

}  // namespace tarvex
