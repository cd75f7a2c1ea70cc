#include "support/ui/view_harness.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kLongReportText =
    QStringLiteral("Reports of this answer are paused for now because the service asked for fewer of them; "
                   "try again tomorrow and it will go through as usual.");

QColor reportViewColor(PaletteToken token, ColorScheme scheme)
{
    return paletteColor(token).resolve(scheme);
}

}  // namespace

// A long message wraps inside the thanks and the notice, with the mark centred beside it; both
// draw at once when views draw still and fade in otherwise.
TEST(ReportViews, ThanksAndNoticeWrapAndFadeUnlessDrawnStill)
{
    struct Case {
        const char* type;
        const char* textItem;
    };
    for (const Case& c : {Case{"ReportThanks", "reportThanksText"}, Case{"ReportNotice", "reportNoticeText"}}) {
        SCOPED_TRACE(c.type);
        QmlMotion::setDrawsStillEverywhere(true);
        ViewHarness still;
        ASSERT_TRUE(still.load(c.type, {{"text", kLongReportText}, {"width", 300}})) << still.errors().toStdString();
        EXPECT_EQ(still.root()->opacity(), 1);
        QQuickItem* text = still.find(c.textItem);
        ASSERT_TRUE(text);
        EXPECT_GT(text->property("lineCount").toInt(), 1);
        EXPECT_LE(still.geometry(text).right(), still.geometry(still.root()).right());
        EXPECT_GE(still.root()->height(), text->height());
        QmlMotion::setDrawsStillEverywhere(false);

        ViewHarness moving;
        ASSERT_TRUE(moving.load(c.type, {{"text", QStringLiteral("Thanks")}, {"width", 300}}));
        EXPECT_LT(moving.root()->opacity(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return moving.root()->opacity() == 1; }, 2000));
    }

    // The notice keeps 10 points below its box.
    QmlMotion::setDrawsStillEverywhere(true);
    ViewHarness notice;
    ASSERT_TRUE(notice.load("ReportNotice", {{"text", QStringLiteral("Paused")}, {"width", 300}}));
    EXPECT_EQ(notice.root()->height() - notice.find("reportNoticeBox")->height(), 10);
    QmlMotion::setDrawsStillEverywhere(false);
}

// The quiet button switches its ink and highlight each time the pointer enters and leaves, in
// both appearances, and a click runs its action once.
TEST(ReportViews, QuietButtonFollowsThePointerAndActsOncePerClick)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        ViewHarness view;
        view.setColorScheme(scheme);
        ASSERT_TRUE(view.load("QuietReportButton", {{"title", QStringLiteral("Report\u2026")}})) << view.errors().toStdString();
        const auto ink = [&] { return view.property("quietReportTitle", "color").value<QColor>(); };
        const auto fill = [&] { return view.property("quietReportFill", "color").value<QColor>(); };
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(ink(), reportViewColor(PaletteToken::textSecondary, scheme));
            EXPECT_EQ(fill().alpha(), 0);
            view.hover(view.root());
            EXPECT_EQ(ink(), reportViewColor(PaletteToken::textPrimary, scheme));
            EXPECT_EQ(fill(), reportViewColor(PaletteToken::controlFill, scheme));
            view.hoverAway();
        }
        QSignalSpy actions(view.rootObject(), SIGNAL(action()));
        view.click(view.root());
        EXPECT_EQ(actions.count(), 1);
    }
}
