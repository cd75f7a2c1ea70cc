#pragma once
// Writing profiles and the personal dictionary: the stores, their account syncs over the cloud
// operations, and the device reset that runs before any store reads the preferences. The stores
// and engines are made on first use, after the start-up's device reset; the syncs, when the
// start-up first asks for them (after the tray icon: logind is on D-Bus).

#include "app/account_syncs.h"
#include "app/drafts_wiring.h"
#include "profiles/cloud_sync_remotes.h"
#include "profiles/device_reset_runner.h"
#include "profiles/dictionary_store.h"
#include "profiles/dictionary_sync_engine.h"
#include "profiles/profile_store.h"
#include "profiles/profile_sync_engine.h"
#include "profiles/sign_out_losses.h"
#include "profiles/sync_passes.h"

#include <optional>

class CloudWiring;
class LogindSystemSleep;
class SystemSleep;

struct ProfilesNeeds {
    Defaults& defaults;
    Clock& clock;
    Keychain& keychain;
    // Built after the profiles; its operations are asked for once the device reset has run.
    CloudWiring& cloud;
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
    // The computer's sleep notices (logind), one instance for every subsystem.
    SystemSleep& systemSleep();
    // A profile sync pass now, when its engine exists.
    void syncProfilesNow();
    // One pass of every sync, then what is still not in the account.
    QCoro::Task<SignOutLosses> signOutLosses();

    DeviceResetRunner deviceReset;
    // Both sync ports, as the start-up starts them and the quit checks wait for them.
    AccountSyncs accountSyncs;

private:
    // The passes the profile sync and the sign-out ask for, over the engines and the drafts.
    class Passes final : public SyncPasses {
    public:
        explicit Passes(ProfilesWiring& wiring) : m_wiring(wiring) {}
        QCoro::Task<> syncProfiles() override { return m_wiring.m_profileSyncEngine->sync(); }
        QCoro::Task<> syncDrafts() override { return m_wiring.m_needs.drafts.syncPass(); }
        QCoro::Task<> syncDictionary() override { return m_wiring.m_dictionarySyncEngine->sync(); }
        void flushDrafts() override { m_wiring.m_needs.drafts.flush(); }
        QStringList draftsNotInAccount() override { return m_wiring.m_needs.drafts.notInAccount(); }

    private:
        ProfilesWiring& m_wiring;
    };

    AccountSyncs::Made makeAccountSyncs();

    ProfilesNeeds m_needs;
    std::optional<ProfileStore> m_profileStore;
    std::unique_ptr<LogindSystemSleep> m_systemSleep;
    std::optional<DictionaryStore> m_dictionaryStore;
    Passes m_passes{*this};
    std::optional<CloudProfileRemote> m_profileRemote;
    std::optional<CloudDictionaryRemote> m_dictionaryRemote;
    std::optional<DictionarySyncEngine> m_dictionarySyncEngine;
    std::optional<ProfileSyncEngine> m_profileSyncEngine;
};
