// The Write model's deleting with Undo, Auto-check switch and sample drafts.

#include "model/inline_check.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/recording_draft_sync.h"
#include "write/sample_drafts.h"
#include "write/write_window_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using RestoreOutcome = DraftSyncEngine::RestoreOutcome;

// Each test builds the model over a real draft folder in a temporary directory, with settings kept
// in memory and a clock moved by hand. Members are destroyed in reverse order, so the model,
// declared last, goes before the sync, the store and the clock it was given. The store in turn
// needs the directory declared above it for its path.
class WriteModelDeletingTest : public testing::Test {
protected:
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    ProfileStore profiles{defaults, [] { return QStringList{"en-US"}; }};
    // The restore's answer; while `slowRestore` is not set the restore waits for it.
    RestoreOutcome restoreOutcome = RestoreOutcome::restored;
    // Shared, so the waiting restore can hold its own reference to the event while the test sets
    // it.
    std::shared_ptr<AsyncEvent> slowRestore;

    // A restore that succeeds takes the draft back from the store's trash into the model.
    struct TrashSync final : RecordingDraftSync {
        explicit TrashSync(WriteModelDeletingTest& test) : test(test) {}
        QCoro::Task<RestoreOutcome> restore(QUuid id) override
        {
            // The id is recorded before the wait, so a test can count restores that have not
            // answered yet.
            restores << id;
            // With no event set the coroutine does not suspend here, so an undo can finish inside
            // the call that started it.
            if (const std::shared_ptr<AsyncEvent> gate = test.slowRestore)
                co_await gate->wait();
            if (test.restoreOutcome == RestoreOutcome::restored) {
                // The trash is read only for the outcome restored; with any other answer the store
                // and the model stay as the deletion left them.
                if (const std::optional<TrashedDraft> trashed = test.store.trashedDraft(id, test.clock.now())) {
                    // The draft gets its file back first and then its place in the model's list,
                    // so the list does not show a draft that has no file.
                    test.store.save(trashed->draft);
                    test.model->insert(trashed->draft);
                }
            }
            co_return test.restoreOutcome;
        }
        WriteModelDeletingTest& test;
    };
    TrashSync sync{*this};
    // Short names for the lists the recording sync keeps; they refer into it, so what it records
    // later shows here too.
    QList<QUuid>& forgotten = sync.forgotten;
    QList<QUuid>& restores = sync.restores;

    // Empty until make(), because a test first fills the store and the settings that the model
    // starts from.
    std::optional<WriteWindowModel> model;

    // Calling it again destroys the earlier model and leaves references to it dangling, so a test
    // takes the new reference each time.
    WriteWindowModel& make()
    {
        model.emplace(store, defaults, clock, &sync, &profiles);
        return *model;
    }

    // Writes to the store only, not to a model, so the tests call it before make(). The age sets
    // the order: 4 minutes gives a time 240 seconds before the clock's now, which lists after one
    // of 1 minute.
    Draft stored(const QString& text, int minutesAgo)
    {
        const Draft draft = newTestDraft(text, clock.now().addSecs(-60 * minutesAgo));
        store.save(draft);
        return draft;
    }

    // The texts come in list order, so comparing them checks the order as well as the contents.
    static QList<QString> texts(const WriteWindowModel& model)
    {
        QList<QString> result;
        for (const Draft& draft : model.draftList())
            result << draft.text;
        return result;
    }
};

