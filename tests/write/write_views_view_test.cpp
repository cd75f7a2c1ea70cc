// The Write window's QML views over a view model of a real Write model.

#include "capture/accessibility_onboarding.h"
#include "navigation/setup_window_controller.h"
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"
#include "support/write/fake_draft_trash.h"
#include "support/write/settable_draft_sync_status.h"
#include "support/write/write_window_services.h"
#include "write/write_view_model.h"
#include "write/write_view_texts.h"

#include <QAccessible>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Outcome = DraftSyncEngine::RestoreOutcome;

// Fixture for the QML tests: a real DraftStore in a temporary folder, a real WriteWindowModel and
// WriteViewModel over it, and fakes for sync, trash, clock and announcer. Members are built in
// declaration order and destroyed in reverse, so the order here matters. The store and clock must
// exist before the two drafts are saved, the drafts before the model, the fakes before the view
// model that points at them, and `view` comes last so the QML goes before what it is bound to.
class WriteViewsTest : public testing::Test {
protected:
    // Declared before the store, whose path is made from it.
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    // Noon UTC, fixed, so "an hour ago" is 11:00 the same day and "three days ago" is 7 March,
    // whatever the time of the run.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
    RecordingAnnouncer announcer;
    // Recently Deleted's trash; its gate also holds back an undone deletion.
    FakeDraftTrash trashed;
    // The references here name fields of the fakes, so a test sets one short name and the fake
    // sees it. A null gate means nothing waits.
    std::shared_ptr<AsyncEvent>& gate = trashed.gate;
    // Read when a waiting restore resumes, not when it starts.
    Outcome restoreOutcome = Outcome::notRestored;
    SettableDraftSyncStatus status;
    // The account's copy in conflict with the open draft, and the answers given.
    std::optional<RemoteDraft>& theirs = status.theirs;
    // The answers in the order they were given; a test looks at the last one with back().
    std::vector<DraftSyncEngine::Answer>& answers = status.answers;
    // Recently Deleted
    std::vector<DeletedDraft>& trash = trashed.local;
    bool& accountFails = trashed.accountFails;
    bool& syncOn = trashed.syncing;
    // The sync note of every draft, and its upgrade offer.
    std::optional<QString>& note = status.shownNote;
    bool& offersUpgrade = status.upgrade;
    int upgradesOpened = 0;
    QStringList& deletedForGood = trashed.deletedForGood;

    QCoro::Task<> pass()
    {
        // The local copy keeps the event alive while this waits, even if the test resets or
        // replaces `gate` meanwhile. With no gate the coroutine finishes without waiting.
        if (const std::shared_ptr<AsyncEvent> waitFor = gate)
            co_await waitFor->wait();
    }

    // Two stored drafts, from today and from last week, made before the model reads the store.
    Draft groceries = saved(QStringLiteral("Groceries\nmilk and café"), clock.now().addSecs(-3600));
    // Three days before the clock's day, so it lands in a different sidebar section from
    // Groceries.
    Draft letter = saved(QStringLiteral("Letter\nDear Sam"), clock.now().addDays(-3));
    // Writes straight to the store, past any model, so a model has to be made afterwards to read
    // the draft at its start. The copy returned gives tests the draft's id.
    Draft saved(const QString& text, const QDateTime& modified)
    {
        const Draft draft = newTestDraft(text, modified);
        store.save(draft);
        return draft;
    }

    // Undoing a deletion waits for the gate, then answers `restoreOutcome`.
    struct GatedSync final : RecordingDraftSync {
        // Keeps a reference to a fixture that is still being constructed. That works because the
        // fixture is used later, in restore(), and not here.
        explicit GatedSync(WriteViewsTest& test) : test(test) {}
        QCoro::Task<Outcome> restore(QUuid) override
        {
            // The wait comes first, so a test can look at the banner while the undo is under way
            // and still choose the outcome before it sets the gate.
            co_await test.pass();
            co_return test.restoreOutcome;
        }
        WriteViewsTest& test;
    };
    GatedSync sync{*this};
    // The model holds a pointer to `sync`, so `sync` is declared above it. An undone deletion
    // reaches GatedSync::restore through this pointer.
    WriteWindowModel model{store, defaults, clock, &sync};
    // The zone is fixed to UTC so that day sections and row times come out the same on a machine
    // in any time zone.
    WriteViewModel views{
        model,
        {.clock = &clock,
         .sync = &status,
         .trash = &trashed,
         .announcer = &announcer,
         .zone = QTimeZone::utc()}};
    ViewHarness view;

