#include "app/platform/stale_settings_copies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tarvex {
namespace {

// Whether `entry` is `prefix` and the six characters mkstemp and
// QTemporaryDir put in place of "XXXXXX" (letters and digits of ASCII).
// Matched by hand: this runs at every start, and a regular expression would
// bring its engine's pages in for one plain comparison.
bool IsPrefixAndSixRandom(const QString& entry, const QString& prefix) {
    constexpr qsizetype kRandom = 6;
    if (entry.size() != prefix.size() + kRandom || !entry.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char16_t c = entry[i].unicode();
        const bool letterOrDigit =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit) return false;
    }
    return true;
}

// lstat: a link is never followed, so only the user's own entry qualifies.
bool IsOwnAndOld(const QString& path, bool folder, const QDateTime& now) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    if (info.st_uid != ::geteuid()) return false;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return false;
    const QDateTime changed = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec, Qt::UTC);
    return changed.secsTo(now) >= kStaleCopyAge.count();
}

// The entries of `folder` named `prefix` and six random characters, by
// their paths. The names are read one by one, neither listed nor sorted nor
// looked at further: the temporary folder may hold thousands of other entries.
QStringList EntriesNamed(const QString& folder, const QString& prefix) {
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (IsPrefixAndSixRandom(it.fileName(), prefix)) paths.append(it.filePath());
    }
    return paths;
}

int RemoveCopiesBeside(const QString& file, const QDateTime& now) {
    const QFileInfo info(file);
    int removed = 0;
    for (const QString& path : EntriesNamed(info.absolutePath(), info.fileName() + QLatin1Char('.'))) {
        if (IsOwnAndOld(path, false, now) && QFile::remove(path)) ++removed;
    }
    return removed;
}

// A scratch folder of an earlier build: nothing in it but the copy and its lock.
bool HoldsOnlyASettingsCopy(const QDir& folder) {
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != QLatin1String("settings.conf") && entry != QLatin1String("settings.conf.lock")) {
            return false;
        }
        if (!QFileInfo(folder.filePath(entry)).isFile()) return false;
    }
    return true;
}

int RemoveScratchFolders(const QString& parent, const QString& prefix, const QDateTime& now) {
    if (parent.isEmpty() || !QDir::isAbsolutePath(parent)) return 0;
    int removed = 0;
    for (const QString& path : EntriesNamed(parent, prefix)) {
        QDir scratch(path);
        if (IsOwnAndOld(path, true, now) && HoldsOnlyASettingsCopy(scratch) &&
            scratch.removeRecursively()) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace

int RemoveStaleSettingsCopies(const QString& settingsPath, const QDateTime& now) {
    int removed = RemoveCopiesBeside(settingsPath, now);
    const QFileInfo info(settingsPath);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) removed += RemoveCopiesBeside(target, now);
    }
    removed += RemoveScratchFolders(QDir::tempPath(), info.completeBaseName() + QLatin1Char('-'), now);
    removed += RemoveScratchFolders(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                    QStringLiteral("tarvex-settings-"), now);
    return removed;
}

}  // namespace tarvex
