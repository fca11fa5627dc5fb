#include "app/shell/dead_lock_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

namespace tarvex {

namespace {

// Whether the file names a process that still runs on this host, the way a
// copy of this program writes it. An empty host name counts as this host,
// as QLockFile reads it.
bool NamesLiveProcessOnThisHost(const QString& lockPath) {
    QLockFile reader(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!reader.getLockInfo(&pid, &host, &application) || pid <= 0) {
        return false;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        return false;
    }
    // EPERM: the process exists but belongs to someone else; it still runs.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes what is not a regular file: a link, a socket or pipe, an empty
// folder. Only this user's private folder holds the path, so nobody else
// can have put it there.
LockFileVerdict RemoveOtherKind(const QByteArray& path, const struct stat& info) {
    const int result =
        S_ISDIR(info.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData());
    return result == 0 || errno == ENOENT ? LockFileVerdict::Cleared : LockFileVerdict::CannotClear;
}

}  // namespace

LockFileVerdict ClearLockFileUnlessLive(const QString& lockPath) {
    const QByteArray path = QFile::encodeName(lockPath);
    struct stat before {};
    if (::lstat(path.constData(), &before) != 0) {
        return errno == ENOENT ? LockFileVerdict::Cleared : LockFileVerdict::CannotClear;
    }
    if (!S_ISREG(before.st_mode)) {
        return RemoveOtherKind(path, before);
    }

    // A running copy holds an flock on its lock file from the moment it
    // creates it, before its name is written: that is the surest sign of life.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return LockFileVerdict::HeldByLiveCopy;
    }
    if (NamesLiveProcessOnThisHost(lockPath)) {
        if (fd >= 0) ::close(fd);
        return LockFileVerdict::HeldByLiveCopy;
    }

    // Dead. Remove it while holding its flock, and only if the path still
    // names the file judged: another later copy may have replaced it with
    // its own fresh lock in the meantime. Without an open file (no read
    // right) the path is checked against what lstat saw first.
    struct stat judged = before;
    if (fd >= 0 && ::fstat(fd, &judged) != 0) {
        ::close(fd);
        return LockFileVerdict::CannotClear;
    }
    struct stat now {};
    LockFileVerdict verdict = LockFileVerdict::Cleared;
    if (::lstat(path.constData(), &now) == 0 && SameFile(now, judged) &&
        ::unlink(path.constData()) != 0 && errno != ENOENT) {
        verdict = LockFileVerdict::CannotClear;
    }
    if (fd >= 0) ::close(fd);
    return verdict;
}

}  // namespace tarvex
