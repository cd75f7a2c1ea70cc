// The mascot's motion as values: tracks as keyframe animations, the mood application, poses,
// the badge, the burst and the flight, evaluated at set times.

#include "mascot/mascot_scene.h"
#include "mascot_documents.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
using mascot_layers::Animation;
using mascot_layers::KeyPath;
using mascot_layers::Presentation;
using mascot_layers::Value;
using Track = AnimatedMark::Track;
using Mood = AnimatedMark::Mood;
using MoodKind = AnimatedMark::MoodKind;

// Evaluates an opacity animation at one time. The presentation starts with the model value, and
// applyAnimation overwrites it only while the animation has something to show. The default of -1
// is no value the tracks use, so getting it back means that the animation had no effect.
double valueAt(const Animation& animation, double time, double model = -1)
{
    Presentation shown{{}, {}, model};
    mascot_layers::applyAnimation(animation, time, shown);
    return shown.opacity;
}

TEST(MascotTrackAnimation, KeysBecomeKeyframes)
{
    struct Case {
        const char* name;
        std::vector<Track::Key> keys;
        std::optional<double> loop;
        std::vector<double> values;
        std::vector<double> keyTimes;
        double duration;
    };
    // Key times are fractions of the duration. A first key after 0 gets a copy at 0, so 0.2 of 0.6
    // becomes 1/3 behind a hold. A loop longer than its last key gets the first value again at its
    // end: with a loop of 2, the keys at 0.4 and 1.5 become 0.2 and 0.75, and a closing 1 is
    // added. A loop that ends on its last key gets no such extra key.
    const Case cases[] = {
        {"hold before the first key", {{0.2, 1}, {0.6, 1.2}}, std::nullopt, {1, 1, 1.2}, {0, 1.0 / 3, 1}, 0.6},
        {"wrap key of a loop", {{0.4, 1}, {1.5, 2}}, 2.0, {1, 1, 2, 1}, {0, 0.2, 0.75, 1}, 2},
        {"loop ending on its last key", {{0, 1}, {1, 2}}, 1.0, {1, 2}, {0, 1}, 1},
        {"no keys", {}, std::nullopt, {}, {}, 0},
        {"one key at 0", {{0, 0.5}}, std::nullopt, {0.5}, {0}, 0},
    };
    for (const Case& c : cases) {
        Track track;
        track.property = Track::Property::opacity;
        track.keys = c.keys;
        track.loop = c.loop;
        track.delay = 0.25;
        // Applied at 10 with a track delay of 0.25, hence the begin time of 10.25. The last
        // argument comes back unchanged as the time offset.
        const Animation animation = mascot_scene::trackAnimation(track, 10, 0.5);
        std::vector<double> values;
        for (const Value& value : animation.values)
            values.push_back(value.a);
        EXPECT_EQ(values, c.values) << c.name;
        // Stops here on a different count, because the loop below indexes both lists.
        ASSERT_EQ(animation.keyTimes.size(), c.keyTimes.size()) << c.name;
        for (std::size_t i = 0; i < c.keyTimes.size(); ++i)
            EXPECT_NEAR(animation.keyTimes[i], c.keyTimes[i], 1e-12) << c.name;
        EXPECT_EQ(animation.duration, c.duration) << c.name;
        EXPECT_EQ(animation.beginTime, 10.25) << c.name;
        EXPECT_EQ(animation.timeOffset, 0.5) << c.name;
        EXPECT_EQ(animation.repeatsForever, c.loop.has_value()) << c.name;
        EXPECT_TRUE(animation.fillsBackwards);
        // There is one timing for each gap between two values. The empty case is kept apart
        // because size() - 1 on an unsigned 0 would wrap to a huge number.
        EXPECT_EQ(animation.timings.size(), c.values.empty() ? 0 : c.values.size() - 1) << c.name;
    }
}

