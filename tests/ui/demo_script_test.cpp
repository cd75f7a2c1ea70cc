/*
 * Tests the pure functions behind the demo stage: building key lists from visible spans and paths,
 * reading a track's value at a given time of the loop, and placing a part relative to its anchor.
 * Keys are pairs of time and value, with times in seconds.
 */
#include "ui/demo_script.h"

#include <gtest/gtest.h>

using namespace demo;

TEST(DemoScript, VisibilityBuilders)
{
    // The fade in takes 0.16 s from the start of the span, the fade out 0.1 s after its end.
    EXPECT_EQ(visibilityKeys({{1.0, 4.0}}), (QList<Key>{{1.0, 0}, {1.16, 1}, {4.0, 1}, {4.1, 0}}));
    EXPECT_EQ(stepVisibilityKeys({{1.0, 4.0}}), (QList<Key>{{1.0, 0}, {1.0, 1}, {4.0, 1}, {4.0, 0}}));
    EXPECT_TRUE(visibilityKeys({}).isEmpty());
    const auto tracks = pathTracks({{0, 10, 20}, {2, 30, 40}});
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_EQ(tracks[0], (Track{Track::Property::x, {{0, 10}, {2, 30}}, false}));
    EXPECT_EQ(tracks[1], (Track{Track::Property::y, {{0, 20}, {2, 40}}, false}));
    EXPECT_EQ(pathTracks({}).size(), 2);
}

TEST(DemoScript, KeysArePaddedToCoverTheLoop)
{
    const Track late{Track::Property::opacity, {{2.0, 0}, {3.0, 1}, {5.0, 1}}, false};
    EXPECT_EQ(paddedKeys(late.keys, 9), (QList<Key>{{0, 0}, {2.0, 0}, {3.0, 1}, {5.0, 1}, {9, 1}}));
    EXPECT_EQ(trackValue(late, 1.0, 9), 0);  // invisible until its first key
    EXPECT_EQ(trackValue(late, 7.0, 9), 1);  // holds its last value to the loop's end
    // A track without keys leaves opacity at 1, so the part stays visible.
    EXPECT_EQ(trackValue(Track{Track::Property::opacity, {}, false}, 3, 9), 1);
}

TEST(DemoScript, TracksStepOrEase)
{
    const Track reveal{Track::Property::reveal, {{1.0, 0}, {3.0, 1}}, false};
    EXPECT_EQ(trackValue(reveal, 0.5, 9), 0);
    EXPECT_NEAR(trackValue(reveal, 2.0, 9), 0.5, 1e-6);  // ease in and out is symmetric
    EXPECT_EQ(trackValue(reveal, 3.0, 9), 1);
    const Track stepped{Track::Property::opacity, stepVisibilityKeys({{1.0, 4.0}}), true};
    EXPECT_EQ(trackValue(stepped, 0.99, 9), 0);
    EXPECT_EQ(trackValue(stepped, 1.0, 9), 1);
    // Two keys share the time 4.0; the later one in the list wins.
    EXPECT_EQ(trackValue(stepped, 4.0, 9), 0);
}

TEST(DemoScript, PartsSitOnTheirAnchor)
{
    EXPECT_EQ(partOrigin({100, 50}, {0.5, 0.5}, {40, 20}), QPointF(80, 40));
    EXPECT_EQ(partOrigin({100, 50}, {0, 0}, {40, 20}), QPointF(100, 50));
    // The size passed in is already zoomed: 100 - 0.5 * 80 = 60 and 50 - 0.5 * 40 = 30.
    EXPECT_EQ(partOrigin({100, 50}, {0.5, 0.5}, {80, 40}), QPointF(60, 30));  // zoom 2
}