    // The lambda captures the fixture with no context object; the connection ends with `views`,
    // which is a member of the same fixture.
    WriteViewsTest() { QObject::connect(&views, &WriteViewModel::upgradeRequested, [this] { ++upgradesOpened; }); }

    void load(const char* type)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the QML errors
        // are printed here, where the cause is.
        ASSERT_TRUE(view.load(QString::fromLatin1(type),
                              {{"model", QVariant::fromValue<QObject*>(&views)}, {"width", 700}, {"height", 500}}))
            << view.errors().toStdString();
    }
    // Lays the view out first: a click goes where the item is now.
    void tap(const char* name)
    {
        view.settle();
        view.click(QString::fromLatin1(name));
    }
    bool shows(const QString& name) const
    {
        // An item that doesn't exist counts as not shown. isVisible() is the effective state in Qt
        // Quick, so an item inside a hidden parent is not shown either.
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    // The control that has the keys, by name.
    QString focused()
    {
        view.settle();
        // Gives an empty string when no item has the keys, so a comparison with a name fails
        // instead of crashing.
        QQuickItem* item = view.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    }
};

TEST_F(WriteViewsTest, TheDeletedBannerUndoesAndSaysWhenItFailed)
{
    load("DraftBanners");
    EXPECT_FALSE(shows("deletedBanner"));
    // With nothing to tell, the banners take no room from the editor below them.
    EXPECT_EQ(view.root()->implicitHeight(), 0);

    model.deleteDraft(groceries.id);
    view.settle();
    ASSERT_TRUE(shows("deletedBanner"));
    EXPECT_EQ(view.text("deletedLine"), QStringLiteral("Moved “Groceries” to Recently Deleted."));
    EXPECT_GT(view.root()->implicitHeight(), 0);
    EXPECT_EQ(view.property("undo", "enabled"), true);

    // Set after the deletion and before the undo: without a gate the restore would end within the
    // click, and the disabled button and spinner could not be seen.
    gate = std::make_shared<AsyncEvent>();
    tap("undo");
    EXPECT_EQ(view.property("undo", "enabled"), false);
    EXPECT_EQ(view.property("undoSpinner", "opacity"), 0.0);  // not within 0.3 s
    view.clock.advance(300ms);  // the views' clock
    EXPECT_EQ(view.property("undoSpinner", "opacity"), 1.0);
    // Setting the event resumes the waiting restore, which answers notRestored, the fixture's
    // default. The next line reads the banner without settling, so the answer has to reach it at
    // once.
    gate->set();  // the restore failed
    EXPECT_EQ(view.text("deletedLine"), QStringLiteral("“Groceries” wasn’t restored. Check your connection, then try again."));
    EXPECT_EQ(view.property("undo", "enabled"), true);
    EXPECT_EQ(view.property("undoSpinner", "opacity"), 0.0);  // a failure takes it away at once

    // Not the connection's fault: the drafts folder took nothing.
    restoreOutcome = Outcome::notWritten;
    // `gate` still holds the event set above, so this second undo goes through without waiting.
    tap("undo");
    EXPECT_EQ(view.text("deletedLine"),
              QStringLiteral("“Groceries” wasn’t restored: it couldn’t be written to this computer. Try again once it can."));
}

TEST_F(WriteViewsTest, SaveFailureAndArrivalBanners)
{
    load("DraftBanners");
    EXPECT_FALSE(shows("saveFailureBanner"));

    model.textChanged(QStringLiteral("unsaved"), {});
    // Puts a folder with a file in it where the draft's file belongs, so the save can't write
    // there. This makes a real write failure without a fake store.
    writeTestFile(store.draftFile(model.currentID()) + QStringLiteral("/blocked"), "x");
    model.save();
    ASSERT_TRUE(shows("saveFailureBanner"));
    EXPECT_EQ(view.text("saveFailureTitle"), QStringLiteral("Couldn’t save this draft."));
    EXPECT_EQ(view.text("saveFailureDetail"), QStringLiteral("It stays open here, and saves with your next change."));
    // Clears the way again, so the retry by the button can write the file and the banner goes.
    QDir(store.draftFile(model.currentID())).removeRecursively();
    view.click("tryAgain");
    EXPECT_FALSE(shows("saveFailureBanner"));

    model.setArrival(DraftArrival::nothingSelected());
    // Two banners share this name: the sync note comes first and the arrival message second, which
    // is why the text below is read at index 1.
    const QList<QQuickItem*> notes = view.findAll(QStringLiteral("arrivalBanner"));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_FALSE(notes[0]->isVisible());  // no sync note
    EXPECT_TRUE(notes[1]->isVisible());
    EXPECT_EQ(view.findAll(QStringLiteral("arrivalText"))[1]->property("text").toString(),
              DraftArrival::nothingSelected().message());
}