TEST(MascotTrackAnimation, PlaysOnceOrLoopsAndShowsItsFirstValueWhileWaiting)
{
    Track once;
    once.property = Track::Property::opacity;
    once.keys = {{0.2, 1}, {0.6, 0.2}};
    // The track begins at 0.5 and lasts 0.6, so it is over at 1.1. The times below fall in the
    // delay, in the hold, half way between the two keys, and after the end.
    once.delay = 0.5;
    const Animation played = mascot_scene::trackAnimation(once, 0, 0);
    EXPECT_EQ(valueAt(played, 0.1), 1);  // waiting for its delay, showing the first value
    EXPECT_EQ(valueAt(played, 0.6), 1);  // the hold before the first key
    // 0.9 is 0.4 into the track, the middle between the keys at 0.2 and 0.6, and the middle of 1
    // and 0.2 is 0.6.
    EXPECT_NEAR(valueAt(played, 0.9), 0.6, 1e-9);  // half way on a symmetric curve
    EXPECT_EQ(valueAt(played, 1.2), -1);  // ended and removed: the model value shows

    Track looping = once;
    looping.loop = 2.0;
    looping.delay = 0;
    const Animation loop = mascot_scene::trackAnimation(looping, 0, 0);
    EXPECT_NEAR(valueAt(loop, 0.6), 0.2, 1e-9);
    // One period of 2 seconds later the loop shows the same value as at 0.6.
    EXPECT_NEAR(valueAt(loop, 2.6), 0.2, 1e-9);
    EXPECT_NEAR(valueAt(loop, 1.99999), 1, 1e-3);  // each cycle ends where it began
    // A loop has no end, so code that waits for an end time must handle its absence.
    EXPECT_FALSE(loop.endTime().has_value());
}

TEST(MascotTrackAnimation, PropertiesAndTheirValues)
{
    EXPECT_EQ(mascot_scene::keyPathOf(Track::Property::scaleXY), KeyPath::transform);
    EXPECT_EQ(mascot_scene::keyPathOf(Track::Property::rotation), KeyPath::rotationZ);
    // Documents give angles in degrees; the layers take radians.
    EXPECT_NEAR(mascot_scene::keyValue(Track::Property::rotation, {0, 90, 0}).a, std::numbers::pi / 2, 1e-12);
    // A pose has one number per setting. A translation uses it for x and leaves y at 0, while
    // scaleXY uses it for both axes.
    EXPECT_EQ(mascot_scene::poseValue(Track::Property::translation, 3), (Value{3, 0}));
    EXPECT_EQ(mascot_scene::poseValue(Track::Property::scaleXY, 0.5), (Value{0.5, 0.5}));

    // A scaleXY value replaces the whole transform; the others set their own part of it.
    Presentation shown{{}, {4, 5, 1, 1, 0.3}, 1};
    // Only the y scale changes; the translation, the x scale and the rotation keep their values.
    mascot_layers::applyValue(KeyPath::scaleY, {2, 0}, shown);
    EXPECT_EQ(shown.transform, (mascot_layers::Transform{4, 5, 1, 2, 0.3}));
    // Here the translation of 4 and 5 and the rotation of 0.3 are lost. On one layer, a scaleXY
    // value would therefore undo what the other properties had set before it.
    mascot_layers::applyValue(KeyPath::transform, {3, 0.5}, shown);
    EXPECT_EQ(shown.transform, mascot_layers::Transform::scaled(3, 0.5));
}

TEST(MascotMoodDuration, LongestTrackThatDoesNotLoop)
{
    // Even with its delay the first track is over at 0.9, and the eyes track loops and is left out
    // although its last key is at 5. That leaves the 1.2 of the second track.
    Json document = smallMascotDocument();
    document["moods"][0]["tracks"] = Json::parse(R"([
        {"part": "ai", "property": "scale", "keys": [[0, 1], [0.8, 1]], "delay": 0.1},
        {"part": "you", "property": "scale", "keys": [[0, 1], [1.2, 1]]},
        {"part": "eyes", "property": "scale", "keys": [[0, 1], [5, 1]], "loop": 6}])");
    const MascotDefinition definition = readMascot(document);
    EXPECT_DOUBLE_EQ(AnimatedMark::moodDurationSeconds(Mood::nod(1), definition), 1.2);
    EXPECT_EQ(AnimatedMark::moodDurationSeconds(Mood::of(MoodKind::idle), definition), 0);  // loops only
    EXPECT_EQ(AnimatedMark::moodDurationSeconds(Mood::hold(AnimatedMark::Pose::snoozed), definition), 0);
    EXPECT_EQ(AnimatedMark::moodDurationSeconds(Mood::of(MoodKind::oops), definition), 0);  // no entry
}

