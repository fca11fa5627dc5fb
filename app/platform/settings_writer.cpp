#include "app/platform/settings_writer.h"

#include <utility>

namespace tarvex {

struct SettingsWriter::Shared {
    explicit Shared(WritePass pass) : write(std::move(pass)) {}

    WritePass write;  // the thread's alone

    std::mutex mutex;
    std::condition_variable wake;     // to the thread: a change, a flush, the end
    std::condition_variable written;  // from the thread: a flush has been served
    // Guarded by mutex.
    SettingsValues pending;
    std::chrono::steady_clock::time_point firstPendingAt;
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesServed = 0;
    bool stop = false;
    bool givenUp = false;  // the owner stopped waiting: end after the pass under way

    // The thread's own: changes taken whose write failed.
    SettingsValues unsaved;
    std::atomic<bool> failed{false};
};

SettingsWriter::SettingsWriter(WritePass write)
    : m_shared(std::make_shared<Shared>(std::move(write))) {}

SettingsWriter::~SettingsWriter() {
    FlushAndStop();
    if (m_thread.joinable()) m_thread.detach();
}

bool SettingsWriter::LastWriteFailed() const {
    return m_shared->failed.load(std::memory_order_relaxed);
}

void SettingsWriter::StartThread() {
    m_thread = std::thread([shared = m_shared] { Run(shared); });
}

void SettingsWriter::Submit(const SettingsValues& changes) {
    if (changes.isEmpty() || m_givenUp) return;
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    const bool first = s.pending.isEmpty();
    if (first) s.firstPendingAt = std::chrono::steady_clock::now();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        s.pending.insert(it.key(), it.value());
    // The thread starts with the first change, so a run that changes nothing
    // never starts it.
    if (!m_thread.joinable()) StartThread();
    lock.unlock();
    // Only the first change needs the thread: it then waits out the delay by
    // itself, or finds the later changes when its write ends. Waking it for
    // every keystroke would only take turns with the typing thread.
    if (first) s.wake.notify_one();
}

bool SettingsWriter::FlushAndStop(std::chrono::milliseconds limit) {
    if (m_givenUp) return false;
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    if (!m_thread.joinable()) {
        // No thread: nothing was handed over since the last flush, but a
        // write that failed then is tried once more.
        if (!LastWriteFailed()) return true;
        StartThread();
    }
    const std::uint64_t mine = ++s.flushesAsked;
    s.wake.notify_one();
    const bool served = s.written.wait_for(lock, limit, [&] { return s.flushesServed >= mine; });
    s.stop = true;
    s.wake.notify_one();
    if (!served) {
        // The write hangs: leave the thread to end by itself, if ever.
        m_givenUp = true;
        s.givenUp = true;
        lock.unlock();
        m_thread.detach();
        return false;
    }
    lock.unlock();
    m_thread.join();
    lock.lock();
    m_thread = std::thread();
    s.stop = false;
    return !LastWriteFailed();
}

void SettingsWriter::Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] {
            return s.stop || s.flushesAsked > s.flushesServed || !s.pending.isEmpty();
        });
        if (s.stop && s.pending.isEmpty()) return;
        // Let the changes that follow the first one join it, unless the
        // owner waits for the write.
        s.wake.wait_until(lock, s.firstPendingAt + kWriteBehindDelay,
                          [&] { return s.stop || s.flushesAsked > s.flushesServed; });
        const std::uint64_t serving = s.flushesAsked;
        SettingsValues changes = std::exchange(s.pending, {});
        lock.unlock();

        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            s.unsaved.insert(it.key(), it.value());
        }
        const bool written = s.unsaved.isEmpty() || s.write(s.unsaved);
        if (written) s.unsaved.clear();
        s.failed.store(!written, std::memory_order_relaxed);

        lock.lock();
        if (s.givenUp) return;
        s.flushesServed = serving;
        s.written.notify_all();
    }
}

}  // namespace tarvex
