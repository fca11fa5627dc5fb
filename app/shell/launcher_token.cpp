#include "app/shell/launcher_token.h"

#include <QGuiApplication>
#include <limits>

#include "app/shell/xdg_activation.h"
#include "app/window/window_system.h"

namespace tarvex {

namespace {

QByteArray g_activationToken;
QByteArray g_startupId;

}  // namespace

void KeepLauncherTokens() {
    g_activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    g_startupId = qgetenv("DESKTOP_STARTUP_ID");
}

QByteArray LauncherTokenFor(const QString& platformName, const QByteArray& activationToken,
                            const QByteArray& startupId) {
    if (platformName.startsWith(QLatin1String("wayland"))) return activationToken;
    if (platformName == QLatin1String("xcb")) return startupId;
    return {};
}

QByteArray TokenForTheFirstCopy() {
    const QByteArray launcher =
        LauncherTokenFor(QGuiApplication::platformName(), g_activationToken, g_startupId);
    if (!launcher.isEmpty() || !RunsOnWayland()) return launcher;
    return XdgActivation::OfThisConnection().RequestToken(nullptr);
}

std::optional<quint32> StartupTimeOf(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return std::nullopt;
    const QByteArray digits = startupId.mid(at + 5);
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    quint64 time = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        time = time * 10 + static_cast<quint64>(c - '0');
    }
    if (time > std::numeric_limits<quint32>::max()) return std::nullopt;
    return static_cast<quint32>(time);
}

std::optional<quint32> UsableStartupTime(const QByteArray& startupId, quint32 serverTime) {
    const std::optional<quint32> time = StartupTimeOf(startupId);
    if (!time) return std::nullopt;
    // Unsigned difference: how far the startup time lies ahead, modulo 2^32.
    const quint32 ahead = *time - serverTime;
    if (ahead != 0 && ahead < (quint32{1} << 31)) return std::nullopt;
    return time;
}

}  // namespace tarvex
