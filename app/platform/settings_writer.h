#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Writes the settings file behind the program's back, on a thread of its
// own, so that the thread that hands over a change never waits for the disk.
//
// Changes are coalesced: the thread waits kWriteBehindDelay after the first
// change it has not yet written, then writes every change handed over so far
// in one replacement of the file, the latest value of each key winning.
// Only this thread writes, so there is never more than one write in flight;
// a change waits at most the delay plus the write already under way. Each
// write is durable as the store's writes have always been: QSettings
// replaces the file through a temporary file and a rename, the data is
// flushed before the rename and the folder after it. Since every write holds
// all earlier changes, the file always holds a state the settings once had,
// in the order the changes were made. A write that fails keeps its changes
// for the next one; nothing is reported but the flag below.

namespace tarvex {

// How long a change may wait for the ones that follow it before it is written.
inline constexpr std::chrono::milliseconds kWriteBehindDelay{100};

class SettingsWriter {
  public:
    explicit SettingsWriter(const QString& path);
    // Writes what is still pending and waits for it.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Hands over one changed value; returns at once.
    void Submit(const QString& key, const QVariant& value);

    // Writes every change handed over so far without the delay, waits until
    // the write has finished, and ends the thread (a later change starts it
    // again). True when everything handed over has reached the file.
    bool FlushAndStop();

    // Whether the most recent write failed; its changes wait for the next.
    bool LastWriteFailed() const { return m_failed.load(std::memory_order_relaxed); }

  private:
    void Run();
    bool WriteFile(const QVariantMap& values);
    void PrepareFile();

    const QString m_path;

    std::mutex m_mutex;
    std::condition_variable m_wake;     // to the thread: a change, a flush, the end
    std::condition_variable m_written;  // from the thread: a flush has been served
    // Guarded by m_mutex.
    QVariantMap m_pending;
    std::chrono::steady_clock::time_point m_firstPendingAt;
    std::uint64_t m_flushesAsked = 0;
    std::uint64_t m_flushesServed = 0;
    bool m_stop = false;
    std::thread m_thread;

    // The thread's own: changes taken whose write failed.
    QVariantMap m_unsaved;
    std::atomic<bool> m_failed{false};
};

}  // namespace tarvex
