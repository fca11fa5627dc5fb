#include "app/platform/oversized_settings.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace tarvex {
namespace {

bool Exists(const QByteArray& name) {
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0;
}

}  // namespace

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

    const QString stem = path + QLatin1Char('.') + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString backup =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".bak");
        const QByteArray backupName = QFile::encodeName(backup);
        if (Exists(backupName)) continue;
        // A rename within the folder: the bytes stay where they are, and a
        // link moves as a link.
        if (::rename(name.constData(), backupName.constData()) == 0) {
            return OversizedSettings::kMovedAside;
        }
        break;
    }
    return OversizedSettings::kLeftInPlace;
}

}  // namespace tarvex
