// The sync engines' requests through the coordinator, against the fake hosted service.
#include "cloud/cloud_operations.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_versioned_document.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

TEST(CloudAccountSync, TheDictionaryIsReadAndChangedWithTheAccountToken)
{
    using Kind = AccountSyncError::Case;
    CloudOperationsFixture f;
    // The route answers by what the request carries: 304 for a caller that already holds revision
    // 5, the new list at revision 6 for a POST, and otherwise the full list at revision 5.
    f.hosted.route("me/dictionary", [](const ReceivedRequest& request) {
        if (request.headers.value("if-none-match") == "\"5\"")
            return FakeReply{304, {}, {}};
        if (request.method == "POST")
            return FakeHostedService::json(200, {{"words", Json::array({"Parlavent"})}, {"rev", 6}});
        return FakeHostedService::json(200, {{"words", Json::array({"Tessivan"})}, {"rev", 5}});
    });
    EXPECT_EQ(accountSyncFailure([&] { runTask(f.cloud.pullDictionary(std::nullopt)); }), Kind::signedOut);
    EXPECT_TRUE(f.hosted.requests().isEmpty());

    const QString token = f.signIn();
    // The revision 5 passed in is sent as If-None-Match "5", which draws the 304 and so the
    // unchanged outcome.
    EXPECT_EQ(runTask(f.cloud.pullDictionary(5)).outcome, DictionaryPull::Outcome::unchanged);
    EXPECT_EQ(runTask(f.cloud.pullDictionary(std::nullopt)),
              (DictionaryPull{.outcome = DictionaryPull::Outcome::words, .words = {"Tessivan"}, .rev = 5}));
    EXPECT_EQ(runTask(f.cloud.pushDictionary({"Parlavent"}, {})),
              (DictionaryPush{.outcome = DictionaryPush::Outcome::saved, .words = {"Parlavent"}, .rev = 6}));
    // Only the three signed-in calls are counted, because the signed-out pull sent nothing.
    const auto requests = f.hosted.requests("me/dictionary");
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].headers.value("if-none-match"), "\"5\"");
    EXPECT_FALSE(requests[1].headers.contains("if-none-match"));
    EXPECT_EQ(requests[2].method, "POST");
    // Nothing was removed, so the body has no entry for removals at all, not an empty list.
    EXPECT_EQ(FakeHostedService::jsonBody(requests[2]), (Json{{"add", Json::array({"Parlavent"})}}));
    for (const auto& request : requests)
        EXPECT_EQ(request.headers.value("authorization"), "Bearer " + token.toUtf8());

    // The service's refusals reach the engine in its own words.
    f.hosted.enqueue("me/dictionary", FakeHostedService::refusal(503, "busy", "120"));
    EXPECT_EQ(accountSyncFailure([&] { runTask(f.cloud.pullDictionary(std::nullopt)); }), Kind::unavailable);
    // The queued reply is served ahead of the route. A 304 makes no sense for a pull that named no
    // revision, as there is no earlier copy to keep, so it counts as refused.
    f.hosted.enqueue("me/dictionary", FakeReply{304, {}, {}});
    EXPECT_EQ(accountSyncFailure([&] { runTask(f.cloud.pullDictionary(std::nullopt)); }), Kind::refused);
    // The list arrives without its rev. A later pull or push would have no revision to go by, so
    // the whole reply is refused.
    f.hosted.enqueue("me/dictionary", FakeHostedService::json(200, {{"words", Json::array()}}));
    EXPECT_EQ(accountSyncFailure([&] { runTask(f.cloud.pullDictionary(std::nullopt)); }), Kind::refused);
}

TEST(CloudAccountSync, TheProfileSetIsWrittenOnlyOverTheRevisionItWasReadAt)
{
    CloudOperationsFixture f;
    FakeVersionedDocument document;
    document.content = {{"profiles", Json::array()}};
    document.rev = 4;
    f.hosted.route("me/write-profiles", document.route());
    f.signIn();
    const auto [set, rev] = runTask(f.cloud.pullProfiles());
    EXPECT_EQ(rev, 4);
    JSONValue mine = set;
    // The added key makes this set differ from the one pulled, so the last check can tell which of
    // the two writes the service kept.
    mine.insert("newDrafts", JSONValue::object());
    EXPECT_EQ(runTask(f.cloud.pushProfiles(mine, 4)).rev, 5);
    // This push still names revision 4, but the one before it moved the document to 5. It comes
    // back as changed, with the current set and revision and without an exception, and the earlier
    // write stays in place.
    const ProfileSyncPush late = runTask(f.cloud.pushProfiles(set, 4));
    EXPECT_EQ(late.outcome, ProfileSyncPush::Outcome::changed);
    EXPECT_EQ(late.rev, 5);
    EXPECT_TRUE(objectsEqual(late.current, mine));
}

TEST(CloudAccountSync, TheSyncedAccountIsTheSignedInAddress)
{
    CloudOperationsFixture f;
    // Three stages follow: no account, an account whose summary is not stored yet, and a stored
    // summary. Only the last one yields an address.
    EXPECT_EQ(runTask(f.cloud.syncAccount()), std::nullopt);
    f.signIn();
    EXPECT_EQ(runTask(f.cloud.syncAccount()), std::nullopt) << "not read yet";
    // The summary is written straight into the stored configuration, where syncAccount then finds
    // the address. Its other fields are placeholders.
    f.configure([](ProviderConfigurationStore::Persisted& p) {
        AccountSummary summary = placeholderAccountSummary();
        summary.email = QStringLiteral("ada@example.com");
        p.account = summary;
    });
    EXPECT_EQ(runTask(f.cloud.syncAccount()), "ada@example.com");
}
