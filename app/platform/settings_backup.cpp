#include "app/platform/settings_backup.h"

#include <stdio.h>
#include <sys/stat.h>

#include <QFile>

namespace tarvex {

std::optional<QString> MoveSettingsAside(const QString& path, const QDateTime& now) {
    const QByteArray name = QFile::encodeName(path);
    const QString stem = path + QLatin1Char('.') + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString backup =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".bak");
        const QByteArray backupName = QFile::encodeName(backup);
        struct stat taken {};
        if (::lstat(backupName.constData(), &taken) == 0) continue;
        // A rename within the folder: the bytes stay where they are.
        if (::rename(name.constData(), backupName.constData()) == 0) return backup;
        break;
    }
    return std::nullopt;
}

}  // namespace tarvex
