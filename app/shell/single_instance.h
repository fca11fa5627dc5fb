#pragma once

#include <QLockFile>
#include <QString>
#include <functional>
#include <future>
#include <memory>

#include "app/shell/raise_server.h"

namespace tarvex {

// One copy of the program per user at a time. The first copy holds the lock
// "TarvexMutex" in the user's private runtime directory and answers on a local
// socket beside it; a later copy finds the lock held and asks the first copy,
// over that socket, to bring its window forward. The lock only marks presence:
// nobody waits for it. When the process dies, the lock's owner is gone and the
// next copy takes the lock over as stale. A lock file that cannot be read as a
// live copy's (empty, garbage, another host's name) is taken over too, but
// only after the raise request went unanswered.
class SingleInstance {
  public:
    SingleInstance();
    ~SingleInstance();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the first copy (the lock is ours), and also when no
    // private directory or lock could be had at all: then the copy runs as
    // the first one without the single-instance rule. After
    // AcquireInBackground, the answer of that attempt, waited for.
    bool Acquire();

    // Starts Acquire's work on a thread of its own and returns at once:
    // making the private directory and writing the lock (which QLockFile
    // flushes to the disk) then go on while the caller does something else,
    // such as connecting to the display. Needs no Qt application object yet.
    void AcquireInBackground();

    // First copy: answers later copies' requests with `raise`, which brings
    // the window forward with the request's token (empty: none came) and
    // says whether there was a window.
    void Listen(std::function<bool(const QByteArray& token)> raise);

    // Later copy: sends the request with `token` (the launcher's activation
    // token or startup id, empty for none) and waits at most timeoutMs for the
    // answer. Silent on every failure; returns whether the first copy said it
    // brought its window forward.
    bool AskFirstCopyToRaise(int timeoutMs, const QByteArray& token = {});

    // Later copy whose raise request went unanswered: takes the lock over
    // unless a live copy holds it. True when this copy is to run as the first
    // one: the lock is now ours, or what stands in its place can be neither
    // read as a copy's lock nor removed (then it runs without the rule).
    bool TakeOverUnlessLive();

    // First copy, after its window has ended: stops answering and frees the lock.
    void Release();

    QString Directory() const { return m_dir; }

    static constexpr int kAnswerTimeoutMs = 500;

  private:
    QString LockPath() const;
    bool TryLock();
    bool AcquireHere();

    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<RaiseServer> m_server;
    // The attempt AcquireInBackground started, until Acquire has its answer.
    std::future<bool> m_acquiring;
};

}  // namespace tarvex
