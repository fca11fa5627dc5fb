#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

// What a killed or hung write leaves behind, removed when the store opens:
// - "<file>.XXXXXX" beside the settings file (and beside the file a link
//   there leads to): the new file of a write that never got renamed;
// - scratch folders of earlier builds, which parsed the file in a copy:
//   "<TMPDIR>/<base name>-XXXXXX" and "$XDG_RUNTIME_DIR/tarvex-settings-XXXXXX",
//   holding nothing but "settings.conf" (and its ".lock").
// Only what is the user's own, of exactly that form, and older than
// kStaleCopyAge is removed: a write under way takes a few milliseconds, so a
// copy that old belongs to no write still running.

namespace tarvex {

inline constexpr std::chrono::seconds kStaleCopyAge{60};

// Returns how many were removed.
int RemoveStaleSettingsCopies(const QString& settingsPath,
                              const QDateTime& now = QDateTime::currentDateTimeUtc());

}  // namespace tarvex
