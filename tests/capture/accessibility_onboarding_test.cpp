/*
 * Checks when the accessibility trust model polls, what it logs and announces, and how it asks for
 * access. The simulated switch holds the state of the desktop; the model notices a change at its
 * one-second poll or when refreshTrust is called, and then emits changed. It polls while access is
 * missing or while at least one observer is counted, so a test that flips the switch must follow
 * it with a wait or a refresh.
 */
#include "capture/accessibility_onboarding.h"

#include "support/common/log_capture.h"
#include "support/platform/simulated_accessibility_switch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The switch is set up before the model is built, since the model takes its first status from it,
// and is declared first so that it outlives the model.
struct TrustDesk {
    explicit TrustDesk(bool enabled, bool opens = true)
    {
        accessibilitySwitch.enabled = enabled;
        accessibilitySwitch.opensSettings = opens;
        made.emplace(accessibilitySwitch);
        QObject::connect(&*made, &AccessibilityOnboardingViewModel::announcement,
                         [this](const QString& text) { announced.append(text); });
    }

    SimulatedAccessibilitySwitch accessibilitySwitch;
    bool& opensSettings = accessibilitySwitch.opensSettings;
    int& settingsOpened = accessibilitySwitch.settingsOpened;
    QStringList announced;
    std::optional<AccessibilityOnboardingViewModel> made;
    AccessibilityOnboardingViewModel& model() { return *made; }
};

const QString grantedLine = QStringLiteral("Accessibility access granted");
const QString lostLine = QStringLiteral("Accessibility access is no longer granted");

}  // namespace

TEST(AccessibilityOnboardingViewModel, GrantedAtLaunchNeitherPollsNorAnnounces)
{
    TrustDesk desk(true);
    EXPECT_EQ(desk.model().status(), AccessibilityOnboardingViewModel::Status::granted);
    EXPECT_TRUE(desk.model().isGranted());
    EXPECT_FALSE(desk.model().isPolling());
    // Access that was there from the start is not a confirmed grant; that needs a change from
    // missing to granted.
    EXPECT_FALSE(desk.model().didConfirmGrant());
    EXPECT_TRUE(desk.announced.isEmpty());
}

TEST(AccessibilityOnboardingViewModel, MissingAccessPollsUntilTheGrantThenAnnouncesIt)
{
    TrustDesk desk(false);
    EXPECT_TRUE(desk.model().isPolling()) << "polls from launch while access is missing, unobserved";
    QSignalSpy changes(&desk.model(), &AccessibilityTrust::changed);

    LogCapture log;
    desk.accessibilitySwitch.enabled = true;
    // Waiting runs the event loop, so the poll's timer can fire; 2.5 s leaves room for two polls.
    ASSERT_TRUE(changes.wait(2500)) << "the one-second poll sees the grant";
    EXPECT_TRUE(desk.model().isGranted());
    EXPECT_TRUE(desk.model().didConfirmGrant());
    EXPECT_FALSE(desk.model().isPolling());
    EXPECT_TRUE(log.contains(QtInfoMsg, grantedLine));
    EXPECT_EQ(desk.announced,
              QStringList{QStringLiteral(
                  "Accessibility access granted. Parlavent can now read the text you select in other apps.")});
}

TEST(AccessibilityOnboardingViewModel, ObserversKeepThePollAliveAndSeeALoss)
{
    TrustDesk desk(true);
    // The two calls are counted: 2, then 1 after the first endObserving, 0 after the second, and
    // still 0 after the third.
    desk.model().beginObserving();
    desk.model().beginObserving();
    EXPECT_TRUE(desk.model().isPolling());
    desk.model().endObserving();
    EXPECT_TRUE(desk.model().isPolling()) << "one view still observes";

    LogCapture log;
    desk.accessibilitySwitch.enabled = false;
    desk.model().refreshTrust();
    EXPECT_FALSE(desk.model().isGranted());
    EXPECT_FALSE(desk.model().didConfirmGrant());
    EXPECT_TRUE(log.contains(QtInfoMsg, lostLine));
    // A loss is logged but not announced.
    EXPECT_TRUE(desk.announced.isEmpty());

    desk.model().endObserving();
    EXPECT_TRUE(desk.model().isPolling()) << "access is missing";
    desk.model().endObserving();
    EXPECT_EQ(desk.model().observerCount(), 0) << "never below zero";

    desk.accessibilitySwitch.enabled = true;
    desk.model().refreshTrust();
    // Polling needs one of its two reasons; with access back and the count at 0, both are gone.
    EXPECT_FALSE(desk.model().isPolling()) << "granted and unobserved";
}

TEST(AccessibilityOnboardingViewModel, AnUnchangedCheckChangesNothing)
{
    TrustDesk desk(true);
    QSignalSpy changes(&desk.model(), &AccessibilityTrust::changed);
    LogCapture log;
    desk.model().refreshTrust();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(desk.model().isPolling());
}

TEST(AccessibilityOnboardingViewModel, RequestingAccessTurnsTheSwitchOnWhereTheDesktopAllows)
{
    {
        SCOPED_TRACE("the desktop lets a program turn the switch on");
        TrustDesk desk(false);
        desk.model().requestAccess();
        EXPECT_TRUE(desk.model().hasRequestedAccess());
        EXPECT_EQ(desk.accessibilitySwitch.requests, 1);
        // Granted without a wait or a refresh: requestAccess takes up the new state itself.
        EXPECT_TRUE(desk.model().isGranted());
        EXPECT_TRUE(desk.model().didConfirmGrant());
        EXPECT_EQ(desk.settingsOpened, 0) << "the switch is on: the desktop's settings stay closed";
    }
    {
        SCOPED_TRACE("it does not, and its settings cannot be opened");
        TrustDesk desk(false, false);
        desk.accessibilitySwitch.desktopAllowsRequest = false;
        desk.model().requestAccess();
        EXPECT_TRUE(desk.model().hasRequestedAccess());
        // The attempt is counted although it failed: opensSettings is false here, so the model has
        // to set deepLinkFailed.
        EXPECT_EQ(desk.settingsOpened, 1);
        EXPECT_TRUE(desk.model().deepLinkFailed());
        EXPECT_FALSE(desk.model().isGranted());

        desk.accessibilitySwitch.enabled = true;  // the user turns it on by hand
        desk.model().refreshTrust();
        EXPECT_FALSE(desk.model().deepLinkFailed()) << "a grant clears the failed link";
    }
}
