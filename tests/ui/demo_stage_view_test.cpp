#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
const char* stageSource = R"(
    import QtQuick
    import Parlavent
    DemoStage {
        stageSize: Qt.size(300, 120)
        loop: 9
        summary: "A word appears and is underlined"
        Component { id: word; Rectangle { implicitWidth: 40; implicitHeight: 20; color: "red" } }
        parts: [{ view: word, at: Qt.point(100, 50), anchor: Qt.point(0.5, 0.5), zoom: 1,
                  tracks: [{ property: "opacity", keys: [[2.0, 0], [2.16, 1]], steps: false },
                           { property: "reveal", keys: [[1.0, 0], [3.0, 1]], steps: false }] }]
    })";
}  // namespace

TEST(DemoStageView, PlacesPartsOnTheirAnchorsAndFollowsTheLoop)
{
    QmlMotion::setDrawsStillEverywhere(true);  // time stays where the test puts it
    ViewHarness view;
    ASSERT_TRUE(view.load(stageSource)) << view.errors().toStdString();
    EXPECT_EQ(view.root()->size(), QSizeF(300, 128));
    auto* part = view.find("demoPart");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->position(), QPointF(80, 40));
    EXPECT_EQ(part->opacity(), 0);  // invisible until its first key at 2 s
    EXPECT_EQ(part->width(), 0);

    view.root()->setProperty("time", 5.0);
    view.settle();
    EXPECT_EQ(part->opacity(), 1);
    EXPECT_EQ(part->width(), 40);  // fully revealed from 3 s
    const QRectF bar = view.geometry(view.find("demoProgressBar"));
    EXPECT_EQ(bar, QRectF(24, 124, 252, 2));
    EXPECT_NEAR(view.find("demoProgressFill")->width(), 252 * 5.0 / 9, 1e-6);
    QmlMotion::setDrawsStillEverywhere(false);
}

// Playing, the tracks run as animations of their own: the part fades in at its key while the
// stage's time (which the still picture follows) never moves, and the bar fills by itself.
TEST(DemoStageView, PlaysItsTracksAsAnimationsWithoutEvaluatingTheStagePerFrame)
{
    QmlMotion::setDrawsStillEverywhere(false);
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        DemoStage {
            stageSize: Qt.size(300, 120)
            loop: 2
            summary: "A word appears"
            Component { id: word; Rectangle { implicitWidth: 40; implicitHeight: 20; color: "red" } }
            parts: [{ view: word, at: Qt.point(100, 50), anchor: Qt.point(0, 0), zoom: 1,
                      tracks: [{ property: "opacity", keys: [[0.3, 0], [0.46, 1]], steps: false },
                               { property: "x", keys: [[0.3, 0], [0.6, 20]], steps: true }] }]
        })")) << view.errors().toStdString();
    auto* part = view.find("demoPart");
    ASSERT_TRUE(part);
    EXPECT_TRUE(QTest::qWaitFor([&] { return part->opacity() == 1 && part->x() == 120; }, 5000));
    EXPECT_EQ(view.root()->property("time").toDouble(), 0);
    EXPECT_GT(view.find("demoProgressFill")->width(), 0);
    EXPECT_EQ(part->property("animations").toList().size(), 2);
}
