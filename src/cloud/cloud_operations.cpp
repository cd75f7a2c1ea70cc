#include "cloud/cloud_operations.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/hosted_check_adapter.h"
#include "cloud/hosted/inline_check_adapter.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/providers/model_port_adapter_factory.h"
#include "cloud/providers/own_key_prompts.h"
#include "common/logging.h"
#include "platform/operating_system.h"

#include <algorithm>

PARLAVENT_LOGGER(lcCloudOperations, "CloudOperations")

using CloudSelection = ProviderConfigurationStore::Selection;

struct CloudOperations::State {
    explicit State(Parts& parts)
        : registry(std::move(parts.registry)), configuration(parts.providersFolder),
          credentials(CloudAPIKeyStore(*parts.keychain, CloudAPIKeyStore::cloudKeysService), configuration, registry.environment),
          accountStore(*parts.keychain, CloudAPIKeyStore::accountService),
          account(accountStore, configuration, std::move(parts.accountAPI), std::move(parts.listen), *parts.clock,
                  std::move(parts.deviceName)),
          validator(std::move(parts.destinationValidator)), hostedBaseURL(std::move(parts.hostedBaseURL)),
          hostedValidator(validator.forBuildBase(hostedBaseURL)), hostedTransport(std::move(parts.hostedTransport)),
          hostedStreamTransport(std::move(parts.hostedStreamTransport)), clock(parts.clock), recognizer(parts.languageRecognizer)
    {
    }

    ProviderRegistry registry;
    ProviderConfigurationStore configuration;
    ProviderCredentialManager credentials;
    CloudAPIKeyStore accountStore;
    AccountSession account;
    ProviderDestinationValidator validator;
    QUrl hostedBaseURL;
    ProviderDestinationValidator hostedValidator;  // the hosted API's, private when the build puts it on this machine
    DataTransport hostedTransport;
    StreamTransport hostedStreamTransport;
    Clock* clock;
    const LanguageRecognizer* recognizer;
    CloudAdapter cloudAdapter;
    InlineAdapter inlineAdapter;
    KeyCheckRun keyCheck;
    RecentRequestIDs recentChecks;
    PendingCheckKeys pendingChecks;
    ClientFloor floor;
    PredictHold predictHold;
    CreditsNotice creditsNotice;
};

CloudOperations::CloudOperations(Parts parts)
{
    Q_ASSERT(parts.keychain && parts.clock && parts.languageRecognizer);
    CloudAdapter cloudAdapter = std::move(parts.cloudAdapter);
    InlineAdapter inlineAdapter = std::move(parts.inlineAdapter);
    KeyCheck::Transports keyCheckTransports = std::move(parts.keyCheckTransports);
    KeyCheckRun keyCheck = std::move(parts.keyCheck);
    m_state = std::make_shared<State>(parts);
    State* state = m_state.get();  // the closures live in the state: they must not own it
    {
        CloudAdapter standard = [state](const CloudProvider& provider, const QString& credential, const QString& modelID,
                                        const HostedScope& scope) {
            const HostedCheckAdapterMaker hosted = [state, scope](const QString& accessToken) -> std::unique_ptr<ModelPort> {
                HostedCall call{.token = accessToken,
                                .baseURL = state->hostedBaseURL,
                                .destinations = state->hostedValidator,
                                .data = state->hostedTransport,
                                .stream = state->hostedStreamTransport,
                                .clock = state->clock,
                                .credits = scope.credits};
                return std::make_unique<HostedCheckAdapter>(std::move(call), scope.checkKey);
            };
            return makeModelPortAdapter(provider, credential, modelID, hosted, *state->clock);
        };
        if (cloudAdapter) {
            cloudAdapter = [replacement = std::move(cloudAdapter), standard](const CloudProvider& provider,
                                                                             const QString& credential, const QString& modelID,
                                                                             const HostedScope& scope) {
                auto adapter = replacement(provider, credential, modelID, scope);
                return adapter ? std::move(adapter) : standard(provider, credential, modelID, scope);
            };
        } else {
            cloudAdapter = std::move(standard);
        }
    }
    if (!inlineAdapter) {
        inlineAdapter = [state](QString accessToken, InlineCheckRequest request, CreditsReport::Sink credits,
                                std::stop_token token) -> QCoro::Task<InlineCheckReply> {
            InlineCheckAdapter adapter(HostedCall{.token = std::move(accessToken),
                                                  .baseURL = state->hostedBaseURL,
                                                  .destinations = state->hostedValidator,
                                                  .data = state->hostedTransport,
                                                  .stream = state->hostedStreamTransport,
                                                  .clock = state->clock,
                                                  .credits = std::move(credits)});
            co_return co_await adapter.check(std::move(request), std::move(token));
        };
    }
    m_state->cloudAdapter = std::move(cloudAdapter);
    m_state->inlineAdapter = std::move(inlineAdapter);
    if (!keyCheck) {
        keyCheck = [state, transports = std::move(keyCheckTransports)](KeyCheck::Destination destination, QString key) {
            return KeyCheck::check(std::move(destination), std::move(key), state->validator, transports);
        };
    }
    m_state->keyCheck = std::move(keyCheck);
}

