#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace tarvex {

// Listens on the first copy's local socket for a second copy's request to
// bring the window forward. A connection gets kRequestTimeoutMs to deliver
// exactly the request; anything else, more bytes than the request, or a
// client too slow is cut off. At most kMaxClients connections are served at
// once, so a flood of idle clients cannot pile up.
class RaiseServer : public QObject {
  public:
    // `raise` brings the window forward and says whether there was one.
    explicit RaiseServer(std::function<bool()> raise, QObject* parent = nullptr);
    ~RaiseServer() override;

    // Listens at `socketPath` (in a directory only this user can enter; the
    // socket itself is made user-only too). A leftover socket file of a copy
    // that was killed is removed first: the caller holds the lock, so no
    // live copy can own it.
    bool Listen(const QString& socketPath);
    void Close();

    static constexpr int kRequestTimeoutMs = 1000;
    static constexpr int kMaxClients = 4;

  private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* client, QByteArray& received);

    std::function<bool()> m_raise;
    QLocalServer* m_server;
    int m_clients = 0;
};

}  // namespace tarvex
