#include "cloud/account/loopback_listener.h"

#include "model/account_values.h"
#include "support/common/loop_until.h"
#include "support/common/run_task.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Exchange {
    QByteArray reply;
    bool connected = false;
};

// Connects, sends the pieces with a pause between them, and reads the reply.
QCoro::Task<Exchange> talk(QString host, quint16 port, QList<QByteArray> pieces, bool closeAfterSending = false)
{
    Exchange exchange;
    QTcpSocket socket;
    // The kernel completes (or refuses) the connection whether or not the listener has run yet.
    socket.connectToHost(host, port);
    exchange.connected = socket.waitForConnected(5000);
    if (!exchange.connected)
        co_return exchange;
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.flush();
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(30ms);
        co_await pause;
    }
    if (closeAfterSending) {
        socket.disconnectFromHost();
        co_return exchange;
    }
    // The replies have no body: they end at their blank line.
    while (socket.state() == QAbstractSocket::ConnectedState && !exchange.reply.contains("\r\n\r\n")) {
        if (!co_await qCoro(socket).waitForReadyRead(5s))
            break;
        exchange.reply += socket.readAll();
    }
    exchange.reply += socket.readAll();
    co_return exchange;
}

const QByteArray badRequest =
    "HTTP/1.1 400 Bad Request\r\nCache-Control: no-store\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

struct Recorder {
    QStringList requests;
    QStringList hosts;
    LoopbackRequestHandler handler()
    {
        return [this](const QString& request, const QString& host) {
            requests.append(request);
            hosts.append(host);
            return request.startsWith("GET /callback")
                ? LoopbackReply::redirect(QUrl("https://account.example/signed-in?client=mac&x=%2F"))
                : LoopbackReply::badRequest();
        };
    }
};

TEST(LoopbackListener, AnswersBadRequestsThenRedirectsOnceAndStops)
{
    Recorder recorder;
    auto listener = runTask(LoopbackListener::listen(recorder.handler()));
    auto* loopback = dynamic_cast<LoopbackListener*>(listener.get());
    ASSERT_TRUE(loopback);
    const quint16 port = loopback->port();
    EXPECT_EQ(listener->redirectURI(), QString("http://127.0.0.1:%1/callback").arg(port));

    // The browser's site icon first: 400, and the listener goes on.
    EXPECT_EQ(runTask(talk("127.0.0.1", port, {"GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n"})).reply, badRequest);
    // A connection that sends nothing, and one whose headers never end within 8192 bytes.
    EXPECT_TRUE(runTask(talk("127.0.0.1", port, {}, true)).connected);
    EXPECT_EQ(runTask(talk("127.0.0.1", port, {"GET /callback HTTP/1.1\r\nX: " + QByteArray(9000, 'a')})).reply, badRequest);
    // Bytes that are not UTF-8.
    EXPECT_EQ(runTask(talk("127.0.0.1", port, {"GET /callback\xff HTTP/1.1\r\n\r\n"})).reply, badRequest);
    EXPECT_TRUE(loopback->isListening());

    // The callback in three pieces is joined before it is handed on.
    const auto redirected =
        runTask(talk("127.0.0.1", port, {"GET /callback?code=1", " HTTP/1.1\r\nHost: 1", "27.0.0.1\r\n\r\n"}));
    EXPECT_EQ(redirected.reply,
              "HTTP/1.1 302 Found\r\nLocation: https://account.example/signed-in?client=mac&x=%2F\r\n"
              "Cache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(recorder.requests.last(), "GET /callback?code=1 HTTP/1.1\r\nHost: 127.0.0.1");
    EXPECT_EQ(recorder.hosts.last(), QString("127.0.0.1:%1").arg(port));
    EXPECT_EQ(recorder.requests.size(), 2);  // the icon and the callback; the others never reached the handler

    // After the redirect, nobody is listening.
    EXPECT_FALSE(loopback->isListening());
    EXPECT_FALSE(runTask(talk("127.0.0.1", port, {"GET /callback HTTP/1.1\r\n\r\n"})).connected);
}

TEST(LoopbackListener, CloseStopsAcceptingAndIPv6UsesItsLiteral)
{
    Recorder recorder;
    std::unique_ptr<LoopbackListener> v6;
    try {
        v6 = LoopbackListener::open("::1", "[::1]", recorder.handler());
    } catch (const AccountSignInError&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    EXPECT_EQ(v6->redirectURI(), QString("http://[::1]:%1/callback").arg(v6->port()));
    EXPECT_EQ(v6->expectedHost(), QString("[::1]:%1").arg(v6->port()));
    runTask(talk("::1", v6->port(), {"GET /x HTTP/1.1\r\n\r\n"}));
    EXPECT_EQ(recorder.hosts.value(0), v6->expectedHost());
    v6->close();
    v6->close();
    EXPECT_FALSE(runTask(talk("::1", v6->port(), {"GET /x HTTP/1.1\r\n\r\n"})).connected);
}

TEST(LoopbackListener, OpeningFailsOnAnAddressThatIsNotLocal)
{
    EXPECT_THROW(LoopbackListener::open("192.0.2.1", "192.0.2.1", Recorder().handler()), AccountSignInError);
}

// Connections that send `start` and then nothing more, each complete before the listener runs.
std::vector<std::unique_ptr<QTcpSocket>> idleConnections(quint16 port, int count, const QByteArray& start = {})
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost("127.0.0.1", port);
        EXPECT_TRUE(socket->waitForConnected(5000));
        if (!start.isEmpty()) {
            socket->write(start);
            socket->waitForBytesWritten(5000);
        }
        sockets.push_back(std::move(socket));
    }
    return sockets;
}