CloudOperations CloudOperations::makeLive(Keychain& keychain, Clock& clock, const LanguageRecognizer& recognizer,
                                          bool ownKeysEnabled)
{
    Parts parts;
    parts.registry = ProviderRegistry(ownKeysEnabled, processEnvironmentValue);
    parts.providersFolder = ProviderConfigurationStore::liveFolder();
    parts.keychain = &keychain;
    parts.accountAPI = AccountAPI::live(clock);
    parts.listen = LoopbackListener::listen;
    parts.deviceName = currentDeviceName;
    parts.destinationValidator = ProviderDestinationValidator::live();
    parts.hostedBaseURL = hostedServiceBaseURL();
    parts.hostedTransport = [](HttpRequest request, std::stop_token token) {
        return redirectSafeData(std::move(request), std::move(token));
    };
    parts.hostedStreamTransport = [](HttpRequest request, std::stop_token token) {
        return redirectSafeLineStream(std::move(request), std::move(token));
    };
    parts.keyCheckTransports = KeyCheck::Transports::live(clock);
    parts.clock = &clock;
    parts.languageRecognizer = &recognizer;
    return CloudOperations(std::move(parts));
}

// ---- Fields ---------------------------------------------------------------------------------------

const CloudOperations::CloudAdapter& CloudOperations::cloudAdapter() const
{
    return m_state->cloudAdapter;
}
const CloudOperations::InlineAdapter& CloudOperations::inlineAdapter() const
{
    return m_state->inlineAdapter;
}
const ProviderRegistry& CloudOperations::providerRegistry() const
{
    return m_state->registry;
}
ProviderConfigurationStore& CloudOperations::providerConfigurationStore() const
{
    return m_state->configuration;
}
ProviderCredentialManager& CloudOperations::credentialManager() const
{
    return m_state->credentials;
}
AccountSession& CloudOperations::account() const
{
    return m_state->account;
}
const ProviderDestinationValidator& CloudOperations::destinationValidator() const
{
    return m_state->validator;
}
RecentRequestIDs& CloudOperations::recentChecks() const
{
    return m_state->recentChecks;
}
PendingCheckKeys& CloudOperations::pendingChecks() const
{
    return m_state->pendingChecks;
}
ClientFloor& CloudOperations::floor() const
{
    return m_state->floor;
}
PredictHold& CloudOperations::predictHold() const
{
    return m_state->predictHold;
}
const DataTransport& CloudOperations::hostedTransport() const
{
    return m_state->hostedTransport;
}
const StreamTransport& CloudOperations::hostedStreamTransport() const
{
    return m_state->hostedStreamTransport;
}
const CloudOperations::KeyCheckRun& CloudOperations::keyCheck() const
{
    return m_state->keyCheck;
}
CreditsNotice& CloudOperations::creditsNotice() const
{
    return m_state->creditsNotice;
}
CloudAPIKeyStore& CloudOperations::accountStore() const
{
    return m_state->accountStore;
}

