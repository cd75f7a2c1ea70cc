// A streamed answer that never ends, from the hosted service on 127.0.0.1: every reader stops at
// the reply cap with its own error, whatever the stream holds (an unclosed suggestion that keeps
// growing, answer text, comment lines that no event keeps).
#include "cloud/cloud_operations.h"

#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_check_replies.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// `head` once, then `repeated` until the client closes.
FakeReply endless(QList<QByteArray> head, QByteArray repeated)
{
    head.append(std::move(repeated));
    FakeReply reply = FakeHostedService::events(head);
    reply.endless = true;
    return reply;
}

QByteArray data(const Json& value)
{
    return json::serialize(value);
}

SuggestionRequest request(SuggestionMode mode)
{
    return {QStringLiteral("Their here."), SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence, 3,
                                                                     mode, false, std::nullopt)};
}

}  // namespace

TEST(EndlessAnswers, EveryHostedReaderStopsAtTheCap)
{
    const QString filler(4000, u'a');
    const QByteArray unclosedSuggestion =
        FakeHostedService::event({}, fake_hosted::checkChunk(filler));
    const QByteArray suggestionStart = FakeHostedService::event({}, fake_hosted::checkChunk(R"([{"id":0,"replacement":")"));
    const struct {
        const char* name;
        const char* path;
        FakeReply reply;
        std::function<void(CloudOperations&)> call;
    } readers[] = {
        {"check", "check", endless({suggestionStart}, unclosedSuggestion),
         [](CloudOperations& cloud) { runTask(cloud.suggestions(request(SuggestionMode::check)), 20s); }},
        {"rewrite", "rewrite", endless({suggestionStart}, unclosedSuggestion),
         [](CloudOperations& cloud) { runTask(cloud.suggestions(request(SuggestionMode::rewrite)), 20s); }},
        {"ask", "ask",
         endless({FakeHostedService::event("kind", data({{"kind", "add"}}))},
                 FakeHostedService::event("delta", data({{"text", filler.toStdString()}}))),
         [](CloudOperations& cloud) {
             AskRequest ask;
             ask.text = QStringLiteral("Me and him goes there.");
             ask.ask = QStringLiteral("Fix the grammar");
             runTask(cloud.ask(ask), 20s);
         }},
        {"translate", "translate", endless({}, ": " + filler.toUtf8() + "\n"),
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
