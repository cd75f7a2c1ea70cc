#pragma once
// The Setup window's model over a real account model (its session speaking to the fake account
// service), the accessibility switch as the test sets it, the onboarding flags as a double and
// the AI services model over cloud operations wired to the fake services.

#include "cloud/account/account_model.h"
#include "platform/hotkey_center.h"
#include "settings/launch_at_login_view_model.h"
#include "setup/setup_model.h"
#include "support/cloud/account/account_session_fixture.h"
#include "support/cloud/account/recording_account_host.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fakes.h"
#include "support/setup/setup_fakes.h"
#include "support/write/write_fakes.h"

struct SetupFixture : AccountSessionFixture {
    SetupFixture()
    {
        desktopSwitch.desktopAllowsRequest = false;
        checkShortcut = HotkeyCenter::defaultShortcut(ShortcutName::readSelection);
    }

    RecordingAccountHost host;
    QList<QUrl>& opened = host.opened;
    bool& browserOpens = host.browserOpens;
    QStringList& copied = host.copied;
    AccountViewModel account{session, AccountViewModel::Services{.clock = &clock, .defaults = &defaults, .host = &host}};
    // The desktop's switch, off; by default the desktop does not let a program turn it on.
    SimulatedAccessibilitySwitch desktopSwitch;
    bool& settingsOpen = desktopSwitch.opensSettings;
    int& settingsOpened = desktopSwitch.settingsOpened;
    AccessibilityOnboardingViewModel accessibility{desktopSwitch};
    FakeOnboarding onboarding;
    // The window's AI services over cloud operations of their own, signed out until a test signs
    // them in (activating the hosted service then fails).
    CloudOperationsFixture cloudOps{true};
    CloudAIPanelViewModel cloudAI{cloudOps.cloud, {.account = &account}};
    int guides = 0;
    int docsOpened = 0;
    // The done page's: start at login as the desktop answers, Write, the check shortcut.
    FakeLoginItem loginItem;
    LoginItemStatus& loginStatus = loginItem.current;
    bool& loginRefused = loginItem.refuses;
    RecordingAnnouncer loginAnnouncer;
    LaunchAtLoginViewModel launchAtLogin{loginItem, loginAnnouncer};
    FakeWrite write;
    FakeSetupPages pages;
    std::optional<QKeyCombination>& checkShortcut = pages.shortcut;
    QStringList& announcements = pages.announcements;
    int& demoSpeechStops = pages.speechStops;
    SetupModel::Services services()
    {
        return {.cloudAI = cloudAI,
                .accessibility = accessibility,
                .account = account,
                .onboarding = onboarding,
                .pages = pages,
                .launchAtLogin = &launchAtLogin};
    }

    // Counts the requests of a setup model, or of the controller that passes its model's on.
    template <class Requests> void hear(Requests& source)
    {
        QObject::connect(&source, &Requests::accessibilityGuideRequested, [this] { ++guides; });
        QObject::connect(&source, &Requests::accessibilityDocsRequested, [this] { ++docsOpened; });
        QObject::connect(&source, &Requests::writeSampleRequested, [this] { write.show(std::nullopt); });
    }

    void grant(bool granted)
    {
        desktopSwitch.enabled = granted;
        accessibility.refreshTrust();
    }
};

inline AccountSignInAttempt attemptOf(AccountSignInAttempt::Mode mode, AccountSignInAttempt::Status status)
{
    AccountSignInAttempt attempt;
    attempt.id = "a";
    attempt.mode = mode;
    attempt.status = status;
    attempt.authorizationURL = QUrl("https://example.com/authorize");
    return attempt;
}