Clock& CloudOperations::clock() const
{
    return *m_state->clock;
}
const LanguageRecognizer& CloudOperations::languageRecognizer() const
{
    return *m_state->recognizer;
}

HostedCall CloudOperations::hostedCall(const QString& token, CreditsReport::Sink credits) const
{
    return HostedCall{.token = token,
                      .baseURL = m_state->hostedBaseURL,
                      .destinations = m_state->hostedValidator,
                      .data = m_state->hostedTransport,
                      .stream = m_state->hostedStreamTransport,
                      .clock = m_state->clock,
                      .credits = std::move(credits)};
}

// ---- Checks -------------------------------------------------------------------------------------------

CloudCheckError CloudOperations::checkError(const std::exception_ptr& error)
{
    using Case = CloudCheckError::Case;
    using Kind = CloudAdapterError::Kind;
    try {
        std::rethrow_exception(error);
    } catch (const CloudCheckError& failure) {
        return failure;
    } catch (const CloudAdapterError& failure) {
        switch (failure.kind()) {
        case Kind::rateLimited: return CloudCheckError::rateLimited(failure.retryAfter());
        case Kind::busy: return CloudCheckError::busy(failure.retryAfter());
        case Kind::creditsExhausted: return CloudCheckError::creditsExhausted(failure.creditsSpent());
        case Kind::clientOutdated: return CloudCheckError(Case::clientOutdated);
        case Kind::invalidKey: return CloudCheckError(Case::invalidKey);
        case Kind::network: return CloudCheckError(Case::network);
        case Kind::billing: return CloudCheckError(Case::billing);
        case Kind::modelNotFound: return CloudCheckError(Case::modelNotFound);
        case Kind::requestTooLong: return CloudCheckError(Case::tooLong);
        case Kind::alreadyAnswered: return CloudCheckError(Case::alreadyAnswered);
        case Kind::declined: return CloudCheckError(Case::declined);
        case Kind::unexpectedStatus:
        case Kind::malformedResponse: return CloudCheckError(Case::adapterFailure);
        }
    } catch (const ProviderRegistryError& failure) {
        // Trying again cannot help: the address itself is refused.
        if (failure.kind() == ProviderRegistryError::Kind::unsafeDestination)
            return CloudCheckError(Case::unsafeAddress);
    } catch (...) {
    }
    return CloudCheckError(Case::adapterFailure);
}

CloudCheckError CloudOperations::ownKeyFailure(const std::exception_ptr& error, const std::stop_token& token)
{
    if (!CloudAdapterError::isCancellation(error, token))
        qCCritical(lcCloudOperations).noquote() << "Own-key request failed:" << cloudErrorLogText(error);
    return checkError(error);
}