class MascotSceneTest : public ::testing::Test {
protected:
    // Declared before the scene on purpose: members are built in this order, and the scene is
    // built from the definition.
    MascotDefinition definition = readMascot(smallMascotDocument());
    // A mark of 50 points on art 100 units wide gives a scale of 0.5. The last argument is the
    // offset that the blink test finds again as its timeOffset.
    MascotScene scene{definition, 50, 0.5};

    Presentation shown(MascotScene::LayerId id, double time) const { return scene.present(id, time); }
};

TEST_F(MascotSceneTest, LayoutScalesTheArtIntoTheView)
{
    scene.setViewSize({80, 80});
    scene.layout(0, ColorScheme::light);
    // The art sits in the middle of the view, at 40 of 80, and is scaled by mark size over view
    // side, 50 / 100, whatever the size of the view.
    EXPECT_EQ(scene.layer(MascotScene::art).position, QPointF(40, 40));
    EXPECT_EQ(scene.layer(MascotScene::art).transform, mascot_layers::Transform::scaled(0.5, 0.5));
    EXPECT_TRUE(scene.layer(MascotScene::badgeLayer).hidden);
    EXPECT_FALSE(scene.animatesAfter(0));  // no mood: the figures stand still
}

// setBadge, setMoodDelay and setMood only prepare the change. The layout call carries the time and
// puts the animations on the layers, so the delay of 0.5 counts from 10.
TEST_F(MascotSceneTest, AMoodPlaysItsTracksBlinkAndPop)
{
    scene.setBadge(AnimatedMark::Badge::info);
    scene.setMoodDelay(0.5);
    EXPECT_TRUE(scene.setMood(Mood::nod(1)));
    scene.layout(10, ColorScheme::light);
    // Starts at 10.5: the track waits showing its first value, reaches 4 at 0.3 seconds in.
    EXPECT_EQ(shown(MascotScene::aiMove, 10.2).transform.ty, 0);
    // 0.3 seconds after the start at 10.5 is exactly the middle key, whose value is 4.
    EXPECT_NEAR(shown(MascotScene::aiMove, 10.8).transform.ty, 4, 1e-9);
    const auto* blink = scene.layer(MascotScene::eyes).animation("blink");
    ASSERT_NE(blink, nullptr);
    // The start at 10.5 plus the entry's blinksAfter of 1.
    EXPECT_EQ(blink->beginTime, 11.5);
    EXPECT_EQ(blink->timeOffset, 0.5);
    // Unlike a mood's tracks, the blink shows nothing of itself while it waits, so until then the
    // eyes keep the value they have without it.
    EXPECT_FALSE(blink->fillsBackwards);
    const auto* pop = scene.layer(MascotScene::badgeLayer).animation("pop");
    ASSERT_NE(pop, nullptr);
    // The start at 10.5 plus the 0.1 that the badge's "at" table gives for nod.
    EXPECT_EQ(pop->beginTime, 10.6);
    EXPECT_EQ(pop->values.front().a, 0.5);
    EXPECT_FALSE(scene.layer(MascotScene::badgeLayer).hidden);

    // The same mood again does nothing; another nod count plays it again.
    EXPECT_FALSE(scene.setMood(Mood::nod(1)));
    EXPECT_TRUE(scene.setMood(Mood::nod(2)));
}

