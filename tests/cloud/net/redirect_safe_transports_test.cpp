#include "cloud/net/redirect_safe_transports.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/net/transport_error.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/loop_until.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using Script = TestHttpServer::Script;

namespace {

QString at(const TestHttpServer& server, const char* path, const char* host = "127.0.0.1")
{
    return QStringLiteral("http://%1:%2%3").arg(QString::fromUtf8(host)).arg(server.port()).arg(QString::fromUtf8(path));
}

QByteArray redirectTo(const QString& location, int status = 302)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location.toUtf8()
        + "\r\nContent-Length: 5\r\n\r\nmoved";
}

const QByteArray okReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Request-Id: req_1.a:b-c\r\n\r\nok";

// Answers "/start" with `first` and every other path with 200 "ok".
void serveRedirect(TestHttpServer& server, QByteArray first)
{
    server.reply(
        [first](const QByteArray& request) { return TestHttpServer::whole(request.contains(" /start ") ? first : okReply); });
}

HttpRequest getRequest(const QString& url)
{
    return HttpRequest{QUrl(url)};
}

}  // namespace

TEST(RedirectSafeTransports, SameOriginRedirectIsFollowed)
{
    TestHttpServer server;
    serveRedirect(server, redirectTo("/next"));
    const auto [body, response] = runTask(redirectSafeData(getRequest(at(server, "/start"))));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(body, QByteArray("ok"));
    EXPECT_EQ(response.url, QUrl(at(server, "/next")));
    EXPECT_EQ(requestIDHeader(response), QStringLiteral("req_1.a:b-c"));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(RedirectSafeTransports, RedirectsToAnotherOriginAreReturnedNotFollowed)
{
    TestHttpServer server, other;
    other.reply(TestHttpServer::whole(okReply));
    for (const QString& location : {at(other, "/x"), at(server, "/x", "localhost"), QStringLiteral("https://127.0.0.1/x")}) {
        serveRedirect(server, redirectTo(location, 307));
        const auto [body, response] = runTask(redirectSafeData(getRequest(at(server, "/start"))));
        EXPECT_EQ(response.status, 307) << location.toStdString();
        EXPECT_EQ(body, QByteArray("moved"));
    }
    EXPECT_EQ(other.requests().size(), 0);
}

TEST(RedirectSafeTransports, RefusingSessionsFollowNoRedirectAtAll)
{
    TestHttpServer server;
    serveRedirect(server, redirectTo("/next", 301));
    EXPECT_EQ(runTask(redirectRefusingData(getRequest(at(server, "/start")))).second.status, 301);
    EXPECT_EQ(runTask(hostedSessionData(getRequest(at(server, "/start")))).second.status, 301);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(RedirectSafeTransports, PostBecomesGetAfter302)
{
    TestHttpServer server;
    serveRedirect(server, redirectTo("/next", 302));
    HttpRequest post = getRequest(at(server, "/start"));
    post.method = "POST";
    post.body = QByteArray("{}");
    runTask(redirectSafeData(post));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[1].startsWith("GET /next "));
}

TEST(RedirectSafeTransports, LineStreamSplitsLines)
{
    TestHttpServer server;
    server.reply(Script{TestHttpServer::Step{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\na\r\nb\r\n"},
                        TestHttpServer::Step{"4\r\n\n\n\xff"
                                             "c\r\n1\r\n\n\r\n0\r\n\r\n",
                                             std::chrono::milliseconds(50)}});
    auto reply = runTask(redirectSafeLineStream(getRequest(at(server, "/stream"))));
    EXPECT_EQ(reply.response.status, 200);
    EXPECT_EQ(runTask(collectLines(std::move(reply.lines))), (QStringList{"a", "b", "", QStringLiteral("\uFFFDc")}));

    TestHttpServer last;
    last.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nx\nyz"));
    auto unterminated = runTask(redirectSafeLineStream(getRequest(at(last, "/"))));
    EXPECT_EQ(runTask(collectLines(std::move(unterminated.lines))), (QStringList{"x", "yz"}));
}

TEST(RedirectSafeTransports, AReplyOfManyShortLinesIsReadWhole)
{
    // Hundreds of thousands of lines in a few reads: each must not nest on the stack.
    const QByteArray body = QByteArray("a\n").repeated(300'000);
    TestHttpServer server;
    server.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                                       + body));
    auto reply = runTask(redirectSafeLineStream(getRequest(at(server, "/lines"))));
    EXPECT_EQ(runTask(collectLines(std::move(reply.lines))).size(), 300'000);
    auto again = runTask(redirectSafeLineStream(getRequest(at(server, "/lines"))));
    EXPECT_EQ(runTask(collectLineStream(std::move(again.lines))), body.chopped(1));
}

TEST(RedirectSafeTransports, AnEndlessBodyGatheredFromAStreamStopsAtTheCap)
{
    TestHttpServer server;
    server.reply(TestHttpServer::Script{TestHttpServer::Step{"HTTP/1.1 500 Oops\r\n\r\n"},
                                        TestHttpServer::Step{QByteArray(4095, 'e') + '\n', {}, false, true}});
    auto reply = runTask(redirectSafeLineStream(getRequest(at(server, "/endless"))));
    EXPECT_EQ(reply.response.status, 500);
    try {
        runTask(collectLineStream(std::move(reply.lines)));
        ADD_FAILURE() << "no failure";
    } catch (const CloudAdapterError& error) {
        EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network);
    }
}

TEST(RedirectSafeTransports, AnEndlessStreamStopsAtTheCapWhetherOrNotItsLinesAreAskedFor)
{
    // Comment lines, which a reader drops as they come.
    TestHttpServer server;
    server.reply(Script{TestHttpServer::Step{"HTTP/1.1 200 OK\r\n\r\n"},
                        TestHttpServer::Step{": " + QByteArray(4093, 'c') + '\n', {}, false, true}});
    auto read = runTask(redirectSafeLineStream(getRequest(at(server, "/read"))));
    qint64 lines = 0;
    const auto count = [&]() -> QCoro::Task<> {
        for (auto it = co_await read.lines.begin(); it != read.lines.end(); co_await ++it)
            ++lines;
    };
    EXPECT_THROW(runTask(count(), std::chrono::seconds(20)), CloudAdapterError);
    EXPECT_LE(lines, replySizeCap / 4096);

    // A consumer that takes one line and then does not ask: the buffer stops growing all the same.
    auto held = runTask(redirectSafeLineStream(getRequest(at(server, "/held"))));
    const auto first = [&]() -> QCoro::Task<QString> { co_return *(co_await held.lines.begin()); };
    EXPECT_TRUE(runTask(first()).startsWith(": c"));
    EXPECT_TRUE(test_support::loopUntil([&] { return server.clientClosedCount() == 2; }, std::chrono::seconds(20)));
}

TEST(RedirectSafeTransports, RequestsWithoutAddressOrServerFail)
{
    EXPECT_THROW(runTask(redirectSafeData(HttpRequest{})), CloudAdapterError);
    EXPECT_THROW(runTask(redirectSafeLineStream(HttpRequest{})), CloudAdapterError);
    EXPECT_ANY_THROW(runTask(redirectSafeData(getRequest(QStringLiteral("http://127.0.0.1:1/")))));
}

TEST(RedirectSafeTransports, RequestTimeOutIsReportedAsATimeOut)
{
    using Data = QCoro::Task<std::pair<QByteArray, HttpResponse>> (*)(HttpRequest, std::stop_token);
    TestHttpServer quiet;
    quiet.stayQuiet();
    TestHttpServer slow;  // a head, then nothing for longer than the time-out
    slow.reply(Script{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nab"}, {"cdefghij", std::chrono::milliseconds(3000)}});
    const auto timedOut = [](auto&& run) {
        try {
            run();
            ADD_FAILURE() << "no failure";
        } catch (const TransportError& error) {
            EXPECT_EQ(error.kind(), TransportError::Kind::timedOut) << error.what();
        }
    };
    HttpRequest request = getRequest(at(quiet, "/v1/models"));
    request.timeoutInterval = 0.3;
    HttpRequest slowRequest = getRequest(at(slow, "/v1/models"));
    slowRequest.timeoutInterval = 0.3;
    for (const Data data : {Data(&redirectSafeData), Data(&hostedSessionData), Data(&redirectRefusingData)}) {
        timedOut([&] { runTask(data(request, {}), std::chrono::seconds(5)); });
        timedOut([&] { runTask(data(slowRequest, {}), std::chrono::seconds(5)); });
    }
    timedOut([&] { runTask(redirectSafeLineStream(request), std::chrono::seconds(5)); });
    auto reply = runTask(redirectSafeLineStream(slowRequest));
    timedOut([&] { runTask(collectLines(std::move(reply.lines)), std::chrono::seconds(5)); });
}

TEST(RedirectSafeTransports, RequestIdentifierShape)
{
    HttpResponse response;
    EXPECT_EQ(requestIDHeader(response), std::nullopt);
    response.headers.set("x-request-id", QString(128, u'a'));
    EXPECT_TRUE(requestIDHeader(response));
    response.headers.set("X-Request-Id", QString(129, u'a'));
    EXPECT_FALSE(requestIDHeader(response));
    response.headers.set("X-Request-Id", "a b");
    EXPECT_FALSE(requestIDHeader(response));
    response.headers.set("X-Request-Id", "");
    EXPECT_FALSE(requestIDHeader(response));
}

TEST(RedirectSafeTransports, OriginDecision)
{
    const OpenAIRedirectSafeTransport https(QUrl("https://api.example.com/v1/chat"));
    EXPECT_TRUE(https.follows(QUrl("https://API.example.com:443/v2")));
    EXPECT_FALSE(https.follows(QUrl("http://api.example.com/v1")));
    EXPECT_FALSE(https.follows(std::nullopt));
    const OpenAIRedirectSafeTransport http(QUrl("http://localhost/v1"));
    EXPECT_TRUE(http.follows(QUrl("http://localhost:80/v2")));
    EXPECT_FALSE(http.follows(QUrl("http://localhost:443/v2")));
}

TEST(RedirectSafeTransports, ErrorStatusesAreReplies)
{
    TestHttpServer server;
    for (int status : {400, 401, 404, 409, 429, 500, 503}) {
        server.reply(TestHttpServer::whole("HTTP/1.1 " + QByteArray::number(status) + " No\r\nContent-Length: 2\r\n\r\n{}"));
        const auto [body, response] = runTask(redirectSafeData(getRequest(at(server, "/x"))));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(body, QByteArray("{}")) << status;
    }
}

TEST(RedirectSafeTransports, FieldsThatWouldBreakTheirLineAreNeverSent)
{
    using Data = QCoro::Task<std::pair<QByteArray, HttpResponse>> (*)(HttpRequest, std::stop_token);
    TestHttpServer server;
    server.reply(TestHttpServer::whole(okReply));
    const QList<HttpHeaders::Field> fields = {
        {"Authorization", "Bearer a\r\nX-Injected: yes"},
        {"Authorization", "a\nb"},
        {"Authorization", "a\rb"},
        {"Authorization", QString("a") + QChar(0) + "b"},
        {"Authorization", QStringLiteral("a\u2028b")},
        {"Authorization", QStringLiteral("a\u0085b")},
        {"X-A\r\nX-Injected", "yes"},
    };
    for (const auto& [name, value] : fields) {
        HttpRequest request = getRequest(at(server, "/x"));
        request.headers.set(name, value);
        for (const Data data : {Data(&redirectSafeData), Data(&hostedSessionData), Data(&redirectRefusingData)})
            EXPECT_THROW(runTask(data(request, {})), ProviderRegistryError) << value.toStdString();
        EXPECT_THROW(runTask(redirectSafeLineStream(request)), ProviderRegistryError) << value.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());

    HttpRequest tabbed = getRequest(at(server, "/x"));
    tabbed.headers.set("X-A", "a\tb");
    EXPECT_EQ(runTask(redirectSafeData(tabbed)).second.status, 200);
    EXPECT_TRUE(server.requests().value(0).contains("X-A: a\tb\r\n"));
}

TEST(RedirectSafeTransports, RepliesBeyondTheCapFailAsNetwork)
{
    const QByteArray atCap(replySizeCap, 'a');
    const QByteArray sized = "HTTP/1.1 200 OK\r\nContent-Length: ";
    const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray line = QByteArray(65535, 'l') + '\n';
    const QByteArray underCap = line.repeated(replySizeCap / line.size());  // a stream is capped as a whole body
    const QByteArray overCap = line.repeated(144);
    struct Case {
        const char* name;
        QByteArray reply;
        bool stream;
        bool fails;
    };
    const Case cases[] = {
        {"body at the cap", sized + QByteArray::number(atCap.size()) + "\r\n\r\n" + atCap, false, false},
        {"sized body over it", sized + QByteArray::number(atCap.size() + 1) + "\r\n\r\n" + atCap + 'a', false, true},
        {"chunked body over it", chunkedHead + QByteArray::number(atCap.size() + 1, 16) + "\r\n" + atCap + "a\r\n0\r\n\r\n",
         false, true},
        {"body until close over it", "HTTP/1.1 200 OK\r\n\r\n" + atCap + QByteArray(4 << 20, 'b'), false, true},
        {"one 12 MB line", sized + QByteArray::number(12 << 20) + "\r\n\r\n" + QByteArray(12 << 20, 'c'), true, true},
        {"8 MB in lines of 64 KiB", sized + QByteArray::number(underCap.size()) + "\r\n\r\n" + underCap, true, false},
        {"9 MB in lines of 64 KiB", sized + QByteArray::number(overCap.size()) + "\r\n\r\n" + overCap, true, true},
    };
    for (const auto& c : cases) {
        TestHttpServer server;
        server.reply(TestHttpServer::whole(c.reply));
        const auto run = [&] {
            if (!c.stream)
                return runTask(redirectSafeData(getRequest(at(server, "/big")))).first.size();
            auto reply = runTask(redirectSafeLineStream(getRequest(at(server, "/big"))));
            return qsizetype(runTask(collectLines(std::move(reply.lines))).size());
        };
        if (c.fails) {
            try {
                run();
                ADD_FAILURE() << c.name << ": no failure";
            } catch (const CloudAdapterError& error) {
                EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network) << c.name;
            }
        } else {
            EXPECT_GT(run(), 0) << c.name;
        }
    }
}
