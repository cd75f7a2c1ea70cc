/*
 * Runs the engine through whole sync passes and checks how disk, sync state and account end up. A
 * pass first sends queued deletions, then fetches the account's list, and settles the drafts by
 * comparing the listed revision with the stored one and the local content with the synced hash;
 * pushes and image transfers follow from that. Other tests cover when a pass starts: after a pause
 * in saving, on quitting, and after a failure. Time moves when a test advances the manual clock,
 * and the event loop must then run before the effects can be seen.
 */
#include "draft_sync_fixture.h"
#include "drafts/draft_files.h"
#include "platform/settings_keys.h"
#include "support/common/test_files.h"

using namespace std::chrono_literals;

namespace {

using Status = DraftSyncEngine::Status;

// A fixed base time: some drafts below are modified a set number of seconds after it, which
// decides the order they are pushed in.
const QDateTime early(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);

class DraftSyncEngineTest : public DraftSyncFixture {};

}  // namespace

// Every situation a draft can be in, in one pass.
TEST_F(DraftSyncEngineTest, PassReconcilesEachSituation)
{
    const Draft same = synced(QStringLiteral("Same on both"));
    const Draft theirs = synced(QStringLiteral("Changed there"));
    // Revision 2 in the account against 1 in the state, with the local hash still matching, makes
    // this a plain download.
    account.edit(lowerID(theirs.id), QStringLiteral("Changed there, again"));
    Draft mine = synced(QStringLiteral("Changed here"));
    mine.text += QStringLiteral(", more");
    mine.modified = early.addSecs(20);
    store.save(mine);
    Draft both = synced(QStringLiteral("Changed on both"));
    both.text = QStringLiteral("Mine now");
    store.save(both);
    account.edit(lowerID(both.id), QStringLiteral("Theirs now"), QStringLiteral("windows"));
    const Draft fresh = makeDraft(QStringLiteral("Never synced"), early.addSecs(10));
    store.save(fresh);
    const QString newcomer = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.add(newcomer, QStringLiteral("From the account"), QStringLiteral("From the account\nbody"), 4);
    const Draft goneSame = synced(QStringLiteral("Gone, unchanged"));
    // Erasing removes the entry entirely, unlike trashing, which keeps an entry marked as deleted.
    account.drafts.erase(lowerID(goneSame.id));
    Draft goneChanged = synced(QStringLiteral("Gone, changed"));
    goneChanged.text = QStringLiteral("Gone, changed here");
    goneChanged.modified = early.addSecs(30);
    store.save(goneChanged);
    account.drafts.erase(lowerID(goneChanged.id));
    const Draft deleted = synced(QStringLiteral("Deleted here"), 2);
    store.trash(deleted, engine().state(deleted.id), early);
    engine().forget(deleted.id);

    pass();

    EXPECT_EQ(engine().status(), Status::synced);
    EXPECT_EQ(defaults.read(SettingKeys::draftSyncAccount), QStringLiteral("ada@example.com"));
    EXPECT_TRUE(sent("GET", QStringLiteral("drafts/") + lowerID(same.id)).isEmpty());
    EXPECT_TRUE(puts(same.id).isEmpty());

    EXPECT_EQ(onDisk(theirs.id)->text, QStringLiteral("Changed there, again"));
    EXPECT_EQ(engine().state(theirs.id)->rev, 2);

    ASSERT_EQ(puts(mine.id).size(), 1);
    // The PUT quotes the last revision seen here, so it can succeed only if the account's copy has
    // not changed since.
    EXPECT_EQ(puts(mine.id)[0].headers.value("if-match"), "\"1\"");
    EXPECT_EQ(engine().state(mine.id)->rev, 2);
    EXPECT_EQ(engine().state(mine.id)->savedWith, QStringLiteral("linux"));
    EXPECT_FALSE(engine().isChanged(*onDisk(mine.id), *engine().state(mine.id)));

    EXPECT_EQ(onDisk(both.id)->text, QStringLiteral("Mine now"));
    ASSERT_TRUE(engine().state(both.id)->conflict);
    EXPECT_EQ(engine().state(both.id)->conflict->text, QStringLiteral("Theirs now"));
    // The revision stays at 1 and nothing is sent until the user answers; taking over 2 here would
    // let the next push overwrite their text.
    EXPECT_EQ(engine().state(both.id)->rev, 1);
    EXPECT_TRUE(puts(both.id).isEmpty());

    ASSERT_EQ(puts(fresh.id).size(), 1);
    // A draft that was never synced may be created but must not replace anything: the condition
    // fails if the account already has that id.
    EXPECT_EQ(puts(fresh.id)[0].headers.value("if-none-match"), "*");
    EXPECT_EQ(FakeHostedService::jsonBody(puts(fresh.id)[0]).value("title", ""), "Never synced");
    EXPECT_TRUE(FakeHostedService::jsonBody(puts(fresh.id)[0]).contains("updatedAt"));
    EXPECT_EQ(engine().state(fresh.id)->rev, 1);

    const std::optional<Draft> arrived = onDisk(QUuid(newcomer));
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->text, QStringLiteral("From the account\nbody"));
    EXPECT_EQ(arrived->created, *json::parseIsoDate(account.now));
    EXPECT_EQ(arrived->modified, arrived->created);
    EXPECT_EQ(engine().state(QUuid(newcomer))->title, QString());  // the account's title is the text's

    // Gone from the account and unchanged here counts as deleted elsewhere, so the local draft
    // goes too. The changed one below holds text the account never had and is sent again.
    EXPECT_FALSE(onDisk(goneSame.id));
    EXPECT_FALSE(engine().state(goneSame.id));

    const QList<ReceivedRequest> recreated = puts(goneChanged.id);
    // The first PUT quotes revision 1 and fails because the entry is gone; the second creates the
    // draft anew, and its revision starts at 1 again.
    ASSERT_EQ(recreated.size(), 2);
    EXPECT_EQ(recreated[0].headers.value("if-match"), "\"1\"");
    EXPECT_EQ(recreated[1].headers.value("if-none-match"), "*");
    EXPECT_TRUE(FakeHostedService::jsonBody(recreated[1]).contains("updatedAt"));
    EXPECT_EQ(engine().state(goneChanged.id)->rev, 1);

    ASSERT_EQ(sent("DELETE", QStringLiteral("drafts/") + lowerID(deleted.id)).size(), 1);
    EXPECT_TRUE(account.drafts.at(lowerID(deleted.id)).deleted());
    EXPECT_TRUE(syncStore.deletions().isEmpty());
    EXPECT_TRUE(store.trashed(early).empty());  // purged once the account took the deletion

    // Oldest first: the new draft, the draft changed here, the gone one.
    QStringList order;
    for (const ReceivedRequest& request : sent("PUT", {}))
        order << request.path;
    QStringList all;
    for (const ReceivedRequest& request : service.requests())
        if (request.method == "PUT")
            all << QString::fromUtf8(request.path).section(u'/', -1);
    // fresh was modified 10 seconds after the base time and mine 20 seconds, so they lead;
    // goneChanged, at 30, comes after them with its two requests.
    EXPECT_EQ(all.mid(0, 2), (QStringList{lowerID(fresh.id), lowerID(mine.id)}));
    // The deletion went out before the list.
    const QList<ReceivedRequest> requests = service.requests();
    const auto firstList =
        std::find_if(requests.begin(), requests.end(), [](const ReceivedRequest& r) { return r.path == "/v1/drafts"; });
    const auto deletion =
        std::find_if(requests.begin(), requests.end(), [](const ReceivedRequest& r) { return r.method == "DELETE"; });
    // A list fetched first would still show the deleted draft as live and, with its state
    // forgotten, it would look like a new arrival and come back.
    EXPECT_LT(deletion - requests.begin(), firstList - requests.begin());
}

