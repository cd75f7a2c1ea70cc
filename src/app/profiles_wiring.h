#pragma once
// Writing profiles and the personal dictionary: the stores, their account syncs over the cloud
// operations, and the device reset that runs before any store reads the preferences. The stores
// and engines are made on first use, after the start-up's device reset; the syncs, when the
// start-up first asks for them (after the tray icon: logind is on D-Bus).

#include "app/account_syncs.h"
#include "app/drafts_wiring.h"
#include "profiles/device_reset_runner.h"
#include "profiles/dictionary_store.h"
#include "profiles/dictionary_sync_engine.h"
#include "profiles/profile_store.h"
#include "profiles/profile_sync_engine.h"
#include "profiles/sign_out_losses.h"

#include <optional>

class CloudOperations;
class LogindSystemSleep;

struct ProfilesNeeds {
    Defaults& defaults;
    Clock& clock;
    Keychain& keychain;
    // Built on first use, once the device reset has run.
    std::function<CloudOperations&()> cloudOperations;
    DraftsWiring& drafts;
};

class ProfilesWiring {
public:
    explicit ProfilesWiring(ProfilesNeeds needs);
    ~ProfilesWiring();
    ProfilesWiring(const ProfilesWiring&) = delete;
    ProfilesWiring& operator=(const ProfilesWiring&) = delete;

    ProfileStore& profileStore();
    // The personal dictionary's store; made with the account syncs.
    DictionaryStore& dictionaryStore();
    // A profile sync pass now, when its engine exists.
    void syncProfilesNow();
    // One pass of every sync, then what is still not in the account.
    QCoro::Task<SignOutLosses> signOutLosses();

    DeviceResetRunner deviceReset;
    // Both sync ports, as the start-up starts them and the quit checks wait for them.
    AccountSyncs accountSyncs;

private:
    AccountSyncs::Made makeAccountSyncs();

    ProfilesNeeds m_needs;
    std::optional<ProfileStore> m_profileStore;
    std::unique_ptr<LogindSystemSleep> m_systemSleep;
    std::optional<DictionaryStore> m_dictionaryStore;
    std::optional<DictionarySyncEngine> m_dictionarySyncEngine;
    std::optional<ProfileSyncEngine> m_profileSyncEngine;
};
