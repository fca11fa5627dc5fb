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

// The startup time a second copy's startup id may lend the first copy's
// raise: its time, unless that lies after `serverTime`, the X server's time
// now. A time from the future would stay the time of every later request of
// ours until the server's clock reached it, and the window manager would
// hold them back (a copy to the clipboard among them). X times count
// milliseconds and wrap around after 2^32; of two times, the later is the one
// less than half that range ahead of the other.
//   ("x_TIME900", 1000) -> 900    ("x_TIME1100", 1000) -> none
//   ("x_TIME5", 4294967290) -> none (5 ms after the wrap-around)
std::optional<quint32> UsableStartupTime(const QByteArray& startupId, quint32 serverTime);

}  // namespace tarvex
