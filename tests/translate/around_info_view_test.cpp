#include "translate/around_info.h"

#include "support/common/manual_clock.h"
#include "support/ui/view_harness.h"
#include "ui/palette.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(AroundInfoView, HoverShowsTheCardAndTheLinkRunsTheHostsAction)
{
    ManualClock clock;
    int opened = 0;
    AroundInfo info(false, clock);
    QObject::connect(&info, &AroundInfo::settingsRequested, [&] { ++opened; });
    ViewHarness view;
    ASSERT_TRUE(view.load("AroundInfo", {{"info", QVariant::fromValue<QObject*>(&info)}})) << view.errors().toStdString();
    // The offscreen cursor may start over the small window and open the card: take it away and
    // let the card's delayed close run, then read the icon's state (its circle fades on a timer
    // of its own).
    view.hoverAway();
    view.settle();
    clock.advance(1s);
    view.settle();
    EXPECT_FALSE(info.isOpen());
    EXPECT_FALSE(view.find("aroundInfoIcon")->property("highlighted").toBool());

    view.hover(view.root());
    view.settle();
    EXPECT_TRUE(info.overButton());
    EXPECT_TRUE(info.isOpen());
    EXPECT_TRUE(view.findObject("aroundInfoPopover")->property("visible").toBool());
    EXPECT_EQ(view.text("aroundInfoExplainer"), u"<b>Surrounding context off</b>: only the words you select are sent.");

    // The card lies in the window's overlay, past the icon's small window: its link is pressed
    // as assistive software presses it.
    QMetaObject::invokeMethod(view.findObject("aroundInfoLink"), "clicked");
    view.settle();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(info.isOpen());
}

TEST(AroundInfoView, TheBareIconIsMuted)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("AroundInfoIcon")) << view.errors().toStdString();
    EXPECT_EQ(view.find("aroundInfoCircle")->opacity(), 0);
    EXPECT_EQ(view.property("aroundInfoSymbol", "color").value<QColor>(),
              paletteColor(PaletteToken::textTertiary).resolve(ColorScheme::light));
}
