/*
 * Tests the list of deleted drafts, which joins the rows kept locally with those of the account
 * and offers to restore a draft or delete it at once. The model reads its rows from a fake trash
 * whose fields each test sets, and reports results through its line, its busy set and the
 * announcer. Work that needs the account waits on an event, so a test can look at the state in
 * between and then let the work finish in the order it chooses.
 */
#include "write/recently_deleted.h"

#include "support/common/manual_clock.h"
#include "support/review/review_fakes.h"
#include "support/write/fake_draft_trash.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using RestoreOutcome = DraftSyncEngine::RestoreOutcome;

// Rows without `rev` serve as local ones, and account rows carry a number. Passing an existing
// `id` makes a second row for the same draft, which the merge has to recognise.
DeletedDraft row(const QString& title, const QDateTime& deleted, std::optional<qint64> rev = std::nullopt,
                 QUuid id = QUuid::createUuid())
{
    return DeletedDraft{.id = id, .title = title, .line = {}, .deleted = deleted, .rev = rev};
}

class RecentlyDeletedTest : public testing::Test {
protected:
    ManualClock clock;
    RecordingAnnouncer announcer;
    FakeDraftTrash trash;
    std::vector<DeletedDraft>& local = trash.local;
    std::vector<DeletedDraft>& account = trash.account;
    bool& syncing = trash.syncing;
    bool& accountFails = trash.accountFails;
    // While set and not yet fired, the account's list, a restore and a deletion wait for it.
    std::shared_ptr<AsyncEvent>& gate = trash.gate;
    RestoreOutcome& restoreOutcome = trash.restoreOutcome;
    bool& deleteSucceeds = trash.deleteSucceeds;
    int& restoreCalls = trash.restoreCalls;
    // Declared last because members are built in declaration order and the model takes the trash,
    // the clock and the announcer.
    RecentlyDeleted model{trash, clock, announcer};
};

TEST(DeletedDraftTest, DaysLeftRoundsUpAndNeverFallsBelowOne)
{
    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(daysLeft(row("t", now), now), 30);
    // The count starts from 30 days and rounds part days up. After 29 days and 1 second, 86399
    // seconds remain, which is 1. After 29 days less 1 second, a day and a second remain, which is
    // 2. After 31 days the result would be negative and is held at 1.
    EXPECT_EQ(daysLeft(row("t", now.addSecs(-(29 * 86400 + 1))), now), 1);
    EXPECT_EQ(daysLeft(row("t", now.addSecs(-(29 * 86400 - 1))), now), 2);
    EXPECT_EQ(daysLeft(row("t", now.addSecs(-(28 * 86400 + 1))), now), 2);
    EXPECT_EQ(daysLeft(row("t", now.addDays(-31)), now), 1);
}

TEST_F(RecentlyDeletedTest, MergesTheAccountsRowsNewestFirstKeepingTheLocalOneOfADraftInBoth)
{
    const QDateTime now = clock.now();
    const DeletedDraft here = row("here", now.addSecs(-100));
    const DeletedDraft equalDate = row("equal, here", now.addSecs(-300));
    local = {here, equalDate};
    // Shares its id with `here` but has a newer date. If the account's row won, it would sort
    // first, at 10 seconds old; the local row sorts by its own 100 seconds.
    const DeletedDraft both = row("here, in the account", now.addSecs(-10), 4, here.id);
    const DeletedDraft there = row("there", now.addSecs(-200), 2);
    const DeletedDraft equalThere = row("equal, there", now.addSecs(-300), 3);
    account = {equalThere, both, there};

    gate = std::make_shared<AsyncEvent>();
    model.load();
    EXPECT_FALSE(model.items());  // asking the account
    gate->set();
    ASSERT_TRUE(model.items());
    // At the equal date of 300 seconds the local row comes before the account's.
    EXPECT_EQ(*model.items(), (std::vector<DeletedDraft>{here, there, equalDate, equalThere}));
    EXPECT_FALSE(model.failed());
}

