// A streamed answer that never ends, from the hosted service on 127.0.0.1: Ask and Translate stop
// at the reply cap with their own errors, whatever the stream holds (answer text that keeps
// growing, comment lines that no event keeps). The check's own test covers an unclosed suggestion.
#include "cloud/cloud_operations.h"

#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

QByteArray data(const Json& value)
{
    return json::serialize(value);
}

}  // namespace

TEST(EndlessAnswers, AskAndTranslateStopAtTheCap)
{
    const QString filler(4000, u'a');
    const struct {
        const char* name;
        const char* path;
        FakeReply reply;
        std::function<void(CloudOperations&)> call;
    } readers[] = {
        {"ask", "ask",
         FakeHostedService::endlessEvents({FakeHostedService::event("kind", data({{"kind", "add"}}))},
                 FakeHostedService::event("delta", data({{"text", filler.toStdString()}}))),
         [](CloudOperations& cloud) {
             AskRequest ask;
             ask.text = QStringLiteral("Me and him goes there.");
             ask.ask = QStringLiteral("Fix the grammar");
             runTask(cloud.ask(ask), 20s);
         }},
        {"translate", "translate", FakeHostedService::endlessEvents({}, ": " + filler.toUtf8() + "\n"),
         [](CloudOperations& cloud) {
             TranslationRequest translation;
             translation.text = QStringLiteral("Bonjour à tous");
             translation.target = QStringLiteral("en");
             runTask(cloud.translate(translation, QUuid::createUuid()), 20s);
         }},
    };
    for (const auto& reader : readers) {
        CloudOperationsFixture f;
        f.signIn();
        f.hosted.route(reader.path, [&](const ReceivedRequest&) { return reader.reply; });
        try {
            reader.call(f.cloud);
            ADD_FAILURE() << reader.name << ": an endless answer was taken whole";
        } catch (const TaskDeadlinePassed&) {
            ADD_FAILURE() << reader.name << ": still reading";
        } catch (const std::exception&) {
            // its own error, at the cap
        }
        EXPECT_FALSE(f.hosted.requests(reader.path).isEmpty()) << reader.name;
    }
}
