#include "app/shell/private_runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace tarvex {

namespace {

constexpr mode_t kPrivateMode = 0700;

// Creates `path` (mode 0700) or checks the one that is there: a directory,
// not a symbolic link, owned by us. lstat keeps another user's link in a
// shared /tmp from redirecting us.
bool EnsurePrivateDirectory(const QByteArray& path) {
    if (::mkdir(path.constData(), kPrivateMode) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return false;
    }
    if ((info.st_mode & 07777) != kPrivateMode && ::chmod(path.constData(), kPrivateMode) != 0) {
        return false;
    }
    return true;
}

}  // namespace

QString PrivateRuntimeDir() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString dir;
    if (!base.isEmpty() && QDir::isAbsolutePath(base) && QDir(base).exists()) {
        dir = QDir(base).filePath(QStringLiteral("tarvex"));
    } else {
        dir = QStringLiteral("/tmp/tarvex-%1").arg(::getuid());
    }
    return EnsurePrivateDirectory(QFile::encodeName(dir)) ? dir : QString();
}

}  // namespace tarvex
