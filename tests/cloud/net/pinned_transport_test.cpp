#include "cloud/net/pinned_transport.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/hosted_endpoint.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/net/transport_error.h"
#include "common/async.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/run_task.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Step = TestHttpServer::Step;

namespace {

// The resolver gives the same list for whatever host it is asked about, so a test picks the
// address connected to while the URL keeps its own host name. The list is captured by value
// because the resolver runs after this function has returned.
PinnedTransport transportTo(QStringList addresses, bool allowsPrivate = true)
{
    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.resolve = [addresses](const QString&) { return addresses; };
    transport.proxied = [](const QUrl&) { return false; };
    transport.allowsPrivate = allowsPrivate;
    // Makes the test server's certificate acceptable as an issuer; the name in it is still checked
    // against the URL's host.
    transport.extraTrustedCertificates = {TestHttpServer::testIdentity().certificate};
    return transport;
}

// The timeout is in seconds, while the tests measure in milliseconds: 0.3 here is a wait of about
// 300 ms.
HttpRequest get(const QString& url, double timeout = 10)
{
    HttpRequest request{QUrl(url)};
    request.timeoutInterval = timeout;
    return request;
}

// The host is written as localhost because plain HTTP is refused for ordinary names, whatever
// address they resolve to.
QString plainURL(const TestHttpServer& server, const char* path = "/v1/models")
{
    return QStringLiteral("http://localhost:%1%2").arg(server.port()).arg(QString::fromUtf8(path));
}

// Passing another host changes the name asked for in the handshake but not the machine reached,
// since transportTo ignores the name.
QString tlsURL(const TestHttpServer& server, const QString& host = TestHttpServer::testServerName())
{
    return QStringLiteral("https://%1:%2/v1/chat/completions").arg(host).arg(server.port());
}

// Returns the caught error by value so that the caller can check its kind after the stack has
// unwound. A std::exception of another type is reported and rethrown; anything else passes
// straight through.
template <typename Error, typename F> Error expectFailure(F&& run)
{
    try {
        run();
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "another failure: " << other.what();
        throw;
    }
    // With no error there is nothing to return, so after recording the failure the function has to
    // leave by throwing, which also ends the calling test.
    ADD_FAILURE() << "no failure";
    throw std::logic_error("no failure");
}

}  // namespace