TEST_F(WriteModelDeletingTest, DeletingTheOpenDraftOpensTheOneAtItsPlace)
{
    // The fresh empty draft is first; four stored ones follow, "a" the newest.
    for (const auto& [text, age] : std::vector<std::pair<QString, int>>{{"d", 4}, {"c", 3}, {"b", 2}, {"a", 1}})
        stored(text, age);
    WriteWindowModel& model = make();
    ASSERT_EQ(texts(model), (QList<QString>{"", "a", "b", "c", "d"}));

    model.select(model.draftList()[3].id);  // "c"; the empty fresh draft is dropped
    ASSERT_EQ(texts(model), (QList<QString>{"a", "b", "c", "d"}));
    // With the empty draft gone "c" has moved from index 3 to index 2. It is already open, and
    // selecting it again must leave it open.
    model.select(model.draftList()[2].id);
    const QUuid c = model.currentID();
    // "c" was at index 2 of four; once it is gone "d" stands at index 2 and opens.
    model.deleteDraft(c);
    EXPECT_EQ(texts(model), (QList<QString>{"a", "b", "d"}));
    EXPECT_EQ(model.currentDraft().text, "d");  // took c's place
    EXPECT_TRUE(store.trashedDraft(c, clock.now()));
    EXPECT_FALSE(QFile::exists(store.draftFile(c)));
    EXPECT_EQ(forgotten.back(), c);
    ASSERT_TRUE(model.deleted());
    EXPECT_EQ(*model.deleted(), (WriteWindowModel::Deleted{c, "c", false}));

    // "d" is at index 2 of three, so nothing follows to take its place and the draft at index 1,
    // "b", opens.
    model.deleteDraft(model.currentID());  // the last one: the new last one opens
    EXPECT_EQ(model.currentDraft().text, "b");

    model.deleteDraft(model.draftList()[0].id);  // not the open one: it stays open
    EXPECT_EQ(model.currentDraft().text, "b");
    model.deleteDraft(model.currentID());  // the only one: a new empty Markdown draft opens
    ASSERT_EQ(model.draftList().size(), 1u);
    EXPECT_EQ(model.currentID(), model.draftList()[0].id);
    EXPECT_EQ(model.currentDraft().text, "");
    EXPECT_EQ(model.currentDraft().format, Draft::Format::markdown);
}

TEST_F(WriteModelDeletingTest, ADraftOfSpacesGoesSilentlyAndAFailedDeletionChangesNothing)
{
    const Draft blank = stored(QStringLiteral("  \n "), 1);
    const Draft kept = stored(QStringLiteral("kept"), 2);
    WriteWindowModel& model = make();

    model.deleteDraft(blank.id);
    // No banner means nothing to undo, which fits the checks below: the file is gone and the trash
    // has no copy either.
    EXPECT_FALSE(model.deleted());
    EXPECT_FALSE(QFile::exists(store.draftFile(blank.id)));
    EXPECT_FALSE(store.trashedDraft(blank.id, clock.now()));

    // The trash cannot be written: a file stands where its folder goes.
    writeTestFile(store.directory() + QStringLiteral("/Trash"), "x");
    // Counted after the blank draft went, so only the failing deletion could change it.
    const std::size_t before = model.draftList().size();
    model.deleteDraft(kept.id);
    EXPECT_EQ(model.draftList().size(), before);
    EXPECT_FALSE(model.deleted());
    EXPECT_TRUE(QFile::exists(store.draftFile(kept.id)));
}

TEST_F(WriteModelDeletingTest, TheBannerGoesEightSecondsAfterTheLastDeletion)
{
    const Draft first = stored(QStringLiteral("first"), 1);
    const Draft second = stored(QStringLiteral("second"), 2);
    WriteWindowModel& model = make();

    model.deleteDraft(first.id);
    clock.advance(5s);
    model.deleteDraft(second.id);
    // Now 12 seconds after the first deletion but 7 after the second. A timer still running from
    // the first would have ended at 8.
    clock.advance(7s);
    ASSERT_TRUE(model.deleted());
    EXPECT_EQ(model.deleted()->title, "second");
    // 5 + 7 + 1 = 13 seconds, which is 8 after the second deletion.
    clock.advance(1s);
    EXPECT_FALSE(model.deleted());
}

