#include "app/shell/polite_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace tarvex {

namespace {

constexpr std::array kEndSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the handler sees only the write end. -1 while no
// instance catches.
int g_signalPipe[2] = {-1, -1};
std::array<struct sigaction, kEndSignals.size()> g_previousActions{};

// Async-signal-safe: one write, errno kept. The write end does not block,
// so a burst of signals that fills the pipe loses bytes, never the process.
extern "C" void WriteSignalByte(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

PoliteEnd::PoliteEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), m_end(std::move(end)) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this] {
            if (m_end) m_end();
        });
    }
    if (g_signalPipe[0] != -1 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PoliteEnd::OnSignalByte);

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // Restart interrupted system calls: the rest of the program never sees EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        ::sigaction(kEndSignals[i], &action, &g_previousActions[i]);
    }
}

PoliteEnd::~PoliteEnd() {
    if (!m_notifier) {
        return;
    }
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        ::sigaction(kEndSignals[i], &g_previousActions[i], nullptr);
    }
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

void PoliteEnd::OnSignalByte() {
    char bytes[64];
    while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_end) m_end();
}

}  // namespace tarvex