TEST_F(WriteViewsTest, TheAccessibilityCardShowsWhileAccessIsMissingAndOpensSetupAtSignIn)
{
    // Stands in for the setup window and records the step asked for; the other overrides are there
    // to complete the interface and report nothing open.
    struct RecordingSetup final : SetupWindowController {
        std::vector<SetupStep> shownAt;
        void show(SetupStep step) override { shownAt.push_back(step); }
        void showIfNeeded() override {}
        bool consumeShortcutPress() override { return false; }
        bool isWaitingForAccessibility() override { return false; }
        std::optional<QRectF> visibleFrame() const override { return std::nullopt; }
        void bringForward() override {}
    } setup;
    SimulatedAccessibilitySwitch accessibilitySwitch;
    AccessibilityOnboardingViewModel accessibility(accessibilitySwitch);
    // Optional so the test can destroy it by hand and then check that its observer is gone. It is
    // declared after `accessibility`, so even on an early return it is destroyed before the object
    // it observes.
    std::optional<WriteViewModel> withCard;
    // The fixture's own view model was given no accessibility or setup service, so this test makes
    // a second one over the same model.
    WriteViewModel::Services services = bareViewServices(clock);
    services.accessibility = &accessibility;
    services.setup = &setup;
    withCard.emplace(model, std::move(services));
    EXPECT_EQ(accessibility.observerCount(), 1);  // polled while the window lives
    ASSERT_TRUE(view.load(QStringLiteral("DraftBanners"), {{"model", QVariant::fromValue<QObject*>(&*withCard)}, {"width", 700}}))
        << view.errors().toStdString();
    ASSERT_TRUE(shows(QStringLiteral("accessibilityCard")));
    EXPECT_GT(view.root()->implicitHeight(), 0);
    tap("grantAccess");
    EXPECT_EQ(setup.shownAt, std::vector<SetupStep>{SetupStep::signIn});

    // The switch is flipped first and refreshTrust() called after it, so the card goes without the
    // test having to let a polling interval pass.
    accessibilitySwitch.enabled = true;
    accessibility.refreshTrust();
    view.settle();
    EXPECT_FALSE(shows(QStringLiteral("accessibilityCard")));
    EXPECT_EQ(view.root()->implicitHeight(), 0);
    // Replaces the banners with an empty item, so no QML is still bound to `withCard` when the
    // next line destroys it.
    view.load(QStringLiteral("Item"));
    withCard.reset();
    EXPECT_EQ(accessibility.observerCount(), 0);
}

// The title takes the room the buttons leave (the narrow pane of a window at scale 2), and stops
// short of them.
TEST_F(WriteViewsTest, TheTitleTakesTheRoomTheButtonsLeave)
{
    load("WriteToolbar");
    // Overrides the 700 that load() gave. The same title has to fit whole at 524 and be cut short
    // at 380.
    view.root()->setWidth(524);
    model.select(letter.id);
    // The draft's first line is its title, so this changes the text the toolbar shows.
    model.textChanged(QStringLiteral("Notes for Friday's team meeting\nDear Sam"), {});
    view.settle();
    QQuickItem* title = view.find("draftTitle");
    EXPECT_FALSE(title->property("truncated").toBool()) << title->width();
    EXPECT_LT(view.geometry(title).right(), view.geometry(view.find("autoCheck")).left());
    view.root()->setWidth(380);
    view.settle();
    EXPECT_TRUE(title->property("truncated").toBool());
    // In the narrow bar the save state must keep clear of the buttons too, not just the title.
    EXPECT_LT(view.geometry(view.find("saveState")).right(), view.geometry(view.find("autoCheck")).left());
}