TEST(PinnedTransport, PlainFixedLengthReplyWithKeepAliveServer)
{
    TestHttpServer server;
    // The server ignores "Connection: close" and keeps the connection open: the sized body ends
    // the exchange all the same.
    server.reply(TestHttpServer::Script{
        Step{"HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"error\":1}"},
        Step{{}, 30'000ms, true}});
    // The server's closing step comes 30 s after the reply, so a limit of half that tells a body
    // ended by its length (11 bytes) from one ended by the close.
    QElapsedTimer elapsed;
    elapsed.start();
    HttpRequest request = get(plainURL(server));
    request.headers.set("Authorization", "Bearer test-key");
    const auto [body, response] = runTask(transportTo({"127.0.0.1"}).data(request));
    EXPECT_LT(elapsed.elapsed(), 30'000 / 2);  // not held until the server closes
    // An error status is an ordinary result here: the 401 comes back with its headers and body
    // instead of being thrown.
    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.httpVersion, QStringLiteral("HTTP/1.1"));
    EXPECT_EQ(response.header(u"content-type"), QStringLiteral("application/json"));
    EXPECT_EQ(body, QByteArray("{\"error\":1}"));
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray sent = server.requests().front();
    EXPECT_TRUE(sent.startsWith("GET /v1/models HTTP/1.1\r\nHost: localhost:" + QByteArray::number(server.port()) + "\r\n"));
    EXPECT_TRUE(sent.contains("User-Agent: " + userAgentProduct().toUtf8() + "\r\n"));
    EXPECT_TRUE(sent.contains("Connection: close\r\n"));
}

TEST(PinnedTransport, TlsWithServerNameAlpnAndSlowChunkedBody)
{
    TestHttpServer server(true);
    // The first chunk announces 5 bytes but only "hel" comes with it, so the decoder must remember
    // that 2 are still due when "lo" arrives 150 ms later. The second chunk adds 6, giving the 11
    // bytes of "hello world".
    server.reply(TestHttpServer::Script{
        Step{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel"},
        Step{"lo\r\n", 150ms},
        Step{"6\r\n world\r\n0\r\n\r\n", 150ms},
    });
    HttpRequest request = get(tlsURL(server));
    request.method = "POST";
    request.body = QByteArray("{\"model\":\"m\"}");
    const auto [body, response] = runTask(transportTo({"127.0.0.1"}).data(request));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(body, QByteArray("hello world"));
    EXPECT_EQ(server.negotiatedProtocols(), QList<QByteArray>{"http/1.1"});
    // The connection went to the numeric address; the handshake still named the URL's host.
    EXPECT_EQ(server.serverNames(), (QList<std::optional<QString>>{TestHttpServer::testServerName()}));
    // Content-Length is worked out from the body, 13 bytes here. Asking for identity encoding
    // keeps the reply uncompressed.
    EXPECT_TRUE(server.requests().front().endsWith(
        "Content-Length: 13\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n{\"model\":\"m\"}"));
}

TEST(PinnedTransport, CertificateForAnotherNameFailsAtOpening)
{
    TestHttpServer server(true);
    // A valid reply is ready, so the failure can only come from the handshake.
    server.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    const auto error = expectFailure<TransportError>(
        [&] { runTask(transportTo({"127.0.0.1"}).data(get(tlsURL(server, "other.parlavent.example")))); });
    EXPECT_EQ(error.kind(), TransportError::Kind::tls);
    // The request is written only after the certificate has been accepted, so its headers and body
    // never reach a server with the wrong name.
    EXPECT_TRUE(server.requests().isEmpty());
    // The name is still recorded, because a TLS client sends it before it sees the certificate.
    EXPECT_EQ(server.serverNames(), (QList<std::optional<QString>>{QStringLiteral("other.parlavent.example")}));
}

TEST(PinnedTransport, StreamedLinesArriveAsTheyComeAndWhole)
{
    TestHttpServer server(true);
    const QByteArray e = "\xc3\xa9";  // é, split across two writes below
    // The pieces cut the stream at awkward places. The blank line must survive as an empty string,
    // since it separates events in an event stream. The two bytes of é must be joined before
    // decoding, the lone 0xff becomes U+FFFD, and "last" has no newline, so it is delivered when
    // the connection ends.
    server.reply(TestHttpServer::Script{
        Step{"HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\nfirst\r\n"},
        Step{"\r\nthird " + e.left(1), 100ms},
        Step{e.mid(1) + "\n\xff\n" + "last", 100ms},
    });
    auto reply = runTask(transportTo({"127.0.0.1"}).bytes(get(tlsURL(server))));
    EXPECT_EQ(reply.response.status, 200);
    EXPECT_EQ(reply.response.header(u"Content-Type"), QStringLiteral("text/event-stream"));
    const QStringList lines = runTask(collectLines(std::move(reply.lines)));
    EXPECT_EQ(lines, (QStringList{"first", "", QStringLiteral("third é"), QStringLiteral("\uFFFD"), "last"}));
}

TEST(PinnedTransport, AReplyOfManyShortLinesIsReadWhole)
{
    // 600,000 bytes in lines of one letter each; the exact count shows that none is lost or merged
    // where reads meet.
    const QByteArray body = QByteArray("a\n").repeated(300'000);
    TestHttpServer server;
    server.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                                       + body));
    auto reply = runTask(transportTo({"127.0.0.1"}).bytes(get(plainURL(server))));
    EXPECT_EQ(runTask(collectLines(std::move(reply.lines))).size(), 300'000);
}

TEST(PinnedTransport, AHeadOfAHundredThousandFieldsIsRefused)
{
    // The fields come to 1,788,890 bytes. Sending the same bytes once as a body and once as a head
    // shows that the refusal is about the head and not about the size of the reply.
    QByteArray fields;
    for (int i = 0; i < 100'000; ++i)
        fields += "X-Field-" + QByteArray::number(i) + ": v\r\n";
    TestHttpServer server;
    const QByteArray sameBytesAsBody =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(fields.size()) + "\r\n\r\n" + fields;
    const QByteArray manyFields = "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
    server.reply([&](const QByteArray& request) {
        return TestHttpServer::whole(request.contains(" /body ") ? sameBytesAsBody : manyFields);
    });
    // How quickly, against the body, is bench_pinned_transport's.
    EXPECT_EQ(runTask(transportTo({"127.0.0.1"}).data(get(plainURL(server, "/body")))).first.size(), fields.size());
    // The default path does not contain " /body ", so this request gets the reply with the fields
    // in its head.
    EXPECT_EQ(expectFailure<CloudAdapterError>([&] { runTask(transportTo({"127.0.0.1"}).data(get(plainURL(server)))); }).kind(),
              CloudAdapterError::Kind::network);
}

TEST(PinnedTransport, SecondAddressTriedWhenTheFirstRefuses)
{
    TestHttpServer server;
    server.reply(TestHttpServer::whole("HTTP/1.1 204 No Content\r\n\r\n"));
    const auto [body, response] = runTask(transportTo({"127.0.0.2", "127.0.0.1"}).data(get(plainURL(server))));
    EXPECT_EQ(response.status, 204);
    EXPECT_TRUE(body.isEmpty());

    // When the last address refuses as well, the caller gets a connection failure.
    const auto error = expectFailure<TransportError>([&] {
        runTask(transportTo({"127.0.0.2", "127.0.0.3"}).data(get(plainURL(server))));
    });
    EXPECT_EQ(error.kind(), TransportError::Kind::connectionFailed);
}

TEST(PinnedTransport, DeadlineCutsOffAQuietServerAndASlowStream)
{
    TestHttpServer quiet;
    quiet.stayQuiet();
    QElapsedTimer elapsed;
    elapsed.start();
    const auto error =
        expectFailure<TransportError>([&] { runTask(transportTo({"127.0.0.1"}).data(get(plainURL(quiet), 0.3))); });
    EXPECT_EQ(error.kind(), TransportError::Kind::timedOut);
    // The lower bound is a little under 300 ms to leave room for coarse timers; it shows that the
    // request did wait and did not fail at once.
    EXPECT_GE(elapsed.elapsed(), 250);
    EXPECT_LT(elapsed.elapsed(), qint64(HttpRequest{QUrl()}.timeoutInterval * 1000 / 2));  // not the default limit

    TestHttpServer slow;
    slow.reply(TestHttpServer::Script{Step{"HTTP/1.1 200 OK\r\n\r\nline one\n"}, Step{"line two\n", 2000ms}});
    // The head arrives at once, so opening succeeds. The 0.5 s limit goes on running while the
    // lines are read and expires before the second line, due after 2 s.
    auto reply = runTask(transportTo({"127.0.0.1"}).bytes(get(plainURL(slow), 0.5)));
    EXPECT_EQ(expectFailure<TransportError>([&] { runTask(collectLines(std::move(reply.lines))); }).kind(),
              TransportError::Kind::timedOut);
}

TEST(PinnedTransport, EarlyCloseAndMalformedRepliesAreNetworkFailures)
{
    // In turn: 3 of 10 promised bytes, 2 bytes of a 5-byte chunk, a head cut inside a field name,
    // and a status line of another HTTP version. Without a declared size a close would be a normal
    // end of the body, so the first two depend on comparing what came with what was announced.
    const QList<TestHttpServer::Script> scripts{
        {Step{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}, Step{{}, 0ms, true}},
        {Step{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}, Step{{}, 0ms, true}},
        {Step{"HTTP/1.1 200 OK\r\nContent-Le"}, Step{{}, 0ms, true}},
        {Step{"HTTP/2 200\r\n\r\n"}},
    };
    for (const auto& script : scripts) {
        TestHttpServer server;
        server.reply(script);
        EXPECT_EQ(
            expectFailure<CloudAdapterError>([&] { runTask(transportTo({"127.0.0.1"}).data(get(plainURL(server)))); }).kind(),
            CloudAdapterError::Kind::network);
    }
    TestHttpServer cut;
    cut.reply(TestHttpServer::Script{Step{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nline\n"}, Step{{}, 50ms, true}});
    // Opening succeeds because the head is whole. Only 5 of the 100 bytes follow, so the error
    // must come out of the lines; ending them quietly would pass a cut reply off as a full one.
    auto reply = runTask(transportTo({"127.0.0.1"}).bytes(get(plainURL(cut))));
    EXPECT_EQ(expectFailure<CloudAdapterError>([&] { runTask(collectLines(std::move(reply.lines))); }).kind(),
              CloudAdapterError::Kind::network);
}

TEST(PinnedTransport, OversizedReplyIsRefused)
{
    TestHttpServer server;
    // The body alone is as long as the cap and the head comes on top, so the reply as a whole
    // exceeds it.
    const QByteArray big(PinnedTransport::sizeCap, 'a');
    server.reply(
        TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big));
    EXPECT_EQ(expectFailure<CloudAdapterError>([&] { runTask(transportTo({"127.0.0.1"}).data(get(plainURL(server)))); }).kind(),
              CloudAdapterError::Kind::network);
}

TEST(PinnedTransport, LengthsThatCannotBeTrustedFailInBothForms)
{
    // The first length is 2^64, one more than an unsigned 64-bit number holds, and would wrap to
    // 0. The second reply gives 3 and 10 under names that differ only in case, so choosing either
    // would be a guess about where the body ends.
    for (const QByteArray& reply : {
             QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\nabc"),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\ncontent-length: 10\r\n\r\nabcdefghij"),
         }) {
        TestHttpServer server;
        server.reply(TestHttpServer::whole(reply));
        EXPECT_EQ(
            expectFailure<CloudAdapterError>([&] { runTask(transportTo({"127.0.0.1"}).data(get(plainURL(server)))); }).kind(),
            CloudAdapterError::Kind::network)
            << reply.constData();
        // Opening and reading are both inside the call, so the failure may come from either step.
        EXPECT_EQ(expectFailure<CloudAdapterError>([&] {
                      auto streamed = runTask(transportTo({"127.0.0.1"}).bytes(get(plainURL(server))));
                      runTask(collectLines(std::move(streamed.lines)));
                  }).kind(),
                  CloudAdapterError::Kind::network)
            << reply.constData();
    }
}

TEST(PinnedTransport, DroppingTheStreamClosesTheConnectionAtOnce)
{
    TestHttpServer server;
    server.reply(TestHttpServer::Script{Step{"HTTP/1.1 200 OK\r\n\r\none\ntwo\n"}, Step{"three\n", 30'000ms}});
    auto reply = runTask(transportTo({"127.0.0.1"}).bytes(get(plainURL(server))));
    // The stream is moved into firstLines, so nothing here keeps it alive once the one line has
    // been taken. The next line is 30 s away, which leaves dropping the stream as the only reason
    // for an early close.
    EXPECT_EQ(runTask(firstLines(std::move(reply.lines), 1)), QStringList{"one"});
    QElapsedTimer elapsed;
    elapsed.start();
    // No task is being awaited at this point, so the loop has to process events itself for the
    // close to be noticed.
    while (server.clientClosedCount() == 0 && elapsed.elapsed() < 30'000 / 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.clientClosedCount(), 1);
}

TEST(PinnedTransport, StopTokenCancelsAWaitingRequest)
{
    TestHttpServer quiet;
    quiet.stayQuiet();
    std::stop_source stop;
    // The timer fires only while this thread's event loop runs, that is, during the wait below.
    // Cancelling shows up as Cancelled and not as a transport or network error.
    QTimer::singleShot(100ms, [&] { stop.request_stop(); });
    EXPECT_THROW(runTask(transportTo({"127.0.0.1"}).data(get(plainURL(quiet)), stop.get_token())), Cancelled);
}

TEST(PinnedTransport, DestinationsAreVettedBeforeAnyConnection)
{
    TestHttpServer server;
    server.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    // Each case needs its own transport, but all share one server, so the single connection count
    // at the end covers every one of them.
    const auto unsafe = [&](PinnedTransport transport, const QString& url) {
        EXPECT_EQ(expectFailure<ProviderRegistryError>([&] { runTask(transport.data(get(url))); }).kind(),
                  ProviderRegistryError::Kind::unsafeDestination)
            << url.toStdString();
    };
    unsafe(transportTo({"127.0.0.1"}, false), plainURL(server));  // loopback is not public
    unsafe(transportTo({"127.0.0.1", "8.8.8.8"}, true), tlsURL(server));  // mixed kinds
    unsafe(transportTo({"10.0.0.1"}, true), plainURL(server));  // plain HTTP off this machine
    unsafe(transportTo({"127.0.0.1"}, true), "http://127.0.0.1.nip.example/");  // plain HTTP to a name
    unsafe(transportTo({"127.0.0.1"}, true), "https://u:p@localhost/");
    unsafe(transportTo({"127.0.0.1"}, true), QString());
    HttpRequest split = get(plainURL(server));
    // A line break in a value would end the field and start another one in the request, so the
    // whole request is refused.
    split.headers.set("X-Team", "a\r\nX-Injected: 1");
    EXPECT_THROW(runTask(transportTo({"127.0.0.1"}).data(split)), ProviderRegistryError);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST(PinnedTransport, ProxiedDestinationsAreVettedThenSentThroughTheProxyTransport)
{
    int proxiedCalls = 0;
    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.proxied = [](const QUrl&) { return true; };
    // The coroutine reaches proxiedCalls through the closure, so the transport that holds the
    // closure must outlive the call; runTask finishes before it goes away.
    transport.viaProxy = [&](HttpRequest request, std::stop_token) -> QCoro::Task<std::pair<QByteArray, HttpResponse>> {
        ++proxiedCalls;
        HttpResponse response;
        response.url = request.url;
        response.status = 200;
        co_return std::pair{QByteArray("via proxy"), response};
    };
    // A name this machine cannot resolve is still sent through the proxy.
    transport.resolve = [](const QString&) -> QStringList { throw CloudAdapterError::network(); };
    EXPECT_EQ(runTask(transport.data(get("https://internal.example/v1/models"))).first, QByteArray("via proxy"));
    // One that resolves to a private address while those are not allowed is refused.
    transport.resolve = [](const QString&) { return QStringList{"10.0.0.1"}; };
    EXPECT_THROW(runTask(transport.data(get("https://internal.example/v1/models"))), ProviderRegistryError);
    // Still 1: the refused request was stopped before it was handed to the proxy.
    EXPECT_EQ(proxiedCalls, 1);
}
