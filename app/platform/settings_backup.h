#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A settings file the program will not write over (one far too large, one
// damaged by a hand edit, one it may not read) is moved aside to a dated
// backup beside it, so nothing of the user's is lost, before the program
// writes its own file in its place.

namespace tarvex {

// Renames `path` to "<path>.<yyyyMMdd-hhmmss>.bak", with "-2", "-3"...
// before ".bak" when that name is taken. A link moves as a link. The backup's
// name, or nothing when the rename failed.
std::optional<QString> MoveSettingsAside(const QString& path,
                                         const QDateTime& now = QDateTime::currentDateTime());

}  // namespace tarvex