TEST_F(RecentlyDeletedTest, WithoutSyncOnlyLocalRowsAndAFailedListShowsThemToo)
{
    local = {row("here", clock.now())};
    syncing = false;
    // An event that is not set here: a load that asked the account would hang on it and leave the
    // items absent.
    gate = std::make_shared<AsyncEvent>();
    model.load();
    EXPECT_EQ(model.items(), local);  // never absent, nothing asked

    syncing = true;
    accountFails = true;
    model.load();
    gate->set();
    EXPECT_EQ(model.items(), local);
    EXPECT_TRUE(model.failed());

    accountFails = false;
    gate.reset();
    model.load();
    EXPECT_FALSE(model.failed());
}

TEST_F(RecentlyDeletedTest, OverlappingLoadsTheLastToFinishWins)
{
    gate = std::make_shared<AsyncEvent>();
    const std::shared_ptr<AsyncEvent> first = gate;
    account = {row("older list", clock.now(), 1)};
    model.load();
    gate = std::make_shared<AsyncEvent>();
    // Each load keeps waiting on the event that was current when it began, so the test holds both
    // and can finish the later load first.
    const std::shared_ptr<AsyncEvent> second = gate;
    const std::vector<DeletedDraft> newer{row("newer list", clock.now(), 2)};
    account = newer;
    model.load();
    second->set();
    EXPECT_EQ(model.items(), newer);
    // The older reply arrives last and replaces the newer list: finishing order decides, not
    // starting order.
    first->set();
    EXPECT_EQ(model.items()->front().title, "older list");
}

TEST_F(RecentlyDeletedTest, RestoreAndDeleteNowByOutcome)
{
    // `outcome` matters to the restoring cases and `deleted` to the deleting ones. A draft already
    // gone for good loses its row like a restored one, but its line is not announced.
    struct Case {
        const char* name;
        bool restore;
        RestoreOutcome outcome;
        bool deleted;
        bool rowStays;
        QString line;
        bool announced;
    };
    const std::vector<Case> cases{
        {"restored", true, RestoreOutcome::restored, false, false, "Restored “T”", true},
        {"gone for good", true, RestoreOutcome::deletedForGood, false, false, "“T” was already deleted for good.", false},
        {"restore failed", true, RestoreOutcome::notRestored, false, true, "“T” wasn’t restored. Check your connection, then try again.",
         false},
        {"restore not written here", true, RestoreOutcome::notWritten, false, true,
         "“T” wasn’t restored: it couldn’t be written to this computer. Try again once it can.", false},
        {"deleted", false, {}, true, false, "Deleted “T”", true},
        {"deletion failed", false, {}, false, true, "“T” wasn’t deleted. Check your connection, then try again.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeletedDraft target = row("T", clock.now());
        local = {target};
        // With syncing off the load fills the list at once from `local`, so the row is there
        // before the new event holds up the action.
        syncing = false;
        model.load();
        restoreOutcome = c.outcome;
        deleteSucceeds = c.deleted;
        announcer.posts.clear();
        gate = std::make_shared<AsyncEvent>();
        c.restore ? model.restore(target) : model.deleteNow(target);
        EXPECT_TRUE(model.busy().contains(target.id));
        // The line of the case before must be gone as soon as a new action starts.
        EXPECT_FALSE(model.line());
        gate->set();
        EXPECT_TRUE(model.busy().isEmpty());
        EXPECT_EQ(model.line(), c.line);
        EXPECT_EQ(model.items()->size(), c.rowStays ? 1u : 0u);
        EXPECT_EQ(announcer.texts(), c.announced ? QStringList{c.line} : QStringList{});
    }
}

TEST_F(RecentlyDeletedTest, ASecondPressWhileBusySendsNothingAndALoadUnderWayStaysAbsent)
{
    const DeletedDraft target = row("T", clock.now());
    local = {target};
    // A separate event for the restore and, further down, for the load lets the restore finish
    // while the load still waits.
    const std::shared_ptr<AsyncEvent> restoring = gate = std::make_shared<AsyncEvent>();
    model.restore(target);
    model.restore(target);
    model.deleteNow(target);
    EXPECT_EQ(restoreCalls, 1);

    const std::shared_ptr<AsyncEvent> loading = gate = std::make_shared<AsyncEvent>();
    model.load();
    // Finishing the restore sets its line but must not turn the absent list into an empty one,
    // which would look like a finished load.
    restoring->set();
    EXPECT_FALSE(model.items());  // the load is still under way
    EXPECT_EQ(model.line(), "Restored “T”");
    loading->set();
    EXPECT_TRUE(model.items());
}

}  // namespace