TEST_F(WriteModelDeletingTest, UndoByTheRestoresOutcome)
{
    struct Case {
        const char* name;
        RestoreOutcome outcome;
        bool bannerAfter;
        bool reopened;
    };
    // Only a restored draft opens again. When it is gone for good the banner goes too, as there is
    // nothing left to try, while the two failures keep the banner.
    for (const Case& c :
         {Case{"restored", RestoreOutcome::restored, false, true}, Case{"gone for good", RestoreOutcome::deletedForGood, false, false},
          Case{"failed", RestoreOutcome::notRestored, true, false}, Case{"not written here", RestoreOutcome::notWritten, true, false}}) {
        SCOPED_TRACE(c.name);
        restoreOutcome = c.outcome;
        // Every round stores a new draft with the same text, so the checks go by id and not by
        // text.
        const Draft draft = stored(QStringLiteral("undo me"), 1);
        WriteWindowModel& model = make();
        model.select(draft.id);
        model.deleteDraft(draft.id);
        model.undoDelete();
        // Checked straight after the call: with slowRestore unset the whole undo runs inside
        // undoDelete().
        EXPECT_FALSE(model.isUndoing());
        EXPECT_EQ(model.deleted().has_value(), c.bannerAfter);
        EXPECT_EQ(model.currentID() == draft.id, c.reopened);
        if (c.bannerAfter) {
            EXPECT_TRUE(model.deleted()->failed);
            // Both failures set failed; failedHere is set only for notWritten and so tells the two
            // apart.
            EXPECT_EQ(model.deleted()->failedHere, c.outcome == RestoreOutcome::notWritten);
            clock.advance(8s);  // a new 8 seconds
            EXPECT_FALSE(model.deleted());
        }
        // The local reference hides the member, hence this->. The reference is dead after the
        // reset, so this has to stay the last step of the round.
        this->model.reset();
    }
}

TEST_F(WriteModelDeletingTest, ASlowUndoKeepsTheBannerAndASecondPressIsIgnored)
{
    const Draft draft = stored(QStringLiteral("slow"), 1);
    WriteWindowModel& model = make();
    model.deleteDraft(draft.id);
    // Set before the undo, because the restore looks for the event when it starts.
    slowRestore = std::make_shared<AsyncEvent>();
    model.undoDelete();
    model.undoDelete();
    EXPECT_TRUE(model.isUndoing());
    EXPECT_EQ(restores.size(), 1);

    // Far past the 8 seconds after which an idle banner would go.
    clock.advance(20s);
    EXPECT_TRUE(model.deleted());  // the timer does not take it away during the undo
    // The undo must end within this call, since the checks below follow without running an event
    // loop.
    slowRestore->set();
    EXPECT_FALSE(model.isUndoing());
    EXPECT_FALSE(model.deleted());
    EXPECT_EQ(model.currentID(), draft.id);
}

TEST_F(WriteModelDeletingTest, AutoCheckSwitchKeepsTheEntrysOtherKeysAndCanSetTheDefault)
{
    const Draft draft = stored(QStringLiteral("text"), 1);
    const std::string key = upperID(draft.id).toStdString();
    // The open draft's entry has another key but no "underlines", and a second entry belongs to
    // some other draft. Both must survive the writes below.
    defaults.write(SettingKeys::draftSwitches, Json{{key, {{"predict", true}}}, {"OTHER", {{"underlines", false}}}});
    WriteWindowModel& model = make();
    model.select(draft.id);
    EXPECT_FALSE(model.underlinesOn());
    EXPECT_TRUE(model.offersUseForAll());

    // The second argument says whether the switch also becomes the default for new drafts; here it
    // does not.
    model.setUnderlines(true, false);
    EXPECT_TRUE(model.underlinesOn());
    EXPECT_EQ(*defaults.stored(SettingKeys::draftSwitches),
              (Json{{key, {{"predict", true}, {"underlines", true}}}, {"OTHER", {{"underlines", false}}}}));
    // Passes whether the default is unset or off; it only must not have been turned on.
    EXPECT_FALSE(newDraftsFlags(profiles.newDrafts()).underlines.value_or(false));

    model.setUnderlines(false, false);
    EXPECT_TRUE(model.offersUseForAll());
    model.setUnderlines(true, true);
    EXPECT_EQ(newDraftsFlags(profiles.newDrafts()).underlines, true);

    // A new draft follows the default; a draft with its own switch keeps it.
    model.setUnderlines(false, false);
    model.textChanged(QStringLiteral("more"), {});
    // The new draft has no switch of its own, so it takes the default turned on above, although
    // the draft open until now has its switch off.
    model.newDraft();
    EXPECT_TRUE(model.underlinesOn());
    EXPECT_FALSE(model.offersUseForAll());
    model.select(draft.id);
    EXPECT_FALSE(model.underlinesOn());
}