TEST_F(DraftSyncEngineTest, SecondAccountResetsInsteadOfSyncing)
{
    defaults.write(SettingKeys::draftSyncAccount, QStringLiteral("ADA@example.com"));
    pass();
    EXPECT_EQ(resets, 0);  // letter case alone is the same account
    defaults.write(SettingKeys::draftSyncAccount, QStringLiteral("bob@example.com"));
    const int requests = int(service.requests().size());
    pass();
    EXPECT_EQ(resets, 1);
    // No request at all goes out, so drafts synced with one account are not mixed into another
    // before the reset.
    EXPECT_EQ(service.requests().size(), requests);

    on = false;
    pass();
    EXPECT_EQ(engine().status(), Status::idle);
}

TEST_F(DraftSyncEngineTest, RequestsDuringAPassCauseOneMore)
{
    // QCoro tasks start at once, so the first call begins a pass and the other three arrive while
    // it runs. They share a single further pass, which makes 2 list requests and not 4. The
    // closure is a local that outlives runTask, as the coroutine reads its captures through it.
    auto four = [this]() -> QCoro::Task<> {
        auto first = engine().sync();
        auto second = engine().sync();
        auto third = engine().sync();
        auto fourth = engine().sync();
        co_await second;
        co_await third;
        co_await fourth;
        co_await first;
    };
    runTask(four());
    EXPECT_EQ(sent("GET").size(), 2);
}

