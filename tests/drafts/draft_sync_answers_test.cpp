/*
 * Checks what the engine does when the user settles a conflict, restores a trashed draft or
 * deletes one for good, and which notes it gives for a draft. The tests arrange a local draft, its
 * sync state and the fake account's copy, call the engine directly, then compare the disk, the
 * state and the requests sent. A revision number runs through them: the account raises it by one
 * on an edit or a trashing, and the engine must quote the current one to overwrite a copy.
 */
#include "draft_sync_fixture.h"
#include "support/common/test_files.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

using Answer = DraftSyncEngine::Answer;
using Outcome = DraftSyncEngine::RestoreOutcome;

class DraftSyncAnswersTest : public DraftSyncFixture {
protected:
    // A draft changed here and in the account, its conflict recorded by a pass.
    Draft conflicted()
    {
        Draft draft = synced(QStringLiteral("Meeting notes"));
        draft.text = QStringLiteral("Meeting notes\nmine");
        store.save(draft);
        // Raises the account's revision from 1 to 2, while the save above makes the local text
        // differ from the synced hash. Both changes are needed: with one side unchanged the pass
        // would push or pull instead of recording a conflict.
        account.edit(lowerID(draft.id), QStringLiteral("Meeting notes\ntheirs"), QStringLiteral("windows"));
        pass();
        EXPECT_TRUE(engine().state(draft.id)->conflict);
        return draft;
    }
    // Runs a pass to its end after an answer, so what the answer left to send has reached the
    // account before the test checks it or ends.
    void settlePasses() { runTask(engine().sync()); }
};

}  // namespace

TEST_F(DraftSyncAnswersTest, KeepMinePushesThisTextOverTheirRevision)
{
    Draft draft = conflicted();
    // Edited back to the text last synced: still sent, so both sides end with one text.
    draft.text = QStringLiteral("Meeting notes");
    store.save(draft);
    engine().resolve(draft.id, Answer::keepMine);
    // The answer takes over the account's revision 2, so the PUT below quotes a revision that
    // still matches. Quoting the old revision 1 would fail the if-match condition.
    EXPECT_EQ(engine().state(draft.id)->rev, 2);
    EXPECT_FALSE(engine().state(draft.id)->conflict);
    settlePasses();
    ASSERT_FALSE(puts(draft.id).isEmpty());
    EXPECT_EQ(puts(draft.id).last().headers.value("if-match"), "\"2\"");
    EXPECT_EQ(account.draft(lowerID(draft.id))->value("text", ""), "Meeting notes");
}

TEST_F(DraftSyncAnswersTest, UseSavedCopyReplacesUnsavedEdits)
{
    const Draft draft = conflicted();
    // The window copies the store's drafts at this call, so it opens after the conflict is set up
    // and starts with the text that ends in "mine".
    withWindow();
    Draft edited = *window->find(draft.id);
    edited.text = QStringLiteral("unsaved");
    window->edit(edited);
    engine().resolve(draft.id, Answer::useSavedCopy);
    EXPECT_EQ(window->find(draft.id)->text, QStringLiteral("Meeting notes\ntheirs"));
    EXPECT_EQ(window->received.last(), QStringLiteral("windows"));
    EXPECT_FALSE(engine().state(draft.id)->conflict);
    settlePasses();
}

TEST_F(DraftSyncAnswersTest, KeepBothMakesACopyOfMine)
{
    const Draft draft = conflicted();
    const QString fffc(QChar(Draft::imageCharacter));
    Draft withImages = draft;
    const QString present = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString absent = QUuid::createUuid().toString(QUuid::WithoutBraces);
    withImages.text += QStringLiteral("\n") + fffc + fffc;
    withImages.images = {DraftImage{present, 5, 5}, DraftImage{absent, 5, 5}};
    store.save(withImages);
    writeTestFile(*store.imageFile(present, draft.id), "bytes");

    engine().resolve(draft.id, Answer::keepBoth);

    EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("Meeting notes\ntheirs"));
    std::optional<Draft> copy;
    for (const Draft& listed : store.list(clock.now()))
        if (listed.id != draft.id)
            copy = listed;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, withImages.text);
    EXPECT_EQ(copy->created, draft.created);
    EXPECT_EQ(copy->modified, clock.now());
    EXPECT_EQ(engine().state(copy->id)->title, QStringLiteral("Meeting notes (your copy)"));
    // Revision 0 marks a draft the account has not taken yet, so the next pass sends the copy as
    // new.
    EXPECT_EQ(engine().state(copy->id)->rev, 0);
    EXPECT_TRUE(QFileInfo::exists(*store.imageFile(present, copy->id)));
    EXPECT_FALSE(QFileInfo::exists(*store.imageFile(absent, copy->id)));
    // Both images need an upload under the copy's id. The marker of the one without a file names
    // the original draft, whose image in the account can then supply the bytes.
    const auto markers = store.unsentImages(copy->id);
    EXPECT_EQ(markers.size(), 2);
    EXPECT_EQ(markers.value(absent), draft.id);
    account.images.insert(lowerID(draft.id) + u'/' + absent, "from the account");
    settlePasses();
    EXPECT_EQ(account.draft(lowerID(copy->id))->value("title", ""), "Meeting notes (your copy)");
}

