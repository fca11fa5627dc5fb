#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tarvex {

// Listens on the first copy's local socket for a second copy's request to
// bring the window forward. A connection gets kRequestTimeoutMs to deliver
// exactly the request; anything else, more bytes than the request, or a
// client too slow is cut off. At most kMaxClients connections are served at
// once, so a flood of idle clients cannot pile up; a new connection beyond
// them cuts off the oldest, so idle ones cannot keep a request out either.
//
// A plain Unix-domain stream socket watched by the event loop: the one
// exchange needs no more, and the program then links no network library,
// which would cost every start its loading time and more than a megabyte.
class RaiseServer : public QObject {
  public:
    // `raise` brings the window forward, with the token the request carried
    // (empty for the bare request), and says whether there was a window.
    explicit RaiseServer(std::function<bool(const QByteArray& token)> raise,
                         QObject* parent = nullptr);
    ~RaiseServer() override;

    // Listens at `socketPath` (in a directory only this user can enter; the
    // socket itself is made user-only too). A path longer than a socket
    // address holds is reached through its opened folder. A leftover socket file of a copy
    // that was killed is removed first: the caller holds the lock, so no
    // live copy can own it.
    bool Listen(const QString& socketPath);
    void Close();

    static constexpr int kRequestTimeoutMs = 1000;
    static constexpr int kMaxClients = 4;

  private:
    class Client;

    void OnNewConnection();
    void OnReadyRead(Client& client);

    std::function<bool(const QByteArray& token)> m_raise;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    // The connections being served, oldest first.
    std::vector<Client*> m_clients;
};

// Later copy: connects to `socketPath`, sends the request with `token` (see
// RaiseRequestWith) and waits at most timeoutMs for the whole answer.
// Returns what arrived (empty on failure).
QByteArray SendRaiseRequest(const QString& socketPath, int timeoutMs, const QByteArray& token = {});

}  // namespace tarvex
