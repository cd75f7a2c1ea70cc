#pragma once
// A cloud operations value wired to the fakes on 127.0.0.1: the hosted service, the account
// service (tokens and refreshes), an OpenAI-format provider standing in for OpenAI itself, an
// in-memory secret store, a configuration folder of its own and a clock that tests move.
// Everything else is the coordinator's own code.

#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_source.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/stored_credential.h"
#include "platform/language_recognizer.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/cloud/providers/fake_openai_server.h"
#include "support/cloud/providers/loopback_transport.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_keychain.h"

#include <QHash>
#include <QTemporaryDir>

struct CloudOperationsFixture : CloudOperationsSource {
    explicit CloudOperationsFixture(bool ownKeysEnabled = false) : cloud(parts(ownKeysEnabled)) {}
    CloudOperations& operations() override { return cloud; }

    FakeHostedService hosted;
    FakeAccountService accountService;
    FakeProviderServer openai;  // answers for "openai"
    ManualClock clock;  // waits end only when a test moves time: the pinned transport times out by it
    InMemoryKeychain keychain;
    QTemporaryDir folder;
    QHash<QString, QString> environment;
    std::vector<std::pair<KeyCheck::Destination, QString>> keyChecks;
    KeyCheck::Outcome keyCheckOutcome = KeyCheck::Outcome::accepted;
    FixedLanguageRecognizer recognizer{LanguageHypothesis{QStringLiteral("de"), 0.9}};
    CloudOperations cloud;

    CloudOperations::Parts parts(bool ownKeysEnabled)
    {
        CloudOperations::Parts made;
        made.registry = ProviderRegistry(ownKeysEnabled, [this](const QString& name) -> std::optional<QString> {
            const auto found = environment.constFind(name);
            return found == environment.cend() ? std::nullopt : std::optional(*found);
        });
        made.providersFolder = folder.path();
        made.keychain = &keychain;
        made.accountAPI = accountService.api(clock);
        made.listen = LoopbackListener::listen;
        made.deviceName = [] { return std::optional<QString>("desk"); };
        const HostedCall call = hosted.call({}, clock);
        made.destinationValidator = call.destinations;
        made.hostedBaseURL = hosted.baseURL();
        made.hostedTransport = call.data;
        made.hostedStreamTransport = call.stream;
        made.clock = &clock;
        made.languageRecognizer = &recognizer;
        made.keyCheck = [this](KeyCheck::Destination destination, QString key) -> QCoro::Task<KeyCheck::Outcome> {
            keyChecks.emplace_back(std::move(destination), std::move(key));
            co_return keyCheckOutcome;
        };
        // OpenAI itself is the fake provider; the hosted service and Anthropic are the app's own.
        made.cloudAdapter = [this](const CloudProvider& provider, const QString& credential, const QString& modelID,
                                   const CloudOperations::HostedScope&) -> std::unique_ptr<ModelPort> {
            if (provider.rawValue() != u"openai")
                return nullptr;
            OpenAIModelPortAdapter::Configuration configuration;
            configuration.apiKey = credential;
            configuration.model = modelID;
            configuration.providerID = provider.rawValue();
            configuration.baseURL = openai.url("/v1");
            configuration.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
            configuration.transport = loopbackDataTransport();
            configuration.streamTransport = loopbackStreamTransport();
            configuration.clock = &clock;
            return std::make_unique<OpenAIModelPortAdapter>(std::move(configuration));
        };
        return made;
    }

    // A session as if signed in earlier; the hosted service accepts its access token.
    QString signIn(qint64 lifetime = 3600)
    {
        const auto [access, refresh] = accountService.issueTokens();
        keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem,
                         stored_credential::encode(StoredOAuthCredential{"mac", access, refresh, clock.now().addSecs(lifetime)}));
        hosted.acceptToken(access);
        return access;
    }
    void configure(const std::function<void(ProviderConfigurationStore::Persisted&)>& change)
    {
        cloud.providerConfigurationStore().update(change);
    }
    // A stored OpenAI key, selected with `model`.
    void selectOpenAI(const QString& model = QStringLiteral("gpt-4o-mini"))
    {
        keychain.setItem(CloudAPIKeyStore::cloudKeysService, QStringLiteral("openai"),
                         stored_credential::encode(StoredKeyCredential{"sk-test"}));
        configure([&](ProviderConfigurationStore::Persisted& p) {
            p.activeSources.insert("openai", ProviderConfigurationStore::ActiveCredentialSource::key());
            p.selection = ProviderConfigurationStore::Selection{"openai", model};
        });
    }
};

// The case of the AccountSyncError a call throws; none when it returns.
inline std::optional<AccountSyncError::Case> accountSyncFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const AccountSyncError& error) {
        return error.kind();
    }
    return std::nullopt;
}
