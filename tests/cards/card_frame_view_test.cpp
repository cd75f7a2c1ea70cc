// The card chrome, the problem line and the category chip offscreen.

#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(CardFrame, HeaderAndWidth)
{
    QmlMotion::setDrawsStillEverywhere(true);
    ViewHarness view;
    ASSERT_TRUE(view.load(u"InlineCardFrame"_qs,
                          {{u"title"_qs, u"2 things in this message"_qs},
                           {u"detail"_qs, u"Mousepad"_qs},
                           {u"cardWidth"_qs, 556},
                           {u"isBeta"_qs, true}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.root()->width(), 556);
    EXPECT_EQ(view.text(u"cardTitle"_qs), u"2 things in this message"_qs);
    EXPECT_EQ(view.text(u"cardDetail"_qs), u"Mousepad"_qs);
    EXPECT_TRUE(view.find(u"betaPill"_qs)->isVisible());
    view.root()->setProperty("isBeta", false);
    EXPECT_FALSE(view.find(u"betaPill"_qs)->isVisible());
    QmlMotion::setDrawsStillEverywhere(false);
}

TEST(CardFrame, ChipAndProblemLine)
{
    struct Case {
        QString category;
        bool spelling;
        QString text;
    };
    for (const Case& each : {Case{u"tone"_qs, true, u"Tone"_qs}, Case{u"grammar"_qs, true, u"Spelling"_qs},
                             Case{u"grammar"_qs, false, u"Grammar"_qs}}) {
        ViewHarness chip;
        ASSERT_TRUE(chip.load(u"InlineCategoryChip"_qs, {{u"category"_qs, each.category}, {u"spelling"_qs, each.spelling}}))
            << chip.errors().toStdString();
        EXPECT_EQ(chip.root()->property("text").toString(), each.text);
    }

    ViewHarness none;
    ASSERT_TRUE(none.load(u"import QtQuick\nimport Parlavent\nColumn { width: 200\n"
                          "InlineCardProblem { objectName: \"problem\" }\n"
                          "Text { objectName: \"after\"; text: \"x\" } }"_qs))
        << none.errors().toStdString();
    EXPECT_EQ(none.find(u"after"_qs)->y(), 0);  // a line without a problem takes no room
    none.find(u"problem"_qs)->setProperty("problem", u"stale"_qs);
    none.find(u"problem"_qs)->setProperty("problemText", u"This text changed — the fix no longer fits."_qs);
    none.settle();
    EXPECT_GT(none.find(u"after"_qs)->y(), 8);
}
