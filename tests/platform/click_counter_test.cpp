/*
 * Checks that a press extends a run of clicks only when it is close to the press before in time
 * and place.
 */
#include "platform/click_counter.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ClickCounter, PressesInARowCountWithinTheIntervalAndFourPixels)
{
    ClickCounter clicks(400ms);
    EXPECT_EQ(clicks.press({100, 100}, 1000ms), 1);
    EXPECT_EQ(clicks.press({103, 100}, 1300ms), 2);
    // Exactly 400 ms and 4 pixels from the last press: both limits are inclusive.
    EXPECT_EQ(clicks.press({103, 104}, 1700ms), 3);
    EXPECT_EQ(clicks.press({103, 104}, 2101ms), 1);  // too late
    EXPECT_EQ(clicks.press({108, 104}, 2200ms), 1);  // too far
}
