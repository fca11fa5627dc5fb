#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Writes the settings file behind the program's back, on a thread of its
// own, so that the thread that hands over a change never waits for the disk.
//
// Changes are coalesced: the thread waits kWriteBehindDelay after the first
// change it has not yet written, then writes every change handed over so far
// in one pass, the latest value of each key winning. Only this thread
// writes, so there is never more than one write in flight; a change waits at
// most the delay plus the write already under way. Since every pass holds
// all earlier changes, the file always holds a state the settings once had,
// in the order the changes were made; changes handed over together are
// written together. A pass that fails keeps its changes for the next one;
// nothing is reported but the flag below.
//
// The end of the program waits for the last pass at most kFinalFlushLimit.
// A pass that takes longer (a disk that hangs) is given up on: the thread
// is left to itself, holding its own share of the state, and the program
// ends without it.

namespace tarvex {

// Settings as the file writes them: each value's text by its key path
// ("Einstellungen/Betrag" -> "\"1,5\"").
using SettingsValues = QMap<QString, QByteArray>;

// How long a change may wait for the ones that follow it before it is written.
inline constexpr std::chrono::milliseconds kWriteBehindDelay{100};
// How long the end of the program waits for the last write.
inline constexpr std::chrono::milliseconds kFinalFlushLimit{2000};

class SettingsWriter {
  public:
    // One pass: puts the changes on disk; true when they got there.
    using WritePass = std::function<bool(const SettingsValues& changes)>;

    explicit SettingsWriter(WritePass write);
    // Writes what is still pending and waits for it, within the limit.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Hands over changed values, all in the same pass; returns at once.
    void Submit(const SettingsValues& changes);

    // Writes every change handed over so far without the delay, waits until
    // the write has finished or `limit` has passed, and ends the thread (a
    // later change starts it again). True when everything handed over has
    // reached the file. After a flush that ran out of time nothing more is
    // written by this writer.
    bool FlushAndStop(std::chrono::milliseconds limit = kFinalFlushLimit);

    // Whether the most recent write failed; its changes wait for the next.
    bool LastWriteFailed() const;

  private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);
    void StartThread();

    // Everything the thread touches; the thread holds a share of it, so a
    // thread given up on never reaches into a writer that is gone.
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    bool m_givenUp = false;
};

}  // namespace tarvex
