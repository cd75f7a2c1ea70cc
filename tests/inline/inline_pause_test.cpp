#include "inline/inline_pause.h"

#include <gtest/gtest.h>

namespace {
const QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
}

TEST(InlinePause, RunsOnlyWhileTheStoredEndIsAheadByAtMostAnHour)
{
    const struct {
        std::optional<qint64> storedOffset;  // seconds from now
        bool runs;
    } cases[] = {
        {std::nullopt, false},
        {-1, false},
        {0, false},  // ends at now
        {1, true},
        {3600, true},
        {3601, false},  // a clock set back: not believed
    };
    for (const auto& c : cases) {
        const auto stored = c.storedOffset ? std::optional(now.addSecs(*c.storedOffset)) : std::nullopt;
        const auto end = inlinePauseEnd(stored, now);
        EXPECT_EQ(end.has_value(), c.runs) << c.storedOffset.value_or(-999);
        if (c.runs) {
            EXPECT_EQ(*end, *stored);
        }
    }
}

TEST(InlinePause, TogglingEndsARunningPauseOrPausesForAnHour)
{
    EXPECT_EQ(toggledInlinePause(std::nullopt, now), now.addSecs(3600));
    EXPECT_EQ(toggledInlinePause(now.addSecs(600), now), std::nullopt);
    // A pause that ended, or one too far ahead to believe, is replaced by a new hour.
    EXPECT_EQ(toggledInlinePause(now.addSecs(-5), now), now.addSecs(3600));
    EXPECT_EQ(toggledInlinePause(now.addSecs(7200), now), now.addSecs(3600));
}
