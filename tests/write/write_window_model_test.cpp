/*
 * Runs the Write window's model against real draft files in a temporary folder, with a clock moved
 * by hand and a recorder where the sync would be. Drafts are usually stored first and the model
 * built after them, since it takes its list from the folder and opens an empty draft above them.
 * The tests then edit, switch, receive or remove drafts and compare what the model lists, what it
 * counts as unsaved, what a new reading of the folder finds and which pushes were recorded.
 * Delayed saves come due when a test advances the clock, so timing is exact and nothing waits in
 * real time.
 */
#include "write/write_window_model.h"

#include "platform/settings_keys.h"
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/recording_draft_sync.h"
#include "support/write/settable_draft_sync_status.h"
#include "write/write_view_model.h"
#include "write/write_view_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

class WriteWindowModelTest : public testing::Test {
protected:
    // Declared first because the store's path is built from it. Members are destroyed in reverse
    // order, so the folder is deleted after the store that uses it is gone.
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    RecordingDraftSync recorder;
    // References into the recorder, which must be declared above them. Setting one to zero or
    // clearing it resets the recorder itself, so a test can count from a chosen moment.
    int& pushes = recorder.pushes;
    int& pushesNow = recorder.pushesNow;
    QList<QUuid>& forgotten = recorder.forgotten;

    WriteDraftSync* sync() { return &recorder; }

    // Writes through the store, past the model, so a model built earlier does not list the draft.
    // The age sets the place in the list, newest first: drafts stored 10 and 1 minutes ago appear
    // as 1, then 10.
    Draft stored(const QString& text, int minutesAgo)
    {
        const Draft draft = newTestDraft(text, clock.now().addSecs(-60 * minutesAgo));
        store.save(draft);
        return draft;
    }

