/*
 * Tests how ProviderCredentialManager keeps two places in step: the keychain, which holds the
 * secret, and the configuration, which records whether a provider uses its stored key or an
 * environment variable. The keychain is an in-memory one that can be told to fail, the environment
 * is a map, and the configuration is a real store in a temporary folder. Tests run the manager's
 * coroutines to their end with runTask, then look at the keychain and the configuration directly.
 * Most cases let one side fail and check that the other is left or put back as it was.
 */
#include "cloud/providers/provider_credential_manager.h"

#include "model/cloud_check_error.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_keychain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using Source = ProviderConfigurationStore::ActiveCredentialSource;
using KeyCheck::Outcome;

const QString keysService = CloudAPIKeyStore::cloudKeysService;
const AuthenticationMethod keyMethod{AuthenticationMethod::ApiKey{"OpenAI API key"}};
// Lists the variable names a provider may read; useEnvironment accepts no name outside the methods
// it is given.
const AuthenticationMethod variableMethod{AuthenticationMethod::Environment{{"OPENAI_API_KEY"}}};

ResolvedProvider provider(const QString& id = "openai")
{
    ResolvedProvider resolved;
    // The id also serves as adapter and name, so labels in the keychain show "openai" unless a
    // test sets another name.
    resolved.descriptor = {id, id, id, std::nullopt};
    return resolved;
}

class ProviderCredentialManagerTest : public testing::Test {
protected:
    ProviderCredentialManagerTest()
        : m_configuration(m_home.filePath("Providers")),
          m_manager(CloudAPIKeyStore(m_keychain, keysService), m_configuration,
                    [this](const QString& name) -> std::optional<QString> {
                        // Looked up in the map at the time of the call, so a test can still change
                        // variables after the manager is built.
                        const auto found = m_environment.find(name);
                        return found == m_environment.end() ? std::nullopt : std::optional(found->second);
                    })
    {
    }

