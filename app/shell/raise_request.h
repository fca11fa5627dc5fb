#pragma once

#include <QByteArray>

// The one exchange between two copies of the program: the second copy sends
// kRaiseRequest over the first copy's local socket, or "raise TOKEN\n" when
// it has a token that lets the first copy's window come forward (the token
// its launcher gave it, or one it asked the compositor for); the first
// answers kRaiseAnswerDone when it found its window and brought it forward,
// or kRaiseAnswerNoWindow when it has none (yet). Nothing else is ever
// accepted.

namespace tarvex {

inline const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
inline const QByteArray kRaiseAnswerDone = QByteArrayLiteral("ok\n");
inline const QByteArray kRaiseAnswerNoWindow = QByteArrayLiteral("none\n");

// An activation token or startup id is printable ASCII without spaces; the
// ones desktops hand out are far shorter than this.
inline constexpr qsizetype kMaxRaiseTokenSize = 255;
// "raise " + the longest token + "\n".
inline constexpr qsizetype kMaxRaiseRequestSize = 6 + kMaxRaiseTokenSize + 1;

// The request that carries `token`; the bare request when the token is
// empty or could not be carried (too long, a space, a control character).
QByteArray RaiseRequestWith(const QByteArray& token);

enum class RaiseRequestState { Incomplete, Bad, Complete };

// What the bytes received so far are: the start of a request, something
// that can never become one, or a whole request (then `token` gets its
// token, empty for the bare request). Examples: "rai" Incomplete,
// "raise ab" Incomplete, "raise ab\n" Complete with "ab", "raise \n" Bad,
// "raise\nx" Bad.
RaiseRequestState ParseRaiseRequest(const QByteArray& received, QByteArray* token);

// The file names inside the private runtime directory.
inline constexpr const char* kLockFileName = "TarvexMutex";
inline constexpr const char* kSocketFileName = "Tarvex";

}  // namespace tarvex
