// The first copy's socket: only the exact request brings the window forward,
// and nothing a client sends or fails to send harms the server.

#include "app/shell/raise_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cctype>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/raise_request.h"
#include "tests/test_name.h"

namespace {

using tarvex::RaiseServer;

struct ClientResult {
    bool connected = false;
    QByteArray answer;
    bool closedByServer = false;
};

// One client on its own thread with blocking calls, so the server's event
// loop keeps running on the test's thread: sends `bytes` (optionally in
// pieces with a pause), then reads until the server closes the connection or
// `waitMs` passes.
ClientResult RunClient(const QString& path, const QByteArray& bytes, int waitMs, int pieceSize = 0,
                       int pauseMs = 0) {
    auto job = std::async(std::launch::async, [=] {
        ClientResult result;
        QLocalSocket socket;
        socket.connectToServer(path);
        result.connected = socket.waitForConnected(2000);
        if (!result.connected) {
            return result;
        }
        const int step = pieceSize > 0 ? pieceSize : static_cast<int>(bytes.size());
        for (qsizetype at = 0; at < bytes.size() && socket.state() == QLocalSocket::ConnectedState;
             at += step) {
            socket.write(bytes.mid(at, step));
            socket.waitForBytesWritten(500);
            if (pauseMs > 0) {
                socket.waitForReadyRead(pauseMs);
                result.answer += socket.readAll();
            }
        }
        QElapsedTimer clock;
        clock.start();
        while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < waitMs) {
            socket.waitForReadyRead(50);
            result.answer += socket.readAll();
        }
        result.answer += socket.readAll();
        result.closedByServer = socket.state() != QLocalSocket::ConnectedState;
        return result;
    });
    while (job.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return job.get();
}

class RaiseServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("Tarvex");
        ASSERT_TRUE(m_server.Listen(m_path));
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_raises = 0;
    bool m_hasWindow = true;
    QByteArray m_token = "not called";
    RaiseServer m_server{[this](const QByteArray& token) {
        ++m_raises;
        m_token = token;
        return m_hasWindow;
    }};
};

TEST_F(RaiseServerTest, TheRequestBringsTheWindowForwardAndIsAnswered) {
    const ClientResult result = RunClient(m_path, tarvex::kRaiseRequest, 2000);
    EXPECT_TRUE(result.connected);
    EXPECT_EQ(result.answer, tarvex::kRaiseAnswerDone);
    EXPECT_TRUE(result.closedByServer);
    EXPECT_EQ(m_raises, 1);
    EXPECT_EQ(m_token, QByteArray());
}

// A second copy passes its launcher's token on; the first copy gets it as
// sent, in one piece or byte by byte.
TEST_F(RaiseServerTest, ATokenTravelsWithTheRequest) {
    const QByteArray token = "sway-7_TIME1234:a/b=c";
    EXPECT_EQ(RunClient(m_path, "raise " + token + "\n", 2000).answer, tarvex::kRaiseAnswerDone);
    EXPECT_EQ(m_token, token);
    const QByteArray longest(tarvex::kMaxRaiseTokenSize, 'k');
    EXPECT_EQ(RunClient(m_path, "raise " + longest + "\n", 2000, 1).answer,
              tarvex::kRaiseAnswerDone);
    EXPECT_EQ(m_token, longest);
    EXPECT_EQ(m_raises, 2);
}

TEST_F(RaiseServerTest, WithoutAWindowTheAnswerSaysSo) {
    m_hasWindow = false;
    EXPECT_EQ(RunClient(m_path, tarvex::kRaiseRequest, 2000).answer, tarvex::kRaiseAnswerNoWindow);
}

TEST_F(RaiseServerTest, TheRequestMayArriveInPieces) {
    const ClientResult result = RunClient(m_path, tarvex::kRaiseRequest, 2000, 1, 20);
    EXPECT_EQ(result.answer, tarvex::kRaiseAnswerDone);
    EXPECT_EQ(m_raises, 1);
}

struct BadClient {
    const char* what;
    QByteArray bytes;
};

class RaiseServerBadClientTest : public RaiseServerTest,
                                 public ::testing::WithParamInterface<BadClient> {};

