#include "app/shell/single_instance.h"

#include <QDir>
#include <memory>
#include <utility>

#include "app/shell/dead_lock_file.h"
#include "app/shell/private_runtime_dir.h"
#include "app/shell/raise_request.h"

namespace tarvex {

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
    // An attempt still under way writes into this object.
    if (m_acquiring.valid()) m_acquiring.wait();
    Release();
}

bool SingleInstance::Acquire() {
    if (m_acquiring.valid()) return m_acquiring.get();
    return AcquireHere();
}

void SingleInstance::AcquireInBackground() {
    // Acquire waits for the answer before it reads or changes anything the
    // attempt writes (the directory's name, the lock).
    m_acquiring = std::async(std::launch::async, [this] { return AcquireHere(); });
}

bool SingleInstance::AcquireHere() {
    m_dir = PrivateRuntimeDir();
    if (m_dir.isEmpty()) {
        return true;
    }
    return TryLock();
}

QString SingleInstance::LockPath() const {
    return QDir(m_dir).filePath(QLatin1String(kLockFileName));
}

bool SingleInstance::TryLock() {
    m_lock = std::make_unique<QLockFile>(LockPath());
    // A lock counts as stale only when its owner process is gone, never by age:
    // the first copy may run for weeks.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_lock.reset();
        return false;
    }
    // Permission or other errors: no lock to be had, run as the first copy.
    m_lock.reset();
    return true;
}

bool SingleInstance::TakeOverUnlessLive() {
    if (m_dir.isEmpty() || m_lock) {
        return true;
    }
    switch (ClearLockFileUnlessLive(LockPath())) {
        case LockFileVerdict::HeldByLiveCopy:
            return false;
        case LockFileVerdict::CannotClear:
            return true;
        case LockFileVerdict::Cleared:
            // Another later copy may clear and take it in the same instant;
            // then that one runs and this one ends.
            return TryLock();
    }
    return false;
}

void SingleInstance::Listen(std::function<bool(const QByteArray& token)> raise) {
    if (m_dir.isEmpty() || !m_lock) {
        return;
    }
    m_server = std::make_unique<RaiseServer>(std::move(raise));
    m_server->Listen(QDir(m_dir).filePath(QLatin1String(kSocketFileName)));
}

bool SingleInstance::AskFirstCopyToRaise(int timeoutMs, const QByteArray& token) {
    if (m_dir.isEmpty()) {
        return false;
    }
    const QString socketPath = QDir(m_dir).filePath(QLatin1String(kSocketFileName));
    return SendRaiseRequest(socketPath, timeoutMs, token) == kRaiseAnswerDone;
}

void SingleInstance::Release() {
    m_server.reset();
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

}  // namespace tarvex
