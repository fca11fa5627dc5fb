#include "app/platform/oversized_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "app/platform/settings_backup.h"

namespace tarvex {

OversizedSettings MoveAsideOversizedSettings(const QString& path, const QDateTime& now) {
    const QByteArray name = QFile::encodeName(path);
    struct stat here {};
    struct stat target {};
    if (::lstat(name.constData(), &here) != 0 || ::stat(name.constData(), &target) != 0 ||
        !S_ISREG(target.st_mode) || target.st_size <= kMaxSettingsFileSize) {
        return OversizedSettings::kNone;
    }
    if (!S_ISLNK(here.st_mode) && here.st_uid != ::geteuid()) {
        return OversizedSettings::kLeftInPlace;
    }

    return MoveSettingsAside(path, now) ? OversizedSettings::kMovedAside
                                        : OversizedSettings::kLeftInPlace;
}

}  // namespace tarvex
