#pragma once

#include <QDateTime>
#include <QString>

// A settings file far larger than any this program writes (its few values
// take well under a kilobyte) is no settings file of ours: reading it would
// stall the start and rewriting it at every keystroke would stall typing.
// It is moved aside to a dated backup beside it, so nothing is lost, and the
// program starts from the defaults.

namespace tarvex {

// Files up to this size are read as settings.
inline constexpr qint64 kMaxSettingsFileSize = qint64{1} << 20;

enum class OversizedSettings {
    kNone,         // nothing oversized at the path
    kMovedAside,   // it was moved to a backup; the path is free
    kLeftInPlace,  // it could not be moved (or is not the user's): do not read it
};

// Looks at the path (a link counts by its target's size; the link itself is
// what moves, the target stays where it is). Only a regular file the user
// owns, or a link, is moved: to "<path>.<yyyyMMdd-hhmmss>.bak", with "-2",
// "-3"... before ".bak" when that name is taken.
OversizedSettings MoveAsideOversizedSettings(const QString& path,
                                             const QDateTime& now = QDateTime::currentDateTime());

}  // namespace tarvex
