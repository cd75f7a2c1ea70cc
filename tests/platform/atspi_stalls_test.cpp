#include "platform/linux/atspi_stalls.h"

#include "support/common/manual_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct Stalls {
    Stalls() { clock.advance(100s); }

    ManualClock clock;
    AtSpiStalls stalls{clock};
    const QString app = QStringLiteral(":1.42");
};

}  // namespace

// Holds of 1, 2, 4, 8 and 8 s while the app keeps running out of time and answers its pings at
// once (a busy main thread); a timeout during a hold (a call begun before it) adds nothing.
TEST(AtSpiStalls, HoldsDoubleUpToEightSecondsWhileTheAppKeepsRunningOutOfTime)
{
    Stalls s;
    EXPECT_FALSE(s.stalls.refuses(s.app));
    for (const auto hold : {1000ms, 2000ms, 4000ms, 8000ms, 8000ms}) {
        EXPECT_EQ(s.stalls.timedOut(s.app, true), hold);
        EXPECT_EQ(s.stalls.timedOut(s.app, true), std::nullopt);
        s.stalls.pingAnswered(s.app, false);
        s.clock.advance(hold - 1ms);
        EXPECT_TRUE(s.stalls.refuses(s.app)) << hold.count();
        s.clock.advance(1ms);
        EXPECT_FALSE(s.stalls.refuses(s.app)) << hold.count();
    }
    // A minute without a timeout after the last hold: the next one is short again.
    s.clock.advance(AtSpiStalls::forgiveAfter);
    EXPECT_EQ(s.stalls.timedOut(s.app, false), 1000ms);
    EXPECT_FALSE(s.stalls.refuses(QStringLiteral(":1.43")));
}

// A stopped process answers neither calls nor its ping: its calls stay refused, however long,
// until the ping's late answer or an event from it.
TEST(AtSpiStalls, AnAppThatAnswersNoPingStaysRefusedUntilItIsHeardFrom)
{
    for (const bool byEvent : {false, true}) {
        Stalls s;
        s.stalls.timedOut(s.app, true);
        s.clock.advance(60s);
        EXPECT_TRUE(s.stalls.refuses(s.app));
        if (byEvent)
            s.stalls.heard(s.app);
        else
            s.stalls.pingAnswered(s.app, true);
        EXPECT_FALSE(s.stalls.refuses(s.app));
        EXPECT_EQ(s.stalls.timedOut(s.app, true), 1000ms) << "heard: the holds start short again";
    }
    // A ping that fails (no answer at all) leaves only the hold's time.
    Stalls s;
    s.stalls.timedOut(s.app, true);
    s.clock.advance(5s);
    s.stalls.pingFailed(s.app);
    EXPECT_FALSE(s.stalls.refuses(s.app));
    // Heard during a hold: it ends at once.
    s.stalls.timedOut(s.app, false);
    ASSERT_TRUE(s.stalls.refuses(s.app));
    s.stalls.heard(s.app);
    EXPECT_FALSE(s.stalls.refuses(s.app));
}