TEST_F(WriteModelDeletingTest, SamplesAreOfferedOnceAndOnlyToAnInstallationWithoutText)
{
    WriteWindowModel& model = make();
    model.offerSamples();
    EXPECT_TRUE(defaults.read(SettingKeys::writeSamplesOffered));
    const std::vector<Draft> samples = sample_drafts::drafts(clock.now());
    // Compared whole, which works because the clock has not moved and both calls build the samples
    // for the same moment. The fresh empty draft is no longer in the list.
    ASSERT_EQ(model.draftList(), samples);
    EXPECT_EQ(model.currentID(), samples[0].id);
    EXPECT_TRUE(model.unsaved().isEmpty());
    for (const Draft& sample : samples)
        EXPECT_TRUE(QFile::exists(store.draftFile(sample.id)));
    EXPECT_TRUE(samples[0].text.startsWith(QStringLiteral("An email to try Write on\n\nHi ")));
    EXPECT_EQ(samples[1].format, Draft::Format::markdown);
    EXPECT_EQ(samples[2].modified, clock.now().addSecs(-2));
    EXPECT_TRUE(sample_drafts::contains(samples[2].id));

    // Never again, even with no text left.
    for (const Draft& sample : samples)
        model.deleteDraft(sample.id);
    // The stored setting from the first offer stops this one; the missing text alone would have
    // allowed it.
    model.offerSamples();
    EXPECT_EQ(model.hasText(), 0);
}

TEST_F(WriteModelDeletingTest, SamplesFollowAnOpenDraftWithAnArrivalAndNeverComeToText)
{
    WriteWindowModel& withArrival = make();
    const QUuid open = withArrival.currentID();
    // With an arrival the empty draft is kept and stays open, so the three samples go after it and
    // make four.
    withArrival.setArrival(DraftArrival::nothingSelected());
    withArrival.offerSamples();
    ASSERT_EQ(withArrival.draftList().size(), 4u);
    EXPECT_EQ(withArrival.draftList()[0].id, open);
    EXPECT_EQ(withArrival.currentID(), open);
    EXPECT_EQ(withArrival.draftList()[1].id, sample_drafts::drafts(clock.now())[0].id);

    // The old model goes before its settings and folder are cleared beneath it; withArrival must
    // not be used from here on.
    model.reset();
    // Without this the earlier offer would already rule out the samples, and the test would not
    // show that existing text does.
    defaults.remove(SettingKeys::writeSamplesOffered);
    QDir(store.directory()).removeRecursively();
    stored(QStringLiteral("mine"), 1);
    WriteWindowModel& withText = make();
    withText.offerSamples();
    EXPECT_EQ(texts(withText), (QList<QString>{"", "mine"}));
    // The offer counts as made even when no sample was added, so deleting all text later does not
    // bring them.
    EXPECT_TRUE(defaults.read(SettingKeys::writeSamplesOffered));
}

TEST_F(WriteModelDeletingTest, TryItInWriteOpensTheFirstSampleFromTheListTheTrashOrAnew)
{
    stored(QStringLiteral("mine"), 1);
    WriteWindowModel& model = make();
    const QUuid first = sample_drafts::drafts(clock.now())[0].id;

    model.openFirstSample();  // never added: a fresh copy at the top, saved
    EXPECT_EQ(model.currentID(), first);
    EXPECT_EQ(model.draftList()[0].id, first);
    EXPECT_TRUE(QFile::exists(store.draftFile(first)));
    // The trash held no copy, so the sync was not asked to restore one.
    EXPECT_TRUE(restores.isEmpty());

    // Moves to another draft, so that the next call has something to change.
    model.select(model.draftList()[1].id);
    model.openFirstSample();  // in the list: selected
    EXPECT_EQ(model.currentID(), first);

    // The sample has text, so it goes to the trash, and TrashSync can take it back from there.
    model.deleteDraft(first);
    model.openFirstSample();  // in the trash: restored
    EXPECT_EQ(restores, QList<QUuid>{first});
    EXPECT_EQ(model.currentID(), first);
}

}  // namespace
