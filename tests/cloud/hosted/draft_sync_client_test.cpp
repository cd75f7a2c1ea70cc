// The account's draft store over real HTTP against the fake hosted service.
#include "cloud/hosted/draft_sync_client.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// Upper case on purpose: the client has to lower it, as the path below and the id in remoteJson
// show.
const QString draftID = QStringLiteral("6F1C2B3A-0D4E-4F5A-8B6C-7D8E9F0A1B2C");
// Tests queue replies under mid(4) of this, which drops the leading "/v1/" and leaves "drafts/"
// and the id.
const QByteArray draftPath = "/v1/drafts/6f1c2b3a-0d4e-4f5a-8b6c-7d8e9f0a1b2c";

// Includes two nulls that must be read without error: a draft without a profile, and an image slot
// without an image.
Json remoteJson(qint64 rev)
{
    return {{"id", draftID.toLower()},
            {"title", "Notes"},
            {"text", "Hello"},
            {"profileId", nullptr},
            {"rev", rev},
            {"updatedAt", "2026-03-04T05:06:07.890Z"},
            {"images", Json::array({nullptr, {{"id", "img-1"}, {"width", 640}, {"height", 480}}})}};
}

// The empty fields are not all treated alike in the body: profileId is sent as null, while
// updatedAt and images are left out.
DraftUpload upload()
{
    return DraftUpload{.title = "Notes",
                       .text = "Hello",
                       .profileId = std::nullopt,
                       .format = "plain",
                       .updatedAt = std::nullopt,
                       .images = std::nullopt};
}

class DraftSyncClientTest : public ::testing::Test {
protected:
    DraftSyncClientTest() { service.acceptToken("token-1"); }
    HostedCall call() { return service.call("token-1", clock); }
    // Copies the requests into the fixture so that the returned reference stays usable; the next
    // call replaces the list and invalidates it. At least one request must have been received,
    // because back() on an empty list is undefined.
    const ReceivedRequest& last()
    {
        sent = service.requests();
        return sent.back();
    }
    // A template because each client call returns a task of a different result type. The result
    // itself is dropped; only whether and how the call failed counts.
    template <typename T> std::string failureOf(QCoro::Task<T> task)
    {
        try {
            runTask(std::move(task));
        } catch (const AccountSyncError& error) {
            return std::string("AccountSyncError.") + error.what();
        } catch (const DraftImageRefusal& error) {
            // Kept whole for the storage figures, which the name doesn't show. Other errors don't
            // reset it.
            imageRefusal = error;
            return std::string("DraftImageRefusal.") + error.what();
        }
        return "accepted";
    }

    FakeHostedService service;
    RecordingClock clock;
    QList<ReceivedRequest> sent;
    std::optional<DraftImageRefusal> imageRefusal;
};

}  // namespace

TEST_F(DraftSyncClientTest, PutUnderARevision)
{
    service.enqueue(QString::fromUtf8(draftPath.mid(4)), FakeReply{201, {{"ETag", "\"1\""}}, {}});
    // No known revision means the draft is new. The client then sends "If-None-Match: *", so the
    // service stores it only if no draft has that id yet, and takes revision 1 from the ETag of
    // the reply.
    EXPECT_EQ(runTask(DraftSyncClient::put(draftID, upload(), std::nullopt, call())),
              (DraftPush{.outcome = DraftPush::Outcome::saved, .rev = 1, .current = std::nullopt}));
    EXPECT_EQ(last().path, draftPath);
    EXPECT_EQ(last().headers.value("if-none-match"), "*");
    EXPECT_FALSE(last().headers.contains("if-match"));
    EXPECT_EQ(FakeHostedService::jsonBody(last()),
              (Json{{"title", "Notes"}, {"text", "Hello"}, {"profileId", nullptr}, {"format", "plain"}}));

    // The draft moved on to revision 8 while this device still had 7. The refusal carries the
    // current draft, so the caller can resolve the conflict without another request.
    service.enqueue(QString::fromUtf8(draftPath.mid(4)), FakeHostedService::json(412, {{"current", remoteJson(8)}}));
    const DraftPush changed = runTask(DraftSyncClient::put(draftID, upload(), 7, call()));
    EXPECT_EQ(last().headers.value("if-match"), "\"7\"");
    // Asserted because the lines below dereference current, which is only filled for this outcome.
    ASSERT_EQ(changed.outcome, DraftPush::Outcome::changed);
    EXPECT_EQ(changed.current->rev, 8);
    EXPECT_EQ(changed.current->profileId, std::nullopt);
    ASSERT_TRUE(changed.current->images);
    EXPECT_EQ(changed.current->images->size(), 2u);
    // The null slot stays as an empty entry, so the remaining images keep their positions and the
    // size is 2.
    EXPECT_FALSE(changed.current->images->front());
    // Written back out, a missing profile is left out, not sent as null as an upload does.
    EXPECT_FALSE(Json(*changed.current).contains("profileId"));

    // A 404 for a draft that had a revision is an outcome of the push: the draft was deleted
    // elsewhere. The get further down treats a 404 as a refusal instead.
    service.enqueue(QString::fromUtf8(draftPath.mid(4)), FakeReply{404, {}, {}});
    EXPECT_EQ(runTask(DraftSyncClient::put(draftID, upload(), 7, call())).outcome, DraftPush::Outcome::gone);
    // A success without an ETag leaves the new revision unknown, so the next push could not name
    // it; the client refuses the reply. The same goes for a 412 whose current draft is not an
    // object.
    service.enqueue(QString::fromUtf8(draftPath.mid(4)), FakeReply{201, {}, {}});
    EXPECT_EQ(failureOf(DraftSyncClient::put(draftID, upload(), 7, call())), "AccountSyncError.refused");
    service.enqueue(QString::fromUtf8(draftPath.mid(4)), FakeHostedService::json(412, {{"current", "gone"}}));
    EXPECT_EQ(failureOf(DraftSyncClient::put(draftID, upload(), 7, call())), "AccountSyncError.refused");
}

