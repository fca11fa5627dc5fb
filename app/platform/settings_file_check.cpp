#include "app/platform/settings_file_check.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace tarvex {
namespace {

// A regular file at the path itself: narrow its mode when it is the user's.
// It is opened with O_NOFOLLOW (a link swapped in since the lstat is not
// followed) and O_NONBLOCK (a fifo swapped in does not hang the start), and
// the mode is changed through the descriptor after checking what was opened,
// so the change can only reach this very file.
SettingsFileUse NarrowRegularFile(const QByteArray& name) {
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SettingsFileUse::kReadAndWrite;  // unreadable: the reads give the defaults
    struct stat opened {};
    SettingsFileUse use = SettingsFileUse::kReadAndWrite;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        use = SettingsFileUse::kInMemoryOnly;
    } else if (opened.st_uid == ::geteuid() && (opened.st_mode & 07777) != 0600) {
        // A file left by an older run keeps its mode across the store's
        // replacements; make it the user's alone.
        ::fchmod(fd, 0600);
    }
    ::close(fd);
    return use;
}

}  // namespace

SettingsFileUse CheckSettingsFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat here {};
    if (::lstat(name.constData(), &here) != 0) {
        // Nothing there yet, or a folder on the way that cannot be reached:
        // the writes find out and fail silently.
        return SettingsFileUse::kReadAndWrite;
    }
    if (S_ISREG(here.st_mode)) return NarrowRegularFile(name);
    if (!S_ISLNK(here.st_mode)) return SettingsFileUse::kInMemoryOnly;

    // A link: the user put it there on purpose, so the settings are read and
    // written through it, but only when it leads to a regular file (or to
    // nothing yet). Its target's mode is the user's business.
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        return errno == ENOENT ? SettingsFileUse::kReadAndWrite : SettingsFileUse::kInMemoryOnly;
    }
    return S_ISREG(target.st_mode) ? SettingsFileUse::kReadAndWrite
                                   : SettingsFileUse::kInMemoryOnly;
}

}  // namespace tarvex
