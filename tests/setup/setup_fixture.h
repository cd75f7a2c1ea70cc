#pragma once
// The Setup window's model over a real account model (its session speaking to the fake account
// service), the accessibility switch as the test sets it, the onboarding flags and AI services
// as doubles.

#include "cloud/account/account_model.h"
#include "setup/setup_model.h"
#include "support/cloud/account/account_session_fixture.h"
#include "support/setup/setup_fakes.h"

struct SetupFixture : AccountSessionFixture {
    QList<QUrl> opened;
    QStringList copied;
    AccountViewModel account{session,
                             AccountViewModel::Services{
                                 .clock = &clock,
                                 .defaults = &defaults,
                                 .openURL = [this](const QUrl& url) { opened.append(url); },
                                 .copyText = [this](const QString& text) { copied.append(text); },
                                 .announce = {},
                                 .syncPredictHold = {},
                                 .syncProfilesNow = {},
                                 .returnAfterSignIn = {},
                                 .openAccountSettings = {},
                                 .relaunchForReset = {},
                                 .signOutLosses = {},
                             }};
    bool trusted = false;
    bool settingsOpen = true;
    AccessibilityOnboardingViewModel accessibility{[this] { return trusted; }, [] {}, [this] { return settingsOpen; },
                                                   [](const QString&) {}};
    FakeOnboarding onboarding;
    FakeSetupAIServices cloudAI;
    int guides = 0;
    SetupModel::Services services()
    {
        return {.cloudAI = cloudAI,
                .accessibility = accessibility,
                .account = account,
                .onboarding = onboarding,
                .showAccessibilityGuide = [this] { ++guides; }};
    }

    void grant(bool granted)
    {
        trusted = granted;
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
