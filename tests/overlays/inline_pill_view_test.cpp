/*
 * Loads the pill and drag area views through ViewHarness and checks what a user would meet:
 * visible segments, titles, accessible names, colours and widths. For the pill, a rig binds a real
 * model and grip into the view, so a test drives state through those objects and reads the result
 * back from named items. Clicks travel the other way, from the view through the model's signals
 * into a list of words. Loading has to succeed before items are looked up, hence the ASSERT at the
 * start of the tests.
 */
#include "overlays/inline_pill_model.h"
#include "overlays/overlay_grip.h"
#include "support/ui/view_harness.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Member order matters here: destruction runs in reverse, so the view goes first, while the model
// and grip it holds raw pointers to still exist, and the list the signal handlers append to goes
// last.
struct PillRig {
    explicit PillRig(bool withAsk = true, bool withRewrite = true)
        : model({.ask = withAsk, .rewrite = withRewrite})
    {
        // The handlers capture this and append in firing order, so the list records both which
        // actions ran and in what sequence.
        QObject::connect(&model, &InlinePillModel::askRequested, [this] { ran << u"ask"_qs; });
        QObject::connect(&model, &InlinePillModel::rewriteRequested, [this] { ran << u"rewrite"_qs; });
        QObject::connect(&model, &InlinePillModel::translateRequested, [this] { ran << u"translate"_qs; });
        QObject::connect(&model, &InlinePillModel::speakRequested, [this] { ran << u"speak"_qs; });
    }
    bool load()
    {
        return view.load(
            u"InlinePillView"_qs,
            {{u"pill"_qs, QVariant::fromValue<QObject*>(&model)}, {u"grip"_qs, QVariant::fromValue<QObject*>(&grip)}});
    }
    bool shows(const char* name) { return view.find(QString::fromUtf8(name))->isVisible(); }
    QString label(const char* name)
    {
        // Reads the name assistive technology would get. An item with no accessible interface
        // yields an empty string, so a comparison with expected text fails instead of
        // dereferencing null.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.find(QString::fromUtf8(name)));
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    }
    QString title(const char* segment)
    {
        // Segments share the object name of their title, so the right one is picked by its
        // grandparent. Putting another item between title and segment in the view would break this
        // match. A hidden title and a missing one both come back empty.
        for (QQuickItem* item : view.findAll(u"pillTitle"_qs))
            if (item->parentItem()->parentItem() == view.find(QString::fromUtf8(segment)))
                return item->isVisible() ? item->property("text").toString() : QString();
        return {};
    }

    QStringList ran;
    InlinePillModel model;
    OverlayGrip grip;
    ViewHarness view;
};

}  // namespace

TEST(InlinePillView, OffersAskRewriteTranslateAndReadAloud)
{
    PillRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    for (const char* segment : {"pillAsk", "pillRewrite", "pillTranslate", "pillSpeak"})
        EXPECT_TRUE(rig.shows(segment)) << segment;
    EXPECT_EQ(rig.title("pillRewrite"), u"Rewrite"_qs);
    EXPECT_EQ(rig.title("pillSpeak"), QString());
    EXPECT_TRUE(rig.view.text(u"askWord"_qs).startsWith(u"<font color="_qs));  // each letter in the gradient
    EXPECT_EQ(rig.label("pillAsk"), u"Ask AI about the selection"_qs);
    EXPECT_EQ(rig.label("pillRewrite"), u"Rewrite the selection"_qs);
    EXPECT_EQ(rig.label("pillSpeak"), u"Read the selection aloud"_qs);
    for (const char* segment : {"pillAsk", "pillRewrite", "pillTranslate", "pillSpeak"})
        rig.view.click(rig.view.find(QString::fromUtf8(segment)));
    // Comparing the whole list also catches a click that fires twice or reaches the wrong segment.
    EXPECT_EQ(rig.ran, (QStringList{u"ask"_qs, u"rewrite"_qs, u"translate"_qs, u"speak"_qs}));
    // The capsule is as tall as a segment: 6 points above and below its line.
    EXPECT_GE(rig.view.root()->implicitHeight(), 24);
    // With 12 points of padding in total, the bounds 24 and 30 leave 12 to 18 for the line itself.
    EXPECT_LE(rig.view.root()->implicitHeight(), 30);
}