// Each of these is cut off without an answer and without a raise, and the
// server then still serves a proper request.
TEST_P(RaiseServerBadClientTest, IsDroppedAndTheServerStillAnswers) {
    QElapsedTimer clock;
    clock.start();
    const ClientResult bad = RunClient(m_path, GetParam().bytes, 3000);
    EXPECT_TRUE(bad.closedByServer) << GetParam().what;
    EXPECT_LT(clock.elapsed(), 2500) << GetParam().what;
    EXPECT_TRUE(bad.answer.isEmpty()) << GetParam().what;
    EXPECT_EQ(m_raises, 0) << GetParam().what;

    EXPECT_EQ(RunClient(m_path, tarvex::kRaiseRequest, 2000).answer, tarvex::kRaiseAnswerDone);
    EXPECT_EQ(m_raises, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clients, RaiseServerBadClientTest,
    ::testing::Values(BadClient{"junk", "GET / HTTP/1.0\r\n\r\n"},
                      BadClient{"wrong case", "RAISE\n"},
                      BadClient{"no newline but more", "raisex"},
                      BadClient{"binary", QByteArray("\0\xff\x01raise\n", 9)},
                      BadClient{"a megabyte", QByteArray(1 << 20, 'r')},
                      BadClient{"never finishes", "rai"}, BadClient{"says nothing", ""},
                      BadClient{"empty token", "raise \n"}, BadClient{"two tokens", "raise a b\n"},
                      BadClient{"tab in the token", "raise a\tb\n"},
                      BadClient{"bytes after the token", "raise a\nraise\n"},
                      BadClient{"token never ends", "raise abc"},
                      BadClient{"token too long", "raise " + QByteArray(256, 'k') + "\n"},
                      BadClient{"token of a megabyte", "raise " + QByteArray(1 << 20, 'k')}),
    [](const auto& info) { return TestNameOf(info.param.what); });

// The second copy's own client: a sound token goes along; one that cannot
// be carried is left behind and the bare request still brings the window.
TEST_F(RaiseServerTest, TheSecondCopysClientSendsASoundTokenOrNone) {
    struct Case {
        QByteArray token;
        QByteArray arrives;
    };
    const Case cases[] = {
        {"", ""},
        {"abc_TIME42", "abc_TIME42"},
        {"with space", ""},
        {"line\nbreak", ""},
        {QByteArray(256, 'k'), ""},
    };
    for (const Case& c : cases) {
        auto job = std::async(std::launch::async,
                              [&] { return tarvex::SendRaiseRequest(m_path, 2000, c.token); });
        while (job.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        EXPECT_EQ(job.get(), tarvex::kRaiseAnswerDone) << c.token.left(20).constData();
        EXPECT_EQ(m_token, c.arrives) << c.token.left(20).constData();
    }
}

// More idle clients than the server serves at once: the surplus is turned
// away at once, the rest time out, and afterwards the request works again.
TEST_F(RaiseServerTest, AFloodOfIdleClientsPassesWithoutHarm) {
    std::vector<std::future<ClientResult>> idle;
    for (int i = 0; i < RaiseServer::kMaxClients * 3; ++i) {
        idle.push_back(std::async(std::launch::async, [this] {
            ClientResult result;
            QLocalSocket socket;
            socket.connectToServer(m_path);
            result.connected = socket.waitForConnected(2000);
            QElapsedTimer clock;
            clock.start();
            while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < 4000) {
                socket.waitForReadyRead(50);
            }
            result.closedByServer = socket.state() != QLocalSocket::ConnectedState;
            return result;
        }));
    }
    for (auto& job : idle) {
        while (job.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        EXPECT_TRUE(job.get().closedByServer);
    }
    EXPECT_EQ(m_raises, 0);
    EXPECT_EQ(RunClient(m_path, tarvex::kRaiseRequest, 2000).answer, tarvex::kRaiseAnswerDone);
}

// Idle clients that fill every place, renewed before their time runs out,
// do not keep a request out: a new connection cuts off the oldest idle one.
TEST_F(RaiseServerTest, ARequestGetsThroughWhenIdleClientsFillEveryPlace) {
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < RaiseServer::kMaxClients; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(m_path);
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    // The server takes them all in, well within their second.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(RunClient(m_path, tarvex::kRaiseRequest, 2000).answer, tarvex::kRaiseAnswerDone);
    EXPECT_EQ(m_raises, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(idle.front()->state(), QLocalSocket::UnconnectedState) << "the oldest was cut off";
}

// A socket path longer than a socket address holds (a long home folder):
// the server still listens there and a later copy's request reaches it.
TEST(RaiseServerLongPath, ListensAndAnswersBeyondTheAddressLength) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    while (folder.size() < 140) folder += QStringLiteral("/a-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Tarvex");
    ASSERT_GT(QFile::encodeName(path).size(), 108);

    int raises = 0;
    RaiseServer server([&raises](const QByteArray&) {
        ++raises;
        return true;
    });
    ASSERT_TRUE(server.Listen(path));
    EXPECT_TRUE(QFileInfo(path).exists()) << "the socket lies in its own folder";
    auto answer =
        std::async(std::launch::async, [&path] { return tarvex::SendRaiseRequest(path, 2000); });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(answer.get(), tarvex::kRaiseAnswerDone);
    EXPECT_EQ(raises, 1);
}

}  // namespace
