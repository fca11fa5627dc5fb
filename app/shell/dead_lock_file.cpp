#include "app/shell/dead_lock_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <ctime>
#include <limits>

namespace tarvex {

namespace {

// A lock file younger than this whose flock is free may belong to a copy
// that has created it and not yet taken the flock: it is looked at again
// after kRecheckDelay before it is judged.
constexpr time_t kFreshLockSeconds = 2;
constexpr useconds_t kRecheckDelayMicros = 200 * 1000;

// The first lines of a lock as QLockFile writes them: the process id, the
// program's name, the host name, the machine id and the boot id (the last
// two missing in locks of older Qt versions).
struct LockText {
    qint64 pid = 0;
    QByteArray host;
    QByteArray machineId;
    QByteArray bootId;
};

LockText ReadLockText(int fd) {
    char buffer[1024];
    ssize_t size = 0;
    do {
        size = ::pread(fd, buffer, sizeof buffer, 0);
    } while (size < 0 && errno == EINTR);
    LockText text;
    if (size <= 0) return text;
    const QList<QByteArray> lines = QByteArray(buffer, size).split('\n');
    bool ok = false;
    text.pid = lines.value(0).toLongLong(&ok);
    if (!ok) text.pid = 0;
    text.host = lines.value(2);
    text.machineId = lines.value(3);
    text.bootId = lines.value(4);
    return text;
}

// Whether the lock names a process that still runs on this very machine
// since its last boot. A shared or cloned home can hold a lock written under
// the same host name on another machine, or before a reboot, where the
// process id now names some other process. An empty field counts as this
// machine's, as QLockFile reads it.
bool NamesLiveProcessHere(int fd) {
    const LockText text = ReadLockText(fd);
    if (text.pid <= 0 || text.pid > std::numeric_limits<pid_t>::max()) return false;
    if (!text.host.isEmpty() && text.host != QSysInfo::machineHostName().toUtf8()) return false;
    if (!text.machineId.isEmpty() && text.machineId != QSysInfo::machineUniqueId()) return false;
    if (!text.bootId.isEmpty() && text.bootId != QSysInfo::bootUniqueId()) return false;
    // EPERM: the process exists but belongs to someone else; it still runs.
    return ::kill(static_cast<pid_t>(text.pid), 0) == 0 || errno == EPERM;
}

// Whether another process holds the file's flock. Our own try is undone at
// once, so the maker of a fresh lock can still take it.
bool FlockHeld(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    return false;
}

bool LooksLive(int fd) { return FlockHeld(fd) || NamesLiveProcessHere(fd); }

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
    // creates it, before its name is written: that is the surest sign of
    // life. Only a moment after its creation may a fresh file still lack it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat opened {};
        const bool fresh =
            ::fstat(fd, &opened) != 0 || opened.st_mtime > ::time(nullptr) - kFreshLockSeconds;
        bool live = LooksLive(fd);
        if (!live && fresh) {
            ::usleep(kRecheckDelayMicros);
            live = LooksLive(fd);
        }
        // Held from here to the removal, so a copy that judges at the same
        // time cannot take it in between.
        if (live || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return LockFileVerdict::HeldByLiveCopy;
        }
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
