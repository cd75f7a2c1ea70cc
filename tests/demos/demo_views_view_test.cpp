/*
 * Loads the demo views from QML through ViewHarness and checks what they draw and how the demo
 * button reacts to the pointer and keyboard. The table-driven tests load a fresh view for each
 * case and compare item counts, sizes and properties found by object name. The two button tests
 * share one QML source, whose root counts how often the script runs, and move the real cursor
 * along with the synthetic events. They let the view settle after each input before reading its
 * state, since opening and closing are not read straight after the event.
 */
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QCursor>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {
// Every picture of a script is made: each part has a size (a caret is 1.5 wide, a field 472).
void expectEveryPictureMade(ViewHarness& view, qsizetype parts)
{
    // Parts are looked up in the loaded view, so load() has to come first. The count is asserted
    // before the heights: with no parts at all the loop would pass without checking anything.
    const auto made = view.findAll("demoPart");
    ASSERT_EQ(made.size(), parts);
    for (QQuickItem* part : made)
        EXPECT_GT(part->height(), 0) << part->property("definition").toMap().value("type").toString().toStdString();
}

// The script raises builds on the root item each time it is called, which lets a test tell a
// rebuilt script from a reused one. The button's place matters too: at (90, 20) it leaves room
// inside the 200 by 60 root for a pointer that is off the button.
const char* buttonSource = R"(
    import QtQuick
    import Parlavent
    Item {
        width: 200; height: 60
        property int builds: 0
        DemoButton {
            objectName: "button"
            x: 90; y: 20
            feature: "Auto-check"
            script: () => { parent.builds += 1; return FeatureDemos.shortcut("readSelection", ["Super", "C"], "Work") }
        }
    })";

// Points at the button: the cursor too, so the events a window sends when another one shows or
// hides find the pointer where the test put it.
void pointAt(ViewHarness& view, QQuickItem* item)
{
    // The point goes from item to scene to screen coordinates, because QCursor works on the screen
    // while hover() takes a point in the item. Both name the same spot, 6 by 6 into the item,
    // which is the middle of the 12 by 12 button.
    QCursor::setPos(view.window()->mapToGlobal(item->mapToScene(QPointF(6, 6)).toPoint()));
    view.hover(item, QPointF(6, 6));
}

// findChild gives null when the button has no such window, so callers assert the result before
// using it.
QQuickWindow* popoverOf(ViewHarness& view)
{
    return view.find("button")->findChild<QQuickWindow*>("demoPopover");
}
}  // namespace

