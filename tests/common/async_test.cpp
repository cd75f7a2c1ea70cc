/*
 * Tests a debouncer on a hand-driven clock, then sleeping, cancelling and thread switching with
 * the system clock, and finally the deadline of the runTask helper. In the debouncer tests time
 * moves only through advance, so they can check single milliseconds without waiting. The
 * system-clock tests have to run the Qt event loop themselves until their coroutine has set its
 * flag.
 */
#include "common/async.h"

#include "common/debouncer.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QtConcurrent>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Debouncer, RunsOnceAfterTheQuietPeriodSinceTheLastTrigger)
{
    ManualClock clock;
    int runs = 0;
    Debouncer debouncer(clock, 1000ms, [&] { ++runs; });

    debouncer.trigger();
    clock.advance(600ms);
    debouncer.trigger();  // restarts the wait
    QCoreApplication::processEvents();
    clock.advance(600ms);
    // The clock stands at 1200 ms: more than 1000 since the first trigger, but only 600 since the
    // second, at 600. The run is due at 1600, which the next advance reaches.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(debouncer.isPending());
    clock.advance(400ms);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(debouncer.isPending());
    clock.advance(5000ms);
    EXPECT_EQ(runs, 1);
    // Neither the replaced wait nor the finished one may stay behind as a sleeper on the clock.
    EXPECT_EQ(clock.sleeperCount(), 0u);
}

TEST(Debouncer, CancelDropsThePendingRun)
{
    ManualClock clock;
    int runs = 0;
    Debouncer debouncer(clock, 1000ms, [&] { ++runs; });
    debouncer.trigger();
    debouncer.cancel();
    // Gives anything still queued after the cancel a chance to run before time moves on.
    QCoreApplication::processEvents();
    clock.advance(2000ms);
    EXPECT_EQ(runs, 0);
}

TEST(Debouncer, AWaitGivenWithTheTriggerReplacesTheQuietPeriod)
{
    ManualClock clock;
    int runs = 0;
    Debouncer debouncer(clock, 1000ms, [&] { ++runs; });
    debouncer.trigger(300ms);
    clock.advance(299ms);
    EXPECT_EQ(runs, 0);
    clock.advance(1ms);
    EXPECT_EQ(runs, 1);
}

TEST(Async, SleepEndsWithCancelledWhenStopped)
{
    std::stop_source stop;
    bool cancelled = false;
    bool finished = false;
    // A capturing coroutine lambda must outlive its coroutine: keep it in a variable.
    auto body = [&]() -> QCoro::Task<> {
        try {
            co_await Clock::system().sleep(10s, stop.get_token());
        } catch (const Cancelled&) {
            cancelled = true;
        }
        finished = true;
    };
    // A QCoro task starts at once, so the body is already in its sleep when the stop is requested.
    auto task = body();
    stop.request_stop();
    // Bounded, so a stop that wakes nobody fails the check below instead of hanging the test.
    for (int i = 0; i < 10 && !finished; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(cancelled);
}

TEST(Async, SystemClockSleepsAndUptimeAdvances)
{
    const auto before = Clock::system().uptime();
    bool done = false;
    auto body = [&]() -> QCoro::Task<> {
        co_await Clock::system().sleep(20ms);
        done = true;
    };
    auto task = body();
    // WaitForMoreEvents blocks until something happens, which avoids spinning through the 20 ms.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(Clock::system().uptime() - before, 20ms);
}

TEST(Async, ResumesOnTheMainThreadAfterWorkElsewhere)
{
    bool onMain = false;
    bool done = false;
    auto body = [&]() -> QCoro::Task<> {
        // The product is worked out on a pool thread, and checking for 42 shows that the result
        // survives the switch back.
        const int result = co_await QtConcurrent::run([] { return 6 * 7; });
        co_await resumeOnMainThread();
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread() && result == 42;
        done = true;
    };
    auto task = body();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(onMain);
}

TEST(RunTask, FailsTheTestAtItsDeadlineInsteadOfHanging)
{
    ManualClock clock;
    std::stop_source stop;
    auto neverWoken = [&clock, token = stop.get_token()]() -> QCoro::Task<int> {
        // Nobody advances this clock, so the hour never passes and only the stop token can end the
        // sleep.
        co_await clock.sleep(1h, token);
        co_return 1;
    };
    bool thrown = false;
    // Takes in the failure that runTask reports, and itself fails if that report is absent or
    // lacks this message. The flag checks separately that the exception was thrown too.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                runTask(neverWoken(), 50ms);
            } catch (const TaskDeadlinePassed&) {
                thrown = true;
            }
        },
        "the task did not finish within 50 ms");
    EXPECT_TRUE(thrown);
    // Ending after runTask gave up touches nothing of runTask's.
    stop.request_stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock.sleeperCount(), 0u);
}
