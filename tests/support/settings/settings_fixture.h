/*
 * The fixture builds a SettingsViewModel from services() in its constructor, passing pointers to
 * its own members, so the doubles and the model live and die together. The account and the sources
 * share one log, which keeps their calls in a single order. The free functions build account
 * values for tests to hand over.
 */
#pragma once
// A Settings window model over doubles: the account, the inline settings, a profile store in
// memory, a manual clock, re-reads that record their calls and a poller that counts its observers.

#include "profiles/profile_store.h"
#include "settings/settings_view_model.h"
#include "support/cloud/account/account_fakes.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/recording_links.h"
#include "support/settings/settings_fakes.h"

#include <memory>

// Account values with the fields a test sets.
inline AccountSignInAttempt attemptOf(AccountSignInAttempt::Mode mode,
                                      AccountSignInAttempt::Status status = AccountSignInAttempt::Status::waiting)
{
    // Given only a mode, the attempt is a waiting one; fields not set here keep the type's own
    // defaults.
    AccountSignInAttempt attempt;
    attempt.mode = mode;
    attempt.status = status;
    return attempt;
}

// Without the last argument the summary carries no credits at all, which differs from credits of
// zero.
inline AccountSummary summaryOf(const QString& email, AccountTier tier, std::optional<HostedCredits> credits = std::nullopt)
{
    AccountSummary summary;
    summary.email = email;
    summary.tier = tier;
    summary.credits = credits;
    return summary;
}

inline SignOutLosses lossesOf(bool profilesChanged, QStringList drafts, bool syncsDrafts, bool dictionaryQueued)
{
    SignOutLosses losses;
    losses.profilesChanged = profilesChanged;
    losses.draftsNotInAccount = std::move(drafts);
    losses.syncsDrafts = syncsDrafts;
    losses.dictionaryQueued = dictionaryQueued;
    return losses;
}

struct SettingsFixture {
    // With no argument the model runs on the fixture's own manual clock. When a clock is passed,
    // moving `clock` no longer affects the model, and the passed one must outlive the fixture.
    explicit SettingsFixture(Clock* viewClock = nullptr)
    {
        time = viewClock ? viewClock : &clock;
        model = std::make_unique<SettingsViewModel>(services());
    }

    // Reads `time`, so it must run after the constructor has set it. A test can call it again to
    // build a second model over the same doubles. The Apps part gets no switches and no
    // environment, and the sync part no syncs.
    SettingsViewModel::Services services()
    {
        return SettingsViewModel::Services{
            .navigator = &navigator,
            .account = &account,
            .store = &store,
            .clock = time,
            .sources = &sources,
            .observed = {&poller},
            .links = &links,
            .privacyLink = QUrl("https://example.com/privacy?utm_source=linux&utm_medium=app"),
            .termsLink = QUrl("https://example.com/terms?utm_source=linux&utm_medium=app"),
            .accountPanel = {.clock = time,
                             .links = &links,
                             .upgradeLink = QUrl("https://example.com/pricing")},
            .sync = {.store = &store, .syncs = nullptr, .clock = time},
            .apps = {.inlineSettings = &inlineSettings,
                     .store = &store,
                     .navigator = &navigator,
                     .clock = time,
                     .appSwitches = nullptr,
                     .environment = nullptr,
                     .extensionLink = std::nullopt},
        };
    }

    CallLog log;
    ManualClock clock;
    Clock* time = nullptr;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SettingsNavigator navigator;
    FakeAccount account{log};
    FakeInlineSettings inlineSettings;
    RecordingSettingsSources sources{log};
    // This reference and the two further down are short names for fields of the doubles, and each
    // must be declared after the double it refers to.
    CloudProviderCatalogSnapshot& catalog = sources.catalog;
    CountingPoller poller;
    int& observers = poller.observers;
    RecordingLinks links;
    std::vector<QUrl>& opened = links.opened;
    // Last, so that it is destroyed while everything it points to is still alive.
    std::unique_ptr<SettingsViewModel> model;
};
