#pragma once
// The Setup window's model over a real account model (its session speaking to the fake account
// service), the accessibility switch as the test sets it, the onboarding flags and AI services
// as doubles.

#include "cloud/account/account_model.h"
#include "setup/setup_model.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/in_memory_keychain.h"
#include "support/setup/setup_fakes.h"

#include <QTemporaryDir>

struct SetupFixture {
    FakeAccountService service;
    ManualClock clock;
    InMemoryKeychain keychain;
    InMemoryDefaults defaults;
    QTemporaryDir folder;
    ProviderConfigurationStore configuration{folder.path()};
    AccountSession session{CloudAPIKeyStore(keychain, CloudAPIKeyStore::accountService),
                           configuration,
                           service.api(clock),
                           LoopbackListener::listen,
                           clock,
                           [] { return std::optional<QString>("desk"); }};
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

    // A stored session: the account reads as signed in.
    void storeSession()
    {
        const auto [access, refresh] = service.issueTokens();
        keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem,
                         stored_credential::encode(StoredOAuthCredential{"mac", access, refresh, clock.now().addSecs(3600)}));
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
