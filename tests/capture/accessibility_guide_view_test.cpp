/*
 * Drives the accessibility guide's QML card in a test window and compares its texts, buttons and
 * colours with the step the guide is in. The desk starts a guide on the harness's clock with
 * access missing, and the card gets that guide as its "guide" property. Clicks go through the card
 * to the guide, whose new step then comes back as changed texts. Because the card's size depends
 * on the step, the window is refitted around clicks and step changes.
 */
#include "capture/accessibility_guide.h"
#include "mascot/animated_mark_item.h"
#include "support/capture/recording_guide_host.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/ui/view_harness.h"
#include "ui/palette.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

struct GuideCardDesk {
    GuideCardDesk()
    {
        registerMascotQmlTypes();
        trust.emplace(accessibilitySwitch);
        // The card is loaded into the harness's window, so the host makes no panel for it.
        host.makesPanels = false;
        guide.emplace(view.clock, host);
        guide->show(*trust);
    }
    bool load() { return view.load("AccessibilityGuideCard", {{"guide", QVariant::fromValue<QObject*>(&*guide)}}); }
    // Reads the texts of the items with this name that are visible, so hidden buttons and lines
    // are left out and the order is that of findAll.
    QStringList shown(const QString& name) const
    {
        QStringList texts;
        for (QQuickItem* item : view.findAll(name))
            if (item->isVisible())
                texts.append(item->property("text").toString());
        return texts;
    }
    // The card grows with its step; the test window follows, as the guide's panel does.
    void fit()
    {
        // Pending bindings must settle before the implicit size is read, or the window could take
        // the size of the previous step.
        view.settle();
        const QSize size(int(view.root()->implicitWidth()), int(view.root()->implicitHeight()));
        view.window()->resize(size);
        view.root()->setSize(size);
        view.settle();
    }
    // Fits first so the button lies inside the window, and again afterwards because the click may
    // have moved the guide to a step of another height.
    void click(const QString& title)
    {
        fit();
        view.click(button(title));
        fit();
    }
    QQuickItem* button(const QString& title) const
    {
        for (QQuickItem* item : view.findAll("guideButton"))
            if (item->property("text").toString() == title)
                return item;
        return nullptr;
    }

    ViewHarness view;
    SimulatedAccessibilitySwitch accessibilitySwitch;
    std::optional<AccessibilityOnboardingViewModel> trust;
    QStringList calls;
    RecordingGuideHost host{calls};
    std::optional<AccessibilityGuide> guide;
};

}  // namespace

TEST(AccessibilityGuideCardView, EachStepShowsItsInstructions)
{
    GuideCardDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("guideOpeningText"), "Opening Settings…");
    EXPECT_EQ(desk.view.find("guideMascot"), nullptr);
    EXPECT_EQ(desk.view.root()->width(), 300);

    // Choosing the step directly skips the opening card's wait, so no clock needs to move.
    desk.guide->choose(AccessibilityGuide::Step::turnOn);
    desk.fit();
    EXPECT_EQ(desk.view.text("guideTitle"), "Turn on accessibility");
    EXPECT_TRUE(desk.view.find("guideArrow")->isVisible());
    EXPECT_EQ(desk.shown("guideButton"), (QStringList{"Turn On for Me", "Not in Settings?", "Already on?"}));

    desk.click("Not in Settings?");
    EXPECT_EQ(desk.view.text("guideTitle"), "Turn it on yourself");
    EXPECT_EQ(desk.view.text("guideCommand"), "gsettings set org.gnome.desktop.interface toolkit-accessibility true");
    EXPECT_EQ(desk.shown("guideButton"), (QStringList{"‹ Back", "Already on?"}));

    desk.click("Already on?");
    EXPECT_EQ(desk.view.text("guideTitle"), "Switch on, still waiting?");
    EXPECT_FALSE(desk.view.find("guideArrow")->isVisible());
    EXPECT_EQ(desk.view.property("guideMascot", "mood").toString(), "think");
    EXPECT_TRUE(desk.guide->flow().offeredAlreadyOn);
    desk.click("‹ Back");
    EXPECT_EQ(desk.guide->step(), AccessibilityGuide::Step::turnOn);

    // "Turn On for Me" asks the desktop; the grant shows no buttons.
    desk.click("Turn On for Me");
    EXPECT_EQ(desk.accessibilitySwitch.requests, 1);
    desk.guide->tick();
    desk.fit();
    EXPECT_EQ(desk.view.text("guideTitle"), "Access is on");
    EXPECT_EQ(desk.shown("guideLine"), (QStringList{"Taking you back to Parlavent.", "Apps you opened before now may need a restart."}));
    EXPECT_TRUE(desk.shown("guideButton").isEmpty());
}

TEST(AccessibilityGuideCardView, CloseAndColours)
{
    GuideCardDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    desk.guide->choose(AccessibilityGuide::Step::turnOn);
    desk.view.setColorScheme(ColorScheme::dark);
    desk.fit();
    // Both colours are resolved from the palette for the dark scheme set above, rather than
    // written out as values.
    EXPECT_EQ(desk.view.property("guideTitle", "color").value<QColor>(),
              paletteColor(PaletteToken::textPrimary).resolve(ColorScheme::dark));
    EXPECT_EQ(desk.view.property("guideArrow", "fill").value<QColor>(), paletteColor(PaletteToken::teal).resolve(ColorScheme::dark));
    EXPECT_TRUE(desk.guide->isRunning());
    desk.view.click("guideClose");
    EXPECT_FALSE(desk.guide->isRunning());
}