TEST_F(DraftSyncEngineTest, SavesAreDebouncedAndQuittingWaitsAtMostThreeSeconds)
{
    engine().schedulePush();
    clock.advance(2s);
    // Restarts the wait. After 4 seconds the first request would be overdue, but only 2 have
    // passed since this one; one more second makes 3 and the pass runs.
    engine().schedulePush();
    clock.advance(2s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent("GET").isEmpty());
    EXPECT_TRUE(engine().hasPendingPush());
    clock.advance(1s);
    ASSERT_TRUE(settle([&] { return engine().status() == Status::synced; }));
    EXPECT_EQ(sent("GET").size(), 1);
    EXPECT_FALSE(engine().hasPendingPush());

    // Nothing pending: no wait, no pass.
    runTask(engine().pushBeforeQuit());
    EXPECT_EQ(sent("GET").size(), 1);

    // A pass that never ends: the quit goes on after 3 seconds.
    remote.listHolds = std::make_shared<AsyncEvent>();
    engine().schedulePush();
    bool done = false;
    auto quit = [&]() -> QCoro::Task<> {
        co_await engine().pushBeforeQuit();
        done = true;
    };
    auto quitting = quit();
    // A sleep has to be registered before the clock moves, or the advance would not count towards
    // it. Then 2900 ms is still too early and 100 ms more reaches the limit.
    settle([&] { return clock.sleeperCount() > 0; });
    clock.advance(2900ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    clock.advance(100ms);
    EXPECT_TRUE(settle([&] { return done; }));
    // Releases the held list, so that the pass is not left suspended when the fixture is
    // destroyed.
    remote.listHolds->set();
    runTask(std::move(quitting));
}

TEST_F(DraftSyncEngineTest, PushGuardsLengthAndTakesTheTrashedIdsPlace)
{
    // Exactly 100,000 characters still go out; 100,001 do not, and that draft gets a state with
    // revision 0 just to hold the problem.
    const Draft atLimit = makeDraft(QString(DraftSyncEngine::lengthLimit, u'a'), early);
    const Draft overLimit = makeDraft(QString(DraftSyncEngine::lengthLimit + 1, u'b'), early);
    store.save(atLimit);
    store.save(overLimit);
    const Draft returning = makeDraft(QStringLiteral("Back again"), early);
    store.save(returning);
    // The trashed entry, at revision 4 after the next line, still holds this id. The draft has no
    // state here, so it goes out as new first, is refused, and is then sent with if-match 4, which
    // revives the entry as revision 5.
    account.add(lowerID(returning.id), QStringLiteral("Old"), QStringLiteral("Old"), 3);
    account.trash(lowerID(returning.id));

    pass();

    EXPECT_EQ(puts(atLimit.id).size(), 1);
    EXPECT_TRUE(puts(overLimit.id).isEmpty());
    EXPECT_EQ(engine().state(overLimit.id)->problem, DraftSyncState::Problem::tooLong);
    EXPECT_EQ(engine().state(overLimit.id)->rev, 0);
    const QList<ReceivedRequest> tries = puts(returning.id);
    ASSERT_EQ(tries.size(), 2);
    EXPECT_EQ(tries[1].headers.value("if-match"), "\"4\"");
    EXPECT_EQ(engine().state(returning.id)->rev, 5);
    EXPECT_FALSE(account.drafts.at(lowerID(returning.id)).deleted());
}

TEST_F(DraftSyncEngineTest, SameContentElsewhereCountsAsSynced)
{
    const Draft draft = makeDraft(QStringLiteral("Same words"), early);
    store.save(draft);
    // Neither side knows of the other, as there is no state for this id. Equal content lets the
    // engine adopt revision 6 instead of recording a conflict.
    account.add(lowerID(draft.id), QStringLiteral("Same words"), QStringLiteral("Same words"), 6, QStringLiteral("chrome"));
    account.drafts.at(lowerID(draft.id)).draft["format"] = "plain";  // the format is not compared
    pass();
    const std::optional<DraftSyncState> state = engine().state(draft.id);
    EXPECT_EQ(state->rev, 6);
    EXPECT_EQ(state->savedWith, QStringLiteral("chrome"));
    EXPECT_FALSE(state->conflict);
}

// An edit saved while the account's copy is on its way is never overwritten.
TEST_F(DraftSyncEngineTest, EditDuringAFetchBecomesAConflict)
{
    const Draft draft = synced(QStringLiteral("Before"));
    account.edit(lowerID(draft.id), QStringLiteral("Their edit"));
    // Runs after the copy was fetched and before the engine writes it. The engine therefore has to
    // look at the draft again after the wait, not rely on what it read before.
    remote.afterGet = [&] {
        Draft edited = draft;
        edited.text = QStringLiteral("My edit while fetching");
        store.save(edited);
    };
    pass();
    EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("My edit while fetching"));
    ASSERT_TRUE(engine().state(draft.id)->conflict);
    EXPECT_EQ(engine().state(draft.id)->conflict->text, QStringLiteral("Their edit"));
}

