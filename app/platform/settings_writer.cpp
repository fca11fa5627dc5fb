#include "app/platform/settings_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <utility>

namespace tarvex {
namespace {

// Flushes a folder's entries, so that a rename inside it survives a crash.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates an empty file only the user may read, where nothing is yet; the
// replacement keeps the mode of the file it replaces. O_EXCL makes this
// touch nothing that exists, a link included.
void CreatePrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

SettingsWriter::SettingsWriter(const QString& path) : m_path(path) {}

SettingsWriter::~SettingsWriter() { FlushAndStop(); }

void SettingsWriter::Submit(const QString& key, const QVariant& value) {
    std::unique_lock lock(m_mutex);
    const bool first = m_pending.isEmpty();
    if (first) m_firstPendingAt = std::chrono::steady_clock::now();
    m_pending.insert(key, value);
    // The thread starts with the first change, so a run that changes nothing
    // never starts it.
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    lock.unlock();
    // Only the first change needs the thread: it then waits out the delay by
    // itself, or finds the later changes when its write ends. Waking it for
    // every keystroke would only take turns with the typing thread.
    if (first) m_wake.notify_one();
}

bool SettingsWriter::FlushAndStop() {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable()) {
        // No thread: nothing was handed over since the last flush, but a
        // write that failed then is tried once more.
        if (!LastWriteFailed()) return true;
        m_thread = std::thread([this] { Run(); });
    }
    const std::uint64_t mine = ++m_flushesAsked;
    m_wake.notify_one();
    m_written.wait(lock, [&] { return m_flushesServed >= mine; });
    m_stop = true;
    m_wake.notify_one();
    lock.unlock();
    m_thread.join();
    lock.lock();
    m_thread = std::thread();
    m_stop = false;
    return !LastWriteFailed();
}

void SettingsWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] {
            return m_stop || m_flushesAsked > m_flushesServed || !m_pending.isEmpty();
        });
        if (m_stop && m_pending.isEmpty()) return;
        // Let the changes that follow the first one join it, unless the
        // owner waits for the write.
        m_wake.wait_until(lock, m_firstPendingAt + kWriteBehindDelay,
                          [&] { return m_stop || m_flushesAsked > m_flushesServed; });
        const std::uint64_t serving = m_flushesAsked;
        QVariantMap changes = std::exchange(m_pending, {});
        lock.unlock();

        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            m_unsaved.insert(it.key(), it.value());
        }
        const bool written = m_unsaved.isEmpty() || WriteFile(m_unsaved);
        if (written) m_unsaved.clear();
        m_failed.store(!written, std::memory_order_relaxed);

        lock.lock();
        m_flushesServed = serving;
        m_written.notify_all();
    }
}

void SettingsWriter::PrepareFile() {
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    // A link whose target is missing is written through, as QSettings does;
    // the target it creates is the user's alone too.
    CreatePrivateFile(info.isSymLink() ? info.symLinkTarget() : m_path);
}

// Writes the given values over the file's current content, which holds
// every earlier write.
bool SettingsWriter::WriteFile(const QVariantMap& values) {
    PrepareFile();
    // A QSettings of its own for each write: it is used on this thread only
    // and takes nothing along between writes.
    QSettings file(m_path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) file.setValue(it.key(), it.value());
    file.sync();
    if (file.status() != QSettings::NoError) return false;
    // The rename happened beside the file written, the link's target if a link.
    const QFileInfo info(m_path);
    SyncFolder(QFileInfo(info.isSymLink() ? info.symLinkTarget() : m_path).absolutePath());
    return true;
}

}  // namespace tarvex
