/*
 * Posts two texts on a manual clock and pins the delay to 200 ms, as 199 + 1.
 */
#include "review/announcer.h"

#include "support/common/manual_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(DelayedAnnouncer, SpeaksAfterTheDelayOnlyWhatIsStillWanted)
{
    ManualClock clock;
    QStringList spoken;
    bool wanted = true;
    DelayedAnnouncer announcer(clock, [&](const QString& text) { spoken << text; });
    announcer.post(QStringLiteral("first"), [&] { return wanted; });
    announcer.post(QStringLiteral("always"));
    clock.advance(199ms);
    EXPECT_TRUE(spoken.isEmpty());
    // Changed after posting, so "first" is dropped only if its condition is read when the delay
    // ends.
    wanted = false;
    clock.advance(1ms);
    EXPECT_EQ(spoken, QStringList{"always"});
}
