// The account's dictionary over real HTTP against the fake hosted service.
#include "cloud/hosted/dictionary_client.h"

#include "support/cloud/hosted/fake_dictionary_document.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// The account's dictionary: GET answers the list (304 for the current revision named in
// "If-None-Match"); POST applies {"add", "remove"} and answers the whole list.
class DictionaryClientTest : public ::testing::Test {
protected:
    // Every test starts from one word at revision 41. The revisions below follow from that: a pull
    // naming 41 finds nothing new, and the first change gives 42.
    DictionaryClientTest()
    {
        service.acceptToken("token-1");
        dictionary.words = Json::array({"Parlavent"});
        dictionary.rev = 41;
        service.route("me/dictionary", dictionary.route());
    }
    HostedCall call() { return service.call("token-1", clock); }
    // Takes pulls only. A push reports some refusals as outcomes instead of exceptions, so those
    // are checked separately.
    std::string failureOf(QCoro::Task<DictionaryPull> task)
    {
        try {
            runTask(std::move(task));
        } catch (const AccountSyncError& error) {
            return std::string("AccountSyncError.") + error.what();
        }
        return "pulled";
    }

    FakeHostedService service;
    RecordingClock clock;
    FakeDictionaryDocument dictionary;
};

}  // namespace

TEST_F(DictionaryClientTest, PullAndPush)
{
    EXPECT_EQ(runTask(DictionaryClient::pull(std::nullopt, call())),
              (DictionaryPull{.outcome = DictionaryPull::Outcome::words, .words = {"Parlavent"}, .rev = 41}));
    // 41 is the current revision, so the service answers 304. The empty list and revision 0 are
    // then just placeholders: a caller has to look at the outcome first and keep the words it
    // already has.
    EXPECT_EQ(runTask(DictionaryClient::pull(41, call())),
              (DictionaryPull{.outcome = DictionaryPull::Outcome::unchanged, .words = {}, .rev = 0}));
    // The revision travels as an entity tag, hence the quotes inside the value.
    EXPECT_EQ(service.requests("me/dictionary").value(1).headers.value("if-none-match"), "\"41\"");

    // One push both adds and removes. The words that come back are the complete list after the
    // change, so they can replace the local copy.
    EXPECT_EQ(runTask(DictionaryClient::push({"Tessivan"}, {"Parlavent"}, call())),
              (DictionaryPush{.outcome = DictionaryPush::Outcome::saved, .words = {"Tessivan"}, .rev = 42}));
    // Even a push with no changes is sent. An empty list is left out of the body instead of going
    // as [], which gives "{}" here and only "remove" for the next push.
    runTask(DictionaryClient::push({}, {}, call()));
    runTask(DictionaryClient::push({}, {"x"}, call()));
    // Indexes 0 and 1 are the pulls above, and 2 to 4 are the pushes in order.
    const QList<ReceivedRequest> sent = service.requests("me/dictionary");
    EXPECT_EQ(sent.value(2).headers.value("accept"), "application/json");
    EXPECT_EQ(sent.value(2).headers.value("content-type"), "application/json");
    EXPECT_EQ(sent.value(3).body, "{}");
    EXPECT_EQ(sent.value(4).body, R"({"remove":["x"]})");
}

TEST_F(DictionaryClientTest, RefusalsAndOutcomesOfTheChange)
{
    // This pull named no revision, so "not modified" has nothing to refer to and is refused.
    // Queued replies are served ahead of the route set up by the fixture.
    service.enqueue("me/dictionary", FakeReply{304, {}, {}});
    EXPECT_EQ(failureOf(DictionaryClient::pull(std::nullopt, call())), "AccountSyncError.refused");
    // A list without its revision is refused, since a later pull could not name what it already
    // has.
    service.enqueue("me/dictionary", FakeHostedService::json(200, {{"words", Json::array()}}));
    EXPECT_EQ(failureOf(DictionaryClient::pull(std::nullopt, call())), "AccountSyncError.refused");

    // These two refusals concern the change itself, so they come back as outcomes; the failures
    // further down are thrown.
    service.enqueue("me/dictionary", FakeHostedService::refusal(400, "invalid"));
    EXPECT_EQ(runTask(DictionaryClient::push({"a"}, {}, call())).outcome, DictionaryPush::Outcome::refused);
    service.enqueue("me/dictionary", FakeHostedService::refusal(409, "full"));
    EXPECT_EQ(runTask(DictionaryClient::push({"a"}, {}, call())).outcome, DictionaryPush::Outcome::full);

    // Returns the whole error so the wait can be compared too. An accepted push gives nullopt,
    // which equals none of the expected errors.
    const auto pushFailure = [&](FakeReply reply) -> std::optional<AccountSyncError> {
        service.enqueue("me/dictionary", std::move(reply));
        try {
            runTask(DictionaryClient::push({"a"}, {}, call()));
        } catch (const AccountSyncError& error) {
            return error;
        }
        return std::nullopt;
    };
    // The 30 from the header is kept as 30.0. The 429 below has no header, and its error carries
    // no wait.
    EXPECT_EQ(pushFailure(FakeHostedService::refusal(503, "down", "30")),
              AccountSyncError(AccountSyncError::Case::unavailable, 30.0));
    EXPECT_EQ(pushFailure(FakeHostedService::refusal(429, "slow")), AccountSyncError(AccountSyncError::Case::unavailable));
    // The body is a complete list with a revision, but a 201 is still refused.
    EXPECT_EQ(pushFailure(FakeHostedService::json(201, {{"words", Json::array()}, {"rev", 1}})),
              AccountSyncError(AccountSyncError::Case::refused));
}
