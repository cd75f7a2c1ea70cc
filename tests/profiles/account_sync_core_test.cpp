/*
 * Exercises the status, retry and delayed push logic that sync engines share, on a clock moved by
 * hand and without a network or a store. ScriptedEngine gives the core a pass that throws the next
 * scripted error, or reports success once none are left. The tests start passes through sync,
 * schedulePush or scheduleRetry, move the clock with advance, and then compare the status, the
 * failure count and the number of passes.
 */
#include "profiles/account_sync_passes.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <deque>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcCoreTest, "com.tessivan.parlavent.AccountSyncTest")

namespace {

using Case = account_sync::Status::Case;
using Kind = AccountSyncError::Case;

// An engine with nothing but the core: its pass fails with the scripted errors, then goes through.
class ScriptedEngine {
public:
    ScriptedEngine(ManualClock& clock, bool showsSignInEnded)
        : m_clock(clock), core({.category = lcCoreTest,
                                .name = "Test sync",
                                .clock = &clock,
                                .showsSignInEnded = showsSignInEnded},
                               [this](std::stop_token) { return pass(); })
    {
        // Records the value at the moment of each signal, so a test can check the order of changes
        // and not just the final state.
        QObject::connect(&core, &account_sync::EngineCore::pushChanged, [this] { holds.push_back(core.holdsPush()); });
    }

    std::deque<AccountSyncError> failures;
    int passes = 0;
    std::vector<bool> holds;  // holdsPush at each change
    std::optional<bool> pendingDuringPass;

private:
    // Uses up one scripted error per pass. The exception is kept in the task and thrown again
    // where the task is awaited, which is how the core learns of the failure.
    QCoro::Task<> pass()
    {
        ++passes;
        pendingDuringPass = core.hasPendingPush();
        if (!failures.empty()) {
            // Copied before pop_front, which destroys the element.
            const AccountSyncError failure = failures.front();
            failures.pop_front();
            throw failure;
        }
        // Success is reported by the pass itself: it clears the failure count and sets the synced
        // status.
        core.resetFailures();
        core.setStatus({.kind = Case::synced, .date = m_clock.now()});
        co_return;
    }

    ManualClock& m_clock;

public:
    // Declared last so that it is destroyed first: its pass and the signal handler use the members
    // above.
    account_sync::EngineCore core;
};

class AccountSyncCoreTest : public testing::Test {
protected:
    // Moving the clock may only queue work on the event loop; processing the events lets it run
    // before the test looks at the result.
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        QCoreApplication::processEvents();
    }

    ManualClock clock;
};

TEST_F(AccountSyncCoreTest, AFailedPassShowsItsStatusAndRetriesAfterTheBackOff)
{
    struct Row {
        const char* name;
        AccountSyncError error;
        bool showsSignInEnded;
        Case status;
        // Time until the second pass; empty when the error must not lead to a retry.
        std::optional<std::chrono::milliseconds> retry;
    };
    const Row rows[] = {
        {"signed out", AccountSyncError(Kind::signedOut), true, Case::idle, std::nullopt},
        {"sign-in ended, shown as idle", AccountSyncError(Kind::signInEnded), false, Case::idle, std::nullopt},
        {"sign-in ended, shown", AccountSyncError(Kind::signInEnded), true, Case::signInEnded, std::nullopt},
        {"offline", AccountSyncError(Kind::offline), false, Case::offline, 60s},
        {"refused", AccountSyncError(Kind::refused), false, Case::failed, 60s},
        {"Retry-After", AccountSyncError(Kind::unavailable, 600.0), false, Case::failed, 600s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The engine is new for each row, but the clock runs on from the row before, so waits are
        // measured from the current time.
        ScriptedEngine engine(clock, row.showsSignInEnded);
        engine.failures.push_back(row.error);
        runTask(engine.core.sync());
        EXPECT_EQ(engine.core.status().kind, row.status);
        EXPECT_EQ(engine.core.settled().kind, row.status);
        EXPECT_EQ(engine.core.failures(), row.retry ? 1 : 0);
        // With a 60 s retry, 59.999 s must still show one pass and the next millisecond brings the
        // second. Rows without a retry wait two hours and must stay at one pass.
        advance(row.retry.value_or(7200s) - 1ms);
        EXPECT_EQ(engine.passes, 1);
        advance(1ms);
        EXPECT_EQ(engine.passes, row.retry ? 2 : 1);
        EXPECT_EQ(engine.core.failures(), 0);
    }
}

TEST_F(AccountSyncCoreTest, ARetryAfterACleanPassKeepsItsStatusAndCountsOneFailure)
{
    ScriptedEngine engine(clock, false);
    runTask(engine.core.sync());
    ASSERT_EQ(engine.core.status(), (account_sync::Status{.kind = Case::synced, .date = clock.now()}));

    // No pass has failed here: the retry is requested from outside, so the status stays synced
    // while the failure is counted.
    engine.core.scheduleRetry(AccountSyncError(Kind::offline));
    EXPECT_EQ(engine.core.failures(), 1);
    EXPECT_EQ(engine.core.status().kind, Case::synced);
    advance(60s);
    EXPECT_EQ(engine.passes, 2);
}

TEST_F(AccountSyncCoreTest, ADelayedPushStaysPendingUntilItsPassTakesIt)
{
    ScriptedEngine engine(clock, false);
    engine.core.schedulePush();
    advance(2s);
    engine.core.schedulePush();  // the wait starts again
    advance(2s);
    EXPECT_EQ(engine.passes, 0);
    EXPECT_TRUE(engine.core.hasPendingPush());
    // The second call came at 2 s, so at 4 s nothing had run. Now, 3 s after that call, the pass
    // is due.
    advance(1s);
    EXPECT_EQ(engine.passes, 1);
    EXPECT_EQ(engine.pendingDuringPass, false);  // taken by the pass
    EXPECT_FALSE(engine.core.holdsPush());
    // One change for each schedulePush call, then one when nothing is held any longer.
    EXPECT_EQ(engine.holds, (std::vector<bool>{true, true, false}));

    // Before quitting, a pending push runs at once.
    engine.core.schedulePush();
    // The clock stands still here, so the second pass comes from finishPending and not from the
    // delay running out.
    runTask(engine.core.finishPending());
    EXPECT_EQ(engine.passes, 2);
    EXPECT_FALSE(engine.core.hasPendingPush());
}

}  // namespace
