#pragma once
// An account session over the fake account service, with its clock, key store, preferences and
// provider configuration, for tests of the models built on it. storeSession() puts a session in
// the key store, as a past sign-in would have.

#include "cloud/account/account_session.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/in_memory_keychain.h"

#include <QTemporaryDir>

struct AccountSessionFixture {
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

    void storeSession()
    {
        const auto [access, refresh] = service.issueTokens();
        keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem,
                         stored_credential::encode(StoredOAuthCredential{"mac", access, refresh, clock.now().addSecs(3600)}));
    }
};
