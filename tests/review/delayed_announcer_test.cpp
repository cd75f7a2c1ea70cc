/*
 * Shows with a recording speaker that texts wait exactly 200 ms and that a condition is read at
 * the end of that wait, not when posting.
 */
#include "review/delayed_announcer.h"

#include "support/common/manual_clock.h"
#include "support/platform/recording_announcement_speaker.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(DelayedAnnouncer, SpeaksAfterTheDelayOnlyWhatIsStillWanted)
{
    ManualClock clock;
    RecordingAnnouncementSpeaker speaker;
    bool wanted = true;
    DelayedAnnouncer announcer(clock, speaker);
    announcer.post(QStringLiteral("first"), [&] { return wanted; });
    announcer.post(QStringLiteral("always"));
    clock.advance(199ms);
    EXPECT_TRUE(speaker.spoken.isEmpty());
    wanted = false;
    clock.advance(1ms);
    EXPECT_EQ(speaker.spoken, QStringList{"always"});
    // One entry for the one spoken text: the dropped one never reaches the speaker.
    EXPECT_EQ(speaker.politenesses, std::vector{AnnouncementPoliteness::assertive});
}
