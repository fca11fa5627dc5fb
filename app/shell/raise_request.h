#pragma once

#include <QByteArray>

// The one exchange between two copies of the program: the second copy sends
// kRaiseRequest over the first copy's local socket; the first answers
// kRaiseAnswerDone when it found its window and brought it forward, or
// kRaiseAnswerNoWindow when it has none (yet). Nothing else is ever accepted.

namespace tarvex {

inline const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
inline const QByteArray kRaiseAnswerDone = QByteArrayLiteral("ok\n");
inline const QByteArray kRaiseAnswerNoWindow = QByteArrayLiteral("none\n");

// The file names inside the private runtime directory.
inline constexpr const char* kLockFileName = "TarvexMutex";
inline constexpr const char* kSocketFileName = "Tarvex";

}  // namespace tarvex
