#include "app/shell/raise_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "app/shell/raise_request.h"

namespace tarvex {

namespace {

// The socket address of a path, and what keeps it valid. A path that does
// not fit sun_path (108 bytes, a long $HOME under the state folder) is
// reached through its folder, opened here: "/proc/self/fd/N/<name>" names the
// same place in a few bytes, with the folder's own permissions in force.
class SocketAddress {
  public:
    explicit SocketAddress(const QString& path) {
        std::memset(&m_address, 0, sizeof m_address);
        m_address.sun_family = AF_UNIX;
        QByteArray name = QFile::encodeName(path);
        if (name.isEmpty()) return;
        if (static_cast<std::size_t>(name.size()) >= sizeof m_address.sun_path) {
            const qsizetype slash = name.lastIndexOf('/');
            if (slash < 0) return;
            const QByteArray folder = slash == 0 ? QByteArray("/") : name.left(slash);
            m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0) return;
            name = "/proc/self/fd/" + QByteArray::number(m_folder) + name.mid(slash);
            if (static_cast<std::size_t>(name.size()) >= sizeof m_address.sun_path) return;
        }
        std::memcpy(m_address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        m_valid = true;
    }
    ~SocketAddress() {
        if (m_folder >= 0) ::close(m_folder);
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    // False when the path can be reached neither way.
    bool Valid() const { return m_valid; }
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    static constexpr socklen_t Size() { return sizeof(sockaddr_un); }
    const char* Path() const { return m_address.sun_path; }

  private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

// Waits for `events` on `fd` until the deadline; true when they came.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const auto left = deadline.remainingTime();
        const int result = ::poll(&entry, 1, left < 0 ? -1 : static_cast<int>(left));
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

}  // namespace

// One connection: its socket, what it has sent so far and its time limit.
// Deleting it closes the socket.
class RaiseServer::Client : public QObject {
  public:
    Client(int fd, RaiseServer& server)
        : QObject(&server),
          m_fd(fd),
          m_server(server),
          m_notifier(fd, QSocketNotifier::Read, this) {
        m_server.m_clients.push_back(this);
        connect(&m_notifier, &QSocketNotifier::activated, this,
                [this] { m_server.OnReadyRead(*this); });
        QTimer::singleShot(kRequestTimeoutMs, this, [this] { Drop(); });
    }
    ~Client() override {
        m_notifier.setEnabled(false);
        ::close(m_fd);
        Forget();
    }

    // Cuts the connection off; the object goes once the event loop is back.
    // From now on it no longer counts as served.
    void Drop() {
        m_notifier.setEnabled(false);
        ::shutdown(m_fd, SHUT_RDWR);
        Forget();
        deleteLater();
    }

    int Fd() const { return m_fd; }
    QByteArray& Received() { return m_received; }

  private:
    void Forget() {
        auto& clients = m_server.m_clients;
        clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
    }

    int m_fd;
    RaiseServer& m_server;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

RaiseServer::RaiseServer(std::function<bool(const QByteArray& token)> raise, QObject* parent)
    : QObject(parent), m_raise(std::move(raise)) {}

RaiseServer::~RaiseServer() {
    Close();
    // The remaining children are the clients; they close their sockets and
    // count themselves off while the server is still whole.
    const QObjectList clients = children();
    qDeleteAll(clients);
}

bool RaiseServer::Listen(const QString& socketPath) {
    Close();
    const SocketAddress address(socketPath);
    if (!address.Valid()) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ::unlink(address.Path());
    // Only the user may connect. Nobody else can reach the socket before the
    // mode is set: it lies in a folder only the user can enter.
    if (::bind(fd, address.Address(), SocketAddress::Size()) != 0 ||
        ::chmod(address.Path(), 0600) != 0 || ::listen(fd, kMaxClients) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RaiseServer::OnNewConnection);
    return true;
}

void RaiseServer::Close() {
    if (m_listener < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
}

void RaiseServer::OnNewConnection() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Full: the oldest connection has had the longest to say its few
        // bytes and has not; it goes, so idle clients renewed in turn
        // cannot keep a real request out.
        if (static_cast<int>(m_clients.size()) >= kMaxClients) m_clients.front()->Drop();
        new Client(fd, *this);
    }
}

void RaiseServer::OnReadyRead(Client& client) {
    // Read at most one byte past the longest request: a longer message is
    // never a request, and a client that streams bytes cannot fill memory.
    QByteArray& received = client.Received();
    char buffer[64];
    const auto wanted = static_cast<std::size_t>(kMaxRaiseRequestSize + 1 - received.size());
    const ssize_t count = ::recv(client.Fd(), buffer, std::min(wanted, sizeof(buffer)), 0);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (count <= 0) {
        client.Drop();
        return;
    }
    received.append(buffer, count);
    QByteArray token;
    switch (ParseRaiseRequest(received, &token)) {
        case RaiseRequestState::Incomplete:
            return;
        case RaiseRequestState::Bad:
            client.Drop();
            return;
        case RaiseRequestState::Complete:
            break;
    }
    const QByteArray& answer = m_raise(token) ? kRaiseAnswerDone : kRaiseAnswerNoWindow;
    // A few bytes into an empty socket buffer: the send does not block.
    ::send(client.Fd(), answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL);
    client.Drop();
}

QByteArray SendRaiseRequest(const QString& socketPath, int timeoutMs, const QByteArray& token) {
    const QByteArray request = RaiseRequestWith(token);
    const SocketAddress address(socketPath);
    if (!address.Valid()) return {};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray answer;
    bool connected = ::connect(fd, address.Address(), SocketAddress::Size()) == 0;
    if (!connected && (errno == EAGAIN || errno == EINPROGRESS)) {
        // The first copy's queue of waiting connections is full for now.
        int error = 0;
        socklen_t length = sizeof(error);
        connected = WaitFor(fd, POLLOUT, deadline) &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    qsizetype sent = 0;
    while (connected && sent < request.size()) {
        const ssize_t count = ::send(fd, request.constData() + sent,
                                     static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            connected = WaitFor(fd, POLLOUT, deadline);
        } else {
            connected = false;
        }
    }
    while (connected && answer.size() < kRaiseAnswerDone.size() && !deadline.hasExpired()) {
        char buffer[16];
        const auto wanted = static_cast<std::size_t>(kRaiseAnswerDone.size() - answer.size());
        const ssize_t count = ::recv(fd, buffer, std::min(wanted, sizeof(buffer)), 0);
        if (count > 0) {
            answer.append(buffer, count);
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            connected = WaitFor(fd, POLLIN, deadline);
        } else {
            connected = false;
        }
    }
    ::close(fd);
    return answer;
}

}  // namespace tarvex
