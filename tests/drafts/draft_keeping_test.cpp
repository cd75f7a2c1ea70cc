// What keeps a draft, or an edit of it, from being lost on the way between this computer, its
// trash and the account.

#include "draft_sync_fixture.h"
#include "drafts/draft_files.h"
#include "platform/settings_keys.h"
#include "support/common/test_files.h"

#include <QDir>
#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

using Outcome = DraftSyncEngine::RestoreOutcome;

// Adds a trashed synced draft to the sync fixture, the starting point for tests that restore one.
// The tests reach the local store, the fake account and the window directly, to set up states that
// an interrupted or failed step would leave.
class DraftKeepingTest : public DraftSyncFixture {
protected:
    // A synced draft moved to this computer's trash, its deletion queued for the account.
    Draft trashed(const QString& text, qint64 rev = 3)
    {
        // The order matters: the sync state goes into the trash file before forget() drops it from
        // the engine. The revision, 3 unless given, is the one the queued deletion carries, and
        // the restore test looks for that number.
        const Draft draft = synced(text, rev);
        store.trash(draft, engine().state(draft.id), clock.now());
        engine().forget(draft.id);
        return draft;
    }
};

}  // namespace

// The trash file and the queued deletion may go only once the draft is written. Were they dropped
// at the first failed attempt, the text would exist in the window alone and be lost with it.
TEST_F(DraftKeepingTest, ARestoreWhoseSaveFailedKeepsTheTrashedCopyUntilTheDraftIsWritten)
{
    struct Case {
        const char* name;
        bool savesAgain;
        Outcome second;
    };
    for (const Case& c : {Case{"saving still fails", false, Outcome::notWritten}, Case{"saving works again", true, Outcome::restored}}) {
        SCOPED_TRACE(c.name);
        const Draft draft = trashed(QStringLiteral("Only copy"));
        withWindow();
        // With both flags set this way the first restore puts the draft in the window but not on
        // disk, so its id ends up among the unsaved ones.
        window->insertSaves = false;
        window->saveFails = true;
        ASSERT_EQ(runTask(engine().restore(draft.id)), Outcome::notWritten);
        ASSERT_TRUE(window->unsavedIDs.contains(draft.id));

        // Only the second attempt differs between the cases: saving either keeps failing or starts
        // to work.
        window->saveFails = !c.savesAgain;
        EXPECT_EQ(runTask(engine().restore(draft.id)), c.second);  // a second Undo
        if (c.savesAgain) {
            EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("Only copy"));
            EXPECT_FALSE(QFileInfo::exists(store.trashFile(draft.id)));
            EXPECT_FALSE(syncStore.deletions().contains(draft.id));
        } else {
            // Still failing, so nothing is given up: the copy stays in the trash and the deletion
            // stays queued at revision 3.
            EXPECT_TRUE(QFileInfo::exists(store.trashFile(draft.id)));
            EXPECT_EQ(syncStore.deletions().value(draft.id), 3);
        }
    }
}

// The id inside a fetched document must match the id it was fetched under. Without that check the
// copy would be written over the local draft it names, here one with an edit that has not been
// sent.
TEST_F(DraftKeepingTest, AnAccountCopyNamingAnotherDraftIsRefused)
{
    struct Case {
        const char* name;
        bool restoring;  // else a pass fetches it as a new draft
    };
    for (const Case& c : {Case{"a pass", false}, Case{"a restore from the account", true}}) {
        SCOPED_TRACE(c.name);
        Draft mine = synced(QStringLiteral("Mine"));
        mine.text = QStringLiteral("Mine, edited and not sent yet");
        // Saved through the store, so the engine's state stays at revision 1 while the text moves
        // on. This is the unsent edit that must survive.
        store.save(mine);
        const QString other = lowerID(QUuid::createUuid());
        account.add(other, QStringLiteral("Theirs"), QStringLiteral("Theirs"), 4);
        if (c.restoring)
            account.trash(other);
        // Only the id within the document changes; the account still keeps it under the other key,
        // so a request for that key returns a document naming this draft.
        account.drafts.at(other).draft["id"] = lowerID(mine.id).toStdString();

        if (c.restoring)
            EXPECT_EQ(runTask(engine().restore(*parseUUID(other))), Outcome::notRestored);
        else
            pass();
        EXPECT_EQ(onDisk(mine.id)->text, QStringLiteral("Mine, edited and not sent yet"));
        EXPECT_FALSE(onDisk(*parseUUID(other)));
        // A restore touches nothing of this draft, which stays at 1. A pass also sends the waiting
        // edit, which takes it to 2.
        EXPECT_EQ(engine().state(mine.id)->rev, c.restoring ? 1 : 2);  // a pass sent the edit
        // Moving the draft to the account's trash raised it from 4 to 5, and the refused restore
        // adds nothing to that.
        EXPECT_EQ(account.drafts.at(other).rev(), c.restoring ? 5 : 4);  // never put back
    }
}