TEST_F(WriteViewsTest, AutoCheckStaysOffUntilTurnOnAndCancelOrEscapeChangeNothing)
{
    load("WriteToolbar");
    model.select(letter.id);
    ASSERT_FALSE(model.underlinesOn());

    tap("autoCheck");
    EXPECT_TRUE(view.property("autoCheckPrompt", "visible").toBool());
    // No credits are known to this view model, so the question is expected without its credits
    // line.
    EXPECT_EQ(view.text("autoCheckPromptText"), write_texts::autoCheckPromptText(std::nullopt, clock.now()));
    EXPECT_FALSE(model.underlinesOn());
    tap("promptCancel");
    EXPECT_FALSE(view.property("autoCheckPrompt", "visible").toBool());
    EXPECT_FALSE(model.underlinesOn());

    tap("autoCheck");
    EXPECT_GT(view.root()->implicitHeight(), 44);  // the bar grows to hold the question
    view.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(view.property("autoCheckPrompt", "visible").toBool());
    EXPECT_FALSE(model.underlinesOn());

    // The first tap just opens the question; the underlines come on with the second, on Turn On.
    tap("autoCheck");
    tap("turnOn");
    EXPECT_TRUE(model.underlinesOn());
    EXPECT_EQ(view.property("autoCheck", "checked"), true);
    tap("autoCheck");  // off goes without asking
    EXPECT_FALSE(model.underlinesOn());
    EXPECT_FALSE(view.property("autoCheckPrompt", "visible").toBool());
}

TEST(WriteTexts, TheAutoCheckQuestionTellsTheCostAndTodaysCredits)
{
    // The expected lines group digits with a comma, as in 1,470, so the default locale is set to
    // US English. It holds for the whole process, not just this test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    // The texts are compared exactly, no-break spaces included: an ordinary space in their place
    // would fail.
    const QString base = QString::fromUtf8(
        "Each paragraph you change is checked 1\u00A0s after you stop typing. Each\u00A0request\u00A0spends\u00A0credits.");
    struct Case {
        std::optional<HostedCredits> credits;
        const char* line;
    };
    // Credits are given as used, limit and reset time. 30 used of 1,500 leaves 1,470. With 1,500
    // used but a reset one second ago, the use no longer counts, so 1,500 are left. 1,600 used
    // would leave -100 and is shown as 0. With no credits known there is no line at all.
    for (const Case& c : {Case{std::nullopt, nullptr}, Case{HostedCredits{30, 1500, now.addSecs(3600)}, "1,470 of 1,500"},
                          Case{HostedCredits{1500, 1500, now.addSecs(-1)}, "1,500 of 1,500"},  // reset already
                          Case{HostedCredits{1600, 1500, std::nullopt}, "0 of 1,500"}}) {
        // Without credits the text is the base alone, with no blank line at its end.
        const QString expected =
            c.line ? base + QStringLiteral("\n\n") + QString::fromUtf8(c.line) + QString::fromUtf8(" credits left\u00A0today.") : base;
        EXPECT_EQ(write_texts::autoCheckPromptText(c.credits, now), expected) << (c.line ? c.line : "none");
    }
}