// The account's copy replaces this computer's text only once that text is safe in its copy.
TEST_F(DraftSyncAnswersTest, KeepBothWhoseCopyFailsToSaveKeepsTheConflict)
{
    const Draft draft = conflicted();
    withWindow();
    window->insertSaves = false;
    engine().resolve(draft.id, Answer::keepBoth);
    EXPECT_EQ(window->find(draft.id)->text, QStringLiteral("Meeting notes\nmine"));
    EXPECT_TRUE(engine().state(draft.id)->conflict);
    // No state may be left behind for the copy that could not be saved.
    EXPECT_EQ(engine().states().size(), 1);
    settlePasses();
}

TEST_F(DraftSyncAnswersTest, LongTitlesAreCutForTheCopy)
{
    Draft draft = conflicted();
    DraftSyncState state = *engine().state(draft.id);
    // 199 units and an emoji of two UTF-16 units make 201, before any suffix is added. A cut at
    // 200 would leave half a surrogate pair, so the title ends at 199.
    state.title = QString(199, u't') + QStringLiteral("😀");
    engine().setState(state, draft.id);
    engine().resolve(draft.id, Answer::keepBoth);
    for (auto it = engine().states().cbegin(); it != engine().states().cend(); ++it) {
        if (it.key() != draft.id) {
            EXPECT_EQ(it->title, QString(199, u't'));  // the emoji is not split
        }
    }
    settlePasses();
}

TEST_F(DraftSyncAnswersTest, RestoreFromTheLocalTrash)
{
    const Draft draft = synced(QStringLiteral("Kept for later"), 3);
    // The state is read before forget() drops it, because the trash needs the revision: after the
    // restore it is 3 again.
    store.trash(draft, engine().state(draft.id), clock.now());
    engine().forget(draft.id);
    EXPECT_EQ(syncStore.deletions().value(draft.id), 3);
    clock.advance(10s);

    EXPECT_EQ(runTask(engine().restore(draft.id)), Outcome::restored);
    EXPECT_EQ(onDisk(draft.id)->modified, clock.now());
    EXPECT_TRUE(syncStore.deletions().isEmpty());
    EXPECT_EQ(engine().state(draft.id)->rev, 3);
    // An empty synced hash matches no content, so the restored draft counts as changed and the
    // next pass sends it.
    EXPECT_TRUE(engine().state(draft.id)->synced.isEmpty());
    EXPECT_TRUE(engine().hasPendingPush());
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(DraftSyncAnswersTest, RestoreThatCannotSaveChangesNothing)
{
    const Draft draft = synced(QStringLiteral("Kept for later"), 3);
    store.trash(draft, engine().state(draft.id), clock.now());
    engine().forget(draft.id);
    withWindow();
    // With a window open the restored draft has to be saved through it, so a window that cannot
    // save makes the restore fail. The queued deletion, the trash file and the missing state must
    // then stay as they were.
    window->insertSaves = false;
    EXPECT_EQ(runTask(engine().restore(draft.id)), Outcome::notWritten);
    EXPECT_EQ(syncStore.deletions().value(draft.id), 3);
    EXPECT_TRUE(QFileInfo::exists(store.trashFile(draft.id)));
    EXPECT_FALSE(engine().state(draft.id));
}

TEST_F(DraftSyncAnswersTest, RestoreFromTheAccountTrash)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The revision goes from 7 to 8 when the draft is trashed, and the PUT that restores it quotes
    // 8 and makes it 9.
    account.add(id, QStringLiteral("Theirs"), QStringLiteral("Theirs\ntext"), 7);
    account.trash(id);
    const std::vector<DeletedDraft> rows = runTask(engine().accountTrash());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].title, QStringLiteral("Theirs"));
    EXPECT_EQ(rows[0].line, QStringLiteral("\ntext"));  // line breaks stay
    EXPECT_EQ(rows[0].rev, 8);

    EXPECT_EQ(runTask(engine().restore(QUuid(id))), Outcome::restored);
    EXPECT_EQ(puts(QUuid(id)).last().headers.value("if-match"), "\"8\"");
    EXPECT_EQ(onDisk(QUuid(id))->text, QStringLiteral("Theirs\ntext"));
    EXPECT_EQ(engine().state(QUuid(id))->rev, 9);
    EXPECT_EQ(engine().state(QUuid(id))->savedWith, QStringLiteral("linux"));

    EXPECT_EQ(runTask(engine().restore(QUuid::createUuid())), Outcome::deletedForGood);  // unknown: 404
    service.enqueue(QStringLiteral("drafts/") + id, FakeHostedService::refusal(503, "busy"));
    store.remove(QUuid(id));
    EXPECT_EQ(runTask(engine().restore(QUuid(id))), Outcome::notRestored);
    on = false;
    EXPECT_EQ(runTask(engine().restore(QUuid::createUuid())), Outcome::deletedForGood);
}

