/*
 * Carries out a requested device reset in two stages. The first runs synchronously at launch,
 * wipes preferences and drafts, and leaves a flag for the second. The second is a background task
 * that resets the provider configuration and deletes stored keys, and its flag is removed only
 * once both have succeeded. The ids of custom providers are kept in the preferences between
 * launches, because the reset configuration can no longer supply them.
 */
#include "profiles/device_reset_runner.h"

#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/provider_configuration_store.h"
#include "common/logging.h"
#include "model/provider_catalog.h"
#include "platform/settings_keys.h"

#include <QDir>

PARLAVENT_LOGGER(lcDeviceReset, "DeviceReset")

DeviceResetRunner::DeviceResetRunner(QString providerFolder, Keychain& keychain)
    : m_providerFolder(std::move(providerFolder)), m_keychain(keychain), m_tasks(lcDeviceReset)
{
}

void DeviceResetRunner::runIfNeeded(Defaults& defaults, const QString& draftsFolder)
{
    if (defaults.read(SettingKeys::resetOnNextLaunch)) {
        // Keys still to delete from an earlier reset survive this one.
        const QStringList pendingIDs = defaults.read(SettingKeys::resetProvidersPendingIDs);
        for (const QString& key : defaults.keys())
            if (!SettingKeys::keptOnDeviceReset(key))
                defaults.remove(key);
        QDir(draftsFolder).removeRecursively();
        m_ran = true;
        defaults.remove(SettingKeys::resetOnNextLaunch);
        // Written after the loop above, which would remove this flag again unless it is one of the
        // kept keys; the same holds for the pending ids below.
        defaults.write(SettingKeys::resetProvidersOnNextLaunch, true);
        if (!pendingIDs.isEmpty())
            defaults.write(SettingKeys::resetProvidersPendingIDs, pendingIDs);
        qCInfo(lcDeviceReset) << "Reset this computer after signing out";
    }
    // Tested outside the block above, so a provider step left over from an earlier launch resumes
    // even when no new reset was requested.
    if (defaults.read(SettingKeys::resetProvidersOnNextLaunch))
        m_tasks.start([this, &defaults](std::stop_token) { return clearProviderKeys(defaults); });
}

// Gathers ids from three places: those still pending, the custom providers in the configuration,
// and those resetKeepingAccount returns. It then tries to delete a key for each of them and for
// the built-in providers, and one failure does not stop the rest.
QCoro::Task<bool> DeviceResetRunner::clearProviderKeys(Defaults& defaults)
{
    QStringList pendingIDs = defaults.read(SettingKeys::resetProvidersPendingIDs);
    ProviderConfigurationStore configuration(m_providerFolder);
    bool configurationReset = false;
    if (const auto current = configuration.current()) {
        for (const auto& provider : current->customProviders)
            if (!pendingIDs.contains(provider.id))
                pendingIDs.append(provider.id);
        // Recorded before the configuration forgets them.
        defaults.write(SettingKeys::resetProvidersPendingIDs, pendingIDs);
        if (const auto held = configuration.resetKeepingAccount()) {
            configurationReset = true;
            for (const QString& id : *held)
                if (!pendingIDs.contains(id))
                    pendingIDs.append(id);
        }
    }
    if (!configurationReset)
        qCCritical(lcDeviceReset) << "Couldn’t read the AI services to reset them: trying again at the next launch";

    // The built-in providers' keys go even when the configuration could not be read.
    QStringList ids;
    for (const CloudProvider& provider : CloudProvider::allBuiltIn())
        ids.append(provider.rawValue());
    for (const QString& id : std::as_const(pendingIDs))
        if (!ids.contains(id))
            ids.append(id);
    // Lives in the coroutine's frame, so it stays valid across the awaits in the loop.
    const CloudAPIKeyStore keys(m_keychain, QString::fromLatin1(CloudAPIKeyStore::cloudKeysService));
    QStringList remaining;
    for (const QString& id : std::as_const(ids)) {
        try {
            co_await keys.remove(id);  // a missing key is no failure
        } catch (const CloudAPIKeyStore::StoreError& error) {
            qCWarning(lcDeviceReset) << "clearProviderKeys: a key could not be deleted," << error.what();
            remaining.append(id);
        }
    }
    // Only ids from the pending list are recorded again, since the built-in ones are listed afresh
    // on the next run. With built-ins X and Y and pending c and d, failures of X and d store just
    // d, while X keeps the step's flag set.
    QStringList remainingCustom;
    for (const QString& id : std::as_const(remaining))
        if (pendingIDs.contains(id))
            remainingCustom.append(id);
    if (remainingCustom.isEmpty())
        defaults.remove(SettingKeys::resetProvidersPendingIDs);
    else
        defaults.write(SettingKeys::resetProvidersPendingIDs, remainingCustom);
    // An unread configuration may name custom providers whose ids are not recorded yet, so the
    // step stays pending even if the deletions went through.
    if (!configurationReset)
        co_return false;
    if (!remaining.isEmpty()) {
        qCCritical(lcDeviceReset) << "Couldn’t delete every AI service key: trying again at the next launch";
        co_return false;
    }
    defaults.remove(SettingKeys::resetProvidersOnNextLaunch);
    co_return true;
}
