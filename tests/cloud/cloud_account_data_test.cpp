// The coordinator's draft requests and the auto-check event against the fake hosted service: each
// named request reaches its endpoint under the account token, and failures speak the sync
// engines' vocabulary.
#include "cloud/cloud_operations.h"

#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/kind_thrown.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// The calls pass upper-case ids while the routes and expected paths use lower case, so a request
// that kept the caller's case would miss its route.
const QString draftUpper = QStringLiteral("6F1C2B3A-0D4E-4F5A-8B6C-7D8E9F0A1B2C");
const QString draftLower = draftUpper.toLower();
const QString imageUpper = QStringLiteral("0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9");
const QString imageLower = imageUpper.toLower();

Json accountCopy(qint64 rev)
{
    return Json{{"id", json::toStd(draftLower)}, {"title", "T"}, {"text", "Body"}, {"rev", rev}, {"updatedAt", "2026-01-01T00:00:00Z"}};
}

}  // namespace

TEST(CloudDraftRequests, EachRequestReachesItsEndpoint)
{
    CloudOperationsFixture f;
    f.signIn();
    const QString draftPath = "drafts/" + draftLower;
    const QString imagePath = draftPath + "/images/" + imageLower;
    // This one route answers both the plain list and the trash list, since the two requests differ
    // only in their query.
    f.hosted.route("drafts", [](const ReceivedRequest&) {
        return FakeHostedService::json(200, {{"drafts", Json::array({{{"id", "a"}, {"rev", 2}}})}});
    });
    f.hosted.route(draftPath, [](const ReceivedRequest& request) {
        if (request.method == "GET")
            return FakeHostedService::json(200, accountCopy(3));
        // The body is empty, so the revision 1 expected from the push can only come from the ETag
        // header.
        if (request.method == "PUT")
            return FakeHostedService::json(201, Json::object(), {{"ETag", "\"1\""}});
        // Both kinds of deletion end up here. They are told apart only by the recorded query.
        return FakeReply{204, {}, {}};
    });
    f.hosted.route(imagePath, [](const ReceivedRequest& request) {
        return request.method == "GET" ? FakeReply{200, {{"Content-Type", "image/png"}}, {"PNG"}} : FakeReply{201, {}, {}};
    });
    // The bytes differ from those of the image route, so a download and a fetched link can't pass
    // for each other.
    f.hosted.route("images/fetch", [](const ReceivedRequest&) { return FakeReply{200, {{"Content-Type", "image/png"}}, {"GIF"}}; });

    EXPECT_EQ(runTask(f.cloud.listDrafts()).size(), 1u);
    EXPECT_EQ(runTask(f.cloud.trashedDrafts()).size(), 1u);
    EXPECT_EQ(runTask(f.cloud.draft(draftUpper)).rev, 3);
    // The last argument is the revision being replaced. With none given, the push must create the
    // draft, which the if-none-match check below confirms.
    EXPECT_EQ(runTask(f.cloud.putDraft(draftUpper, DraftUpload{"T", "Body", std::nullopt, "plain", std::nullopt, std::nullopt},
                                       std::nullopt)),
              (DraftPush{DraftPush::Outcome::saved, 1, std::nullopt}));
    EXPECT_EQ(runTask(f.cloud.deleteDraft(draftUpper, 3)).outcome, DraftDeletion::Outcome::deleted);
    EXPECT_EQ(runTask(f.cloud.deleteDraftForever(draftUpper, 3)).outcome, DraftDeletion::Outcome::deleted);
    runTask(f.cloud.uploadImage(imageUpper, draftUpper, "PNG", "image/png"));
    EXPECT_EQ(runTask(f.cloud.downloadImage(imageUpper, draftUpper)), "PNG");
    EXPECT_EQ(runTask(f.cloud.fetchImageLink("https://example.com/a.gif")), "GIF");

    const QList<ReceivedRequest> sent = f.hosted.requests();
    // The order is that of the calls above, and the header checks below pick requests by their
    // place in this list.
    const QList<QByteArray> expected{
        "GET /v1/drafts",
        "GET /v1/drafts?trash=true",
        "GET /v1/" + draftPath.toUtf8(),
        "PUT /v1/" + draftPath.toUtf8(),
        "DELETE /v1/" + draftPath.toUtf8(),
        "DELETE /v1/" + draftPath.toUtf8() + "?forever=true",
        "PUT /v1/" + imagePath.toUtf8(),
        "GET /v1/" + imagePath.toUtf8(),
        "POST /v1/images/fetch",
    };
    // This has to stop the test on a mismatch, because the loop uses positions in sent to index
    // expected.
    ASSERT_EQ(sent.size(), expected.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].method + ' ' + sent[i].path, expected[i]);
        EXPECT_TRUE(sent[i].headers.value("authorization").startsWith("Bearer ")) << i;
    }
    // An If-None-Match of * lets the PUT succeed only where no draft exists yet, so an existing
    // one can't be overwritten unseen.
    EXPECT_EQ(sent[3].headers.value("if-none-match"), "*");
    // Revision 3 travels as a quoted entity tag, so the deletion applies only to the revision the
    // caller knew.
    EXPECT_EQ(sent[4].headers.value("if-match"), "\"3\"");
    EXPECT_EQ(sent[6].headers.value("content-type"), "image/png");
    // The link goes in the JSON body, so it is not part of the request path.
    EXPECT_EQ(FakeHostedService::jsonBody(sent[8]), (Json{{"url", "https://example.com/a.gif"}}));
}

