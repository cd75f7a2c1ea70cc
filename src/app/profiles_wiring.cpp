/*
 * Builds the profile and dictionary stores and their sync engines on demand, and hands out the
 * same instances afterwards. The profile store can be had alone, while asking for the dictionary
 * store or the sign-out losses first makes the whole sync set through accountSyncs, whose callback
 * leads to makeAccountSyncs. The engines keep pointers to the stores, remotes and passes held
 * here, so those members must be made before them and outlive them.
 */
#include "app/profiles_wiring.h"

#include "app/cloud_wiring.h"
#include "app/relaunch.h"
#include "cloud/cloud_operations.h"
#include "cloud/providers/provider_configuration_store.h"
#include "model/language_tags.h"
#include "platform/linux/logind_system_sleep.h"
#include "platform/operating_system.h"
#include "platform/settings_keys.h"

#include <QNetworkInformation>

// Reads the keychain from the parameter because deviceReset and accountSyncs are declared, and so
// initialised, before m_needs. The lambda only captures this; it must not run until the
// constructor is done.
ProfilesWiring::ProfilesWiring(ProfilesNeeds needs)
    : deviceReset(ProviderConfigurationStore::liveFolder(), needs.keychain), accountSyncs([this] { return makeAccountSyncs(); }),
      m_needs(needs)
{
}

ProfilesWiring::~ProfilesWiring() = default;

ProfileStore& ProfilesWiring::profileStore()
{
    if (!m_profileStore)
        m_profileStore.emplace(m_needs.defaults, preferredLanguages);
    return *m_profileStore;
}

DictionaryStore& ProfilesWiring::dictionaryStore()
{
    accountSyncs.made();
    return *m_dictionaryStore;
}

void ProfilesWiring::syncProfilesNow()
{
    if (m_profileSyncEngine)
        m_profileSyncEngine->syncNow();
}

QCoro::Task<SignOutLosses> ProfilesWiring::signOutLosses()
{
    accountSyncs.made();  // the stores and engines exist from here on
    return findSignOutLosses({
        .profiles = &profileStore(),
        .dictionary = &*m_dictionaryStore,
        .passes = &m_passes,
    });
}

SystemSleep& ProfilesWiring::systemSleep()
{
    if (!m_systemSleep)
        m_systemSleep = std::make_unique<LogindSystemSleep>();
    return *m_systemSleep;
}

AccountSyncs::Made ProfilesWiring::makeAccountSyncs()
{
    const CloudOperations cloud = m_needs.cloud.operations();
    m_profileRemote.emplace(cloud);
    m_dictionaryRemote.emplace(cloud);
    m_dictionaryStore.emplace(m_needs.defaults);
    m_dictionarySyncEngine.emplace(DictionarySyncEngine::Parts{
        .store = &*m_dictionaryStore,
        .clock = &m_needs.clock,
        .remote = &*m_dictionaryRemote,
    });
    DictionarySyncEngine& dictionary = *m_dictionarySyncEngine;
    Defaults& defaults = m_needs.defaults;
    m_profileSyncEngine.emplace(ProfileSyncEngine::Parts{
        .store = &profileStore(),
        .clock = &m_needs.clock,
        .sleep = &systemSleep(),
        .remote = &*m_profileRemote,
        .device = currentDeviceName().value_or(QStringLiteral("Linux")),
        .others = &m_passes,
    });
    ProfileSyncEngine& profiles = *m_profileSyncEngine;
    QObject::connect(&profiles, &ProfileSyncEngine::resetRequested, &profiles, [&defaults, &drafts = m_needs.drafts] {
        // The drafts the account never had stay on this computer through the reset.
        if (!drafts.engine().setAsideUnsynced())
            return;
        // Written before the relaunch, since the process may end there. If the quit is refused,
        // the flag stays set.
        defaults.write(SettingKeys::resetOnNextLaunch, true);
        relaunchApp();
    });
    // Without a reachability backend instance() gives null, so the engine then simply gets no
    // network notices.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &profiles,
                         [&profiles](QNetworkInformation::Reachability reachability) {
                             // Only Online counts as connected: Site, Local, Disconnected and
                             // Unknown all reach the engine as false.
                             profiles.onNetworkChange(reachability == QNetworkInformation::Reachability::Online);
                         });
    }
    return {.profiles = profiles, .dictionary = dictionary};
}
