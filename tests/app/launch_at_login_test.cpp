/*
 * Checks the start-at-login switch against a fake login item that can accept, refuse or ask for
 * approval. The view model asks the registration for a change, takes its status from it, and
 * reports the outcome through signals, the log and an announcer. Tests steer it by setting the
 * fake's status or refusal before the next call; a status set directly shows in the model after
 * refreshStatus. Polling depends on both the number of observers and a pending approval.
 */
#include "settings/launch_at_login_view_model.h"

#include "app/settings_wiring.h"
#include "platform/settings_keys.h"
#include "support/common/log_capture.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fakes.h"

#include <gtest/gtest.h>

namespace {

// A registration whose status and answers the test sets, and the announcements made.
struct LoginItemFake {
    FakeLoginItem registration;
    // These references give short names to fields of registration, which must be declared before
    // them. A copy of this struct would still refer to the original's fields, so each test makes
    // its own.
    LoginItemStatus& status = registration.current;
    bool& refuses = registration.refuses;
    LoginItemStatus& statusWhenRegistered = registration.statusWhenRegistered;
    int& applies = registration.applies;
    int& reads = registration.reads;
    RecordingAnnouncer announcer;

    // The model is a QObject and cannot be copied; it is built straight into the caller's
    // variable. It works with this fake's registration and announcer, so the fake must outlive it.
    LaunchAtLoginViewModel model() { return LaunchAtLoginViewModel(registration, announcer); }
    QStringList announcements() const { return announcer.texts(); }
};

const QString nowLaunches = QStringLiteral("Parlavent now launches at login");
const QString noLongerLaunches = QStringLiteral("Parlavent no longer launches at login");

}  // namespace

TEST(LaunchAtLogin, FirstLaunchTurnsItOnOnceWhateverTheOutcome)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        LoginItemFake item;
        item.refuses = refused;
        InMemoryDefaults defaults;
        LogCapture log;
        {
            // The block ends this model before the later one is made, as between two launches; the
            // defaults and the login item carry over.
            auto model = item.model();
            model.applyFirstLaunchDefault(defaults);
            // Recorded after a refusal too, which is what stops a second attempt.
            EXPECT_TRUE(defaults.read(SettingKeys::launchAtLoginDefaultApplied));
            EXPECT_EQ(model.isEnabled(), !refused);
            EXPECT_EQ(model.changeFailed(), false);  // a refused default shows no failure
            EXPECT_EQ(log.contains(QtInfoMsg, "Applied the first-launch start-at-login default"), !refused);
            EXPECT_EQ(log.contains(QtCriticalMsg, "Linux refused the first-launch start-at-login default"), refused);
            EXPECT_EQ(log.contains(QtInfoMsg, nowLaunches), !refused);
            EXPECT_EQ(item.announcements().size(), refused ? 0 : 1);
            EXPECT_FALSE(model.isPolling());
        }
        // The next launch does not try again, whatever the status is now.
        item.refuses = false;
        // Disabled and no longer refusing in both rounds, so a second attempt would succeed and
        // show up as applies 2 and an enabled switch.
        item.status = LoginItemStatus::disabled;
        auto later = item.model();
        later.applyFirstLaunchDefault(defaults);
        EXPECT_EQ(item.applies, 1);
        EXPECT_FALSE(later.isEnabled());
    }
}

TEST(LaunchAtLogin, SwitchingOnAndOff)
{
    LoginItemFake item;
    auto model = item.model();
    int statusSignals = 0;
    QObject::connect(&model, &LaunchAtLoginViewModel::statusChanged, [&] { ++statusSignals; });
    LogCapture log;

    model.setEnabled(true);
    EXPECT_TRUE(model.isEnabled());
    EXPECT_EQ(item.announcements(), QStringList{"Parlavent will now start automatically when you log in to this computer."});

    model.setEnabled(false);
    EXPECT_FALSE(model.isEnabled());
    EXPECT_TRUE(log.contains(QtInfoMsg, noLongerLaunches));
    EXPECT_EQ(item.announcements().size(), 1);  // turning off is not announced
    EXPECT_EQ(statusSignals, 2);

    // A refused change shows until a change succeeds, and the status stays what the desktop says.
    item.refuses = true;
    model.setEnabled(true);
    EXPECT_TRUE(model.changeFailed());
    EXPECT_FALSE(model.isEnabled());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Linux refused the login-item change to 1"));
    item.refuses = false;
    model.setEnabled(true);
    EXPECT_FALSE(model.changeFailed());
    EXPECT_TRUE(model.isEnabled());
}

TEST(LaunchAtLogin, PollsWhileObservedOrAwaitingApproval)
{
    LoginItemFake item;
    auto model = item.model();
    model.beginObserving();
    // Observers are counted: the two begins and three ends below take the count through 1, 2, 1,
    // 0, 0, and polling holds while it is above 0.
    model.beginObserving();
    EXPECT_TRUE(model.isPolling());
    model.endObserving();
    EXPECT_TRUE(model.isPolling());
    model.endObserving();
    model.endObserving();  // never below zero: one more begin starts polling again
    EXPECT_FALSE(model.isPolling());

    // A desktop that asks for approval keeps polling without observers until it is given.
    item.statusWhenRegistered = LoginItemStatus::requiresApproval;
    model.setEnabled(true);
    EXPECT_EQ(model.status(), LoginItemStatus::requiresApproval);
    EXPECT_TRUE(model.isPolling());
    // Stands for the approval being given. Refreshing picks it up, and with no observers left
    // polling ends; request and approval together give one announcement.
    item.status = LoginItemStatus::enabled;
    model.refreshStatus();
    EXPECT_TRUE(model.isEnabled());
    EXPECT_EQ(item.announcements().size(), 1);
    EXPECT_FALSE(model.isPolling());

    // A read that gives the same value changes nothing, not even polling.
    model.beginObserving();
    // Taken after beginObserving, so a read made by starting to observe is not counted.
    const int reads = item.reads;
    int statusSignals = 0;
    QObject::connect(&model, &LaunchAtLoginViewModel::statusChanged, [&] { ++statusSignals; });
    model.refreshStatus();
    EXPECT_EQ(item.reads, reads + 1);
    EXPECT_EQ(statusSignals, 0);
    EXPECT_TRUE(model.isPolling());
}

// The app's start-at-login switch says that it turned on through the app's announcements.
TEST(LaunchAtLogin, TheAppsSwitchAnnouncesThroughTheAppsAnnouncer)
{
    struct LoginItem final : LoginItemControlling {
        LoginItemStatus current = LoginItemStatus::disabled;
        LoginItemStatus status() const override { return current; }
        bool setRegistered(bool registered) override
        {
            current = registered ? LoginItemStatus::enabled : LoginItemStatus::disabled;
            return true;
        }
    } item;
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter shortcuts{defaults};
    RecordingAnnouncer announcer;
    // Declared after everything it is given, so it is destroyed first.
    SettingsWiring settings({.loginItem = item, .shortcuts = shortcuts, .defaults = defaults, .announcer = announcer});
    settings.launchAtLogin.setEnabled(true);
    EXPECT_EQ(announcer.texts(), QStringList{"Parlavent will now start automatically when you log in to this computer."});
}