TEST_F(DraftSyncEngineTest, UnsavedEditsInTheWindowKeepTheirDraft)
{
    const Draft draft = synced(QStringLiteral("Open"));
    account.edit(lowerID(draft.id), QStringLiteral("Newer there"));
    withWindow();
    // Marked as edited while the copy is on its way, its text as synced.
    remote.afterGet = [&] { window->unsavedIDs.insert(draft.id); };
    pass();
    // The text equals the synced one, so the hash alone would allow the overwrite; the unsaved
    // mark has to be checked too.
    EXPECT_EQ(window->find(draft.id)->text, QStringLiteral("Open"));
    EXPECT_EQ(engine().state(draft.id)->rev, 1);  // fetched again by the next pass
    EXPECT_EQ(window->saves, 1);
    EXPECT_EQ(window->sampleOffers, 1);
}

TEST_F(DraftSyncEngineTest, FailuresBackOffAndHonourRetryAfter)
{
    // The last argument is the Retry-After value in seconds. It decides the wait: nothing is sent
    // at 599 seconds and the retry comes at 600.
    service.enqueue(QStringLiteral("drafts"), FakeHostedService::refusal(503, "busy", "600"));
    pass();
    EXPECT_EQ(engine().status(), Status::failed);
    EXPECT_EQ(engine().failures(), 1);
    clock.advance(599s);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent("GET").size(), 1);
    clock.advance(1s);
    ASSERT_TRUE(settle([&] { return engine().status() == Status::synced; }));
    EXPECT_EQ(sent("GET").size(), 2);
    EXPECT_EQ(engine().failures(), 0);

    // Signed out: quiet, no retry, the count kept.
    email.reset();
    service.enqueue(QStringLiteral("drafts"), FakeHostedService::refusal(500, "oops"));
    pass();
    EXPECT_EQ(engine().status(), Status::idle);
}

TEST_F(DraftSyncEngineTest, ImagesUploadFetchAndRefuse)
{
    const QString fffc(QChar(Draft::imageCharacter));
    const QString sent1 = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString copied = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString narrow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QUuid source = QUuid::createUuid();
    Draft draft = makeDraft(fffc + QStringLiteral("\n") + fffc + QStringLiteral("\n") + fffc, early);
    // Three images in different conditions: the first has a file, the second names a source draft
    // in the account, and the third has no size and no bytes yet.
    draft.images = {DraftImage{sent1, 10, 10}, DraftImage{copied, 10, 10}, DraftImage{narrow, 0, 0}};
    store.save(draft);
    writeTestFile(*store.imageFile(sent1, draft.id), "GIF89a-bytes");
    store.markUnsent(sent1, draft.id, std::nullopt);
    store.markUnsent(copied, draft.id, source);
    store.markUnsent(narrow, draft.id, std::nullopt);
    account.images.insert(lowerID(source) + u'/' + copied, "\xFF\xD8\xFF-jpeg");
    // An account draft whose image arrives as a file.
    const QString theirImage = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString theirs = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.add(theirs, QStringLiteral("Pic"), QStringLiteral("Pic\n") + fffc, 1, QStringLiteral("portal"),
                Json::array({Json{{"id", theirImage.toStdString()}, {"width", 4}, {"height", 3}}}));
    account.images.insert(theirs + u'/' + theirImage, "png-bytes");

    pass();

    EXPECT_EQ(account.images.value(lowerID(draft.id) + u'/' + sent1), "GIF89a-bytes");
    EXPECT_EQ(account.images.value(lowerID(draft.id) + u'/' + copied), "\xFF\xD8\xFF-jpeg");
    EXPECT_EQ(*draft_files::read(*store.imageFile(copied, draft.id), draft_files::imageLimit), "\xFF\xD8\xFF-jpeg");
    // A marker is cleared once its image is in the account, so the one without bytes keeps its
    // marker.
    EXPECT_EQ(store.unsentImages(draft.id).keys(), QList<QString>{narrow});
    const QList<ReceivedRequest> uploads = sent("PUT", QStringLiteral("drafts/") + lowerID(draft.id) + "/images/" + sent1);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].headers.value("content-type"), "image/gif");
    const Json pushed = FakeHostedService::jsonBody(puts(draft.id).last());
    EXPECT_EQ(pushed["images"].size(), 3u);
    // The unready image is sent as null, not left out, so the three entries still line up with the
    // three image characters.
    EXPECT_TRUE(pushed["images"][2].is_null());
    EXPECT_EQ(*draft_files::read(*store.imageFile(theirImage, QUuid(theirs)), draft_files::imageLimit), "png-bytes");

    // Refused: marked, the marker kept, not sent again.
    Draft second = makeDraft(QStringLiteral("Big ") + fffc, early);
    const QString big = QUuid::createUuid().toString(QUuid::WithoutBraces);
    second.images = {DraftImage{big, 10, 10}};
    store.save(second);
    writeTestFile(*store.imageFile(big, second.id), "huge");
    store.markUnsent(big, second.id, std::nullopt);
    account.imageRefusal = "image_too_large";
    pass();
    ASSERT_TRUE(images.upload(big, second.id));
    EXPECT_EQ(std::get<DraftImageRefusal>(*images.upload(big, second.id)).kind(), DraftImageRefusal::Case::tooLarge);
    EXPECT_TRUE(store.unsentImages(second.id).contains(big));
    EXPECT_EQ(engine().note(second, true), QStringLiteral("This image is over 10 MB."));
    // Counted after the refusal and compared after another pass: a refusal is final, so the upload
    // is not repeated and does not count as a failure that calls for a retry.
    const qsizetype tries = sent("PUT", QStringLiteral("drafts/") + lowerID(second.id) + "/images/" + big).size();
    pass();
    EXPECT_EQ(sent("PUT", QStringLiteral("drafts/") + lowerID(second.id) + "/images/" + big).size(), tries);
    EXPECT_EQ(engine().failures(), 0);
}

