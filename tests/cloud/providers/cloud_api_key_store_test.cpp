/*
 * Runs the credential store against an in-memory keychain, then checks the JSON form in which
 * credentials are kept there. Each test builds its own keychain, so nothing carries over between
 * them. Failures are either armed on the keychain before a call or caused by planting unreadable
 * items, and both surface as a StoreError whose status is compared.
 */
#include "cloud/providers/cloud_api_key_store.h"

#include "support/common/run_task.h"
#include "support/platform/in_memory_keychain.h"

#include <gtest/gtest.h>

namespace {

const QString service = CloudAPIKeyStore::cloudKeysService;

// Catches StoreError alone, so an exception of another type escapes and fails the test. When
// nothing is thrown it records a failure itself, and the 0 merely satisfies the return type.
int failureStatus(auto&& run)
{
    try {
        run();
    } catch (const CloudAPIKeyStore::StoreError& error) {
        return error.status();
    }
    ADD_FAILURE() << "no failure";
    return 0;
}

}  // namespace

TEST(CloudAPIKeyStore, SaveReplacesAndRemoveForgets)
{
    InMemoryKeychain keychain;
    const CloudAPIKeyStore store(keychain, service);
    // A missing item is an ordinary state: lookup gives false, reading gives nullopt and removal
    // succeeds silently.
    EXPECT_FALSE(runTask(store.contains("openai")));
    EXPECT_EQ(runTask(store.read("openai")), std::nullopt);
    EXPECT_NO_THROW(runTask(store.remove("openai")));

    runTask(store.save("first", "openai", "Parlavent: OpenAI key"));
    runTask(store.save("second", "openai", "Parlavent: OpenAI key"));
    // The second save used the same service and account, so it must overwrite: one item remains,
    // holding "second".
    EXPECT_EQ(keychain.size(), 1);
    EXPECT_EQ(keychain.label(service, "openai"), QStringLiteral("Parlavent: OpenAI key"));
    EXPECT_EQ(runTask(store.read("openai")), QByteArray("second"));
    EXPECT_TRUE(runTask(store.contains("openai")));
    runTask(store.remove("openai"));
    EXPECT_FALSE(runTask(store.contains("openai")));
}

TEST(CloudAPIKeyStore, FailuresCarryTheStatus)
{
    InMemoryKeychain keychain;
    const CloudAPIKeyStore store(keychain, service);
    keychain.failNext(InMemoryKeychain::Operation::write, keychain_status::authFailed);
    EXPECT_EQ(failureStatus([&] { runTask(store.save("k", "openai", "Parlavent: OpenAI key")); }), keychain_status::authFailed);
    // The failure is armed on read yet expected from contains, so a keychain error must not be
    // passed off as "no key".
    keychain.failNext(InMemoryKeychain::Operation::read, keychain_status::notAvailable);
    EXPECT_EQ(failureStatus([&] { runTask(store.contains("openai")); }), keychain_status::notAvailable);
    keychain.failNext(InMemoryKeychain::Operation::remove, keychain_status::internal);
    EXPECT_EQ(failureStatus([&] { runTask(store.remove("openai")); }), keychain_status::internal);
    EXPECT_STREQ(CloudAPIKeyStore::StoreError(-25293).what(), "keychainFailure(-25293)");
}

TEST(StoredCredential, JsonForms)
{
    const StoredCredential key = StoredKeyCredential{"sk-test"};
    EXPECT_EQ(stored_credential::encode(key), QByteArray(R"({"key":{"_0":{"key":"sk-test"}}})"));
    EXPECT_EQ(stored_credential::decode(stored_credential::encode(key)), key);

    const StoredOAuthCredential session{.methodID = "google",
                                        .accessToken = "access",
                                        .refreshToken = std::nullopt,
                                        .expiresAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)};
    // An absent refresh token is left out of the JSON altogether. The expiry counts seconds from
    // the start of 2001 UTC, so this date is written as 0.0.
    const QByteArray written = stored_credential::encode(session);
    EXPECT_EQ(written, QByteArray(R"({"oauth":{"_0":{"methodID":"google","accessToken":"access","expiresAt":0.0}}})"));
    EXPECT_EQ(stored_credential::decode(written), StoredCredential(session));
    // Reading is more lenient than writing: an explicit null token and an integer 0 are accepted
    // too.
    EXPECT_EQ(
        std::get<StoredOAuthCredential>(
            stored_credential::decode(R"({"oauth":{"_0":{"methodID":"m","accessToken":"a","refreshToken":null,"expiresAt":0}}})"))
            .expiresAt,
        QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));

    // Extra members inside and beside are ignored.
    EXPECT_EQ(stored_credential::decode(R"({"key":{"_0":{"key":"k","x":1},"y":2},"z":3})"),
              StoredCredential(StoredKeyCredential{"k"}));

    StoredOAuthCredential later = session;
    later.expiresAt = session.expiresAt.addSecs(1);
    EXPECT_NE(StoredCredential(session), StoredCredential(later));
    StoredOAuthCredential refreshed = session;
    refreshed.refreshToken = "r";
    EXPECT_NE(StoredCredential(session), StoredCredential(refreshed));
}

TEST(StoredCredential, UndecodableItemsFailWithTheDecodeStatus)
{
    InMemoryKeychain keychain;
    const CloudAPIKeyStore store(keychain, service);
    // In order: two kinds at once, no kind, no JSON, a missing "_0" wrapper, and a number where
    // the key text belongs.
    for (const char* data :
         {R"({"key":{"_0":{"key":"k"}},"oauth":{"_0":{}}})", "{}", "not json", R"({"key":{}})", R"({"key":{"_0":{"key":1}}})"}) {
        keychain.setItem(service, "openai", data);
        EXPECT_EQ(failureStatus([&] { runTask(store.readCredential("openai")); }), keychain_status::decode) << data;
    }
    // Surrounding spaces belong to the key and must survive reading.
    keychain.setItem(service, "openai", R"({"key":{"_0":{"key":" spaced "}}})");
    EXPECT_EQ(runTask(store.readCredential("openai")), StoredCredential(StoredKeyCredential{" spaced "}));
    EXPECT_EQ(runTask(store.readCredential("anthropic")), std::nullopt);
}