    // Replaces the check of a key with a fixed outcome. The counter shows whether the manager
    // asked at all, and must outlive the task.
    static ProviderCredentialManager::Verification answering(Outcome outcome, int* calls = nullptr)
    {
        // The captures live in the lambda object and not in the coroutine frame, so the
        // Verification has to stay alive until its task is done.
        return [outcome, calls](QString) -> QCoro::Task<Outcome> {
            if (calls)
                ++*calls;
            co_return outcome;
        };
    }
    // Reads the keychain without going through the manager, so a wrong answer from the manager
    // cannot hide what is stored.
    std::optional<StoredCredential> item(const QString& id = "openai") const
    {
        const auto data = m_keychain.item(keysService, id);
        return data ? std::optional(stored_credential::decode(*data)) : std::nullopt;
    }
    // For an absent id, value() gives a default-built Source and not an empty optional, so absence
    // has to be checked with hasSource.
    std::optional<Source> source(const QString& id = "openai") { return m_configuration.current()->activeSources.value(id); }
    bool hasSource(const QString& id = "openai") { return m_configuration.current()->activeSources.contains(id); }
    // Later writes of the configuration fail: a file stands where its folder should be.
    void blockConfigurationWrites()
    {
        // The folder must go first, because a file cannot be created where a folder stands.
        // Nothing undoes the block, so saves that should succeed come before it.
        QDir(m_home.filePath("Providers")).removeRecursively();
        QFile blocker(m_home.filePath("Providers"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    template <typename Error> static void expectFailure(QCoro::Task<> task, const Error& expected)
    {
        // Only the expected type is caught, and the comparison also covers its kind or status. Any
        // other exception leaves the helper and fails the test.
        try {
            runTask(std::move(task));
            ADD_FAILURE() << "no failure";
        } catch (const Error& error) {
            EXPECT_TRUE(error == expected) << error.what();
        }
    }
    // Wraps a task of any result for expectFailure.
    template <typename T> static QCoro::Task<> dropping(QCoro::Task<T> task) { co_await std::move(task); }

    // Members are built in this order: the configuration needs m_home, and the manager needs the
    // keychain and the configuration. Moving m_manager up would hand it objects that do not exist
    // yet.
    QTemporaryDir m_home;
    InMemoryKeychain m_keychain;
    std::map<QString, QString> m_environment;
    ProviderConfigurationStore m_configuration;
    ProviderCredentialManager m_manager;
};

const ProviderRegistryError unsupported(ProviderRegistryError::Kind::unsupportedMethod);

}  // namespace

TEST_F(ProviderCredentialManagerTest, SaveKey)
{
    int calls = 0;
    // A blank key, and below it a key for a provider that offers no key method, are refused before
    // the check runs, which is why calls stays 0.
    expectFailure(dropping(m_manager.saveKey(provider(), " \n ", {keyMethod}, answering(Outcome::accepted, &calls))),
                  unsupported);
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-1", {variableMethod}, answering(Outcome::accepted, &calls))),
                  unsupported);
    EXPECT_EQ(calls, 0);
    // The check runs before anything is stored, so a refused key leaves neither an item nor a
    // source.
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-1", {keyMethod}, answering(Outcome::refused, &calls))),
                  CloudCheckError(CloudCheckError::Case::invalidKey));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item());
    EXPECT_FALSE(hasSource());

    // An unverified key is saved all the same, and the outcome is passed on to the caller. Only a
    // refusal stops the save.
    EXPECT_EQ(runTask(m_manager.saveKey(provider(), " sk-1 ", {keyMethod}, answering(Outcome::unverified))), Outcome::unverified);
    EXPECT_EQ(item(), StoredCredential(StoredKeyCredential{" sk-1 "}));  // exactly as given
    EXPECT_EQ(source(), Source::key());
    EXPECT_EQ(runTask(m_manager.secret(provider(), Source::key())), " sk-1 ");
    EXPECT_EQ(runTask(m_manager.hasCredential(provider().descriptor, Source::key())),
              (ConnectionSummary{true, CloudCredentialSource::key, "API key"}));

    // A keyring manager shows the item by the provider's name; the provider id still finds it.
    ResolvedProvider named = provider();
    named.descriptor.name = "OpenAI";
    runTask(m_manager.saveKey(named, "sk-2", {keyMethod}, answering(Outcome::accepted)));
    EXPECT_EQ(m_keychain.label(keysService, "openai"), QStringLiteral("Parlavent: OpenAI key"));
    // The item is found by id, so saving under another name replaces it and does not add a second
    // one.
    EXPECT_EQ(item(), StoredCredential(StoredKeyCredential{"sk-2"}));
}

TEST_F(ProviderCredentialManagerTest, SaveKeyPutsTheItemBackWhenTheConfigurationFails)
{
    runTask(m_manager.saveKey(provider(), "sk-old", {keyMethod}, answering(Outcome::accepted)));
    blockConfigurationWrites();
    const ProviderConfigurationError failed(ProviderConfigurationError::Kind::persistenceFailure);
    // The keychain is written before the configuration, so when the second step fails the manager
    // has to restore the old item.
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-new", {keyMethod}, answering(Outcome::accepted))), failed);
    EXPECT_EQ(item(), StoredCredential(StoredKeyCredential{"sk-old"}));
    // There was no item for this provider, so undoing the save means deleting the new one.
    expectFailure(dropping(m_manager.saveKey(provider("anthropic"), "sk-a", {keyMethod}, answering(Outcome::accepted))), failed);
    EXPECT_FALSE(item("anthropic"));
    // Removal follows the same rule: the item is restored when the source cannot be cleared.
    expectFailure(m_manager.removeCredential(provider().descriptor), failed);
    EXPECT_EQ(item(), StoredCredential(StoredKeyCredential{"sk-old"}));
    EXPECT_EQ(m_keychain.label(keysService, "openai"), QStringLiteral("Parlavent: openai key"));  // put back labelled
}

