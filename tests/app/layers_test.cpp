/*
 * Checks the stack of open layers, where a push closes what was open before and a pop removes a
 * layer without running its close action. The close actions here count or name themselves, so the
 * tests can see which ran, in what order and how often. Two queries read the stack: isClear for a
 * given kind, and hasWindowLayer for layers that are windows.
 */
#include "app/layers.h"

#include <gtest/gtest.h>

using Kind = Layers::Kind;

TEST(Layers, PushClosesEveryEarlierLayerNewestFirstThenAppends)
{
    Layers layers;
    QStringList closed;
    layers.push(Kind::inlineCard, [&] { closed << "card"; });
    EXPECT_TRUE(closed.empty());
    layers.push(Kind::tray, [&] { closed << "tray"; });
    EXPECT_EQ(closed, QStringList{"card"});
    const auto review = layers.push(Kind::review, [&] { closed << "review"; });
    // The card is not closed again: its layer left the stack at the previous push.
    EXPECT_EQ(closed, (QStringList{"card", "tray"}));
    ASSERT_EQ(layers.stack().size(), 1u);
    EXPECT_EQ(layers.stack().front(), review);
}

TEST(Layers, CloseActionThatPopsItsOwnLayerClosesOnce)
{
    Layers layers;
    int closes = 0;
    // Declared before the push because the action captures it by reference; it is filled when push
    // returns, before the next push runs the action.
    Layers::LayerRef tray;
    tray = layers.push(Kind::tray, [&] {
        ++closes;
        layers.pop(tray);
    });
    layers.push(Kind::update, [] {});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layers.stack().size(), 1u);
}

TEST(Layers, PopOfAClosedOrMissingLayerDoesNothing)
{
    Layers layers;
    int closes = 0;
    const auto first = layers.push(Kind::inlineCard, [&] { ++closes; });
    const auto second = layers.push(Kind::review, [&] { ++closes; });
    EXPECT_EQ(closes, 1);
    layers.pop(first);
    layers.pop(nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layers.stack().size(), 1u);
    layers.pop(second);  // taken out without running its close
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(layers.stack().empty());
}

TEST(Layers, IsClearTreatsBothPillsAsOneKind)
{
    Layers layers;
    EXPECT_TRUE(layers.isClear(Kind::selectionPill));
    auto rewrite = layers.push(Kind::rewritePill, [] {});
    // An open pill does not stand in the way of either pill kind, but it does for a card.
    EXPECT_TRUE(layers.isClear(Kind::selectionPill));
    EXPECT_TRUE(layers.isClear(Kind::rewritePill));
    EXPECT_FALSE(layers.isClear(Kind::inlineCard));
    layers.push(Kind::review, [] {});
    EXPECT_FALSE(layers.isClear(Kind::selectionPill));
    EXPECT_TRUE(layers.isClear(Kind::review));
}

TEST(Layers, HasWindowLayerOnlyForWindowKinds)
{
    const std::vector<std::pair<Kind, bool>> cases = {
        {Kind::review, true},         {Kind::actionWindow, true},        {Kind::reportForm, true}, {Kind::update, true},
        {Kind::tray, true},           {Kind::inlineCard, false},         {Kind::badgeMenu, false}, {Kind::rewritePill, false},
        {Kind::selectionPill, false}, {Kind::accessibilityGuide, false},
    };
    for (const auto& [kind, window] : cases) {
        // A fresh stack for each kind, so a window layer from an earlier case cannot affect the
        // answer.
        Layers layers;
        EXPECT_FALSE(layers.hasWindowLayer());
        layers.push(kind, [] {});
        EXPECT_EQ(layers.hasWindowLayer(), window) << int(kind);
    }
}