namespace {

bool isAdapterClientOutdated(const std::exception_ptr& error, std::optional<QString>& message)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudAdapterError& failure) {
        if (failure.kind() != CloudAdapterError::Kind::clientOutdated)
            return false;
        message = failure.message();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

QCoro::Task<SuggestionResponse> CloudOperations::suggestions(SuggestionRequest request, CheckObservers observers,
                                                             std::stop_token token) const
{
    using Case = CloudCheckError::Case;
    if (m_state->floor.state())
        throw CloudCheckError(Case::clientOutdated);
    const Persisted configuration = providerConfiguration();
    const CloudSelection chosen = selection(configuration);
    const auto provider = resolvedProvider(chosen.providerID, configuration);
    if (!provider)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::invalidSelection);
    const bool hosted = chosen.providerID == ProviderRegistry::hostedProviderID;

    QString credential;
    std::optional<QUuid> key;
    if (hosted) {
        credential = co_await accountToken();
        key = m_state->pendingChecks.key(request);
    } else {
        co_await requireAccountSession(configuration);
        credential = co_await ownKeySecret(*provider, configuration);
    }

    const Operation<SuggestionResponse> check =
        [self = *this, provider = *provider, modelID = chosen.modelID, key, request, observers,
         token](QString current, CreditsReport::Sink credits) -> QCoro::Task<SuggestionResponse> {
        const auto adapter = self.makeAdapter(provider, current, modelID, HostedScope{key, std::move(credits)});
        co_return co_await adapter->suggestions(request, observers, token);
    };
    std::exception_ptr failure;
    try {
        SuggestionResponse response = co_await authorized<SuggestionResponse>(credential, hosted, check);
        if (hosted) {
            m_state->pendingChecks.release(request);
            response.answer = SuggestionReport::ParlaventAnswer{response.requestID, SuggestionReport::Endpoint::check};
            if (response.requestID)
                m_state->recentChecks.record(*response.requestID);
            for (Suggestion& suggestion : response.suggestions)
                suggestion.sourceModel = ProviderRegistry::hostedProviderID;
        } else {
            response.requestID.reset();
            response.answer = ownKeyReportAnswer(chosen.providerID, chosen.modelID);
        }
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }

    if (CloudAdapterError::isCancellation(failure, token))
        qCInfo(lcCloudOperations) << "Cloud suggestion request cancelled: the check stopped waiting";
    else
        qCCritical(lcCloudOperations).noquote() << "Cloud suggestion request failed:" << cloudErrorLogText(failure);
    const CloudCheckError mapped = checkError(failure);
    switch (mapped.kind()) {
    case Case::creditsExhausted:
        if (!hosted)
            throw CloudCheckError(Case::billing);
        storeCreditsSpent(mapped.creditsSpent());
        throw mapped;
    case Case::invalidKey:
    case Case::billing:
    case Case::modelNotFound:
        if (hosted)
            throw CloudCheckError(Case::adapterFailure);
        throw mapped;
    case Case::clientOutdated: {
        if (!hosted)
            throw CloudCheckError(Case::adapterFailure);
        std::optional<QString> message;
        if (isAdapterClientOutdated(failure, message))
            m_state->floor.refuse(message);
        throw mapped;
    }
    default: throw mapped;
    }
}

// ---- Inline checks ----------------------------------------------------------------------------------

QCoro::Task<InlineCheckReply> CloudOperations::inlineCheck(InlineCheckRequest request, std::stop_token token) const
{
    using Case = CloudCheckError::Case;
    if (m_state->floor.state())
        throw CloudCheckError(Case::clientOutdated);
    const Persisted configuration = providerConfiguration();
    if (selection(configuration).providerID != ProviderRegistry::hostedProviderID) {
        if (request.text.size() > ownKeyInlineLimit)
            throw CloudCheckError(Case::tooLong);
        SuggestionSteeringContext steering = request.steering;
        if (request.languages) {
            steering = SuggestionSteeringContext(
                steering.domainProfile(), steering.customInstructions(), steering.replacementScope(), steering.variationCount(),
                steering.mode(), steering.isMarkdown(), detectDominantLanguage(request.text, *m_state->recognizer));
        }
        SuggestionRequest check{request.text, steering};
        SuggestionResponse response = co_await suggestions(std::move(check), CheckObservers(), token);
        co_return InlineSuggestionsReply{std::move(response.suggestions), std::move(response.answer)};
    }

    if (configuration.inlinePausedUntil && *configuration.inlinePausedUntil > m_state->clock->now())
        throw CloudCheckError::inlinePaused(configuration.inlinePausedUntil);
    const QString accessToken = co_await accountToken();
    const InlineAdapter adapter = m_state->inlineAdapter;
    const Operation<InlineCheckReply> check = [adapter, request, token](QString current, CreditsReport::Sink credits) {
        return adapter(std::move(current), request, std::move(credits), token);
    };
    std::exception_ptr failure;
    try {
        co_return co_await authorized<InlineCheckReply>(accessToken, true, check);
    } catch (...) {
        failure = std::current_exception();
    }
    if (CloudAdapterError::isCancellation(failure, token))
        qCInfo(lcCloudOperations) << "Inline check cancelled: the check stopped waiting";
    else
        qCCritical(lcCloudOperations).noquote() << "Inline check failed:" << cloudErrorLogText(failure);
    std::optional<QString> message;
    if (isAdapterClientOutdated(failure, message))
        m_state->floor.refuse(message);
    const CloudCheckError mapped = checkError(failure);
    if (mapped.kind() == Case::invalidKey)
        throw CloudCheckError(Case::adapterFailure);
    if (mapped.kind() == Case::creditsExhausted) {
        storeCreditsSpent(mapped.creditsSpent());
        throw CloudCheckError::inlinePaused(mapped.creditsSpent().resetsAt);
    }
    throw mapped;
}