TEST_F(ProviderCredentialManagerTest, KeychainFailuresLeaveTheConfigurationAlone)
{
    m_keychain.failNext(InMemoryKeychain::Operation::write, keychain_status::authFailed);
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-1", {keyMethod}, answering(Outcome::accepted))),
                  CloudAPIKeyStore::StoreError(keychain_status::authFailed));
    // No source may be recorded for a key that never reached the keychain.
    EXPECT_FALSE(hasSource());

    runTask(m_manager.saveKey(provider(), "sk-1", {keyMethod}, answering(Outcome::accepted)));
    // A failed read stops the operation rather than lose an item it could not remember.
    m_keychain.failNext(InMemoryKeychain::Operation::read, keychain_status::userCanceled);
    // The old item is read before it is overwritten, since it is needed for putting back. If that
    // read fails, the save ends there and "sk-1" stays.
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-2", {keyMethod}, answering(Outcome::accepted))),
                  CloudAPIKeyStore::StoreError(keychain_status::userCanceled));
    EXPECT_EQ(item(), StoredCredential(StoredKeyCredential{"sk-1"}));
    m_keychain.failNext(InMemoryKeychain::Operation::remove, keychain_status::authFailed);
    expectFailure(m_manager.removeCredential(provider().descriptor), CloudAPIKeyStore::StoreError(keychain_status::authFailed));
    // The deletion failed, so the configuration must go on naming the key that still exists.
    EXPECT_EQ(source(), Source::key());
    m_keychain.failNext(InMemoryKeychain::Operation::read, keychain_status::authFailed);
    // A keychain error is passed on; answering "no credential" would make a locked keychain look
    // like a missing key.
    expectFailure(dropping(m_manager.hasCredential(provider().descriptor, Source::key())),
                  CloudAPIKeyStore::StoreError(keychain_status::authFailed));
}

TEST_F(ProviderCredentialManagerTest, UndecodableItemIsDeletedFirst)
{
    m_keychain.setItem(keysService, "openai", "not json");
    // An item that cannot be decoded must not block its own removal, and the configuration is
    // written even though no source was recorded.
    runTask(m_manager.removeCredential(provider().descriptor));
    EXPECT_FALSE(item());
    EXPECT_TRUE(QFile::exists(m_configuration.filePath()));

    m_keychain.setItem(keysService, "openai", "not json");
    runTask(m_manager.saveKey(provider(), "sk-1", {keyMethod}, answering(Outcome::accepted)));
    blockConfigurationWrites();
    // The save above replaced the broken item with a good one, so it is broken again for the
    // failing case.
    m_keychain.setItem(keysService, "openai", "not json");
    expectFailure(dropping(m_manager.saveKey(provider(), "sk-2", {keyMethod}, answering(Outcome::accepted))),
                  ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure));
    EXPECT_FALSE(item());  // the broken item was deleted, so putting back means none
}