TEST_F(WriteViewsTest, TheSidebarListsSectionsByAgeAndSearches)
{
    load("WriteSidebar");
    // Collects the text of the visible items with this name, in the order the harness finds them.
    auto titles = [this](const char* name) {
        QStringList all;
        for (QQuickItem* item : view.findAll(QString::fromLatin1(name)))
            if (item->isVisible())  // the list keeps a few section titles hidden for reuse
                all << item->property("text").toString();
        return all;
    };
    // Groceries, from 11:00 today, falls under Today with the new draft; Letter, from three days
    // back, under Previous 7 days.
    EXPECT_EQ(titles("sectionTitle"), (QStringList{"Today", "Previous 7 days"}));
    EXPECT_EQ(view.text("draftCount"), QStringLiteral("2 drafts"));  // the empty new draft does not count
    EXPECT_EQ(view.text("whereDraftsAre"), QStringLiteral("On this computer"));
    EXPECT_EQ(titles("rowTitle"), (QStringList{"New Draft", "Groceries", "Letter"}));
    // Index 1 is Groceries, below the new draft. A draft from today shows its time and not its
    // date; formatting the expected text with the same locale keeps this true under other
    // settings.
    EXPECT_EQ(titles("rowDate")[1], QLocale().toString(clock.now().addSecs(-3600).time(), QLocale::ShortFormat));

    // Row 2 is Letter. Leaving the empty new draft drops it, so Groceries and Letter remain for
    // the key presses below.
    view.click(view.findAll(QStringLiteral("draftRow"))[2]);
    EXPECT_EQ(model.currentID(), letter.id);  // the empty new draft went
    // The list holds the keys: a screen reader meets it by its name, and the open draft's row
    // draws the ring, no other.
    QQuickItem* list = view.find(QStringLiteral("draftList"));
    ASSERT_TRUE(list->hasActiveFocus());
    // Qt returns null for an object it has no accessible interface for, hence the check before the
    // role and name are read.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::List);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Drafts"));
    QStringList ringed;
    // The ring doesn't carry the title itself, so its row's title is looked up from the ring's
    // parent.
    for (QQuickItem* ring : view.findAll(QStringLiteral("draftRowRing")))
        if (ring->isVisible())
            ringed << ring->parentItem()->findChild<QQuickItem*>(QStringLiteral("rowTitle"))->property("text").toString();
    EXPECT_EQ(ringed, QStringList{QStringLiteral("Letter")});

    // The list's keys: Up and Down stop at the ends; Delete deletes the open draft.
    struct Key {
        int key;
        QUuid opens;
    };
    // Starting at Letter, the lower of two rows: Up opens Groceries, a second Up stays there, Down
    // opens Letter, a second Down stays. Nothing wraps round.
    for (const Key& key : {Key{Qt::Key_Up, groceries.id}, Key{Qt::Key_Up, groceries.id}, Key{Qt::Key_Down, letter.id},
                           Key{Qt::Key_Down, letter.id}}) {
        view.pressKey(key.key);
        EXPECT_EQ(model.currentID(), key.opens);
    }
    // Letter is open when Delete is pressed, so Groceries, the one draft left, opens in its place.
    // The announcer's list is compared whole: moving through the rows announced nothing.
    view.pressKey(Qt::Key_Delete);
    EXPECT_EQ(model.currentID(), groceries.id);
    ASSERT_TRUE(model.deleted());
    EXPECT_EQ(announcer.texts(), QStringList{QStringLiteral("Moved “Letter” to Recently Deleted.")});

    // The spaces around the query and the missing accent must not matter: " cafe " finds "café",
    // and the row marks the word as the draft spells it.
    views.setQuery(QStringLiteral(" cafe "));
    view.settle();  // the list lays out its rows before the next frame
    EXPECT_EQ(titles("sectionTitle"), QStringList{"1 draft"});
    EXPECT_EQ(titles("rowTitle"), QStringList{"Groceries"});
    ASSERT_EQ(titles("rowLine").size(), 1);
    // Just the end of the line is compared, which leaves room for other text in front of the
    // match.
    EXPECT_TRUE(titles("rowLine")[0].endsWith(QStringLiteral("milk and <b>café</b>")));

    tap("hideSidebar");
    EXPECT_FALSE(views.showsSidebar());
}

