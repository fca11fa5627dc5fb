#include "app/platform/settings_file_io.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

#include "app/platform/oversized_settings.h"
#include "app/platform/settings_file_check.h"

namespace tarvex {
namespace {

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t count = ::write(fd, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data += count;
        left -= static_cast<std::size_t>(count);
    }
    return true;
}

// Flushes a folder's entries, so that a rename inside it survives a crash.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A folder of the program's own (mkdtemp, 0700) for QSettings to work in:
// nobody else can put a lock file, a fifo or a link there. The system's
// temporary folder first, the user's runtime folder when that fails.
std::optional<QTemporaryDir> ScratchFolder() {
    std::optional<QTemporaryDir> scratch;
    scratch.emplace();
    if (scratch->isValid()) return scratch;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        scratch.emplace(runtime + QStringLiteral("/tarvex-settings-XXXXXX"));
        if (scratch->isValid()) return scratch;
    }
    return std::nullopt;
}

bool PutText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

}  // namespace

SettingsRead ReadSettingsBytes(const QString& path, QByteArray* bytes) {
    bytes->clear();
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? SettingsRead::kMissing : SettingsRead::kNotAFile;
    struct stat opened {};
    SettingsRead result = SettingsRead::kRead;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        result = SettingsRead::kNotAFile;
    } else if (opened.st_size > kMaxSettingsFileSize) {
        result = SettingsRead::kOversized;
    } else {
        // The size may change under the read: never take more than the limit.
        bytes->resize(static_cast<qsizetype>(opened.st_size) + 1);
        qsizetype have = 0;
        for (;;) {
            if (have == bytes->size()) bytes->resize(std::min(have * 2, kMaxSettingsFileSize + 1));
            const ssize_t count =
                ::read(fd, bytes->data() + have, static_cast<std::size_t>(bytes->size() - have));
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                result = SettingsRead::kNotAFile;
                break;
            }
            if (count == 0) break;
            have += count;
            if (have > kMaxSettingsFileSize) {
                result = SettingsRead::kOversized;
                break;
            }
        }
        bytes->resize(result == SettingsRead::kRead ? have : 0);
    }
    ::close(fd);
    return result;
}

std::optional<QString> SettingsWriteTarget(const QString& path) {
    if (CheckSettingsFile(path) != SettingsFileUse::kReadAndWrite) return std::nullopt;
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    // The file at the link's end, or where the link points when nothing is there yet.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

bool ReplaceSettingsFile(const QString& target, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(target);
    QByteArray temporary = name + ".XXXXXX";
    // mkostemp makes a new file (0600, O_EXCL): nothing that exists is opened.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    struct stat replaced {};
    const mode_t mode = ::lstat(name.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode)
                            ? (replaced.st_mode & 0777)
                            : 0600;
    // The data is on disk before the rename, so a crash leaves the old file or the new.
    bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), name.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    SyncFolder(QFileInfo(target).absolutePath());
    return true;
}

std::optional<QVariantMap> ParseSettingsText(const QByteArray& text) {
    QVariantMap values;
    if (text.isEmpty()) return values;
    std::optional<QTemporaryDir> scratch = ScratchFolder();
    if (!scratch) return std::nullopt;
    const QString copy = scratch->filePath(QStringLiteral("settings.conf"));
    if (!PutText(copy, text)) return std::nullopt;
    const QSettings file(copy, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) values.insert(key, file.value(key));
    return values;
}

std::optional<QByteArray> ChangeSettingsText(const QByteArray& text, const QVariantMap& changes) {
    std::optional<QTemporaryDir> scratch = ScratchFolder();
    if (!scratch) return std::nullopt;
    const QString copy = scratch->filePath(QStringLiteral("settings.conf"));
    if (!PutText(copy, text)) return std::nullopt;
    {
        QSettings file(copy, QSettings::IniFormat);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            file.setValue(it.key(), it.value());
        }
        file.sync();
        if (file.status() != QSettings::NoError) return std::nullopt;
    }
    QFile changed(copy);
    if (!changed.open(QIODevice::ReadOnly)) return std::nullopt;
    return changed.readAll();
}

}  // namespace tarvex