TEST_F(DraftSyncEngineTest, FailedImageUploadRetriesAfterACleanPass)
{
    const QString fffc(QChar(Draft::imageCharacter));
    Draft draft = makeDraft(fffc, early);
    const QString missing = QUuid::createUuid().toString(QUuid::WithoutBraces);
    draft.images = {DraftImage{missing, 10, 10}};
    store.save(draft);
    store.markUnsent(missing, draft.id, std::nullopt);  // no file, no source
    pass();
    // The list and the draft itself went through, so the status is synced. The failed image still
    // counts as a failure, and a new pass follows within 60 seconds.
    EXPECT_EQ(engine().status(), Status::synced);
    EXPECT_EQ(engine().failures(), 1);
    EXPECT_TRUE(std::holds_alternative<DraftImageUploads::Failed>(*images.upload(missing, draft.id)));
    EXPECT_EQ(engine().note(draft, true), QStringLiteral("1 images aren’t in your account yet."));
    const qsizetype lists = sent("GET").size();
    clock.advance(60s);
    EXPECT_TRUE(settle([&] { return sent("GET").size() == lists + 1 && engine().status() == Status::synced; }));
}

TEST_F(DraftSyncEngineTest, QueuedDeletionsSurviveAFailureAndYieldToNewerCopies)
{
    const Draft failing = synced(QStringLiteral("Deleted, refused once"), 2);
    const Draft changedThere = synced(QStringLiteral("Deleted here, changed there"), 2);
    for (const Draft& draft : {failing, changedThere}) {
        store.trash(draft, engine().state(draft.id), early);
        engine().forget(draft.id);
    }
    // Makes the account's copy revision 3, so the deletion queued for 2 no longer applies and the
    // draft returns. The other deletion meets one 503, stays queued and succeeds on the retry.
    account.edit(lowerID(changedThere.id), QStringLiteral("Changed there after all"));
    service.enqueue(QStringLiteral("drafts/") + lowerID(failing.id), FakeHostedService::refusal(503, "busy"));

    pass();
    EXPECT_EQ(engine().status(), Status::failed);
    EXPECT_TRUE(syncStore.deletions().contains(failing.id));
    EXPECT_TRUE(sent("GET").isEmpty());  // the list waits for the deletions

    clock.advance(60s);
    ASSERT_TRUE(settle([&] { return engine().status() == Status::synced; }));
    EXPECT_TRUE(syncStore.deletions().isEmpty());
    EXPECT_TRUE(account.drafts.at(lowerID(failing.id)).deleted());
    EXPECT_EQ(onDisk(changedThere.id)->text, QStringLiteral("Changed there after all"));
    EXPECT_EQ(engine().state(changedThere.id)->rev, 3);
}