// A file ending in .saving is a write that never finished, so its content cannot be relied on. The
// finished file beside it is the one to keep.
TEST_F(DraftKeepingTest, WritesCutShortByACrashAreClearedAtStart)
{
    const Draft draft = synced(QStringLiteral("Stays"));
    const QString folder = store.directory();
    // One leftover for each place that is written to: the drafts folder, the trash, the sync
    // folder and a draft's images.
    const QStringList leftovers{folder + QStringLiteral("/") + upperID(draft.id) + QStringLiteral(".json.saving"),
                                folder + QStringLiteral("/Trash/A.json.saving"), folder + QStringLiteral("/Sync/deleted.list.saving"),
                                store.imagesFolder(draft.id) + QStringLiteral("/b.saving")};
    for (const QString& file : leftovers)
        writeTestFile(file, "half");
    // A finished picture in the same folder as a leftover, to show that clearing goes by the
    // suffix and does not empty the folder.
    writeTestFile(store.imagesFolder(draft.id) + QStringLiteral("/picture"), "bytes");

    // Constructing the engine is enough to clear them; no pass is run.
    const DraftSyncEngine second(parts());  // the next launch
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << qPrintable(file);
    EXPECT_TRUE(QFileInfo::exists(store.imagesFolder(draft.id) + QStringLiteral("/picture")));
    EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("Stays"));
}

// An expired trash copy normally takes its images folder with it. The folder is found by draft id,
// so a live draft with the same id would lose its pictures, whether it is on disk or so far only
// in the window.
TEST_F(DraftKeepingTest, ExpiringAStaleTrashCopyKeepsTheLiveDraftsImages)
{
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved here" : "only in the window, not saved yet");
        const Draft draft = makeDraft(QStringLiteral("Live, with a picture"), clock.now());
        // Drops the window of the case before, so each case has just one place where the draft is
        // live.
        window.reset();
        if (saved) {
            store.save(draft);
        } else {
            withWindow();
            window->edit(draft);
        }
        const QString picture = store.imagesFolder(draft.id) + QStringLiteral("/picture");
        writeTestFile(picture, "bytes");
        // Left behind by a restore whose removal of it failed, a month ago.
        writeTestFile(store.trashFile(draft.id),
                      json::serialize(encodeTrashedDraft({draft, clock.now().addDays(-31), std::nullopt})));

        // Listing the trash is also what removes expired copies. At 31 days this one is past the
        // limit, so the list is empty and the file is gone.
        EXPECT_TRUE(engine().localTrash(clock.now()).empty());
        EXPECT_FALSE(QFileInfo::exists(store.trashFile(draft.id)));
        EXPECT_TRUE(QFileInfo::exists(picture));
    }
}

// The account's version wins the draft's id, but the deleted text was never sent and exists
// nowhere else, so it must remain in the trash under an id of its own.
TEST_F(DraftKeepingTest, AnAccountCopyThatReplacesADeletedDraftLeavesItsTextInTheTrash)
{
    struct Case {
        const char* name;
        bool syncOnAtDeletion;  // the deletion is queued and answered "changed"; else fetched anew
    };
    for (const Case& c : {Case{"a queued deletion answered changed", true}, Case{"deleted while sync was off", false}}) {
        SCOPED_TRACE(c.name);
        Draft draft = synced(QStringLiteral("Plan"), 2);
        // The extra line is saved only here, so the account cannot give it back.
        draft.text = QStringLiteral("Plan\ndeleted here");
        store.save(draft);
        // With sync off at this moment no deletion is queued, and the next pass meets the draft as
        // one it does not know. With sync on, the deletion goes out for revision 2, which the edit
        // below has already overtaken.
        on = c.syncOnAtDeletion;
        store.trash(draft, engine().state(draft.id), clock.now());
        engine().forget(draft.id);
        on = true;
        account.edit(lowerID(draft.id), QStringLiteral("Plan\nchanged there"));

        pass();
        EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("Plan\nchanged there"));
        const std::vector<DeletedDraft> rows = engine().localTrash(clock.now());
        ASSERT_EQ(rows.size(), 1u);
        // The old id now belongs to the live draft. Had the trash row kept it, restoring would
        // overwrite the account's version.
        EXPECT_NE(rows[0].id, draft.id);
        EXPECT_EQ(rows[0].line, QStringLiteral("deleted here"));
        EXPECT_EQ(runTask(engine().restore(rows[0].id)), Outcome::restored);
        EXPECT_EQ(onDisk(rows[0].id)->text, QStringLiteral("Plan\ndeleted here"));
    }
}

