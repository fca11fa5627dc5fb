#include "app/platform/settings_file_update.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

#include "app/platform/oversized_settings.h"
#include "app/platform/settings_file_io.h"

namespace tarvex {

SettingsFileUpdate::SettingsFileUpdate(QString path, QVariantMap known)
    : m_path(std::move(path)), m_known(std::move(known)) {}

bool SettingsFileUpdate::operator()(const QVariantMap& changes) {
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        m_known.insert(it.key(), it.value());

    // A file far too large to be ours is moved aside as at the start; then
    // the path is free and the file is made anew.
    if (MoveAsideOversizedSettings(m_path) == OversizedSettings::kLeftInPlace) return false;
    const std::optional<QString> target = SettingsWriteTarget(m_path);
    if (!target) return false;

    const QString folder = QFileInfo(*target).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    QByteArray current;
    std::optional<QByteArray> updated;
    switch (ReadSettingsBytes(*target, &current)) {
        case SettingsRead::kRead:
            // Over the file's current content: what others wrote there stays.
            updated = ChangeSettingsText(current, changes);
            break;
        case SettingsRead::kMissing:
            updated = ChangeSettingsText({}, m_known);
            break;
        case SettingsRead::kNotAFile:
        case SettingsRead::kOversized:
            return false;
    }
    return updated && ReplaceSettingsFile(*target, *updated);
}

}  // namespace tarvex