TEST(InlinePillView, WhileTheSpeakerReadsTheRestIsDimmedAndReadAloudIsStop)
{
    PillRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    const QColor title =
        rig.view.find(u"pillRewrite"_qs)->findChild<QQuickItem*>(u"pillTitle"_qs)->property("color").value<QColor>();
    EXPECT_EQ(title, QColor(0x18, 0x21, 0x3F));
    // Taken before speaking starts, as the baseline for the width comparison below.
    const double quietWidth = rig.view.root()->implicitWidth();
    rig.model.setSpeaking(true);
    rig.view.settle();
    EXPECT_EQ(rig.title("pillSpeak"), u"Stop"_qs);
    EXPECT_EQ(rig.label("pillSpeak"), u"Stop reading"_qs);
    EXPECT_FALSE(rig.view.find(u"askStars"_qs)->isVisible());
    EXPECT_EQ(rig.view.text(u"askWord"_qs), u"Ask"_qs);  // in the soft text colour, not the gradient
    // This pointer is used again after speaking ends and the scheme changes, so the view must
    // update the segment in place, not recreate it.
    const QQuickItem* rewrite = rig.view.find(u"pillRewrite"_qs);
    EXPECT_FALSE(rewrite->findChild<QQuickItem*>(u"pillSymbol"_qs)->isVisible());
    EXPECT_EQ(rewrite->findChild<QQuickItem*>(u"pillTitle"_qs)->property("color").value<QColor>(), QColor(0x47, 0x4E, 0x6A));
    EXPECT_NE(rig.view.root()->implicitWidth(), quietWidth);
    // In the dark the titles turn light.
    rig.model.setSpeaking(false);
    rig.view.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(rewrite->findChild<QQuickItem*>(u"pillTitle"_qs)->property("color").value<QColor>(), QColor(0xED, 0xEF, 0xF5));
    EXPECT_EQ(rewrite->findChild<QQuickItem*>(u"pillSymbol"_qs)->property("color").value<QColor>(), QColor(0x3E, 0xE6, 0xFF));
}

TEST(InlinePillView, ABusyPillTakesNoClicksAndAPillWithoutAskOrRewriteOffersTheRest)
{
    PillRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    rig.model.setBusy(true);
    rig.view.click(rig.view.find(u"pillTranslate"_qs));
    EXPECT_TRUE(rig.ran.isEmpty());

    // A second rig has its own model, so the busy state set above doesn't carry over.
    PillRig bare(false, false);
    ASSERT_TRUE(bare.load()) << bare.view.errors().toStdString();
    EXPECT_FALSE(bare.shows("pillAsk"));
    EXPECT_FALSE(bare.shows("pillRewrite"));
    EXPECT_TRUE(bare.shows("pillTranslate"));
    EXPECT_TRUE(bare.shows("pillSpeak"));
}

TEST(InlinePillView, TheGripsRoomWidensTheViewAndItsLiftGrowsIt)
{
    PillRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    // The segments' own width is the baseline: if it were 200, the root would measure 200 at rest,
    // 212 on hover and 224 once lifted.
    const double segments = rig.view.find(u"pillSegments"_qs)->implicitWidth();
    rig.grip.reset();
    EXPECT_EQ(rig.view.root()->implicitWidth(), segments);
    EXPECT_FALSE(rig.view.find(u"pillGrip"_qs)->isVisible());
    rig.grip.hover(true);
    EXPECT_TRUE(rig.grip.isShown());
    EXPECT_EQ(rig.view.root()->implicitWidth(), segments + 12);
    EXPECT_TRUE(rig.view.find(u"pillGrip"_qs)->isVisible());
    EXPECT_EQ(rig.view.find(u"pillBackground"_qs)->x(), 0);
    rig.grip.setDragging(true);
    rig.grip.lift();
    EXPECT_EQ(rig.view.root()->implicitWidth(), segments + 12 + 12);
    EXPECT_TRUE(rig.grip.isLifted());
}

TEST(DragAreaView, DrawsItsAreaInTheAppearancesTeal)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(u"DragAreaView"_qs)) << view.errors().toStdString();
    const QColor fill = view.root()->property("fill").value<QColor>();
    // rgb() leaves alpha out, so the translucent fill is checked in two parts. The tolerance
    // covers alpha stored in 8 bits, where 15/255 is about 0.059.
    EXPECT_EQ(fill.rgb(), QColor(0x0A, 0x6F, 0x84).rgb());
    EXPECT_NEAR(fill.alphaF(), 0.06, 0.005);
    EXPECT_EQ(view.root()->property("stroke").value<QColor>(), QColor(0x9E, 0xD7, 0xE3));
    // Switches the scheme on the loaded view, so the stroke has to follow the change without a
    // reload.
    view.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(view.root()->property("stroke").value<QColor>(), QColor(0x2E, 0x6F, 0x86));
}