// A refused image exists only on this computer. Applying another client's text must not drop the
// picture or its unsent mark, or it could never be sent later.
TEST_F(DraftKeepingTest, AnImageTheAccountRefusedStaysWhenAnotherClientEditsTheText)
{
    const QString fffc(QChar(Draft::imageCharacter));
    const QString picture = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The text holds one placeholder character for the one entry in images; the two belong
    // together.
    Draft draft = makeDraft(QStringLiteral("Trip\n") + fffc, clock.now());
    draft.images = {DraftImage{picture, 10, 10}};
    store.save(draft);
    writeTestFile(*store.imageFile(picture, draft.id), "GIF89a-bytes");
    store.markUnsent(picture, draft.id, std::nullopt);
    account.imageRefusal = "storage_full";
    pass();
    // The refusal holds back only the image: the draft's text still reached the account as
    // revision 1.
    ASSERT_EQ(engine().state(draft.id)->rev, 1);

    account.edit(lowerID(draft.id), QStringLiteral("Trip, edited elsewhere\n") + fffc);
    pass();
    const Draft applied = *onDisk(draft.id);
    EXPECT_EQ(applied.text, QStringLiteral("Trip, edited elsewhere\n") + fffc);
    EXPECT_EQ(applied.images, (DraftImages{DraftImage{picture, 10, 10}}));
    EXPECT_TRUE(store.unsentImages(draft.id).contains(picture));
    // The applied draft must count as unchanged although its picture is still unsent; otherwise
    // each pass would push the text back over the other client's edit.
    EXPECT_FALSE(engine().isChanged(applied, *engine().state(draft.id)));  // not pushed back
}

// Also when the date is set back while the saves come: the wait is on the continuous clock.
TEST_F(DraftKeepingTest, SavesEveryFewSecondsStillPushWithinFifteenSeconds)
{
    // The second case turns the date back an hour after the second save. A wait measured by date
    // would then last an hour longer.
    for (const std::chrono::milliseconds dateMoved : {0ms, std::chrono::milliseconds(-1h)}) {
        SCOPED_TRACE(dateMoved.count());
        int tookIt = 0;  // the second at which a pass took the push
        // Saves come at seconds 0, 2, 4 and so on, so a delay that restarts with each save would
        // never run out. Leaving the loop with tookIt still 0 means no push in 30 seconds, which
        // the first check below catches.
        for (int second = 0; second < 30 && tookIt == 0; ++second) {
            if (second % 2 == 0)
                engine().schedulePush();  // a save every two seconds
            clock.advance(1s);
            if (second == 1)
                clock.moveDate(dateMoved);
            QCoreApplication::processEvents();
            if (!engine().hasPendingPush())
                tookIt = second + 1;
        }
        EXPECT_GT(tookIt, 0);
        EXPECT_LE(tookIt, 15);
        // Lets the push finish before the next case starts to schedule its own.
        EXPECT_TRUE(settle([&] { return engine().status() == DraftSyncEngine::Status::synced; }));
    }
}

// A draft that never reached the first account cannot be fetched again, so the reset must not
// destroy it, and the second account must not receive it.
TEST_F(DraftKeepingTest, DraftsOnlyHereStayThroughTheResetForAnotherAccountAndAreNeverSentToIt)
{
    const QString fffc(QChar(Draft::imageCharacter));
    const Draft inAccount = synced(QStringLiteral("In the first account"));
    Draft onlyHere = makeDraft(QStringLiteral("Only here\n") + fffc, clock.now());
    const QString picture = QUuid::createUuid().toString(QUuid::WithoutBraces);
    onlyHere.images = {DraftImage{picture, 10, 10}};
    store.save(onlyHere);
    writeTestFile(*store.imageFile(picture, onlyHere.id), "GIF89a-bytes");
    store.markUnsent(picture, onlyHere.id, std::nullopt);
    defaults.write(SettingKeys::draftSyncAccount, QStringLiteral("bob@example.com"));

    pass();  // ada signs in where bob's drafts were
    ASSERT_EQ(resets, 1);
    // The whole folder goes, so what comes back below must have been set aside elsewhere by the
    // pass.
    QDir(store.directory()).removeRecursively();  // the reset at the next launch
    defaults.remove(SettingKeys::draftSyncAccount);

    DraftSyncEngine next(parts());
    // The synced draft is not brought back, since its own account still holds it.
    EXPECT_FALSE(onDisk(inAccount.id));
    ASSERT_TRUE(onDisk(onlyHere.id));
    EXPECT_EQ(onDisk(onlyHere.id)->text, onlyHere.text);
    EXPECT_TRUE(QFileInfo::exists(*store.imageFile(picture, onlyHere.id)));
    runTask(next.sync());
    EXPECT_EQ(next.status(), DraftSyncEngine::Status::synced);
    // Neither the text nor its picture is sent, even though the pass ends as synced.
    EXPECT_TRUE(puts(onlyHere.id).isEmpty());
    EXPECT_TRUE(sent("PUT", QStringLiteral("drafts/") + lowerID(onlyHere.id) + "/images/" + picture).isEmpty());
    EXPECT_EQ(next.note(*onDisk(onlyHere.id), true),
              QStringLiteral("Kept on this computer only: written while another account was signed in"));
}
