/*
 * Tests when a busy indicator shows and hides, on a clock the test moves by hand, so no real time
 * passes. A test flips the busy flag, steps the clock to a point on the timeline and compares the
 * recorded changes with the expected ones. The indicator is expected 300 ms after work starts, and
 * then stays at least 500 ms unless the work failed.
 */
#include "ui/delayed_busy.h"

#include "support/common/manual_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Drives a DelayedBusy through a timeline and records when its indicator shows.
struct BusyTimeline {
    // Declared before busy, which takes it at construction and is destroyed first.
    ManualClock clock;
    DelayedBusy busy{clock};
    std::vector<std::pair<std::chrono::milliseconds, bool>> changes;

    BusyTimeline()
    {
        QObject::connect(&busy, &DelayedBusy::shownChanged, [this] { changes.emplace_back(clock.uptime(), busy.shown()); });
    }
    // Takes a point on the timeline, not a duration: step(500ms) after step(400ms) advances 100
    // ms.
    void step(std::chrono::milliseconds to)
    {
        // In 10 ms steps, so each wake-up happens at its own deadline.
        while (clock.uptime() < to)
            clock.advance(10ms);
    }
};
using Changes = std::vector<std::pair<std::chrono::milliseconds, bool>>;
}  // namespace

TEST(DelayedBusy, ShortWorkNeverShows)
{
    BusyTimeline t;
    t.busy.setBusy(true);
    t.step(200ms);
    t.busy.setBusy(false);
    t.step(2000ms);
    EXPECT_TRUE(t.changes.empty());
    EXPECT_EQ(t.clock.sleeperCount(), 0u);
}

TEST(DelayedBusy, ShowsAfterTheDelayForAtLeastTheMinimum)
{
    struct Case {
        std::chrono::milliseconds busyFor;
        bool failed;
        Changes expected;
    };
    // Shown at 300 ms, the indicator may go from 300 + 500 = 800 ms. Work ending at 1000 hides at
    // once, work ending at 400 waits until 800, and failed work hides at 400.
    const Case cases[] = {
        {1000ms, false, {{300ms, true}, {1000ms, false}}},
        {400ms, false, {{300ms, true}, {800ms, false}}},
        {400ms, true, {{300ms, true}, {400ms, false}}},
    };
    for (const auto& c : cases) {
        BusyTimeline t;
        t.busy.setBusy(true);
        t.step(c.busyFor);
        t.busy.setFailed(c.failed);
        t.busy.setBusy(false);
        t.step(2000ms);
        EXPECT_EQ(t.changes, c.expected) << c.busyFor.count();
    }
}

TEST(DelayedBusy, BusyAgainWhileHidingKeepsTheFirstShownAt)
{
    BusyTimeline t;
    t.busy.setBusy(true);
    t.step(400ms);
    t.busy.setBusy(false);
    t.step(500ms);
    t.busy.setBusy(true);  // pending hide is cancelled; no second show
    t.step(600ms);
    t.busy.setBusy(false);  // the 0.5 s still count from the first show at 0.3 s
    t.step(2000ms);
    EXPECT_EQ(t.changes, (Changes{{300ms, true}, {800ms, false}}));
}

TEST(DelayedBusy, FailingWhileAHideIsPendingDoesNotShortenIt)
{
    BusyTimeline t;
    t.busy.setBusy(true);
    t.step(400ms);
    t.busy.setBusy(false);
    t.step(500ms);
    t.busy.setFailed(true);
    t.step(2000ms);
    EXPECT_EQ(t.changes, (Changes{{300ms, true}, {800ms, false}}));
}