// ---- Authorised hosted calls -------------------------------------------------------------------------

QCoro::Task<QString> CloudOperations::renewedToken(QString rejected) const
{
    const std::optional<QString> renewed = co_await m_state->account.tokenAfterRejection(std::move(rejected));
    if (!renewed)
        throw CloudCheckError(CloudCheckError::Case::signInEnded);
    co_return *renewed;
}

void CloudOperations::keepEchoedCredits(const HostedCredits& credits) const
{
    try {
        m_state->configuration.update([&](Persisted& configuration) { recordEchoedCredits(credits, configuration); });
    } catch (const std::exception&) {
        // Not recorded this time; the next account read shows the credits.
    }
    syncPredictHold();
    Q_EMIT m_state->creditsNotice.creditsChanged();
}

void CloudOperations::syncPredictHold() const
{
    const QDateTime now = m_state->clock->now();
    if (!m_state->predictHold.spentUntil(now))
        return;
    const auto configuration = m_state->configuration.current();
    if (!configuration)
        return;
    if (!configuration->inlinePausedUntil || *configuration->inlinePausedUntil <= now)
        m_state->predictHold.clearIfChanged();
}

void CloudOperations::recordEchoedCredits(const HostedCredits& credits, Persisted& configuration)
{
    if (!configuration.account)
        return;
    AccountSummary summary = *configuration.account;
    const std::optional<QDateTime> recordedReset = summary.credits ? summary.credits->resetsAt : std::nullopt;
    summary.credits = HostedCredits{credits.used, credits.limit, credits.resetsAt ? credits.resetsAt : recordedReset};
    configuration.accountNeedsRecording(summary);
}

void CloudOperations::recordCreditsSpent(const CreditsSpent& spent, Persisted& configuration, const QDateTime& now)
{
    if (configuration.account) {
        AccountSummary summary = *configuration.account;
        if (spent.tier)
            summary.tier = *spent.tier;
        const std::optional<qint64> limit = spent.limit ? spent.limit
            : summary.credits                           ? std::optional(summary.credits->limit)
                                                        : std::nullopt;
        if (limit) {
            const std::optional<QDateTime> recordedReset = summary.credits ? summary.credits->resetsAt : std::nullopt;
            summary.credits = HostedCredits{*limit, *limit, spent.resetsAt ? spent.resetsAt : recordedReset};
        }
        configuration.accountNeedsRecording(summary);
    }
    configuration.inlinePausedUntil = spent.resetsAt ? *spent.resetsAt : PredictHold::nextMidnightUTC(now);
    if (spent.limit)
        configuration.inlinePausedLimit = spent.limit;
    else if (configuration.account && configuration.account->credits)
        configuration.inlinePausedLimit = configuration.account->credits->limit;
    else
        configuration.inlinePausedLimit.reset();
}

void CloudOperations::storeCreditsSpent(const CreditsSpent& spent) const
{
    const QDateTime now = m_state->clock->now();
    try {
        m_state->configuration.update([&](Persisted& configuration) { recordCreditsSpent(spent, configuration, now); });
    } catch (const std::exception&) {
        // The refusal is reported all the same; the pause is simply not kept.
    }
}

// ---- Answers ------------------------------------------------------------------------------------------

SuggestionReport::Answer CloudOperations::ownKeyReportAnswer(const QString& providerID, const QString& modelID)
{
    const bool builtIn = providerID == u"openai" || providerID == u"anthropic";
    const auto& models = builtInModelCatalog();
    const bool listed = builtIn && std::any_of(models.begin(), models.end(), [&](const CloudModelDescriptor& model) {
                            return model.providerID == providerID && model.id == modelID;
                        });
    return SuggestionReport::OwnKeyAnswer{builtIn ? providerID : QStringLiteral("custom"),
                                          listed ? modelID : QStringLiteral("other")};
}
