#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The token a launcher hands a program it starts, so the program's window
// may come forward: XDG_ACTIVATION_TOKEN under Wayland, DESKTOP_STARTUP_ID
// (startup notification) under X11. A second copy has no window of its own;
// it passes the token on to the first copy with its raise request.

namespace tarvex {

// Keeps both variables as the launcher set them. Must run before the
// application object: Qt's X11 platform takes DESKTOP_STARTUP_ID out of the
// environment when it connects.
void KeepLauncherTokens();

// The kept token that belongs to `platformName` (Qt's platform plugin name):
// the activation token on "wayland…", the startup id on "xcb", nothing else.
QByteArray LauncherTokenFor(const QString& platformName, const QByteArray& activationToken,
                            const QByteArray& startupId);

// What a second copy passes to the first: its launcher's token; under
// Wayland without one, a token asked of the compositor, which lets it at
// least mark the first copy's window urgent. Empty when there is none.
QByteArray TokenForTheFirstCopy();

// The X server time a startup id carries in its "_TIME<n>" ending
// ("launcher-42-host-app-0_TIME1234" -> 1234); none when it has no such end.
std::optional<quint32> StartupTimeOf(const QByteArray& startupId);

}  // namespace tarvex
