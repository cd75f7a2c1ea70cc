#include "cloud/providers/own_key_transports.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/providers/provider_stream.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

ProviderDestinationValidator loopbackValidator(int* lookups)
{
    return {[lookups](const QString&) {
                ++*lookups;
                return QStringList{"127.0.0.1"};
            },
            [](const QUrl&) { return false; }, true};
}

}  // namespace

TEST(OwnKeyTransports, BoundToTheProvidersValidator)
{
    int lookups = 0;
    const auto validator = loopbackValidator(&lookups);
    runTask(destinationCheck(validator)(QUrl("http://localhost:8080/v1")));
    EXPECT_EQ(lookups, 1);
    EXPECT_THROW(runTask(destinationCheck(validator.withAllowsPrivate(false))(QUrl("http://localhost:8080/v1"))),
                 ProviderRegistryError);

    TestHttpServer server;
    server.reply(TestHttpServer::whole("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\none\ntw"));
    const QUrl url(QStringLiteral("http://localhost:%1/v1/chat/completions").arg(server.port()));
    DataTransport data = pinnedDataTransport(validator, Clock::system());
    auto sending = data(HttpRequest{url}, {});
    data = nullptr;  // the request outlives the closure that started it
    EXPECT_EQ(runTask(std::move(sending)).first, QByteArray("one\ntw"));

    auto reply = runTask(pinnedStreamTransport(validator, Clock::system())(HttpRequest{url}, {}));
    EXPECT_EQ(runTask(collectLines(std::move(reply.lines))), (QStringList{"one", "tw"}));
}

TEST(OwnKeyTransports, AnEndlessAnswerStopsAtTheCapOnEitherRoad)
{
    // An answer whose text never ends, as an OpenAI-format service streams it.
    const QByteArray delta = R"(data: {"choices":[{"index":0,"delta":{"content":")" + QByteArray(4000, 'a') + "\"}}]}\n\n";
    TestHttpServer server;
    server.reply(TestHttpServer::Script{{"HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n"}, {delta, {}, false, true}});
    int lookups = 0;
    const struct {
        const char* name;
        StreamTransport transport;
        const char* host;
    } roads[] = {
        {"same origin", sameOriginStreamTransport(), "127.0.0.1"},
        {"pinned", pinnedStreamTransport(loopbackValidator(&lookups), Clock::system()), "localhost"},
    };
    for (const auto& road : roads) {
        const QUrl url(QStringLiteral("http://%1:%2/v1/chat/completions").arg(road.host).arg(server.port()));
        qint64 deltas = 0;
        const OnDelta onDelta = [&](QString) -> QCoro::Task<> {
            ++deltas;
            co_return;
        };
        try {
            StreamedReply reply = runTask(road.transport(HttpRequest{url}, {}));
            runTask(readProviderEventStream(std::move(reply.lines), onDelta), std::chrono::seconds(20));
            ADD_FAILURE() << road.name << ": an endless answer was taken whole";
        } catch (const CloudAdapterError& error) {
            EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network) << road.name;
        }
        EXPECT_GT(deltas, 0) << road.name;
        EXPECT_LT(deltas, replySizeCap / 4000) << road.name;
    }
}
