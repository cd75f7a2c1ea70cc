// One framing rule for every transport: a reply whose length or chunks cannot be trusted, or whose
// body is not in the coding it names, is a network failure, never a short body passed as a
// status; while real error statuses stay statuses.
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/pinned_transport.h"
#include "cloud/net/redirect_safe_transports.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace framing {

// Status and body of one reply, through a whole-body or a streaming transport.
using Exchange = std::function<std::pair<int, QByteArray>(const HttpRequest&)>;

Exchange whole(DataTransport transport)
{
    return [transport](const HttpRequest& request) {
        auto [body, response] = runTask(transport(request, {}));
        return std::pair{response.status, body};
    };
}

Exchange streamed(StreamTransport transport)
{
    return [transport](const HttpRequest& request) {
        StreamedReply reply = runTask(transport(request, {}));
        const int status = reply.response.status;
        return std::pair{status, runTask(collectLineStream(std::move(reply.lines)))};
    };
}

PinnedTransport pinned()
{
    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.resolve = [](const QString&) { return QStringList{"127.0.0.1"}; };
    transport.proxied = [](const QUrl&) { return false; };
    transport.allowsPrivate = true;
    return transport;
}

}  // namespace framing

TEST(Framing, OneRuleForEveryTransport)
{
    const PinnedTransport pin = framing::pinned();
    const struct {
        const char* name;
        framing::Exchange exchange;
        bool pinned;  // takes host names only, resolved by its own resolver
    } transports[] = {
        {"redirect-safe data", framing::whole(&redirectSafeData), false},
        {"hosted session", framing::whole(&hostedSessionData), false},
        {"redirect-refusing data", framing::whole(&redirectRefusingData), false},
        {"redirect-safe lines", framing::streamed(&redirectSafeLineStream), false},
        {"pinned data", framing::whole([pin](HttpRequest r, std::stop_token t) { return pin.data(std::move(r), t); }), true},
        {"pinned lines", framing::streamed([pin](HttpRequest r, std::stop_token t) { return pin.bytes(std::move(r), t); }),
         true},
    };
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* name;
        QByteArray reply;
        std::optional<int> status;  // none: a network failure
        QByteArray body;
        // Qt's transports never show chunk framing: Qt 6.4 reads a size it cannot read as the last
        // chunk and reports no error, so only the pinned codec can refuse it.
        bool chunkFraming = false;
    } cases[] = {
        {"well framed", ok + "Content-Length: 3\r\n\r\nabc", 200, "abc"},
        {"chunked", chunked + "3\r\nabc\r\n0\r\n\r\n", 200, "abc"},
        {"length beyond 64 bits", ok + "Content-Length: 99999999999999999999\r\n\r\nabc", std::nullopt, {}},
        {"negative length", ok + "Content-Length: -3\r\n\r\nabc", std::nullopt, {}},
        {"two lengths", ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde", std::nullopt, {}},
        {"chunk size zz", chunked + "zz\r\nabc\r\n0\r\n\r\n", std::nullopt, {}, true},
        {"chunk size of 16 f", chunked + "ffffffffffffffff\r\nabc\r\n0\r\n\r\n", std::nullopt, {}, true},
        {"gzip of the wrong length", ok + "Content-Encoding: gzip\r\nContent-Length: 20\r\n\r\n" + QByteArray(20, 'z'),
         std::nullopt, {}},
        {"identity named", ok + "Content-Encoding: identity\r\nContent-Length: 3\r\n\r\nabc", 200, "abc"},
        {"gzip that is not", ok + "Content-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", std::nullopt, {}},
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}", 404, "{}"},
        {"400", "HTTP/1.1 400 Bad Request\r\nContent-Length: 2\r\n\r\n{}", 400, "{}"},
        {"429", "HTTP/1.1 429 Too Many\r\nContent-Length: 2\r\n\r\n{}", 429, "{}"},
        {"503", "HTTP/1.1 503 Unavailable\r\nContent-Length: 2\r\n\r\n{}", 503, "{}"},
    };
    TestHttpServer server;
    for (const auto& c : cases) {
        const qsizetype asked = server.requests().size();
        server.reply(TestHttpServer::Script{TestHttpServer::Step{c.reply}, TestHttpServer::Step{{}, {}, true}});
        for (const auto& transport : transports) {
            if (c.chunkFraming && !transport.pinned)
                continue;
            const QString host = transport.pinned ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1");
            const HttpRequest request{QUrl(QStringLiteral("http://%1:%2/x").arg(host).arg(server.port()))};
            const std::string what = std::string(c.name) + " over " + transport.name;
            try {
                const auto [status, body] = transport.exchange(request);
                EXPECT_EQ(std::optional(status), c.status) << what;
                EXPECT_EQ(body, c.body) << what;
            } catch (const CloudAdapterError& error) {
                EXPECT_FALSE(c.status) << what << ": " << error.what();
                EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network) << what;
            } catch (const std::exception& other) {
                ADD_FAILURE() << what << ": " << other.what();
            }
        }
        // Every transport asks for the body as it is.
        for (const QByteArray& request : server.requests().mid(asked))
            EXPECT_TRUE(request.contains("Accept-Encoding: identity\r\n")) << c.name;
    }
}
