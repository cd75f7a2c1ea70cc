// The selection pill's rules: the apps it is offered in, the I-beam and letter tests, the anchor
// of a selection and the pill's frame beside it.
#include "overlays/selection_pill_rules.h"

#include <gtest/gtest.h>

namespace rules = selection_pill_rules;

TEST(SelectionPillRules, OnlyOrdinaryAppsGetThePill)
{
    const rules::App writer{u"libreoffice-writer"_qs, 42, std::nullopt, false};
    const rules::AppContext context{.ownPid = 7};
    EXPECT_TRUE(rules::appAllowed(writer, context));
    struct Case {
        const char* name;
        rules::App app;
        rules::AppContext context;
    };
    const std::vector<Case> refused{
        {"no id", {std::nullopt, 42, std::nullopt, false}, context},
        {"ourselves", {u"parlavent"_qs, 7, std::nullopt, false}, context},
        {"browser", {u"firefox"_qs, 42, InlineBlock::browser, false}, context},
        {"terminal", {u"xterm"_qs, 42, InlineBlock::terminal, false}, context},
        {"opens web pages", {u"org.gnome.Epiphany"_qs, 42, std::nullopt, true}, context},
        {"switched off", writer, {.ownPid = 7, .pillAllowed = false}},
        {"no accessibility", writer, {.ownPid = 7, .trusted = false}},
        {"secure input", writer, {.ownPid = 7, .secureInput = true}},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(rules::appAllowed(c.app, c.context)) << c.name;
}

TEST(SelectionPillRules, TheIBeamIsKnownByNameOrByItsProportions)
{
    struct Case {
        std::optional<PointerShape> pointer;
        bool beam;
    };
    const std::vector<Case> cases{
        {std::nullopt, false},
        {PointerShape{u"xterm"_qs, {}, {}}, true},
        {PointerShape{u"text"_qs, {}, {}}, true},
        {PointerShape{u"left_ptr"_qs, QSize(24, 24), QPointF(3, 2)}, false},
        {PointerShape{{}, QSize(8, 16), QPointF(4, 8)}, true},
        {PointerShape{{}, QSize(16, 32), QPointF(8, 16)}, true},  // twice the size
        {PointerShape{{}, QSize(16, 8), QPointF(8, 4)}, true},  // for vertical text
        {PointerShape{{}, QSize(0, 16), QPointF(0, 8)}, false},
        {PointerShape{{}, QSize(8, 16), QPointF(1, 1)}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::isTextPointer(c.pointer), c.beam) << (c.pointer ? c.pointer->name.toStdString() : "none");
}

TEST(SelectionPillRules, ASelectionNeedsALetter)
{
    EXPECT_FALSE(rules::hasLetter(QString()));
    EXPECT_FALSE(rules::hasLetter(u"12.5 % - 3,40 €"_qs));
    EXPECT_TRUE(rules::hasLetter(u"12 x"_qs));
    EXPECT_TRUE(rules::hasLetter(u"\U0001D400"_qs)) << "a letter beyond the basic plane";
    EXPECT_TRUE(rules::hasLetter(u"東京"_qs));
}

TEST(SelectionPillRules, TheAnchorIsTheSelectionCutToThePressAndRelease)
{
    const QRectF field(100, 100, 400, 200);
    // Pressed and released on one line of text, released past the field's right edge.
    EXPECT_EQ(rules::anchorRect(field, 150, QPointF(600, 152)), QRectF(QPointF(100, 140), QPointF(500, 162)));
    // Released left of where the selection starts: up to 32 points past the release.
    EXPECT_EQ(rules::anchorRect(field, 150, QPointF(150, 150)), QRectF(QPointF(100, 140), QPointF(182, 160)));
    // Both above the field by more than 10 points: a mark at the release.
    EXPECT_EQ(rules::anchorRect(field, 60, QPointF(300, 80)), QRectF(300, 70, 1, 20));
    EXPECT_EQ(rules::anchorRect(QRectF(), 150, QPointF(300, 150)), QRectF(300, 140, 1, 20));
}

TEST(SelectionPillRules, ThePillSitsBesideItsAnchor)
{
    const QRectF screen(0, 0, 1000, 800);
    const QSizeF pill(120, 28);
    struct Case {
        const char* name;
        std::optional<PillSpot> spot;
        QRectF anchor;
        QRectF frame;
    };
    const std::vector<Case> cases{
        {"over, right edges aligned", std::nullopt, QRectF(300, 200, 200, 20), QRectF(380, 168, 120, 28)},
        {"under near the top", std::nullopt, QRectF(300, 10, 200, 20), QRectF(380, 34, 120, 28)},
        {"12 points from the left edge", std::nullopt, QRectF(0, 200, 50, 20), QRectF(12, 168, 120, 28)},
        {"stored under, at its offset", PillSpot{true, 40}, QRectF(300, 200, 200, 20), QRectF(340, 224, 120, 28)},
        {"stored offset limited to the region", PillSpot{false, 900}, QRectF(300, 200, 200, 20), QRectF(444, 168, 120, 28)},
        {"stored under, off the bottom: default", PillSpot{true, 0}, QRectF(300, 770, 200, 20), QRectF(300, 738, 120, 28)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::pillFrame(c.spot, pill, c.anchor, screen), c.frame) << c.name;
}

// Over a selection narrower than the pill, the pill stands right-aligned, left of the selection:
// grabbing it leaves it under the pointer, and letting it go where it stood keeps it there.
TEST(SelectionPillRules, APillLetGoWhereItStoodStaysThere)
{
    const QRectF screen(0, 0, 1000, 800);
    const QSizeF size(121, 28);
    for (const QRectF anchor : {QRectF(300, 200, 30, 20), QRectF(300, 200, 400, 20), QRectF(5, 200, 30, 20)}) {
        const QRectF pill = rules::pillFrame(std::nullopt, size, anchor, screen);
        const QRectF area = rules::dragArea(pill, anchor, screen);
        EXPECT_TRUE(area.contains(pill.adjusted(-inline_layout::gripStrip, 0, 0, 0))) << anchor.x() << anchor.width();
        EXPECT_EQ(inline_layout::clamp(pill, area), pill);
        const PillSpot spot = rules::spotOf(pill, anchor);
        EXPECT_FALSE(spot.below);
        EXPECT_EQ(rules::pillFrame(spot, size, anchor, screen), pill) << anchor.x() << anchor.width();
        // Let go 30 points further left and under the selection: stored there, shown there.
        const QRectF moved = pill.translated(-30, 0).translated(0, anchor.bottom() + rules::gap - pill.top());
        if (moved.left() - rules::leftRoom >= screen.left()) {
            EXPECT_EQ(rules::pillFrame(rules::spotOf(moved, anchor), size, anchor, screen), moved);
        }
    }
    // Cut to a screen it lies off: the anchor.
    EXPECT_EQ(rules::dragArea(QRectF(2000, 0, 10, 10), QRectF(1900, 0, 10, 10), screen), QRectF(1900, 0, 10, 10));
}