    // Reads the folder anew on each call, so it shows what a save really wrote and not what the
    // model holds in memory. A draft without a readable file gives nullopt.
    std::optional<Draft> onDisk(const QUuid& id) const
    {
        for (const Draft& draft : store.list(clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }

    // A folder where the draft's file goes: writing or removing it fails.
    void blockFile(const QUuid& id)
    {
        // The plain file has to go first, as a folder cannot be made at a path that a file holds.
        // The file put inside keeps the folder from being empty, so neither a plain rmdir nor a
        // rename over it succeeds.
        QFile::remove(store.draftFile(id));
        writeTestFile(store.draftFile(id) + QStringLiteral("/blocked"), "x");
    }
    // Leaves nothing at the path: the file that blockFile removed does not come back. A draft
    // found there afterwards was therefore written by a later save.
    void unblockFile(const QUuid& id) { QDir(store.draftFile(id)).removeRecursively(); }

    // Keeps the model's order, so one comparison checks the order, the number of drafts and their
    // texts. An empty string in the result is a draft without text, such as the fresh one.
    static QList<QString> texts(const WriteWindowModel& model)
    {
        QList<QString> result;
        for (const Draft& draft : model.draftList())
            result << draft.text;
        return result;
    }
};

TEST_F(WriteWindowModelTest, OpensAFreshDraftAboveTheStoredOnesAndWritesItOnlyOnceTyped)
{
    stored(QStringLiteral("old"), 10);
    stored(QStringLiteral("new"), 1);
    WriteWindowModel model(store, defaults, clock, sync());

    EXPECT_EQ(texts(model), (QList<QString>{QString(), QStringLiteral("new"), QStringLiteral("old")}));
    const QUuid fresh = model.currentID();
    EXPECT_EQ(model.draftList().front().id, fresh);
    EXPECT_EQ(model.draftList().front().format, Draft::Format::markdown);
    EXPECT_TRUE(model.unsaved().isEmpty());
    EXPECT_FALSE(QFile::exists(store.draftFile(fresh)));
    // Three drafts are listed, but the fresh one is empty and does not count.
    EXPECT_EQ(model.hasText(), 2);
}

// A draft file that cannot be read whole (far past the largest draft, a FIFO, a link to a device,
// a folder) leaves Write opening at once with the rest; it stays as it is, and Write names it.
TEST_F(WriteWindowModelTest, ADraftThatCannotBeOpenedStaysAsItIsAndIsNamed)
{
    stored(QStringLiteral("kept"), 1);
    // The store is asked for the path of a throwaway id just to learn its folder; the name is then
    // replaced by one written by hand.
    const auto pathOf = [&](const char* name) {
        return QFileInfo(store.draftFile(QUuid::createUuid())).absolutePath() + u'/' + name;
    };
    const QString sparse = pathOf("11111111-1111-1111-1111-111111111111.json");
    const QString fifo = pathOf("22222222-2222-2222-2222-222222222222.json");
    const QString device = pathOf("33333333-3333-3333-3333-333333333333.json");
    const QString folder = pathOf("44444444-4444-4444-4444-444444444444.json");
    {
        QFile file(sparse);
        // Resizing sets the length to 64 GiB without writing that much data. The cast comes before
        // the shift because 64 << 30 is 2^36, too large for a 32-bit int.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 30));
    }
    // Opening a FIFO to read normally waits for a writer, and /dev/zero has no end. A model that
    // simply opened and read what it found would hang here instead of failing an expectation.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    ASSERT_TRUE(QDir().mkdir(folder));

    WriteWindowModel model(store, defaults, clock, sync());
    EXPECT_EQ(texts(model), (QList<QString>{QString(), QStringLiteral("kept")}));
    QStringList unopened = model.unopenedDrafts();
    // Sorted so that the comparison does not depend on the order in which the folder is read. The
    // names begin with 1 to 4, which gives the order expected below.
    unopened.sort();
    EXPECT_EQ(unopened,
              (QStringList{QFileInfo(sparse).fileName(), QFileInfo(fifo).fileName(), QFileInfo(device).fileName(),
                           QFileInfo(folder).fileName()}));
    EXPECT_EQ(QFileInfo(sparse).size(), qint64(64) << 30);
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_TRUE(QFileInfo(device).isSymLink());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(write_texts::unopenedDraftsLine({QFileInfo(fifo).fileName()}).contains(QFileInfo(fifo).fileName()));
}

TEST_F(WriteWindowModelTest, EditsMoveTheDraftUpAndAreWrittenOneSecondAfterTheLastOne)
{
    const Draft third = stored(QStringLiteral("third"), 10);
    stored(QStringLiteral("second"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    model.select(third.id);
    EXPECT_EQ(pushesNow, 1);  // the flush of the fresh draft

    model.textChanged(QStringLiteral("third, edited"), {});
    // The edited draft goes from last to first. Two entries remain because the empty fresh draft
    // was dropped when another was selected.
    EXPECT_EQ(texts(model), (QList<QString>{QStringLiteral("third, edited"), QStringLiteral("second")}));
    EXPECT_EQ(model.draftList().front().modified, clock.now());
    EXPECT_TRUE(model.unsaved().contains(third.id));
    // The edits come at 0 ms and 900 ms. At 1800 ms a second has passed since the first but 900 ms
    // since the last, so the file still has the old text; the final 100 ms reach 1900 ms and the
    // save runs.
    clock.advance(900ms);
    model.textChanged(QStringLiteral("third, edited again"), {});
    clock.advance(900ms);
    EXPECT_EQ(onDisk(third.id)->text, QStringLiteral("third"));  // each edit restarts the second
    EXPECT_EQ(pushes, 0);
    clock.advance(100ms);
    EXPECT_EQ(onDisk(third.id)->text, QStringLiteral("third, edited again"));
    EXPECT_EQ(onDisk(third.id)->format, Draft::Format::markdown);
    EXPECT_TRUE(model.unsaved().isEmpty());
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(model.hasPendingSave());
}

// The cap is kept on the continuous clock: the date set back (by the user or a time server)
// while typing does not put the save off.
TEST_F(WriteWindowModelTest, SteadyTypingIsSavedAtLeastEveryFiveSeconds)
{
    // The first round leaves the date alone and the second sets it back an hour. Both use the same
    // store and clock, so the second model also finds the first round's draft, and the test goes
    // by id.
    for (const std::chrono::milliseconds dateMoved : {0ms, std::chrono::milliseconds(-1h)}) {
        SCOPED_TRACE(dateMoved.count());
        const Draft draft = stored(QStringLiteral("Notes"), 10);
        WriteWindowModel model(store, defaults, clock, sync());
        model.select(draft.id);
        // The recorder outlives the round, so it is reset for the check below to count this
        // round's pushes alone.
        pushes = 0;
        QString text = draft.text;
        for (int key = 0; key < 57; ++key) {  // 8.55 s without a pause of a second
            text += u'x';
            model.textChanged(text, {});
            clock.advance(150ms);
            // The date moves after the third key, 450 ms in, when edits are already waiting to be
            // saved.
            if (key == 2)
                clock.moveDate(dateMoved);
        }
        const QString saved = onDisk(draft.id)->text;
        // Typing adds only at the end, so whatever was saved on the way must be a beginning of the
        // final text.
        EXPECT_TRUE(text.startsWith(saved));
        // The text ends at 5 + 57 = 62 characters and 5000 / 150 is 33 in whole numbers, so the
        // file must hold at least 29.
        EXPECT_GE(saved.size(), text.size() - 5000 / 150);  // at most five seconds behind
        EXPECT_GE(pushes, 1);
    }
}

TEST_F(WriteWindowModelTest, AnErasedDraftLosesItsFileButStaysListedUntilFlushed)
{
    const Draft draft = stored(QStringLiteral("text"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    model.select(draft.id);
    forgotten.clear();  // the fresh draft, dropped
    // The second entry belongs to no draft of this test. It must survive, which shows that
    // dropping a draft takes out its own switches and leaves the others.
    defaults.write(SettingKeys::draftSwitches,
                   Json{{upperID(draft.id).toStdString(), Json{{"underlines", true}}}, {"OTHER", Json{{"underlines", false}}}});

    // Text of nothing but white space counts as empty, so the save removes the file instead of
    // writing it, and still reports success.
    model.textChanged(QStringLiteral(" \n"), {});
    EXPECT_TRUE(model.saveUnsaved());
    EXPECT_FALSE(QFile::exists(store.draftFile(draft.id)));
    EXPECT_EQ(model.draftList().front().id, draft.id);

    model.newDraft();  // nothing: the open draft is empty
    EXPECT_EQ(model.currentID(), draft.id);
    // Unlike newDraft, this goes ahead from an empty draft. It drops that one and writes the new
    // text at once: the file is read below without the clock having moved.
    model.newDraftWithText(QStringLiteral("elsewhere"));
    EXPECT_EQ(model.draftList().size(), 1u);  // the empty one was dropped
    EXPECT_EQ(forgotten, QList<QUuid>{draft.id});
    EXPECT_EQ(defaults.read(SettingKeys::draftSwitches), (Json{{"OTHER", Json{{"underlines", false}}}}));
    EXPECT_EQ(onDisk(model.currentID())->text, QStringLiteral("elsewhere"));
}

TEST_F(WriteWindowModelTest, SelectingTheOpenOrAnUnknownDraftDoesNothing)
{
    WriteWindowModel model(store, defaults, clock, sync());
    const QUuid open = model.currentID();
    model.select(open);
    model.select(QUuid::createUuid());
    EXPECT_EQ(model.currentID(), open);
    EXPECT_EQ(model.draftList().size(), 1u);
    // Leaving a draft pushes at once, as the edit test above shows, so zero means that neither
    // call left the open one.
    EXPECT_EQ(pushesNow, 0);
}

TEST_F(WriteWindowModelTest, TheCurrentDraftOfADroppedOneIsAnEmptyPlainDraft)
{
    const Draft other = stored(QStringLiteral("other"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    const QUuid fresh = model.currentID();
    // Flushing drops the empty open draft and opens no other, so currentID names a draft that is
    // no longer listed.
    model.flush();
    EXPECT_EQ(model.draftList().size(), 1u);
    const Draft current = model.currentDraft();
    EXPECT_EQ(current.id, fresh);
    // A fresh draft is markdown; the plain format shows that this value was made up for the
    // missing id and not taken from the list.
    EXPECT_EQ(current.format, Draft::Format::plain);
    EXPECT_TRUE(current.text.isEmpty());
    EXPECT_EQ(model.draftList().front().id, other.id);
}

TEST_F(WriteWindowModelTest, NewDraftWithTextKeepsWholeCharactersUpToTheLimit)
{
    WriteWindowModel model(store, defaults, clock, sync());
    // One character to the reader but two UTF-16 units in a QString, and the limit is counted in
    // those units.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString text = QString(WriteWindowModel::lengthLimit - 1, u'a') + emoji + QString(50000, u'b');
    model.newDraftWithText(text);
    // After limit - 1 letters there is room for one unit and the emoji needs two. It is left out
    // whole, since cutting exactly at the limit would keep half a surrogate pair.
    EXPECT_EQ(model.currentDraft().text, QString(WriteWindowModel::lengthLimit - 1, u'a'));
    EXPECT_EQ(onDisk(model.currentID())->text.size(), WriteWindowModel::lengthLimit - 1);

    // Here the emoji fills the last two units exactly, so it stays and just the final letter is
    // cut.
    model.newDraftWithText(QString(WriteWindowModel::lengthLimit - 2, u'a') + emoji + QStringLiteral("b"));
    EXPECT_EQ(model.currentDraft().text.size(), WriteWindowModel::lengthLimit);
    EXPECT_TRUE(model.currentDraft().text.endsWith(emoji));
}

TEST_F(WriteWindowModelTest, AFailedSaveKeepsTheRestUnsavedUntilAGoodOne)
{
    const Draft a = stored(QStringLiteral("a"), 3);
    const Draft b = stored(QStringLiteral("b"), 2);
    const Draft c = stored(QStringLiteral("c"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    // Each select saves the draft left: with every file blocked, all three stay unsaved.
    for (const Draft& draft : {a, b, c})
        blockFile(draft.id);
    for (const Draft& draft : {a, b, c}) {
        model.select(draft.id);
        model.textChanged(draft.text + QStringLiteral("!"), {});
    }
    ASSERT_EQ(model.unsaved().size(), 3u);
    // The list is now c, b, a: the second of three fails.
    unblockFile(a.id);
    unblockFile(c.id);
    pushes = 0;
    // The save goes down the list: c is written, b fails and the run stops there, so a stays
    // unsaved although its file could be written by now. Nothing is pushed after a run that
    // failed, not even for c.
    EXPECT_FALSE(model.saveUnsaved());
    EXPECT_EQ(onDisk(c.id)->text, QStringLiteral("c!"));
    EXPECT_EQ(model.unsaved(), (QSet<QUuid>{a.id, b.id}));
    EXPECT_EQ(model.saveFailure(), DraftSaveFailure::other);
    EXPECT_EQ(pushes, 0);

    unblockFile(b.id);
    EXPECT_TRUE(model.saveUnsaved());
    EXPECT_EQ(model.saveFailure(), std::nullopt);
    EXPECT_TRUE(model.unsaved().isEmpty());
    EXPECT_EQ(onDisk(a.id)->text, QStringLiteral("a!"));
    // One push covers the whole run, although both b and a were written in it.
    EXPECT_EQ(pushes, 1);
}

TEST_F(WriteWindowModelTest, PickingAProfileMarksTheDraftWithoutMovingIt)
{
    const Draft older = stored(QStringLiteral("older"), 2);
    stored(QStringLiteral("newer"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    model.select(older.id);
    const QUuid profile = QUuid::createUuid();
    model.profileChanged(profile);
    EXPECT_EQ(model.draftList().back().profileID, lowerID(profile));
    EXPECT_TRUE(model.unsaved().contains(older.id));
    EXPECT_TRUE(model.saveUnsaved());

    // A copy of the whole list, so the comparison below would also notice a changed date or order.
    std::vector<Draft> before = model.draftList();
    model.profileChanged(profile);  // the same one
    EXPECT_TRUE(model.unsaved().isEmpty());
    EXPECT_EQ(model.draftList(), before);
}

TEST_F(WriteWindowModelTest, ReceiveTakesTheAccountsCopyUnlessEditedHere)
{
    const Draft draft = stored(QStringLiteral("mine"), 5);
    WriteWindowModel model(store, defaults, clock, sync());
    model.select(draft.id);
    model.textChanged(QStringLiteral("mine, edited"), {});

    Draft remote = draft;
    remote.text = QStringLiteral("theirs");
    remote.modified = clock.now().addSecs(60);
    // The account's copy is a minute newer than the edit and is still refused: unsaved text wins
    // over the date. The last argument set to true, as in the second call, lets the copy replace
    // it.
    EXPECT_FALSE(model.receive(remote, QStringLiteral("portal"), false));
    EXPECT_EQ(model.currentDraft().text, QStringLiteral("mine, edited"));

    std::optional<QString> device;
    // Connected after the refused call, so the device name can come only from the copy that is
    // taken.
    QObject::connect(&model, &WriteWindowModel::updatedFromAccount,
                     [&device](const std::optional<QString>& savedWith, const QDateTime&) { device = savedWith; });
    EXPECT_TRUE(model.receive(remote, QStringLiteral("portal"), true));
    EXPECT_EQ(model.currentDraft().text, QStringLiteral("theirs"));
    EXPECT_FALSE(model.unsaved().contains(draft.id));
    EXPECT_EQ(onDisk(draft.id)->text, QStringLiteral("theirs"));
    EXPECT_EQ(device, QStringLiteral("portal"));

    // A new one from the account is added in date order; a failed write changes nothing.
    const Draft arrived = newTestDraft(QStringLiteral("arrived"), clock.now().addSecs(-3600));
    EXPECT_TRUE(model.receive(arrived, std::nullopt, false));
    // The open draft now carries the account's date, a minute ahead of the clock, so the one from
    // an hour ago sorts below it.
    EXPECT_EQ(texts(model), (QList<QString>{QStringLiteral("theirs"), QStringLiteral("arrived")}));
    const Draft blocked = newTestDraft(QStringLiteral("blocked"), clock.now());
    blockFile(blocked.id);
    EXPECT_FALSE(model.receive(blocked, std::nullopt, false));
    EXPECT_EQ(model.draftList().size(), 2u);
}

TEST_F(WriteWindowModelTest, RemoveGoneOpensTheDraftThatTookItsPlace)
{
    struct Case {
        int openIndex;
        int expectedOpen;  // index in the list before removal; -1: a new empty draft
    };
    // Drafts a, b and c are listed newest first. Removing a opens b and removing b opens c, the
    // draft that moves up into the gap; c is last, so removing it opens b above it.
    for (const Case& test : {Case{0, 1}, Case{1, 2}, Case{2, 1}}) {
        // The rounds share one store. Without clearing it, drafts of the round before would be
        // listed too and the indexes would no longer fit.
        QDir(store.directory()).removeRecursively();
        const Draft a = stored(QStringLiteral("a"), 1);
        const Draft b = stored(QStringLiteral("b"), 2);
        const Draft c = stored(QStringLiteral("c"), 3);
        // Holds the order from before the removal, so expectedOpen does not shift when the draft
        // leaves the model's list.
        const std::vector<Draft> list{a, b, c};
        WriteWindowModel model(store, defaults, clock, sync());
        model.select(list[test.openIndex].id);
        ASSERT_EQ(model.draftList().size(), 3u);
        EXPECT_TRUE(model.removeGone(list[test.openIndex].id));
        EXPECT_EQ(model.currentID(), list[test.expectedOpen].id) << test.openIndex;
        EXPECT_FALSE(QFile::exists(store.draftFile(list[test.openIndex].id)));
    }
}

// The answer tells whether the draft is gone from here. An unknown one already is, while unsaved
// edits or a file that cannot be removed make it false and keep the draft listed.
TEST_F(WriteWindowModelTest, RemoveGoneAnswers)
{
    const Draft only = stored(QStringLiteral("only"), 1);
    WriteWindowModel model(store, defaults, clock, sync());
    model.select(only.id);
    EXPECT_TRUE(model.removeGone(QUuid::createUuid()));  // unknown

    model.textChanged(QStringLiteral("only, edited"), {});
    EXPECT_FALSE(model.removeGone(only.id));  // edited here
    EXPECT_TRUE(model.saveUnsaved());

    blockFile(only.id);
    EXPECT_FALSE(model.removeGone(only.id));  // the file stays
    EXPECT_EQ(model.draftList().size(), 1u);
    unblockFile(only.id);

    // Unblocking left no file at the path, so removing a draft whose file is already missing
    // succeeds too. It was the last one, and an empty markdown draft opens in its place.
    EXPECT_TRUE(model.removeGone(only.id));
    ASSERT_EQ(model.draftList().size(), 1u);
    EXPECT_NE(model.currentID(), only.id);
    EXPECT_EQ(model.currentDraft().format, Draft::Format::markdown);
    EXPECT_TRUE(model.currentDraft().text.isEmpty());
}

TEST_F(WriteWindowModelTest, InsertSortsTheDraftInAndKeepsAFailedOneUnsaved)
{
    WriteWindowModel model(store, defaults, clock, sync());
    const QUuid open = model.currentID();
    const Draft kept = newTestDraft(QStringLiteral("kept"), clock.now().addSecs(-60));
    EXPECT_TRUE(model.insert(kept));
    EXPECT_EQ(onDisk(kept.id)->text, QStringLiteral("kept"));
    EXPECT_EQ(model.currentID(), open);  // not opened

    const Draft copy = newTestDraft(QStringLiteral("copy"), clock.now().addSecs(60));
    blockFile(copy.id);
    EXPECT_FALSE(model.insert(copy));
    // The copy is dated a minute ahead of the clock and the kept draft a minute behind, so the
    // fresh one lies between them. Unlike a failed receive, a failed insert leaves the draft in
    // the list, to be saved later.
    EXPECT_EQ(texts(model), (QList<QString>{QStringLiteral("copy"), QString(), QStringLiteral("kept")}));
    EXPECT_TRUE(model.unsaved().contains(copy.id));
    // Past the save delay the file is still blocked, so the failure stands until a save succeeds.
    clock.advance(1s);
    EXPECT_EQ(model.saveFailure(), DraftSaveFailure::other);
    unblockFile(copy.id);
    EXPECT_TRUE(model.saveUnsaved());
    EXPECT_EQ(onDisk(copy.id)->text, QStringLiteral("copy"));
}

TEST_F(WriteWindowModelTest, ADelayedSaveDoesNothingOnceTheModelIsGone)
{
    {
        // The inner scope destroys the model while its save is still waiting on the clock, which
        // lives on in the fixture. Advancing past the second would run a callback that had
        // outlived its model, and the empty folder also shows that destruction itself wrote
        // nothing.
        WriteWindowModel model(store, defaults, clock, sync());
        model.textChanged(QStringLiteral("typed"), {});
    }
    clock.advance(2s);
    EXPECT_TRUE(store.list(clock.now()).empty());
}

TEST_F(WriteWindowModelTest, AListedLongDraftHoldsOnlyItsStartAndIsReadWholeWhenWanted)
{
    QString text = QStringLiteral("Travel log\nDay one.\n");
    while (text.size() < 200'000)
        text += QStringLiteral("Another day on the road, another page.\n");
    // The searched word stands at the very end, far beyond the part kept in the list, so finding
    // it proves that the search read the file.
    text += QStringLiteral("The last line names Zanzibar.");
    const Draft log = stored(text, 5);
    WriteWindowModel model(store, defaults, clock, sync());
    // Looks the draft up again on each call, since the list changes as drafts are opened and left.
    // Both sidebarDrafts() calls must refer to the same container for the two iterators to form a
    // range.
    const auto listed = [&] {
        return *std::find_if(model.sidebarDrafts().begin(), model.sidebarDrafts().end(),
                             [&](const Draft& draft) { return draft.id == log.id; });
    };
    EXPECT_LT(listed().text.size(), 1'000);
    EXPECT_TRUE(text.startsWith(listed().text));
    EXPECT_EQ(model.hasText(), 1);
    // What leaves the model (the sync, a search, opening it) reads the whole text from its file.
    const std::vector<Draft> all = model.drafts();
    EXPECT_EQ(std::find_if(all.begin(), all.end(), [&](const Draft& draft) { return draft.id == log.id; })->text, text);
    model.setQuery(QStringLiteral("zanzibar"));
    const auto found = model.sections(clock.now(), QTimeZone::utc());
    ASSERT_EQ(found.size(), 1u);
    // The query is in lower case and the text has a capital, so case is ignored; the empty fresh
    // draft does not match.
    ASSERT_EQ(found.front().drafts.size(), 1u);
    EXPECT_EQ(found.front().drafts.front().id, log.id);
    model.setQuery({});
    model.select(log.id);
    EXPECT_EQ(model.currentDraft().text, text);
    // Edited while open, then left: saved whole, and listed by its start again.
    model.textChanged(text + QStringLiteral("!"), {});
    // The open draft has text, so this really opens a new one, and leaving the log saves it
    // without waiting for the clock.
    model.newDraft();
    model.textChanged(QStringLiteral("x"), {});
    model.select(log.id);
    EXPECT_EQ(model.currentDraft().text, text + QStringLiteral("!"));
    model.newDraft();
    EXPECT_LT(listed().text.size(), 1'000);
    EXPECT_EQ(onDisk(log.id)->text, text + QStringLiteral("!"));
}

// The open draft's text as the editor holds it, counting the times it is read whole.
class CountingText final : public DraftTextReader {
public:
    explicit CountingText(QString text) : content(std::move(text)) {}
    // Counted even though the method is const, hence the mutable counter. The length, range and
    // line lookups below leave the count alone, so it rises only when someone asks for the whole
    // text.
    QString text() const override
    {
        ++wholeReads;
        return content;
    }
    qsizetype textLength() const override { return content.size(); }
    QString textIn(Markdown::Range range) const override { return draft_text::textIn(content, range); }
    qsizetype lineStartAt(qsizetype position) const override { return draft_text::lineStartAt(content, position); }

    QString content;
    mutable int wholeReads = 0;
};

TEST_F(WriteWindowModelTest, AKeyInTheOpenDraftReadsNoneOfItWholeAndASaveReadsItOnce)
{
    QString text = QStringLiteral("Plan\n");
    while (text.size() < 300'000)
        text += QStringLiteral("A line of a long draft, on and on.\n");
    const Draft draft = stored(text, 5);
    WriteWindowModel model(store, defaults, clock, sync());
    SettableDraftSyncStatus status;
    status.awaits = true;
    WriteViewModel views(model, {.clock = &clock, .sync = &status, .zone = QTimeZone::utc()});
    // What the window's views read on each change.
    int reads = 0;
    // The results are thrown away: the calls are made to find out whether answering them needs the
    // whole text.
    const auto readAll = [&] {
        ++reads;
        views.syncNote();
        views.syncNoteOffersUpgrade();
        views.saving();
        views.showsSaveState();
        views.draftTitle();
        views.draftCount();
    };
    // The three signals must have the same member pointer type, or the braced list could not be
    // deduced for the loop.
    for (const auto changed : {&WriteViewModel::syncNoteChanged, &WriteViewModel::saveStateChanged, &WriteViewModel::draftsChanged})
        QObject::connect(&views, changed, readAll);
    model.select(draft.id);
    CountingText editor(text);
    model.holdOpenTextIn(&editor);
    // Handing over the editor may read the text, so counting starts after it.
    editor.wholeReads = 0;
    // The content changes before the model is told, as the model looks into the editor during the
    // call and must find the new text there.
    const auto key = [&](qsizetype at, const QString& typed) {
        editor.content.insert(at, typed);
        model.openTextChanged({}, at);
    };
    for (int i = 0; i < 10; ++i)
        key(200'000 + i, QStringLiteral("x"));
    // Makes sure the views really were asked while typing; without it, zero whole reads would
    // prove nothing.
    EXPECT_GT(reads, 10);
    EXPECT_EQ(editor.wholeReads, 0);
    EXPECT_TRUE(views.saving());
    ASSERT_FALSE(status.noted.empty());
    // The sync status is told the length and whether the draft is blank, and both are right after
    // ten keys without a whole read.
    EXPECT_EQ(status.noted.back().length, text.size() + 10);
    EXPECT_FALSE(status.noted.back().blank);
    // A key in the title changes it, still without reading the rest.
    key(0, QStringLiteral("New "));
    EXPECT_EQ(views.draftTitle(), QStringLiteral("New Plan"));
    // "New Plan" and its line break make the nine characters compared, so the start kept for the
    // sidebar follows the key as well.
    EXPECT_EQ(model.sidebarDrafts().front().text.left(9), QStringLiteral("New Plan\n"));
    EXPECT_EQ(editor.wholeReads, 0);

    ASSERT_TRUE(model.saveUnsaved());
    EXPECT_EQ(editor.wholeReads, 1);
    EXPECT_EQ(onDisk(draft.id)->text, editor.content);
    // Saved and pushed: what waits for the account is known without reading the draft again.
    EXPECT_TRUE(views.saving());
    EXPECT_EQ(editor.wholeReads, 1);
}

}  // namespace
