/*
 * Runs the device reset against in-memory preferences, an in-memory keychain and real files in a
 * temporary folder. A test fills those stores, writes the reset flag, and starts a runner the way
 * a launch does; the event loop then gets a turn, so that the provider step can delete the keys.
 * What the runner left behind is read back from the same stores. They belong to the fixture and
 * outlive each runner, so a second launch finds whatever the first one left pending.
 */
#include "profiles/device_reset_runner.h"

#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/provider_configuration_store.h"
#include "platform/settings_keys.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/in_memory_keychain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Provider keys share this one service and are told apart by account, which is the provider's id.
const QString keysService = QString::fromLatin1(CloudAPIKeyStore::cloudKeysService);

// Only the id varies, because it is also the keychain account under which the tests store the
// service's key.
CustomProviderDefinition customService(const QString& id)
{
    return {.id = id,
            .name = id,
            .baseURL = QUrl("https://models.example.com/v1"),
            .models = {{"m", "M"}},
            .headers = {},
            .environmentVariable = std::nullopt,
            .authStyle = std::nullopt,
            .wireFormat = std::nullopt,
            .privateNetwork = std::nullopt};
}

// Refuses to delete the keys of the accounts in `refused`.
class KeyRefusingKeychain final : public Keychain {
public:
    QCoro::Task<int> write(QString service, QString account, QByteArray data, QString label) override
    {
        return inner.write(service, account, data, label);
    }
    QCoro::Task<ReadResult> read(QString service, QString account) override { return inner.read(service, account); }
    QCoro::Task<int> remove(QString service, QString account) override
    {
        // Answers before the inner keychain is asked, so a refused key really stays stored and a
        // later launch can find it.
        if (refused.contains(account))
            co_return keychain_status::internal;
        co_return co_await inner.remove(service, account);
    }
    InMemoryKeychain inner;
    QStringList refused;
};

class DeviceResetRunnerTest : public testing::Test {
protected:
    QString providerFolder() const { return m_home.filePath("Providers"); }
    QString configurationPath() const { return providerFolder() + "/" + ProviderConfigurationStore::fileName; }
    QString draftsFolder() const { return m_home.filePath("Drafts"); }

    void storeKeys(const QStringList& ids)
    {
        for (const QString& id : ids)
            keychain.inner.setItem(keysService, id, "secret");
    }
    // Probes a fixed list of ids, so the result follows that list and not the order of storing:
    // keys stored as team, openai come back as openai, team. Expected lists must keep to this
    // order, and a key under an id not listed here would go unnoticed.
    QStringList storedKeys() const
    {
        QStringList present;
        for (const char* id : {"parlavent", "openai", "anthropic", "team", "lab"})
            if (keychain.inner.item(keysService, id))
                present.append(id);
        return present;
    }
    void storeConfiguration(const QStringList& customIDs)
    {
        ProviderConfigurationStore store(providerFolder());
        store.update([&customIDs](ProviderConfigurationStore::Persisted& persisted) {
            for (const QString& id : customIDs)
                persisted.customProviders.push_back(customService(id));
            // Gives the reset an active source to clear besides the custom services.
            persisted.activeSources.insert("openai", ProviderConfigurationStore::ActiveCredentialSource::key());
        });
    }
    // One launch as start-up runs it: the reset, and the provider step it starts.
    bool launch()
    {
        DeviceResetRunner runner(providerFolder(), keychain);
        runner.runIfNeeded(defaults, draftsFolder());
        // Lets queued work run while the runner still exists; it is destroyed when this function
        // returns.
        QCoreApplication::processEvents();
        return runner.ranThisLaunch();
    }
    QStringList sortedKeys() const
    {
        QStringList keys = defaults.keys();
        // Sorted, so that the comparisons do not depend on the order in which the preferences list
        // their keys.
        keys.sort();
        return keys;
    }

    QTemporaryDir m_home;
    InMemoryDefaults defaults;
    KeyRefusingKeychain keychain;
};

TEST_F(DeviceResetRunnerTest, NothingPendingChangesNothing)
{
    defaults.setBool("writingProfiles", true);
    storeKeys({"openai"});
    EXPECT_FALSE(launch());
    EXPECT_EQ(defaults.keys(), QStringList{"writingProfiles"});
    EXPECT_EQ(storedKeys(), QStringList{"openai"});
}