TEST_F(ProviderCredentialManagerTest, Environment)
{
    // One value with blanks around it and one made of blanks only; MISSING_KEY is left out of the
    // map on purpose.
    m_environment = {{"OPENAI_API_KEY", "  sk-env \n"}, {"BLANK_KEY", " \t"}};
    runTask(m_manager.saveKey(provider(), "sk-1", {keyMethod, variableMethod}, answering(Outcome::accepted)));

    const AuthenticationMethod blank{AuthenticationMethod::Environment{{"BLANK_KEY", "MISSING_KEY"}}};
    // Three reasons to refuse: a name in the wrong case is not on offer, BLANK_KEY is on offer but
    // holds only blanks, and MISSING_KEY is on offer but not set. The stored key stays the active
    // source each time.
    for (const QString& name : {QString("openai_api_key"), QString("BLANK_KEY"), QString("MISSING_KEY")})
        expectFailure(dropping(m_manager.useEnvironment(provider(), name, {variableMethod, blank})), unsupported);
    EXPECT_EQ(source(), Source::key());

    EXPECT_EQ(runTask(m_manager.useEnvironment(provider(), "OPENAI_API_KEY", {keyMethod, variableMethod})),
              (ConnectionSummary{true, CloudCredentialSource::environment, "OPENAI_API_KEY"}));
    EXPECT_EQ(source(), Source::environment("OPENAI_API_KEY"));
    // Switching to a variable deletes the stored key, so asking for Source::key() next finds
    // nothing and reports that without an error.
    EXPECT_FALSE(item());
    EXPECT_EQ(runTask(m_manager.hasCredential(provider().descriptor, Source::key())), std::nullopt);
    // Blanks around a variable's value are trimmed, "  sk-env \n" becoming "sk-env", whereas a
    // saved key is kept exactly as typed.
    EXPECT_EQ(runTask(m_manager.secret(provider(), Source::environment("OPENAI_API_KEY"))), "sk-env");
    EXPECT_EQ(runTask(m_manager.hasCredential(provider().descriptor, Source::environment("OPENAI_API_KEY"))),
              (ConnectionSummary{true, CloudCredentialSource::environment, "OPENAI_API_KEY"}));

    // A variable the registry gives another built-in provider serves nobody else.
    EXPECT_EQ(runTask(m_manager.hasCredential(provider("anthropic").descriptor, Source::environment("OPENAI_API_KEY"))),
              std::nullopt);
    // The same mismatch that hasCredential answers with an empty optional is an error here,
    // because a caller asking for the secret cannot go on without it.
    expectFailure(dropping(m_manager.secret(provider("anthropic"), Source::environment("OPENAI_API_KEY"))), unsupported);
    EXPECT_EQ(runTask(m_manager.hasCredential(provider().descriptor, std::nullopt)), std::nullopt);

    // The failed deletion of the old key is ignored.
    runTask(m_manager.saveKey(provider(), "sk-1", {keyMethod, variableMethod}, answering(Outcome::accepted)));
    m_keychain.failNext(InMemoryKeychain::Operation::remove, keychain_status::authFailed);
    runTask(m_manager.useEnvironment(provider(), "OPENAI_API_KEY", {variableMethod}));
    // The old item is left behind, but the recorded source decides which credential is used, so
    // the switch still counts.
    EXPECT_TRUE(item());
    EXPECT_EQ(source(), Source::environment("OPENAI_API_KEY"));

    // When the source cannot be recorded, the stored key stays.
    runTask(m_manager.saveKey(provider("anthropic"), "sk-a", {keyMethod}, answering(Outcome::accepted)));
    blockConfigurationWrites();
    m_environment["ANTHROPIC_API_KEY"] = "sk-a-env";
    expectFailure(dropping(m_manager.useEnvironment(provider("anthropic"), "ANTHROPIC_API_KEY",
                                                    {{AuthenticationMethod::Environment{{"ANTHROPIC_API_KEY"}}}})),
                  ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure));
    // The key is deleted only after the new source is recorded; the other order would leave the
    // provider with neither.
    EXPECT_TRUE(item("anthropic"));
}

TEST_F(ProviderCredentialManagerTest, SecretWithoutUsableCredential)
{
    expectFailure(dropping(m_manager.secret(provider(), std::nullopt)), unsupported);
    // The configuration may name a key while the keychain has none; this is reported like having
    // no source at all.
    expectFailure(dropping(m_manager.secret(provider(), Source::key())), unsupported);
    // This item decodes without trouble but holds an OAuth token, which Source::key() must not
    // return as a key.
    m_keychain.setItem(keysService, "openai",
                       stored_credential::encode(StoredOAuthCredential{.methodID = "m",
                                                                       .accessToken = "token",
                                                                       .refreshToken = std::nullopt,
                                                                       .expiresAt = QDateTime::currentDateTimeUtc()}));
    expectFailure(dropping(m_manager.secret(provider(), Source::key())), unsupported);
    m_keychain.setItem(keysService, "openai", "not json");
    // A broken item gives a decode error and not unsupportedMethod, so damage can be told from
    // absence.
    expectFailure(dropping(m_manager.secret(provider(), Source::key())), CloudAPIKeyStore::StoreError(keychain_status::decode));

    runTask(m_manager.removeCredential(provider("nobody").descriptor));  // no item, no source: fine, and written
    EXPECT_TRUE(QFile::exists(m_configuration.filePath()));
}
