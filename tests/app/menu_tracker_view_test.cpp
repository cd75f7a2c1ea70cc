/*
 * Checks that MenuTracker ties a QMenu to the Layers registry in both directions: showing the menu
 * registers a layer, and closing either one closes the other.
 */
#include "ui/layers.h"

#include <QMenu>

#include <gtest/gtest.h>

using Kind = Layers::Kind;

TEST(MenuTracker, OpeningAMenuClosesOtherOverlaysAndClosingLeavesTheRegistryEmpty)
{
    Layers layers;
    int cardCloses = 0;
    layers.push(Kind::inlineCard, [&] { ++cardCloses; });
    QMenu menu;
    menu.addAction(QStringLiteral("Pause"));
    MenuTracker* tracker = MenuTracker::track(&menu, Kind::badgeMenu, layers);

    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu.popup(QPoint(10, 10));
    EXPECT_EQ(cardCloses, 1);
    ASSERT_EQ(layers.stack().size(), 1u);
    EXPECT_EQ(layers.stack().front()->kind(), Kind::badgeMenu);

    menu.hide();
    EXPECT_TRUE(layers.stack().empty());
    EXPECT_EQ(tracker->layer(), nullptr);
}

TEST(MenuTracker, APushDismissesTheOpenMenu)
{
    Layers layers;
    QMenu menu;
    menu.addAction(QStringLiteral("Pause"));
    MenuTracker::track(&menu, Kind::badgeMenu, layers);
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(menu.isVisible());

    // The push closes the menu's layer, and that in turn hides the menu.
    const auto review = layers.push(Kind::review, [] {});
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(layers.stack().size(), 1u);
    EXPECT_EQ(layers.stack().front(), review);
}
