#include "app/shell/browser_launch.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

#include "app/shell/wayland_buffers.h"
#include "app/shell/xdg_activation.h"
#include "app/window/window_system.h"

namespace tarvex {

namespace {

constexpr const char* kActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

// Sets the token for the launcher the desktop services start, and puts the
// variable back as it was afterwards (the launch copies the environment
// when it starts the launcher, synchronously).
class TokenInEnvironment {
  public:
    explicit TokenInEnvironment(const QByteArray& token)
        : m_wasSet(qEnvironmentVariableIsSet(kActivationTokenVariable)),
          m_old(qgetenv(kActivationTokenVariable)) {
        // A token is spent once; one kept from our own start must not go on.
        if (token.isEmpty()) {
            qunsetenv(kActivationTokenVariable);
        } else {
            qputenv(kActivationTokenVariable, token);
        }
    }
    ~TokenInEnvironment() {
        if (m_wasSet) {
            qputenv(kActivationTokenVariable, m_old);
        } else {
            qunsetenv(kActivationTokenVariable);
        }
    }
    TokenInEnvironment(const TokenInEnvironment&) = delete;
    TokenInEnvironment& operator=(const TokenInEnvironment&) = delete;

  private:
    bool m_wasSet;
    QByteArray m_old;
};

}  // namespace

void OpenInBrowser(const QUrl& url) {
    const UserEnvironmentForChildren userEnvironment;
    if (!RunsOnWayland()) {
        QDesktopServices::openUrl(url);
        return;
    }
    const TokenInEnvironment token(
        XdgActivation::OfThisConnection().RequestToken(QGuiApplication::focusWindow()));
    QDesktopServices::openUrl(url);
}

}  // namespace tarvex