TEST_F(DraftSyncClientTest, ListGetAndDelete)
{
    // Items of the list carry less than a full draft. The deletion time is kept as plain text, so
    // even "x" passes through.
    service.enqueue("drafts",
                    FakeHostedService::json(200, {{"drafts", Json::array({{{"id", "a"}, {"rev", 3}, {"deletedAt", "x"}}})}}));
    const std::vector<RemoteDraftItem> trash = runTask(DraftSyncClient::list(true, call()));
    ASSERT_EQ(trash.size(), 1u);
    EXPECT_EQ(trash[0].deletedAt, QStringLiteral("x"));
    EXPECT_EQ(last().path, "/v1/drafts?trash=true");

    const QString path = QString::fromUtf8(draftPath.mid(4));
    service.enqueue(path, FakeHostedService::json(200, remoteJson(4)));
    RemoteDraft draft = runTask(DraftSyncClient::get(draftID, call()));
    // The two drafts differ only in savedWith, which shows that equality takes that field into
    // account.
    RemoteDraft other = draft;
    other.savedWith = QStringLiteral("web");
    EXPECT_FALSE(draft == other);

    service.enqueue(path, FakeReply{204, {}, {}});
    // 4 is the revision the caller last saw, sent as If-Match so that a newer draft is not deleted
    // unseen. The flag adds "?forever=true" to the path.
    EXPECT_EQ(runTask(DraftSyncClient::remove(draftID, 4, true, call())).outcome, DraftDeletion::Outcome::deleted);
    EXPECT_EQ(last().path, draftPath + "?forever=true");
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().headers.value("if-match"), "\"4\"");
    // A delete answered with 200 instead of 204 doesn't count as done.
    service.enqueue(path, FakeReply{200, {}, {}});
    EXPECT_EQ(failureOf(DraftSyncClient::remove(draftID, 4, false, call())), "AccountSyncError.refused");
    service.enqueue(path, FakeReply{404, {}, {}});
    EXPECT_EQ(failureOf(DraftSyncClient::get(draftID, call())), "AccountSyncError.refused");
}

TEST_F(DraftSyncClientTest, Images)
{
    // The client is given "IMG-9" below; the replies queued under the lower-case name are reached
    // only if it lowers image ids as well.
    const QString imagePath = QString::fromUtf8(draftPath.mid(4)) + "/images/img-9";
    service.enqueue(imagePath, FakeReply{200, {{"Content-Type", "image/png"}}, {"\x89PNG"}});
    EXPECT_EQ(runTask(DraftSyncClient::image(draftID, "IMG-9", call())), QByteArray("\x89PNG"));
    // A 200 with neither a content type nor any bytes must not pass for an image.
    service.enqueue(imagePath, FakeReply{200, {}, {}});
    EXPECT_EQ(failureOf(DraftSyncClient::image(draftID, "IMG-9", call())), "AccountSyncError.refused");

    // The error name in the body picks the image refusals, and a name the client doesn't know
    // falls back to the general one. For 503 the status alone decides, so a body that isn't JSON
    // does no harm.
    const struct {
        FakeReply reply;
        const char* expected;
    } uploads[] = {
        {FakeHostedService::refusal(413, "image_too_large"), "DraftImageRefusal.tooLarge"},
        {FakeHostedService::json(507, {{"error", "storage_full"}, {"used", 9}}), "DraftImageRefusal.full"},
        {FakeHostedService::refusal(400, "other"), "AccountSyncError.refused"},
        {FakeReply{503, {}, {"not json"}}, "AccountSyncError.unavailable"},
        {FakeReply{201, {}, {}}, "accepted"},
    };
    for (const auto& c : uploads) {
        SCOPED_TRACE(c.expected);
        service.enqueue(imagePath, c.reply);
        EXPECT_EQ(failureOf(DraftSyncClient::uploadImage(draftID, "img-9", "\x89PNG", "image/png", call())), c.expected);
    }
    EXPECT_EQ(last().headers.value("content-type"), "image/png");
    // Still the refusal from the 507 row, since none of the later rows throws a DraftImageRefusal.
    // The body gave 9 as used and no limit, which is read as 0.
    EXPECT_EQ(imageRefusal, DraftImageRefusal(DraftImageRefusal::Case::full, 9, 0));

    service.enqueue("images/fetch", FakeHostedService::refusal(422, "not_fetchable"));
    EXPECT_EQ(failureOf(DraftSyncClient::fetchImage("https://example.com/a.png", call())), "DraftImageRefusal.notAnImage");
    EXPECT_EQ(FakeHostedService::jsonBody(last()), (Json{{"url", "https://example.com/a.png"}}));
}