TEST_F(MascotSceneTest, ApplyingAMoodRemovesEveryEarlierAnimationButAFlight)
{
    Json document = smallMascotDocument();
    // Two tracks on the art layer, one of them on opacity, the property a flight also animates.
    // This makes idle the mood most likely to disturb a flight.
    document["moods"][1]["tracks"] =
        Json::parse(R"([{"part": "art", "property": "opacity", "keys": [[0, 1], [1, 0.5]], "loop": 2},
        {"part": "art", "property": "rotation", "keys": [[0, 0], [1, 10]], "loop": 2}])");
    const MascotDefinition looping = readMascot(document);
    MascotScene mark(looping, 50, 0);
    mark.setMood(Mood::of(MoodKind::idle));
    mark.layout(0, ColorScheme::light);
    // Animations of different properties live side by side on one layer, so clearing a mood has to
    // find more than one.
    EXPECT_EQ(mark.layer(MascotScene::art).animations.size(), 2u);
    mark.setMood(Mood::of(MoodKind::shut));
    mark.layout(1, ColorScheme::light);
    EXPECT_TRUE(mark.layer(MascotScene::art).animations.empty());

    // Begins at 2 and runs for 0.6 plus a fade of 0.2, so it is still under way at both of the
    // layouts below.
    mark.playFlight({0, 0, 50, 50}, {100, 100, 10, 10}, 0.6, 2);
    mark.setMood(Mood::of(MoodKind::idle));
    mark.layout(2.1, ColorScheme::light);
    mark.setMood(Mood::of(MoodKind::shut));
    mark.layout(2.2, ColorScheme::light);
    ASSERT_EQ(mark.layer(MascotScene::art).animations.size(), 1u);
    EXPECT_EQ(mark.layer(MascotScene::art).animations[0].first, "flight");
    EXPECT_EQ(mark.layer(MascotScene::art).opacity, 0);  // the flight owns the art's opacity
}

TEST_F(MascotSceneTest, HoldShowsThePoseWithoutMotion)
{
    scene.setBadge(AnimatedMark::Badge::info);
    scene.setMood(Mood::hold(AnimatedMark::Pose::snoozed));
    scene.layout(0, ColorScheme::light);
    // The pose is written into the layer's model values, so it can be read without a time.
    EXPECT_EQ(scene.layer(MascotScene::aiMove).transform.ty, 3);
    EXPECT_EQ(scene.layer(MascotScene::eyes).transform.sy, 0.2);
    EXPECT_TRUE(scene.layer(MascotScene::eyes).animations.empty());
    EXPECT_TRUE(scene.layer(MascotScene::badgeLayer).animations.empty());  // "snoozed" has no pop delay here

    // The next mood starts from scratch: the pose's values are gone.
    scene.setMood(Mood::of(MoodKind::shut));
    scene.layout(1, ColorScheme::light);
    // The check on aiMove is what shows the reset: its offset of 3 is gone. The eyes are at 0.2 in
    // both the pose and the shut entry.
    EXPECT_EQ(scene.layer(MascotScene::aiMove).transform, mascot_layers::Transform{});
    EXPECT_EQ(scene.layer(MascotScene::eyes).transform, mascot_layers::Transform::scaled(1, 0.2));  // shut
}

