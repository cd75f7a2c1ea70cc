#include "cloud/providers/own_key_transports.h"

#include "cloud/net/provider_registry_error.h"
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
