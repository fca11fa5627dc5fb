#include "app/shell/raise_server.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <utility>

#include "app/shell/raise_request.h"

namespace tarvex {

namespace {

void Drop(QLocalSocket* client) {
    client->abort();
    client->deleteLater();
}

}  // namespace

RaiseServer::RaiseServer(std::function<bool()> raise, QObject* parent)
    : QObject(parent), m_raise(std::move(raise)), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(kMaxClients);
    connect(m_server, &QLocalServer::newConnection, this, &RaiseServer::OnNewConnection);
}

RaiseServer::~RaiseServer() { Close(); }

bool RaiseServer::Listen(const QString& socketPath) {
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

void RaiseServer::Close() { m_server->close(); }

void RaiseServer::OnNewConnection() {
    while (QLocalSocket* client = m_server->nextPendingConnection()) {
        if (m_clients >= kMaxClients) {
            Drop(client);
            continue;
        }
        ++m_clients;
        // What this client has sent so far; lives as long as the connection.
        auto received = std::make_shared<QByteArray>();
        // Qt buffers no more than the request and one byte past it, so a
        // client that streams bytes cannot fill memory between two reads.
        client->setReadBufferSize(kRaiseRequest.size() + 1);
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QObject::destroyed, this, [this] { --m_clients; });
        connect(client, &QLocalSocket::readyRead, this,
                [this, client, received] { OnReadyRead(client, *received); });
        QTimer::singleShot(kRequestTimeoutMs, client, [client] { Drop(client); });
        if (client->bytesAvailable() > 0) {
            OnReadyRead(client, *received);
        }
    }
}

void RaiseServer::OnReadyRead(QLocalSocket* client, QByteArray& received) {
    if (client->state() != QLocalSocket::ConnectedState) {
        return;
    }
    // Read one byte past the request: a longer message is never the request.
    received += client->read(kRaiseRequest.size() + 1 - received.size());
    if (!kRaiseRequest.startsWith(received)) {
        Drop(client);
        return;
    }
    if (received.size() < kRaiseRequest.size()) {
        return;
    }
    client->write(m_raise() ? kRaiseAnswerDone : kRaiseAnswerNoWindow);
    client->disconnectFromServer();
}

}  // namespace tarvex
