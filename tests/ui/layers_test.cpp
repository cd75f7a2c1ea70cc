/*
 * Tests the stack of open layers, where a push first runs the close actions of the layers already
 * there and then leaves the new one alone on the stack. A push returns a reference that pop takes
 * to remove that layer without running its close action. The queries isClear and hasWindowLayer
 * judge the stack by the kinds of layer on it.
 */
#include "ui/layers.h"

#include <gtest/gtest.h>

using LayerKind = Layers::Kind;

TEST(Layers, PushClosesEveryEarlierLayerNewestFirstThenAppends)
{
    Layers layers;
    QStringList closed;
    layers.push(LayerKind::inlineCard, [&] { closed << "card"; });
    EXPECT_TRUE(closed.empty());
    layers.push(LayerKind::tray, [&] { closed << "tray"; });
    EXPECT_EQ(closed, QStringList{"card"});
    const auto review = layers.push(LayerKind::review, [&] { closed << "review"; });
    EXPECT_EQ(closed, (QStringList{"card", "tray"}));
    ASSERT_EQ(layers.stack().size(), 1u);
    EXPECT_EQ(layers.stack().front(), review);
}

// A close action may call back into pop while push is still closing layers, so the stack has to
// cope with being changed at that moment.
TEST(Layers, CloseActionThatPopsItsOwnLayerClosesOnce)
{
    Layers layers;
    int closes = 0;
    Layers::LayerRef tray;
    // Captured by reference because the layer's reference exists only once push has returned; the
    // action reads it later, when the next push runs it.
    tray = layers.push(LayerKind::tray, [&] {
        ++closes;
        layers.pop(tray);
    });
    layers.push(LayerKind::update, [] {});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layers.stack().size(), 1u);
}

TEST(Layers, PopOfAClosedOrMissingLayerDoesNothing)
{
    Layers layers;
    int closes = 0;
    const auto first = layers.push(LayerKind::inlineCard, [&] { ++closes; });
    const auto second = layers.push(LayerKind::review, [&] { ++closes; });
    EXPECT_EQ(closes, 1);
    // The second push has already closed this layer, so popping it must neither run its action
    // again nor touch the layer now open.
    layers.pop(first);
    layers.pop(nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layers.stack().size(), 1u);
    layers.pop(second);  // taken out without running its close
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(layers.stack().empty());
}

// A kind is clear when no layer of another kind is open: an open layer does not block its own
// kind, and the two pills do not block each other.
TEST(Layers, IsClearTreatsBothPillsAsOneKind)
{
    Layers layers;
    EXPECT_TRUE(layers.isClear(LayerKind::selectionPill));
    auto rewrite = layers.push(LayerKind::rewritePill, [] {});
    EXPECT_TRUE(layers.isClear(LayerKind::selectionPill));
    EXPECT_TRUE(layers.isClear(LayerKind::rewritePill));
    EXPECT_FALSE(layers.isClear(LayerKind::inlineCard));
    layers.push(LayerKind::review, [] {});
    EXPECT_FALSE(layers.isClear(LayerKind::selectionPill));
    EXPECT_TRUE(layers.isClear(LayerKind::review));
}

TEST(Layers, HasWindowLayerOnlyForWindowKinds)
{
    const std::vector<std::pair<LayerKind, bool>> cases = {
        {LayerKind::review, true},         {LayerKind::actionWindow, true},
        {LayerKind::reportForm, true},     {LayerKind::update, true},
        {LayerKind::tray, true},           {LayerKind::inlineCard, false},
        {LayerKind::badgeMenu, false},     {LayerKind::rewritePill, false},
        {LayerKind::selectionPill, false}, {LayerKind::accessibilityGuide, false},
    };
    for (const auto& [kind, window] : cases) {
        // A fresh stack for each kind also checks that an empty one reports no window.
        Layers layers;
        EXPECT_FALSE(layers.hasWindowLayer());
        layers.push(kind, [] {});
        EXPECT_EQ(layers.hasWindowLayer(), window) << int(kind);
    }
}