TEST(DemoViews, EveryScriptPlaysOnItsStage)
{
    QmlMotion::setDrawsStillEverywhere(true);
    struct Case {
        const char* script;
        QSizeF size;
        qsizetype parts;
    };
    // The parts depend on the arguments as well as the script: reading with two keys makes 12,
    // translating with an empty key list makes 9, yet both stages stay 322 high.
    const Case cases[] = {
        {"FeatureDemos.predictions()", {520, 158}, 11},
        {"FeatureDemos.autoCheck(\"Engine\")", {520, 240}, 13},
        {"FeatureDemos.selectionPill()", {520, 322}, 9},
        {"FeatureDemos.surroundingContext()", {520, 338}, 12},
        {"FeatureDemos.shortcut(\"readSelection\", [\"Super\", \"C\"], \"Work\")", {520, 322}, 12},
        {"FeatureDemos.shortcut(\"translateSelection\", [], \"Work\")", {520, 322}, 9},
        {"FeatureDemos.shortcut(\"pronounceSelection\", [\"Super\", \"P\"], \"\")", {520, 322}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ViewHarness view;
        // The script text replaces %1 as a QML expression, so the stage evaluates the call itself,
        // as it would in a real view.
        ASSERT_TRUE(view.load(QStringLiteral("import QtQuick\nimport Parlavent\nFeatureDemoStage { script: %1 }").arg(c.script)))
            << view.errors().toStdString();
        EXPECT_EQ(view.root()->size(), c.size);
        expectEveryPictureMade(view, c.parts);
        EXPECT_TRUE(view.errors().isEmpty()) << view.errors().toStdString();
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

TEST(DemoViews, KeysShowTheirPressedCount)
{
    struct Case {
        QStringList keys;
        int pressed;
        QList<bool> down;
    };
    // The count is held to the range of the keys: -2 presses none of them and 7 presses all three.
    const Case cases[] = {
        {{"Super", "Shift", "C"}, 0, {false, false, false}},
        {{"Super", "Shift", "C"}, -2, {false, false, false}},
        {{"Super", "Shift", "C"}, 2, {true, true, false}},
        {{"Super", "Shift", "C"}, 7, {true, true, true}},
        {{"K", "K"}, 1, {true, false}},  // a repeated label shows twice
    };
    for (const Case& c : cases) {
        ViewHarness view;
        ASSERT_TRUE(view.load("DemoKeys", {{"keys", c.keys}, {"pressed", c.pressed}})) << view.errors().toStdString();
        const auto caps = view.findAll("demoKeycap");
        ASSERT_EQ(caps.size(), c.keys.size());
        // Keys go down from the left: with 2 of 3 pressed, indexes 0 and 1 are down and index 2 is
        // up.
        for (qsizetype i = 0; i < caps.size(); ++i)
            EXPECT_EQ(caps[i]->property("pressed").toBool(), c.down[i]) << i;
    }
    // No keys still give the view a size of 18 by 14 rather than zero.
    ViewHarness empty;
    ASSERT_TRUE(empty.load("DemoKeys", {{"keys", QStringList{}}}));
    EXPECT_EQ(empty.root()->size(), QSizeF(18, 14));
}

TEST(DemoViews, PicturesShowTheirCounts)
{
    // An empty list and an overlong name together: the count must read 0 with no cards, and 200
    // wide letters must be cut short instead of widening the picture past 502.
    ViewHarness review;
    ASSERT_TRUE(review.load("DemoReview",
                            {{"scope", "wholeSelection"},
                             {"original", "Hi"},
                             {"proposals", QStringList{}},
                             {"profile", QString(200, QLatin1Char('W'))}}))
        << review.errors().toStdString();
    EXPECT_EQ(review.text("demoReviewCount"), "0 proposals \u00B7");
    EXPECT_EQ(review.root()->width(), 502);
    EXPECT_TRUE(review.property("demoReviewProfile", "truncated").toBool());
    EXPECT_TRUE(review.findAll("demoCard").isEmpty());

    ViewHarness translate;
    ASSERT_TRUE(translate.load(
        "DemoTranslate",
        {{"original", "Hola"}, {"translations", QStringList{"Hi", "Hello", "Hey"}}, {"hasProfile", true}, {"profile", "Work"}}))
        << translate.errors().toStdString();
    EXPECT_EQ(translate.text("demoTranslateCount"), "3 proposals \u00B7");
    const auto cards = translate.findAll("demoCard");
    ASSERT_EQ(cards.size(), 3);
    // Of the three cards, the first starts out focused.
    EXPECT_TRUE(cards[0]->property("isFocused").toBool());
    EXPECT_FALSE(cards[1]->property("isFocused").toBool());

    // Without hasProfile the count is hidden but still exists, so find() can reach it, and the
    // first of the two translations is the one shown.
    ViewHarness readOnly;
    ASSERT_TRUE(readOnly.load("DemoTranslate", {{"original", "Hola"}, {"translations", QStringList{"Hi", "Hello"}}}));
    EXPECT_FALSE(readOnly.find("demoTranslateCount")->isVisible());
    EXPECT_EQ(readOnly.text("demoTranslation"), "Hi");

    // One word takes the singular, and lit is 3 although the only valid index is 0.
    ViewHarness pronounce;
    ASSERT_TRUE(
        pronounce.load("DemoPronounce", {{"words", QVariantList{QVariantMap{{"text", "the"}, {"hasIpa", false}}}}, {"lit", 3}}));
    EXPECT_EQ(pronounce.text("demoWordCount"), "1 word");
    EXPECT_EQ(pronounce.property("demoPlay", "text").toString(), "Stop");  // a lit index past the words still reads
}

TEST(DemoViews, ButtonOpensOnHoverAndClosesWhenThePointerLeaves)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(buttonSource)) << view.errors().toStdString();
    QQuickItem* button = view.find("button");
    EXPECT_EQ(button->property("isOpen").toBool(), false);
    EXPECT_EQ(button->size(), QSizeF(12, 12));
    EXPECT_EQ(view.property("demoButtonWash", "opacity").toDouble(), 0);

    pointAt(view, button);
    view.settle();
    EXPECT_TRUE(button->property("isHovered").toBool());
    EXPECT_TRUE(button->property("isOpen").toBool());
    QQuickWindow* popover = popoverOf(view);
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isVisible());
    // One opening has run the script exactly once, even though the view was loaded and settled
    // before this.
    EXPECT_EQ(view.root()->property("builds").toInt(), 1);
    // A 520 × 314 script in a 568 × 366 popover, with the arrow above it.
    EXPECT_EQ(popover->width(), 568);
    // The 8 added to the popover's 366 is the arrow's height, so the window is 374 high.
    EXPECT_EQ(popover->height(), 366 + 8);

    // This point is inside the root but outside the button, which covers 90 to 102 across and 20
    // to 32 down.
    QCursor::setPos(view.window()->mapToGlobal(QPoint(190, 55)));
    view.hover(view.root(), QPointF(190, 55));
    view.settle();
    EXPECT_FALSE(button->property("isHovered").toBool());
    EXPECT_FALSE(button->property("isOpen").toBool());
    EXPECT_FALSE(popover->isVisible());

    // A click opens it without hover, and builds the script anew.
    QCursor::setPos(view.window()->mapToGlobal(button->mapToScene(QPointF(6, 6)).toPoint()));
    view.click(button, QPointF(6, 6));
    view.settle();
    EXPECT_TRUE(button->property("isOpen").toBool());
    EXPECT_EQ(view.root()->property("builds").toInt(), 2);
}

TEST(DemoViews, EscapeClosesButLeavesTheHighlight)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(buttonSource)) << view.errors().toStdString();
    QQuickItem* button = view.find("button");
    pointAt(view, button);
    view.settle();
    ASSERT_TRUE(button->property("isOpen").toBool());
    // The pointer does not move here, so hover stays true while isOpen turns false: being open
    // cannot simply follow hover, or Escape would have no effect.
    view.pressKey(Qt::Key_Escape);
    view.settle();
    EXPECT_FALSE(button->property("isOpen").toBool());
    EXPECT_TRUE(button->property("isHovered").toBool());
    EXPECT_TRUE(button->property("highlighted").toBool());
}
