/*
 * Checks the settings row for accessibility access: the texts, badge colours and button it shows
 * for granted and missing access, and where the button leads. The row model stands between the
 * trust model and the setup fake; with access granted its button opens the desktop's settings,
 * without it the setup at the sign-in step. While the row is loaded it counts as one observer of
 * the trust model, which keeps the poll running.
 */
#include "capture/accessibility_status_row.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/setup/setup_fakes.h"
#include "support/ui/view_harness.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

namespace {

// Members are built in the order the later ones need: the switch, the log and the setup fake
// first, then the trust model, then the row model on top of both.
struct StatusRowDesk {
    explicit StatusRowDesk(bool enabled)
    {
        accessibilitySwitch.enabled = enabled;
        made.emplace(accessibilitySwitch);
        madeRow.emplace(*made, setup);
    }

    SimulatedAccessibilitySwitch accessibilitySwitch;
    bool& opens = accessibilitySwitch.opensSettings;
    CallLog log;
    FakeSetup setup{log};
    std::optional<AccessibilityOnboardingViewModel> made;
    std::optional<AccessibilityStatusRowModel> madeRow;
    AccessibilityOnboardingViewModel& model() { return *made; }

    bool load(ViewHarness& view) { return view.load("AccessibilityStatusRow", {{"model", QVariant::fromValue<QObject*>(&*madeRow)}}); }
};

// A property that holds no colour comes back as an invalid QColor, which matches no palette
// colour.
QColor colorOf(const ViewHarness& view, const QString& name, const char* property)
{
    return view.property(name, property).value<QColor>();
}

}  // namespace

TEST(AccessibilityStatusRowView, ShowsTheGrantedStateAndOpensTheSettings)
{
    StatusRowDesk desk(true);
    ViewHarness view;
    ASSERT_TRUE(desk.load(view)) << view.errors().toStdString();
    EXPECT_EQ(desk.model().observerCount(), 1);
    EXPECT_EQ(view.text("accessibilityTitle"), QStringLiteral("Accessibility access"));
    EXPECT_EQ(view.text("accessibilityDetail"), QStringLiteral("Parlavent can check text in other apps."));
    EXPECT_EQ(view.text("accessibilityBadge"), QStringLiteral("Granted"));
    EXPECT_EQ(colorOf(view, "accessibilityBadge", "fill"), paletteColor(PaletteToken::successBadgeFill).resolve(ColorScheme::light));
    EXPECT_EQ(view.text("accessibilityButton"), QStringLiteral("Open Settings ↗"));

    // The settings cannot be opened: the detail gives the way there; the badge stays.
    desk.opens = false;
    view.click("accessibilityButton");
    EXPECT_EQ(view.text("accessibilityDetail"), QStringLiteral("Couldn’t open Settings. Go to Settings › Accessibility."));
    EXPECT_EQ(view.text("accessibilityBadge"), QStringLiteral("Granted"));
    // A later success clears the earlier failure, so the detail returns to its usual text.
    desk.opens = true;
    view.click("accessibilityButton");
    EXPECT_EQ(view.text("accessibilityDetail"), QStringLiteral("Parlavent can check text in other apps."));
    EXPECT_TRUE(desk.setup.shownAt.empty());
}

TEST(AccessibilityStatusRowView, FollowsAGrantAndSendsMissingAccessToSetup)
{
    StatusRowDesk desk(false);
    {
        // The view lives in a scope of its own, so that its end takes the row off the screen and
        // the observer count can be checked afterwards.
        ViewHarness view;
        ASSERT_TRUE(desk.load(view)) << view.errors().toStdString();
        EXPECT_EQ(view.text("accessibilityDetail"),
                  QStringLiteral("Parlavent can’t check text in other apps until you grant access."));
        EXPECT_EQ(view.text("accessibilityBadge"), QStringLiteral("Not granted"));
        EXPECT_EQ(colorOf(view, "accessibilityBadge", "foreground"),
                  paletteColor(PaletteToken::neutralBadgeText).resolve(ColorScheme::light));
        EXPECT_EQ(view.text("accessibilityButton"), QStringLiteral("Grant Access…"));
        view.click("accessibilityButton");
        EXPECT_EQ(desk.setup.shownAt, std::vector<SetupStep>{SetupStep::signIn});

        desk.accessibilitySwitch.enabled = true;
        desk.model().refreshTrust();  // what the one-second poll does
        EXPECT_EQ(view.text("accessibilityBadge"), QStringLiteral("Granted"));
        EXPECT_EQ(view.text("accessibilityButton"), QStringLiteral("Open Settings ↗"));
        EXPECT_TRUE(desk.model().isPolling()) << "observed while on screen";
    }
    EXPECT_EQ(desk.model().observerCount(), 0) << "the row left the screen";
    // Both reasons to poll are gone: access is granted and nothing observes.
    EXPECT_FALSE(desk.model().isPolling());
}