TEST_F(MascotSceneTest, BadgeGlyphFillsItsSquare)
{
    // Badge bounds 24 (ring 2 on a side of 20), glyph side 10: a square at (7, 7).
    const auto transform = mascot_scene::badgeGlyphTransform({0, 0, 10, 10}, 24, 10);
    ASSERT_TRUE(transform);
    EXPECT_EQ(transform->map(QPointF(0, 0)), QPointF(7, 7));
    EXPECT_EQ(transform->map(QPointF(10, 10)), QPointF(17, 17));
    // With an origin of (2, 4) and a width of 20, the origin has to be subtracted before scaling:
    // 20 units across become 10 points, so x = 22 lands on 17.
    const auto offset = mascot_scene::badgeGlyphTransform({2, 4, 20, 8}, 24, 10);
    EXPECT_EQ(offset->map(QPointF(2, 4)), QPointF(7, 7));
    EXPECT_EQ(offset->map(QPointF(22, 4)), QPointF(17, 7));
    // A view without width has no scale, and one with three numbers is incomplete. Both give no
    // transform, so callers must test the result before using it.
    EXPECT_FALSE(mascot_scene::badgeGlyphTransform({0, 0, 0, 10}, 24, 10));
    EXPECT_FALSE(mascot_scene::badgeGlyphTransform({0, 0, 10}, 24, 10));

    scene.setBadge(AnimatedMark::Badge::info);
    scene.layout(0, ColorScheme::dark);
    EXPECT_EQ(scene.layer(MascotScene::badgeDisc).fill, QColor(0x3E, 0xE6, 0xFF));
    EXPECT_EQ(scene.layer(MascotScene::badgeGlyph).stroke, QColor(0, 0, 0));
    // The document's path "M5 4 V8" shifted by 7 at a scale of 1: a vertical line at x = 12 from
    // 11 to 15.
    EXPECT_EQ(scene.layer(MascotScene::badgeGlyph).path.boundingRect(), QRectF(12, 11, 0, 4));
    // Only the scheme changes between the two layouts, so colours are chosen again at each layout
    // pass.
    scene.layout(0, ColorScheme::light);
    EXPECT_EQ(scene.layer(MascotScene::badgeRingShape).fill, QColor(Qt::white));
}

TEST(MascotBurst, ReachTimingAndColours)
{
    Json document = smallMascotDocument();
    // A second piece at a quarter turn in radians. It flies downward, because y grows downward,
    // and its colour index of 7 has no colour of its own.
    document["burst"]["confetti"].push_back(
        Json::parse(R"({"angle": 1.5707963267948966, "distance": 20, "size": [4, 6], "colour": 7, "spin": 0, "delay": 0})"));
    const MascotDefinition definition = readMascot(document);
    MascotScene scene(definition, 64, 0);
    scene.setViewSize({128, 128});
    scene.setMood(Mood::of(MoodKind::highFive));
    scene.layout(0, ColorScheme::dark);
    const auto& pieces = scene.layer(MascotScene::burst).children;
    ASSERT_EQ(pieces.size(), 2u);
    // Pieces are not among the scene's fixed layers. They are created for the burst as children of
    // its layer and have to be read through the tree by their ids.
    const auto piece = [&](int i, double t) { return scene.tree().present(pieces[static_cast<std::size_t>(i)], t); };
    // Reach 20 × 64 / 32 = 40 points from the centre; the first starts at 0.05 + 0.1.
    EXPECT_EQ(piece(0, 0.14).opacity, 0);
    EXPECT_EQ(piece(0, 0.16).opacity, 1);
    EXPECT_EQ(piece(0, 0.15 + 0.59).opacity, 1);
    // Still fully visible at 0.59 and half gone at 0.8 of its one second, as a straight fade from
    // 0.6 to 1 gives.
    EXPECT_NEAR(piece(0, 0.15 + 0.8).opacity, 0.5, 1e-9);
    // Taken just before the end, because a finished piece is no longer shown. The centre at 64
    // plus the reach of 40 gives 104.
    EXPECT_NEAR(piece(0, 0.15 + 0.999999).position.x(), 104, 1e-3);
    // The spin of 180 degrees has become a half turn in radians.
    EXPECT_NEAR(piece(0, 0.15 + 0.999999).transform.rotation, std::numbers::pi, 1e-3);
    EXPECT_EQ(piece(0, 1.2).opacity, 0);  // finished: invisible
    // This piece has no delay of its own, so it runs from 0.05 to 1.05.
    EXPECT_NEAR(piece(1, 1.049999).position.y(), 104, 1e-3);
    EXPECT_NEAR(piece(1, 1.049999).position.x(), 64, 1e-3);
    EXPECT_EQ(scene.tree().at(pieces[0]).background, QColor(0x3E, 0xE6, 0xFF));  // index 1, dark
    EXPECT_EQ(scene.tree().at(pieces[1]).background, QColor(0x3E, 0xE6, 0xFF));  // any other index
    EXPECT_EQ(mascot_scene::confettoColor(0, ColorScheme::light), QColor(0x2F, 0x7D, 0x3A));
    EXPECT_EQ(mascot_scene::confettoColor(2, ColorScheme::light), QColor(0x3D, 0x4E, 0x59));

    // The next mood takes the pieces away.
    scene.setMood(Mood::of(MoodKind::idle));
    scene.layout(2, ColorScheme::dark);
    EXPECT_TRUE(scene.layer(MascotScene::burst).children.empty());
}

