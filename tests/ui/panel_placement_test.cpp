#include "ui/panel_placement.h"

#include <gtest/gtest.h>

namespace {
// A 1920 × 1080 screen whose top 24 points hold the desktop's panel, and a second one to its right.
const PanelScreen placementLeftScreen{QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056)};
const PanelScreen placementRightScreen{QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1024)};
}  // namespace

TEST(PanelOrigin, FollowsTheRulesInTopLeftCoordinates)
{
    const QRectF visible(0, 24, 1920, 1056);  // bottom edge at 1080
    const QSizeF size(400, 300);
    struct Case {
        const char* name;
        QRectF anchor;
        QSizeF size;
        QPointF origin;
    };
    const Case cases[] = {
        {"middle of the screen: 8 below", {500, 400, 200, 20}, size, {500, 428}},
        {"near the bottom: 8 above", {500, 900, 200, 20}, size, {500, 900 - 8 - 300}},
        {"bottom edge exactly on the visible bottom stays below", {500, 752, 200, 20}, size, {500, 780}},
        {"one point lower goes above", {500, 753, 200, 20}, size, {500, 753 - 308}},
        {"above would pass the top: held at the top, over the anchor", {500, 100, 200, 900}, size, {500, 24}},
        {"left of the screen", {-50, 400, 200, 20}, size, {0, 428}},
        {"near the right edge", {1800, 400, 100, 20}, size, {1520, 428}},
        {"wider than the screen", {700, 400, 100, 20}, {2000, 300}, {0, 428}},
        {"exactly as wide as the screen", {700, 400, 100, 20}, {1920, 300}, {0, 428}},
        {"taller than the screen ends at its bottom", {700, 400, 100, 20}, {400, 1200}, {700, 1080 - 1200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelOrigin(c.anchor, c.size, visible), c.origin) << c.name;
}

TEST(PanelPlacement, PicksTheScreenThatHoldsTheAnchor)
{
    const QList<PanelScreen> screens{placementLeftScreen, placementRightScreen};
    const QSizeF size(400, 300);
    // On the second screen the panel stays on it, kept inside its right edge.
    EXPECT_EQ(placedPanelOrigin(size, QRectF(3100, 500, 50, 20), screens), QPointF(3200 - 400, 528));
    // No anchor, or a caret (zero width), centres it on the main screen's visible frame.
    const QPointF centred(960 - 200, 24 + 528 - 150);
    EXPECT_EQ(placedPanelOrigin(size, std::nullopt, screens), centred);
    EXPECT_EQ(placedPanelOrigin(size, QRectF(3100, 500, 0, 20), screens), centred);
    // Off every screen: beside it on the main screen, clamped there.
    EXPECT_EQ(placedPanelOrigin(size, QRectF(-900, 300, 50, 20), screens), QPointF(0, 328));
    EXPECT_EQ(placedPanelOrigin(size, QRectF(10, 10, 5, 5), {}), std::nullopt);
}

TEST(PanelPlacement, AccessibilityRectanglesTurnIntoPointsByTheirScreensScale)
{
    // The left screen at a scale of 2: 3840 × 2160 physical pixels; the right one at 1.
    const QList<PanelScreen> screens{{QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056), 2},
                                     {QRectF(3840, 0, 1280, 1024), QRectF(3840, 0, 1280, 1024), 1}};
    EXPECT_EQ(panelPointsFromAccessibility(QRectF(1000, 800, 200, 40), screens), QRectF(500, 400, 100, 20));
    EXPECT_EQ(panelPointsFromAccessibility(QRectF(4000, 100, 60, 20), screens), QRectF(4000, 100, 60, 20));
    EXPECT_EQ(panelPointsFromAccessibility(QRectF(20, 20, 0, 0), screens), QRectF(10, 10, 0, 0));
}

TEST(PanelPlacement, PopupSizesAreClampedToTheirRange)
{
    EXPECT_EQ(clampedPopupSize({200, 40}), QSizeF(360, 60));
    EXPECT_EQ(clampedPopupSize({900, 800}), QSizeF(640, 520));
    EXPECT_EQ(clampedPopupSize({420, 300}), QSizeF(420, 300));
}

TEST(PanelPlacement, ARefitHoldsTheTopEdgeAndStaysOnTheScreen)
{
    const QList<PanelScreen> screens{placementLeftScreen, placementRightScreen};
    struct Case {
        const char* name;
        QRectF frame;
        QSizeF size;
        std::optional<QRectF> refitted;
    };
    const Case cases[] = {
        {"same size: untouched", {100, 200, 400, 300}, {400, 300}, std::nullopt},
        {"taller: the top edge stays", {100, 200, 400, 300}, {400, 450}, QRectF(100, 200, 400, 450)},
        {"would reach below: moved up until it fits", {100, 700, 400, 300}, {400, 500}, QRectF(100, 580, 400, 500)},
        {"wider than the right edge allows: moved left", {1700, 200, 200, 300}, {400, 300}, QRectF(1520, 200, 400, 300)},
        {"on the second screen: kept on it", {3000, 900, 400, 100}, {400, 300}, QRectF(2800, 724, 400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refittedPanelFrame(c.frame, c.size, screens), c.refitted) << c.name;
    // A panel wider than the visible frame starts at its left edge; with no screen it is unclamped.
    EXPECT_EQ(refittedPanelFrame({300, 200, 400, 300}, {2000, 300}, {placementLeftScreen}), QRectF(0, 200, 2000, 300));
    EXPECT_EQ(refittedPanelFrame({300, 900, 400, 300}, {400, 600}, {}), QRectF(300, 900, 400, 600));
}