TEST(CloudDraftRequests, FailuresSpeakTheSyncVocabulary)
{
    using Kind = AccountSyncError::Case;
    const auto syncCase = accountSyncFailure;
    CloudOperationsFixture f;
    // Without an account the call fails before anything is sent, as the empty request list
    // confirms.
    EXPECT_EQ(syncCase([&] { runTask(f.cloud.listDrafts()); }), Kind::signedOut);
    EXPECT_TRUE(f.hosted.requests().isEmpty());

    const QString first = f.signIn();
    // An image refusal passes through unchanged, whatever its status.
    f.hosted.enqueue("drafts/" + draftLower + "/images/" + imageLower,
                     FakeHostedService::json(507, {{"error", "storage_full"}}));
    // The refusal has its own type and is not an AccountSyncError, so it is caught here by hand.
    // ADD_FAILURE runs only if the upload returns normally.
    try {
        runTask(f.cloud.uploadImage(imageUpper, draftUpper, "PNG", "image/png"));
        ADD_FAILURE() << "the upload was not refused";
    } catch (const DraftImageRefusal& refusal) {
        // The reply carries no sizes, so both numbers are expected to be 0.
        EXPECT_EQ(refusal, DraftImageRefusal(DraftImageRefusal::Case::full, 0, 0));
    }
    f.hosted.enqueue("drafts", FakeHostedService::refusal(503, "maintenance", "30"));
    EXPECT_EQ(syncCase([&] { runTask(f.cloud.listDrafts()); }), Kind::unavailable);

    // A refused token is renewed once; refused again, the request is offline.
    f.hosted.revokeToken(first);
    EXPECT_EQ(syncCase([&] { runTask(f.cloud.trashedDrafts()); }), Kind::offline);
    // A second refusal must not start another renewal, or a token that keeps being refused would
    // loop.
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 1);
    // One request got the 503, and the trash list made two: the first try and the repeat after the
    // renewal. The signed-out call adds none.
    EXPECT_EQ(f.hosted.requests("drafts").size(), 3);
}

// ---- The auto-check event ------------------------------------------------------------------------------

TEST(CloudAutoCheckEvent, OnlyTheHostedServiceHearsOfItOnce)
{
    // Signed out: nothing, quietly.
    {
        // Each situation gets its own fixture, so an empty request list speaks for that situation
        // alone.
        CloudOperationsFixture f;
        runTask(f.cloud.reportAutoCheckOn(AutoCheckSource::tile));
        EXPECT_TRUE(f.hosted.requests().isEmpty());
    }
    // An own provider selected: nothing, even when signed in.
    {
        CloudOperationsFixture f;
        // Signing in first leaves the choice of provider as the only thing that can hold the event
        // back.
        f.signIn();
        f.selectOpenAI();
        runTask(f.cloud.reportAutoCheckOn(AutoCheckSource::tile));
        EXPECT_TRUE(f.hosted.requests().isEmpty());
    }
    CloudOperationsFixture f;
    const QString first = f.signIn();
    f.hosted.route("events", [](const ReceivedRequest&) { return FakeReply{204, {}, {}}; });
    runTask(f.cloud.reportAutoCheckOn(AutoCheckSource::strip));
    // The next line reads element 0, so the test must stop here if no event arrived.
    ASSERT_EQ(f.hosted.requests("events").size(), 1);
    EXPECT_EQ(FakeHostedService::jsonBody(f.hosted.requests("events")[0]), (Json{{"event", "auto_check_on"}, {"source", "strip"}}));
    // A refused token is not renewed for an event.
    f.hosted.revokeToken(first);
    // The refusal must not reach the caller either: an exception out of this call would fail the
    // test.
    runTask(f.cloud.reportAutoCheckOn(AutoCheckSource::settings));
    // The second event was sent once and not repeated after its refusal; a retry would make this
    // 3.
    EXPECT_EQ(f.hosted.requests("events").size(), 2);
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 0);
}