// The listener closed the connection (the client has read its end).
bool closedByListener(QTcpSocket& socket)
{
    return socket.state() == QAbstractSocket::UnconnectedState;
}

TEST(LoopbackListener, IdleConnectionsGiveWayAndTheBrowserStillGetsThrough)
{
    Recorder recorder;
    auto listener = LoopbackListener::open("127.0.0.1", "127.0.0.1", recorder.handler(), {.requestTime = 60s, .waiting = 4});
    const quint16 port = listener->port();
    const auto crowd = idleConnections(port, 12);
    const auto stillOpen = [&] {
        return std::count_if(crowd.begin(), crowd.end(), [](const auto& socket) { return !closedByListener(*socket); });
    };
    ASSERT_TRUE(test_support::loopUntil([&] { return stillOpen() == 4; })) << stillOpen();
    for (size_t i = 0; i < crowd.size(); ++i)
        EXPECT_EQ(closedByListener(*crowd[i]), i < 8) << i;  // the ones heard from longest ago went first

    // The browser's request, with a crowd of connections right behind it.
    QTcpSocket browser;
    browser.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(browser.waitForConnected(5000));
    browser.write("GET /callback?code=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(browser.waitForBytesWritten(5000));
    const auto flood = idleConnections(port, 20, "GET /callback?code=");
    QByteArray reply;
    test_support::loopUntil([&] {
        reply += browser.readAll();
        return reply.contains("\r\n\r\n");
    });
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 302 Found\r\n")) << reply.toStdString();
    EXPECT_FALSE(listener->isListening());
}

TEST(LoopbackListener, AConnectionHasAFewSecondsToSendItsRequest)
{
    Recorder recorder;
    auto listener = LoopbackListener::open("127.0.0.1", "127.0.0.1", recorder.handler(), {.requestTime = 300ms, .waiting = 8});
    QElapsedTimer elapsed;
    elapsed.start();
    const auto quiet = idleConnections(listener->port(), 1);
    const auto slow = idleConnections(listener->port(), 1, "GET /callback?code=1 HTTP/1.1\r\n");
    ASSERT_TRUE(test_support::loopUntil([&] { return closedByListener(*quiet[0]) && closedByListener(*slow[0]); }));
    EXPECT_GE(elapsed.elapsed(), 250);
    EXPECT_TRUE(recorder.requests.isEmpty());  // dropped unanswered
    // The listener goes on for the browser.
    const auto redirected = runTask(talk("127.0.0.1", listener->port(), {"GET /callback?code=1 HTTP/1.1\r\n\r\n"}));
    EXPECT_TRUE(redirected.reply.startsWith("HTTP/1.1 302 Found\r\n"));
}

}  // namespace