// A writer with 2,000 drafts: the list builds the rows it shows, and a keystroke moves the
// edited row to the top and redraws it, without building any row again.
TEST_F(WriteViewsTest, TypingMovesOneRowOfAManyDraftSidebar)
{
    // Note n was changed 600 + 60n seconds ago, so a lower number is newer: Note 0 ten minutes
    // ago, Note 2 twelve.
    for (int n = 0; n < 2'000; ++n)
        saved(QStringLiteral("Note %1\nmore about it").arg(n), clock.now().addSecs(-600 - 60 * n));
    // One long draft in the list: its row holds one line's worth of its text.
    QString longText = QStringLiteral("Long one\n");
    for (int n = 0; n < 20'000; ++n)
        longText += QStringLiteral("line %1 of many\n").arg(n);
    // Thirty seconds old, so it sorts above every note.
    saved(longText, clock.now().addSecs(-30));
    // The fixture's model was made before these drafts were stored, so the test reads the store
    // with a new one.
    WriteWindowModel many{store, defaults, clock, nullptr};
    WriteViewModel manyViews{many, bareViewServices(clock)};
    ASSERT_TRUE(view.load(QStringLiteral("WriteSidebar"),
                          {{"model", QVariant::fromValue<QObject*>(&manyViews)}, {"width", 700}, {"height", 500}}))
        << view.errors().toStdString();
    // The rows built, top to bottom.
    const auto rows = [this] {
        QList<QQuickItem*> all = view.findAll(QStringLiteral("draftRow"));
        std::sort(all.begin(), all.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return all;
    };
    const QList<QQuickItem*> built = rows();
    // Over 2,000 drafts are stored, so fewer than 100 rows means the list builds about what fits
    // its height.
    EXPECT_LT(built.size(), 100);
    ASSERT_GE(built.size(), 5);
    for (QQuickItem* line : view.findAll(QStringLiteral("rowLine")))
        EXPECT_LE(line->property("text").toString().size(), DraftRowsModel::lineLimit);

    // From the top the rows are the empty new draft, Long one, Note 0, Note 1 and Note 2, so index
    // 4 is Note 2. Once the empty draft is dropped it is at index 3 of the model's list.
    view.click(built[4]);
    const QUuid edited = many.currentID();
    ASSERT_EQ(many.draftList()[3].id, edited);  // "Note 2": the fresh empty draft went
    // The edit makes this draft the newest, which moves it from fourth place to the top, and the
    // "!" ends up in the line its row shows.
    many.textChanged(many.currentDraft().text + QStringLiteral("!"), {});
    view.settle();
    const QList<QPointer<QQuickItem>> before(built.begin(), built.end());
    const QList<QQuickItem*> after = rows();
    int rebuilt = 0;
    for (QQuickItem* row : after)
        rebuilt += before.contains(row) ? 0 : 1;
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(after.front()->property("draftID").toString(), edited.toString(QUuid::WithoutBraces));
    EXPECT_EQ(after.front()->property("line").toString(), QStringLiteral("more about it!"));
    EXPECT_TRUE(after.front()->property("selected").toBool());
    EXPECT_EQ(after.front()->property("title").toString(), QStringLiteral("Note 2"));
    // Long one, first until the edit, is now second: the rows between moved down by one and kept
    // their order.
    EXPECT_EQ(after[1]->property("title").toString(), QStringLiteral("Long one"));
}

TEST_F(WriteViewsTest, TheSyncNoteOffersTheUpgradeWhenTheFreeRoomIsFull)
{
    // Set before the QML loads, so it is there on the first read and needs no signal.
    note = QStringLiteral("Your images use all of Free’s 100 MB. Delete some, or upgrade to Velto.");
    load("DraftBanners");
    view.settle();
    EXPECT_TRUE(shows("arrivalBanner"));
    EXPECT_FALSE(shows("syncNoteUpgrade"));
    offersUpgrade = true;
    // The fake's fields are plain values and tell nobody of a change, so the view model has to be
    // told to read them again.
    views.syncStateChanged();
    view.settle();
    ASSERT_TRUE(shows("syncNoteUpgrade"));
    QQuickItem* pill = view.find(QStringLiteral("syncNoteUpgrade"));
    EXPECT_GT(pill->width(), 0);
    EXPECT_GE(pill->height(), 28);
    EXPECT_EQ(pill->property("title").toString(), QStringLiteral("Upgrade to Velto ↗"));
    QQuickItem* text = view.find(QStringLiteral("arrivalText"));
    // Compares scene positions, as the two items may have different parents: the text's right edge
    // must end at least 8 pixels before the pill begins.
    EXPECT_LE(text->mapToScene(QPointF(text->width(), 0)).x(), pill->mapToScene(QPointF()).x() - 8);
    tap("syncNoteUpgrade");
    // Counted by the connection made in the fixture's constructor.
    EXPECT_EQ(upgradesOpened, 1);
}

TEST_F(WriteViewsTest, RecentlyDeletedLoadsFailsAndTriesAgain)
{
    // Deleted 29 days ago of the 30 it is kept, which gives the "1 day left" checked below.
    trash = {DeletedDraft{
        .id = QUuid::createUuid(), .title = "Old note", .line = "more", .deleted = clock.now().addDays(-29), .rev = {}}};
    load("WriteSidebar");
    // In place before Recently Deleted is opened, so its load stays under way until the test sets
    // the gate.
    gate = std::make_shared<AsyncEvent>();
    accountFails = true;
    // Opened by keys.
    view.window()->requestActivate();
    // Focus is given as if by Tab, and Space then presses the button, so the whole opening is done
    // by keys.
    view.find(QStringLiteral("recentlyDeletedButton"))->forceActiveFocus(Qt::TabFocusReason);
    view.pressKey(Qt::Key_Space);
    EXPECT_FALSE(shows("draftList"));
    // Loading: three placeholder rows under the skeleton, no "Nothing here.".
    view.settle();
    EXPECT_EQ(view.findAll(QStringLiteral("deletedPlaceholder")).size(), 3);
    EXPECT_TRUE(shows("deletedPlaceholders"));
    EXPECT_FALSE(shows("deletedEmpty"));
    EXPECT_EQ(view.text("deletedExplanation"),
              QStringLiteral("Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good."));
    gate->set();
    EXPECT_FALSE(shows("deletedPlaceholders"));
    EXPECT_TRUE(shows("deletedFailure"));
    // What was deleted on this computer is still listed although the account's part of the load
    // failed.
    ASSERT_EQ(view.findAll(QStringLiteral("deletedRow")).size(), 1);
    EXPECT_EQ(view.text("daysLeft"), QStringLiteral("1 day left"));
    // The keys wait for the load, then go to Back to Drafts; after a retry by keys that loads,
    // they are there again.
    EXPECT_EQ(focused(), "recentlyDeletedButton");
    view.find(QStringLiteral("tryAgain"))->forceActiveFocus(Qt::TabFocusReason);

    // Both are changed before the retry: the account answers again, and with no gate the load ends
    // within the key press.
    accountFails = false;
    gate.reset();
    view.pressKey(Qt::Key_Space);
    EXPECT_FALSE(shows("deletedFailure"));
    EXPECT_EQ(focused(), "recentlyDeletedButton");

    // This restore goes through the fake trash and not through GatedSync, so it succeeds although
    // `restoreOutcome` still says notRestored.
    tap("restore");
    EXPECT_EQ(view.text("deletedResult"), QStringLiteral("Restored “Old note”"));
    EXPECT_TRUE(shows("deletedEmpty"));
    EXPECT_EQ(view.text("deletedEmpty"), QStringLiteral("Nothing here."));
}

TEST_F(WriteViewsTest, DeleteNowAsksFirstAndOnlyTheAnswerDeletesForGood)
{
    // With sync off the explanation speaks of this computer alone, not of Write and the apps.
    syncOn = false;
    trash = {DeletedDraft{
        .id = QUuid::createUuid(), .title = "Old note", .line = "more", .deleted = clock.now().addDays(-2), .rev = {}}};
    load("WriteSidebar");
    // Opened by a click while the search field has the keys: the list takes them at Back to Drafts.
    view.window()->requestActivate();
    view.find(QStringLiteral("search"))->forceActiveFocus(Qt::TabFocusReason);
    tap("recentlyDeletedButton");
    view.settle();
    EXPECT_EQ(focused(), "recentlyDeletedButton");
    EXPECT_EQ(view.text("deletedExplanation"),
              QStringLiteral("Drafts deleted on this computer stay here for 30 days, then they’re deleted for good."));
    ASSERT_EQ(view.findAll(QStringLiteral("deletedRow")).size(), 1);
    // Deleted two days ago: 30 - 2 leaves 28.
    EXPECT_EQ(view.text("daysLeft"), QStringLiteral("28 days left"));
    EXPECT_FALSE(shows("deleteConfirmation"));

    tap("deleteNow");
    view.settle();
    ASSERT_TRUE(shows("deleteConfirmation"));
    QQuickItem* title = view.find(QStringLiteral("deleteConfirmationTitle"));
    ASSERT_TRUE(title);
    EXPECT_GT(title->height(), 0);
    EXPECT_EQ(view.text("deleteConfirmationTitle"), QStringLiteral("Delete “Old note” now?"));
    EXPECT_EQ(view.text("deleteConfirmationMessage"), QStringLiteral("It can’t be restored."));
    EXPECT_TRUE(deletedForGood.isEmpty());  // nothing deleted by the question
    // By keys: the question holds the focus, Tab keeps to its two buttons, Escape cancels it and
    // gives the keys back to the row's Delete Now….
    EXPECT_EQ(focused(), "confirmCancel");
    // The question opens with the focus on Cancel, so the first Tab goes to Delete Now and the
    // second comes back to Cancel. Shift+Tab then wraps the other way.
    for (const char* name : {"confirmDeleteNow", "confirmCancel"}) {
        view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "confirmDeleteNow");
    // Escape is the question's, not the window's shortcut.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    // Qt events start out accepted, so the flag is cleared first; it then proves that something in
    // the window claimed the key.
    override.ignore();
    QCoreApplication::sendEvent(view.window(), &override);
    EXPECT_TRUE(override.isAccepted());
    view.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(shows("deleteConfirmation"));
    EXPECT_EQ(focused(), "deleteNow");
    EXPECT_TRUE(deletedForGood.isEmpty());
    tap("deleteNow");
    view.settle();

    tap("confirmCancel");
    EXPECT_FALSE(shows("deleteConfirmation"));
    EXPECT_TRUE(deletedForGood.isEmpty());
    EXPECT_EQ(view.findAll(QStringLiteral("deletedRow")).size(), 1);

    tap("deleteNow");
    tap("confirmDeleteNow");
    EXPECT_FALSE(shows("deleteConfirmation"));
    EXPECT_EQ(deletedForGood, QStringList{QStringLiteral("Old note")});
    // The row may outlast the click, so this runs the event loop until it has gone, for two
    // seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.findAll(QStringLiteral("deletedRow")).isEmpty(); }, 2000));
    EXPECT_EQ(view.text("deletedResult"), QStringLiteral("Deleted “Old note”"));
    // Nothing left to restore: the keys are on Back to Drafts, which gives them back to the search.
    EXPECT_EQ(focused(), "recentlyDeletedButton");
    view.pressKey(Qt::Key_Space);
    EXPECT_TRUE(shows("draftList"));
    EXPECT_EQ(focused(), "search");
}

TEST_F(WriteViewsTest, ARowSaysChangedInTwoPlacesWhileItsSyncStateHoldsAConflict)
{
    load("WriteSidebar");
    const auto conflictLines = [this] {
        int shown = 0;
        for (QQuickItem* line : view.findAll(QStringLiteral("rowConflict")))
            shown += line->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(conflictLines(), 0);
    // An empty copy is enough: the row's line depends on there being one, not on what it says.
    theirs = RemoteDraft{};
    views.syncStateChanged();
    view.settle();
    // The three rows are the empty new draft, Groceries and Letter.
    EXPECT_EQ(conflictLines(), 3);  // this fixture's account copy stands beside every draft
    theirs.reset();
    views.syncStateChanged();
    view.settle();
    EXPECT_EQ(conflictLines(), 0);
}

TEST_F(WriteViewsTest, TheConflictViewMarksBothSidesAndReturnKeepsBoth)
{
    model.select(letter.id);
    RemoteDraft copy;
    copy.text = QStringLiteral("Letter\nDear Samuel");
    copy.updatedAt = QStringLiteral("2026-03-09T08:30:00Z");
    copy.savedWith = QStringLiteral("Mac");  // compared exactly: not the Mac client
    // Set before the view loads, so it opens with both versions to compare.
    theirs = copy;
    load("DraftConflictView");
    EXPECT_EQ(view.text("conflictHeading"), QStringLiteral("“Letter” changed in your account"));
    // Whole words are marked: "Samuel" against "Sam", not just the added letters.
    EXPECT_TRUE(views.theirsText().contains(QStringLiteral("<b>Samuel</b>")));
    EXPECT_TRUE(views.mineText().contains(QStringLiteral("<b>Sam</b>")));
    // Left without the closing tag, so a mark that began at the shared first line and ran on past
    // it would be caught too.
    EXPECT_FALSE(views.mineText().contains(QStringLiteral("<b>Letter")));
    EXPECT_FALSE(views.theirsDate().isEmpty());

    view.pressKey(Qt::Key_Return);
    EXPECT_EQ(answers, std::vector{DraftSyncEngine::Answer::keepBoth});
    // The test didn't clear the conflict itself: answering removed the account's copy, so it has
    // to be put back for the second answer.
    EXPECT_FALSE(views.hasConflict());
    theirs = copy;
    tap("keepMine");
    EXPECT_EQ(answers.back(), DraftSyncEngine::Answer::keepMine);
}

}  // namespace