TEST(MascotFlight, MovesScalesThenFades)
{
    const MascotDefinition definition = readMascot(smallMascotDocument());
    MascotScene scene(definition, 50, 0);
    scene.setViewSize({332, 632});
    scene.layout(0, ColorScheme::light);
    // Both rectangles are in the scene's own coordinates. The art goes from centre to centre, (33,
    // 33) to (316, 616), while its scale goes from 50 / 100 to 16 / 100.
    scene.playFlight({8, 8, 50, 50}, {308, 608, 16, 16}, 0.6, 1);
    EXPECT_TRUE(scene.isFlying());
    const auto art = [&](double t) { return scene.present(MascotScene::art, t); };
    EXPECT_EQ(art(1).position, QPointF(33, 33));
    EXPECT_EQ(art(1).transform.sx, 0.5);
    EXPECT_EQ(art(1.6).position, QPointF(316, 616));
    EXPECT_NEAR(art(1.6).transform.sx, 0.16, 1e-12);
    EXPECT_EQ(art(1.59).opacity, 1);
    // The move ends at 1.6 and the fade of 0.2 follows, so 1.7 is half way through it.
    EXPECT_NEAR(art(1.7).opacity, 0.5, 1e-9);
    EXPECT_EQ(art(1.8).opacity, 0);  // ended: the model values stay
    EXPECT_EQ(art(1.8).position, QPointF(316, 616));
    const auto* flight = scene.layer(MascotScene::art).animation("flight");
    ASSERT_NE(flight, nullptr);
    // The flight is one group over 0.8 seconds, and its opacity holds until the move is done: 0.6
    // / 0.8 is 0.75.
    EXPECT_DOUBLE_EQ(flight->group[2].keyTimes[1], 0.75);
    // A layout pass leaves a flying art alone.
    scene.layout(1.2, ColorScheme::light);
    // A layout would normally centre the art, here at (166, 316). During a flight it must not, or
    // the art would jump there once the animation ends.
    EXPECT_EQ(scene.layer(MascotScene::art).position, QPointF(316, 616));
}

TEST(MascotFlight, RectanglesInTopLeftScreenCoordinates)
{
    // Qt's screen y grows downward: the window starts 8 points above and left of both.
    const auto frames = mascot_scene::flightFrames({100, 100, 50, 50}, {400, 700, 16, 16});
    // The window is the union of both rectangles with 8 points added on each side. The right edge
    // is 416 + 8 and the left 100 - 8, so the width is 332. The inner rectangles are the given
    // ones minus the window's corner.
    EXPECT_EQ(frames.window, QRectF(92, 92, 332, 632));
    EXPECT_EQ(frames.from, QRectF(8, 8, 50, 50));
    EXPECT_EQ(frames.to, QRectF(308, 608, 16, 16));
    // Flying upwards, to a tray at the top.
    const auto up = mascot_scene::flightFrames({500, 400, 132, 132}, {1200, 4, 16, 16});
    // The margin may put the window's top above the screen, at 4 - 8 = -4. It is not clamped,
    // since moving the window would shift both inner rectangles.
    EXPECT_EQ(up.window, QRectF(492, -4, 732, 544));
    EXPECT_EQ(up.from, QRectF(8, 404, 132, 132));
    EXPECT_EQ(up.to, QRectF(708, 8, 16, 16));
}
}  // namespace