TEST_F(DeviceResetRunnerTest, ResetKeepsOnlyTheKeptPreferencesAndClearsDraftsAndProviders)
{
    // Every key gets a boolean, whatever type it normally holds, since only its presence is
    // checked. The last one differs from a kept key in its first letter alone and is missing from
    // the expected list below: key names are matched with their letter case.
    for (const char* key :
         {"onboardingHelloShown", "launchAtLoginDefaultApplied", "autoCheckDefaultSettled", "interfaceLanguage",
          "updaterAutomaticChecks", "personalDictionary", "writingProfiles", "copyReadNoteShown", "UpdaterAutomaticChecks"})
        defaults.setBool(key, true);
    defaults.write(SettingKeys::resetOnNextLaunch, true);
    QDir().mkpath(draftsFolder() + "/one");
    storeConfiguration({"team", "lab"});
    storeKeys({"parlavent", "openai", "anthropic", "team", "lab"});
    // Stored under another service, so it must survive the deletion of the provider keys.
    keychain.inner.setItem("com.tessivan.parlavent.account", "session", "token");

    // Built here and not through launch(), because the same runner is needed again below to repeat
    // the provider step.
    DeviceResetRunner runner(providerFolder(), keychain);
    keychain.refused = {"openai"};  // the step started by the reset stays pending
    runner.runIfNeeded(defaults, draftsFolder());
    QCoreApplication::processEvents();
    EXPECT_TRUE(runner.ranThisLaunch());
    EXPECT_FALSE(QDir(draftsFolder()).exists());
    EXPECT_TRUE(defaults.read(SettingKeys::resetProvidersOnNextLaunch));

    keychain.refused.clear();
    // With nothing refused any more, the repeated step reports success and takes its own pending
    // entries out of the preferences, which is why the list below holds the five kept keys and
    // nothing else.
    EXPECT_TRUE(runTask(runner.clearProviderKeys(defaults)));
    EXPECT_EQ(sortedKeys(),
              (QStringList{"autoCheckDefaultSettled", "interfaceLanguage", "launchAtLoginDefaultApplied", "onboardingHelloShown",
                           "updaterAutomaticChecks"}));
    EXPECT_EQ(storedKeys(), QStringList{});
    EXPECT_TRUE(keychain.inner.item("com.tessivan.parlavent.account", "session"));
    const auto configuration = ProviderConfigurationStore(providerFolder()).current();
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->customProviders.empty());
    EXPECT_TRUE(configuration->activeSources.isEmpty());
}

// The provider step counts as done only when the configuration was reset and every key is gone
// ("not found" counts as gone); until then each launch tries again, and nothing else is removed
// again.
TEST_F(DeviceResetRunnerTest, ProviderStepIsRetriedUntilEveryKeyIsGone)
{
    struct Case {
        const char* name;
        bool unreadable;
        QStringList refused;
        // In the order of storedKeys(). An empty list means that the step finished in the first
        // launch, so the second launch is skipped for that case.
        QStringList leftAfterFirst;
    };
    const Case cases[] = {
        // The built-in keys go even when the configuration cannot be read.
        {"configuration unreadable", true, {}, {"team"}},
        {"built-in key not deleted", false, {"openai"}, {"openai"}},
        // The configuration no longer names the custom service: its id was recorded first.
        {"custom key not deleted", false, {"team"}, {"team"}},
        {"keys already missing", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.clear();
        keychain.inner = InMemoryKeychain();
        // The cases share one folder. This call clears a directory at the path, the next one a
        // file or a link left by the case before.
        QDir(configurationPath()).removeRecursively();
        QFile::remove(configurationPath());
        storeConfiguration({"team"});
        // The last case stores no keys at all, so each deletion there meets a missing item.
        if (!c.leftAfterFirst.isEmpty() || c.unreadable)
            storeKeys({"parlavent", "openai", "anthropic", "team"});
        if (c.unreadable) {
            // The file has to go first, because creating a link does not replace an existing file.
            QFile::remove(configurationPath());
            // A link to itself: it cannot be opened for now (anything not a file is set aside).
            QFile::link(QFileInfo(configurationPath()).fileName(), configurationPath());
        }
        defaults.write(SettingKeys::resetOnNextLaunch, true);
        keychain.refused = c.refused;
        EXPECT_TRUE(launch());
        EXPECT_EQ(storedKeys(), c.leftAfterFirst);
        // The pending flag must agree with the keys: set while one is left, gone once none is.
        EXPECT_EQ(defaults.read(SettingKeys::resetProvidersOnNextLaunch), !c.leftAfterFirst.isEmpty());
        if (c.leftAfterFirst.isEmpty())
            continue;

        // A readable configuration that names the service again lets the second launch learn the
        // id it could not read before. The other cases get no such help and must rely on the ids
        // recorded by the first launch.
        if (c.unreadable) {
            QFile::remove(configurationPath());
            storeConfiguration({"team"});
        }
        keychain.refused.clear();
        // Written after the reset, so it would vanish if the second launch repeated more than the
        // provider step.
        defaults.setBool("writingProfiles", true);
        // False although the provider step runs again: the result speaks of the reset itself.
        EXPECT_FALSE(launch());
        EXPECT_EQ(storedKeys(), QStringList{});
        EXPECT_EQ(defaults.keys(), QStringList{"writingProfiles"});
    }
}

}  // namespace

// The reset keeps exactly the declared keys that say they are kept, whatever their type.
TEST_F(DeviceResetRunnerTest, ResetKeepsTheKeysTheRegistryKeeps)
{
    QStringList kept;
    // Unpacks the tuple of declared keys and visits each in turn: all are set, and the names of
    // those to be kept are collected as the expectation. The bare void() gives both branches of
    // the conditional the same type.
    std::apply(
        [&](const auto&... key) { ((defaults.setBool(key.name, true), key.keptOnReset ? kept.append(key.name) : void()), ...); },
        SettingKeys::all);
    // Begins like a kept key but is not declared, so a reset that went by prefix would wrongly
    // keep it.
    defaults.setBool("onboardingNotDeclared", true);
    defaults.write(SettingKeys::resetOnNextLaunch, true);
    EXPECT_TRUE(launch());

    QStringList survivors = sortedKeys();
    // The provider step's own bookkeeping.
    survivors.removeAll(SettingKeys::resetProvidersOnNextLaunch.name);
    survivors.removeAll(SettingKeys::resetProvidersPendingIDs.name);
    kept.sort();
    // Without this check, a registry that keeps nothing would let the comparison below pass on two
    // empty lists.
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_EQ(survivors, kept);
}