TEST_F(DraftSyncAnswersTest, DeleteForGood)
{
    const Draft draft = synced(QStringLiteral("Old"), 2);
    store.trash(draft, engine().state(draft.id), clock.now());
    engine().forget(draft.id);
    // With sync off the account's deletion stays queued.
    on = false;
    const DeletedDraft row = engine().localTrash(clock.now()).at(0);
    EXPECT_EQ(row.title, QStringLiteral("Old"));
    // Deleting for good removes the trash file at once, but the deletion in the account waits with
    // its revision 2.
    EXPECT_TRUE(runTask(engine().deleteForever(row)));
    EXPECT_EQ(syncStore.deletions().value(draft.id), 2);
    EXPECT_FALSE(QFileInfo::exists(store.trashFile(draft.id)));
    EXPECT_TRUE(service.requests().isEmpty());

    // With sync on, an account copy changed since comes back as a live draft.
    on = true;
    // The edit makes the account's revision 3, so the DELETE for revision 2 is refused. The engine
    // then brings that copy back instead of deleting it, and drops the queued deletion.
    account.edit(lowerID(draft.id), QStringLiteral("Changed elsewhere"));
    EXPECT_TRUE(runTask(engine().deleteForever(row)));
    EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("Changed elsewhere"));
    EXPECT_TRUE(syncStore.deletions().isEmpty());
    EXPECT_EQ(sent("DELETE", QStringLiteral("drafts/") + lowerID(draft.id)).size(), 1);
}

TEST_F(DraftSyncAnswersTest, NotesAndWhatIsOnlyHere)
{
    const Draft clean = synced(QStringLiteral("Clean"));
    Draft blank = makeDraft(QStringLiteral(" \n "), clock.now());
    Draft fresh = makeDraft(QStringLiteral("Fresh"), clock.now());
    store.save(fresh);
    store.save(blank);
    Draft tooLong = makeDraft(QString(DraftSyncEngine::lengthLimit + 1, u'x'), clock.now());

    EXPECT_EQ(engine().note(fresh, false), std::nullopt);
    EXPECT_EQ(engine().note(blank, true), std::nullopt);
    EXPECT_EQ(engine().note(tooLong, true), QStringLiteral("Too long to sync (100,001 of 100,000 characters)"));
    EXPECT_EQ(engine().note(clean, true), std::nullopt);
    EXPECT_EQ(engine().note(fresh, true), std::nullopt);  // idle
    service.enqueue(QStringLiteral("drafts"), FakeHostedService::refusal(503, "busy"));
    pass();
    EXPECT_EQ(engine().note(fresh, true), QStringLiteral("Not in your account yet · trying again soon"));
    EXPECT_EQ(engine().note(clean, true), std::nullopt);
    DraftSyncState state = *engine().state(clean.id);
    state.conflict = RemoteDraft{};
    engine().setState(state, clean.id);
    EXPECT_EQ(engine().note(clean, true), QStringLiteral("Changed in two places"));

    std::vector<QUuid> only;
    for (const Draft& draft : engine().draftsNotInAccount())
        only.push_back(draft.id);
    std::sort(only.begin(), only.end());
    // The clean draft belongs here because of its conflict, and the blank one is left out for
    // having no content to lose. Both lists are sorted because the order is not under test.
    std::vector<QUuid> expected{clean.id, fresh.id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(only, expected);
    on = false;
    EXPECT_FALSE(engine().isUploading(fresh));
    EXPECT_TRUE(engine().isOnlyOnThisMachine(fresh));
    EXPECT_FALSE(engine().isOnlyOnThisMachine(blank));
}
