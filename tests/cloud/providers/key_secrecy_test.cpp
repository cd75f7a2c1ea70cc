// A recognisable key goes through the key store, the pinned transport (a reply, a refusal and a
// failed connection), the key verdicts, key checks and the credential manager (a key saved, one
// refused, one the secret store failed to keep); it must appear in no log line and no file in
// any folder where Qt would write (the probe gives the process a home folder of its own).
#include "cloud/cloud_error_log_text.h"
#include "cloud/net/pinned_transport.h"
#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/key_check.h"
#include "cloud/providers/provider_credential_manager.h"
#include "support/cloud/providers/fake_provider_server.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/run_task.h"
#include "support/common/secrecy_probe.h"
#include "support/platform/in_memory_keychain.h"

#include <gtest/gtest.h>

namespace {

const QString secretKey = QStringLiteral("sk-parlavent-secret-7f3a9c1e5b");

}  // namespace

TEST(KeySecrecy, KeysReachNoLogLineAndNoFile)
{
    SecrecyProbe probe;

    InMemoryKeychain keychain;
    const CloudAPIKeyStore store(keychain, CloudAPIKeyStore::cloudKeysService);
    runTask(store.save(stored_credential::encode(StoredKeyCredential{secretKey}), "openai", "Parlavent: OpenAI key"));
    EXPECT_TRUE(runTask(store.readCredential("openai")));

    TestHttpServer server;
    server.reply([](const QByteArray& request) {
        return TestHttpServer::whole(request.contains("/v1/models")
                                         ? QByteArray("HTTP/1.1 401 Unauthorized\r\nContent-Length: 2\r\n\r\n{}")
                                         : QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
    });
    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.resolve = [](const QString&) { return QStringList{"127.0.0.1"}; };
    transport.proxied = [](const QUrl&) { return false; };
    transport.allowsPrivate = true;
    const auto send = [&](const QString& url) {
        HttpRequest request{QUrl(url)};
        request.headers.set("Authorization", "Bearer " + secretKey);
        request.timeoutInterval = 5;
        return request;
    };
    const QString base = QStringLiteral("http://localhost:%1").arg(server.port());
    EXPECT_EQ(runTask(transport.data(send(base + "/v1/chat/completions"))).second.status, 200);
    const auto [body, refusal] = runTask(transport.data(send(base + "/v1/models")));
    EXPECT_EQ(KeyCheck::judge(body, refusal), KeyCheck::Outcome::refused);
    try {
        runTask(transport.data(send(QStringLiteral("http://localhost:1/v1/models"))));
        ADD_FAILURE() << "the connection should fail";
    } catch (...) {
        EXPECT_EQ(KeyCheck::noAnswer(std::current_exception()), KeyCheck::Outcome::unverified);
    }
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests().front().contains(secretKey.toUtf8()));  // the key did travel

    // Key checks: a refusal, an acceptance and no answer.
    FakeProviderServer provider;
    for (int status : {401, 401, 200, 200})
        provider.enqueue(FakeReply{status, {}, {R"({"error":{"code":"invalid_api_key"}})"}});
    ProviderDestinationValidator validator;
    validator.resolve = transport.resolve;
    validator.proxied = transport.proxied;
    const KeyCheck::Custom service{.baseURL = provider.url("/v1"),
                                   .headers = {},
                                   .auth = CustomAuthStyle::bearer,
                                   .format = CustomWireFormat::openai,
                                   .privateNetwork = true};
    EXPECT_EQ(runTask(KeyCheck::check(service, secretKey, validator, KeyCheck::Transports::live(Clock::system()))),
              KeyCheck::Outcome::refused);
    KeyCheck::Custom closed = service;
    closed.baseURL = QUrl("http://127.0.0.1:1/v1");
    EXPECT_EQ(runTask(KeyCheck::check(closed, secretKey, validator, KeyCheck::Transports::live(Clock::system()))),
              KeyCheck::Outcome::unverified);

    // The credential manager, with its configuration file where the app keeps it.
    ProviderConfigurationStore configuration(ProviderConfigurationStore::liveFolder());
    ProviderCredentialManager manager(store, configuration, [](const QString&) { return std::optional(secretKey); });
    ResolvedProvider team;
    team.descriptor.id = "team";
    const std::vector<AuthenticationMethod> methods{{AuthenticationMethod::ApiKey{}}};
    const ProviderCredentialManager::Verification checking = [&](QString key) {
        return KeyCheck::check(service, std::move(key), validator, KeyCheck::Transports::live(Clock::system()));
    };
    EXPECT_THROW(runTask(manager.saveKey(team, secretKey, methods, checking)), std::exception);  // refused
    EXPECT_EQ(runTask(manager.saveKey(team, secretKey, methods, checking)), KeyCheck::Outcome::accepted);
    EXPECT_EQ(runTask(manager.secret(team, ProviderConfigurationStore::ActiveCredentialSource::key())), secretKey);
    keychain.failNext(InMemoryKeychain::Operation::write, keychain_status::authFailed);
    EXPECT_THROW(runTask(manager.saveKey(team, secretKey, methods, checking)), CloudAPIKeyStore::StoreError);
    EXPECT_TRUE(QFile::exists(configuration.filePath()));

    probe.stopCapturing();
    EXPECT_FALSE(probe.lines().isEmpty());  // the verdicts were logged
    EXPECT_TRUE(probe.expectAbsent({secretKey}).contains(QFileInfo(configuration.filePath()).absoluteFilePath()));
}
