#pragma once

#include <QString>

namespace tarvex {

// What stands at the lock's path when QLockFile could not take it and no
// running copy answered the raise request.
enum class LockFileVerdict {
    // Another process holds the file's lock, or the file names a live process
    // on this host: a copy is running (perhaps still starting), keep out.
    HeldByLiveCopy,
    // The file could not be read as a live copy's (empty, unreadable,
    // garbage, another host's name, or a process that is gone) and has been
    // removed, or nothing was there: the lock may be taken now.
    Cleared,
    // Something that is no copy's lock stands there and cannot be removed
    // (a folder with contents, say): run without the lock.
    CannotClear,
};

// Judges the file at `lockPath` and removes it when it is not a live copy's
// lock. The file is removed only while this process holds its flock and
// only if the path still names the same file, so two later copies that both
// judge a damaged lock cannot remove each other's fresh one, and a copy that
// is just starting (it takes the flock before it writes its name) is never
// judged dead.
LockFileVerdict ClearLockFileUnlessLive(const QString& lockPath);

}  // namespace tarvex
