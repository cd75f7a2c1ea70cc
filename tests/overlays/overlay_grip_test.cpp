/*
 * Drives an OverlayGrip through hover, drag, lift and reset, and checks both its state and the
 * order of its signals. GripRig turns those signals into words that the tests compare as one list.
 * Hiding the grip is immediate, but its room goes only after a delay, so the tests run the event
 * loop before judging the room.
 */
#include "overlays/overlay_grip.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct GripRig {
    GripRig()
    {
        // The word comes from hasRoom() at the moment of the signal, so the state must change
        // before the signal is sent.
        QObject::connect(&grip, &OverlayGrip::roomChanged, [this] { calls << (grip.hasRoom() ? u"widen"_qs : u"narrow"_qs); });
        QObject::connect(&grip, &OverlayGrip::liftRoomChanged,
                         [this] { calls << (grip.hasLiftRoom() ? u"grow"_qs : u"shrink"_qs); });
    }
    OverlayGrip grip;
    QStringList calls;
};

}  // namespace

TEST(OverlayGrip, ThePanelKeepsItsRoomWhenThePointerComesStraightBack)
{
    GripRig rig;
    rig.grip.hover(true);
    EXPECT_TRUE(rig.grip.isShown());
    rig.grip.hover(false);
    EXPECT_FALSE(rig.grip.isShown());
    rig.grip.hover(true);  // back within 0.1 s
    // Waits past the 0.1 s, so a narrowing still pending from hover(false) would show up in the
    // list.
    QTest::qWait(150);
    EXPECT_EQ(rig.calls, QStringList{u"widen"_qs});
    rig.grip.hover(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.grip.hasRoom(); }, 1000));
    EXPECT_EQ(rig.calls, (QStringList{u"widen"_qs, u"narrow"_qs}));
}

TEST(OverlayGrip, ADragKeepsTheGripUntilItSettles)
{
    GripRig rig;
    rig.grip.hover(true);
    rig.grip.setDragging(true);
    rig.grip.lift();
    rig.grip.hover(false);  // the pointer leaves during the drag
    QTest::qWait(150);
    EXPECT_TRUE(rig.grip.isShown());
    EXPECT_TRUE(rig.grip.hasRoom());
    rig.grip.setDragging(false);
    rig.grip.dropLiftRoom();  // still lifted: the room stays
    EXPECT_TRUE(rig.grip.hasLiftRoom());
    rig.grip.setLifted(false);
    rig.grip.settle();
    EXPECT_FALSE(rig.grip.isShown());
    rig.grip.dropLiftRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.grip.hasRoom(); }, 1000));
    EXPECT_EQ(rig.calls, (QStringList{u"widen"_qs, u"grow"_qs, u"shrink"_qs, u"narrow"_qs}));
}

TEST(OverlayGrip, ResetGivesBackTheLiftRoomThenTheStrip)
{
    GripRig rig;
    rig.grip.hover(true);
    rig.grip.setDragging(true);
    rig.grip.lift();
    rig.calls.clear();
    rig.grip.reset();
    // No event loop runs after reset(), so both signals must come from within the call, without
    // the hover delay.
    EXPECT_EQ(rig.calls, (QStringList{u"shrink"_qs, u"narrow"_qs}));
    EXPECT_FALSE(rig.grip.isShown() || rig.grip.isLifted() || rig.grip.hasRoom() || rig.grip.hasLiftRoom()
                 || rig.grip.isDragging());
}
