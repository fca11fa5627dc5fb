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

// The runtime folder's entry; in a shared /tmp another user may have taken it.
QString RuntimeCandidate() {
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!base.isEmpty() && QDir::isAbsolutePath(base) && QDir(base).exists()) {
        return QDir(base).filePath(QStringLiteral("tarvex"));
    }
    return QStringLiteral("/tmp/tarvex-%1").arg(::getuid());
}

// The fallback inside the user's own state folder, which is made if missing.
QString StateCandidate() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir(home).isRoot()) {
            return {};
        }
        base = QDir(home).filePath(QStringLiteral(".local/state"));
    }
    if (!QDir().mkpath(base)) {
        return {};
    }
    return QDir(base).filePath(QStringLiteral("tarvex"));
}

}  // namespace

QString PrivateRuntimeDir() {
    const QString runtime = RuntimeCandidate();
    if (EnsurePrivateDirectory(QFile::encodeName(runtime))) {
        return runtime;
    }
    const QString state = StateCandidate();
    if (!state.isEmpty() && EnsurePrivateDirectory(QFile::encodeName(state))) {
        return state;
    }
    return {};
}

}  // namespace tarvex
