#pragma once
// The coordinator through which every feature reaches the AI services. It reads the provider
// configuration, chooses the hosted service or the user's own key, takes the account token
// (renewing a rejected one once), runs the matching adapter or client, keeps the credits that
// hosted replies echo, and maps every failure to CloudCheckError. A value: copies share the
// configuration store, the credential manager, the account session, the registries, the client
// floor and the prediction hold. Everything runs on the main thread; the operations have no
// state of their own between awaits.

#include "cloud/account/account_session.h"
#include "cloud/client_floor.h"
#include "cloud/pending_check_keys.h"
#include "cloud/recent_request_ids.h"
#include "cloud/hosted/account_clients.h"
#include "cloud/hosted/ask_client.h"
#include "cloud/hosted/dictionary_client.h"
#include "cloud/hosted/draft_sync_client.h"
#include "cloud/hosted/hosted_call.h"
#include "cloud/hosted/predict_client.h"
#include "cloud/hosted/profile_sync_client.h"
#include "cloud/hosted/translate_client.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/model_port.h"
#include "cloud/providers/key_check.h"
#include "cloud/providers/prompt_port.h"
#include "cloud/providers/provider_configuration_store.h"
#include "cloud/providers/provider_credential_manager.h"
#include "cloud/providers/provider_registry.h"
#include "model/app_problem_report.h"
#include "model/cloud_check_error.h"
#include "model/inline_check.h"
#include "model/prediction.h"
#include "model/suggestion_report.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>

class Keychain;
class LanguageRecognizer;

// "ParlaventCreditsChanged": a hosted reply echoed the account's credits and they were recorded.
class CreditsNotice : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void creditsChanged();
};

class CloudOperations {
public:
    using Persisted = ProviderConfigurationStore::Persisted;

    // What a hosted client reads of the call it runs in: the idempotency key of a pending check
    // (none: a fresh key) and where the credits that a reply echoes go (none: not read).
    struct HostedScope {
        std::optional<QUuid> checkKey;
        CreditsReport::Sink credits;
    };
    // Builds the check adapter of a built-in provider for a credential and a model.
    using CloudAdapter = std::function<std::unique_ptr<ModelPort>(const CloudProvider& provider, const QString& credential,
                                                                  const QString& modelID, const HostedScope& scope)>;
    // Runs one hosted inline check with a fresh adapter.
    using InlineAdapter = std::function<QCoro::Task<InlineCheckReply>(QString accessToken, InlineCheckRequest request,
                                                                      CreditsReport::Sink credits, std::stop_token token)>;
    // Verifies a key before it is stored; never fails.
    using KeyCheckRun = std::function<QCoro::Task<KeyCheck::Outcome>(KeyCheck::Destination destination, QString key)>;
    // One request of an authorised hosted call, given the token to send and the credits sink.
    template <typename T> using Operation = std::function<QCoro::Task<T>(QString token, CreditsReport::Sink credits)>;

    // What a coordinator is built from: the live value takes the system's, tests their fakes.
    struct Parts {
        ProviderRegistry registry = ProviderRegistry::live();
        QString providersFolder;
        Keychain* keychain = nullptr;  // required
        AccountAPI accountAPI;
        LoopbackListen listen;
        AccountSession::DeviceName deviceName;
        ProviderDestinationValidator destinationValidator;
        QUrl hostedBaseURL;
        DataTransport hostedTransport;
        StreamTransport hostedStreamTransport;
        KeyCheck::Transports keyCheckTransports;
        Clock* clock = nullptr;  // required: the wall clock and the waits
        const LanguageRecognizer* languageRecognizer = nullptr;  // required: own-key inline checks
        // Optional replacements (tests). A cloud adapter that gives none leaves the provider to the
        // standard one: the hosted check adapter, or OpenAI's and Anthropic's own.
        CloudAdapter cloudAdapter;
        InlineAdapter inlineAdapter;
        KeyCheckRun keyCheck;
    };

    explicit CloudOperations(Parts parts);
    // The app's value: the data folder, the secret store, the system's network and clock.
    // `ownKeysEnabled` admits user-defined services (the "ownKeysEnabled" setting, off by default).
    static CloudOperations makeLive(Keychain& keychain, Clock& clock, const LanguageRecognizer& recognizer, bool ownKeysEnabled);

    // ---- Fields ----
    const CloudAdapter& cloudAdapter() const;
    const InlineAdapter& inlineAdapter() const;
    const ProviderRegistry& providerRegistry() const;
    ProviderConfigurationStore& providerConfigurationStore() const;
    ProviderCredentialManager& credentialManager() const;
    AccountSession& account() const;
    const ProviderDestinationValidator& destinationValidator() const;
    RecentRequestIDs& recentChecks() const;
    PendingCheckKeys& pendingChecks() const;
    ClientFloor& floor() const;
    PredictHold& predictHold() const;
    const DataTransport& hostedTransport() const;
    const StreamTransport& hostedStreamTransport() const;
    const KeyCheckRun& keyCheck() const;
    CreditsNotice& creditsNotice() const;
    Clock& clock() const;
    const LanguageRecognizer& languageRecognizer() const;
    // Where the account session is stored.
    CloudAPIKeyStore& accountStore() const;
    // A hosted client's call with this token and sink (base address, validator, transports, clock).
    HostedCall hostedCall(const QString& token, CreditsReport::Sink credits = {}) const;

    // ---- Check source and credentials (cloud_source_resolution.cpp) ----
    // Every provider that can be selected: the built-in ones, then (own keys enabled) the user's
    // services in stored order, the first of an id winning.
    std::vector<ResolvedProvider> allProviders(const Persisted& configuration) const;
    std::optional<ResolvedProvider> resolvedProvider(const QString& id, const Persisted& configuration) const;
    // The stored selection when its provider resolves, else the hosted service.
    ProviderConfigurationStore::Selection selection(const Persisted& configuration) const;
    // The selected own-key provider and model; none for the hosted service.
    std::optional<std::pair<ResolvedProvider, QString>> selectedProvider(const Persisted& configuration) const;
    // Strict read for operations that send text: throws CloudCheckError::providersUnreadable.
    Persisted providerConfiguration() const;
    // Lenient read: an unreadable configuration counts as the default one.
    Persisted configurationOrDefault() const;
    // None when no configuration can be read; whether the stored selection (as stored) names a
    // provider other than the hosted service.
    std::optional<bool> selectsOwnProvider() const;
    // Any stored selection, else whether an account session is stored.
    QCoro::Task<bool> hasCredential() const;
    // Whether the secret store holds an account session; a failure to tell counts as none.
    QCoro::Task<bool> hasAccountSession() const;
    // A provider that needs no key: a private-network service with no credential source.
    static bool runsWithoutKey(const QString& providerID, const Persisted& configuration);
    static QString defaultModelID(const QString& providerID);
    // The account's access token: signedOut without one; session failures that are not
    // CloudCheckError become adapterFailure.
    QCoro::Task<QString> accountToken() const;
    // The provider's credential; noKey when it cannot be had.
    QCoro::Task<QString> ownKeySecret(ResolvedProvider provider, Persisted configuration) const;
    // The adapter of a provider; ProviderRegistryError::unknownProvider when none fits.
    std::unique_ptr<ModelPort> makeAdapter(const ResolvedProvider& provider, const QString& credential, const QString& modelID,
                                           const HostedScope& scope = {}) const;

    // ---- Checks ----
    // One check through the selected source. Throws CloudCheckError (or
    // ProviderConfigurationError::invalidSelection when the selection cannot be resolved).
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                std::stop_token token = {}) const;
    // Who answered an own-key check, as reports name it: "openai", "anthropic" or "custom", and the
    // model when the built-in catalog lists it for that provider, else "other".
    static SuggestionReport::Answer ownKeyReportAnswer(const QString& providerID, const QString& modelID);
    static CloudCheckError checkError(const std::exception_ptr& error);
    // checkError, after logging anything but a cancellation.
    static CloudCheckError ownKeyFailure(const std::exception_ptr& error, const std::stop_token& token = {});

    // One paragraph for the inline engine: the hosted inline check (held while the inline pause is
    // in force; a refusal for used-up credits starts it and gives inlinePaused), or with an own
    // key an ordinary check of at most 2000 units.
    QCoro::Task<InlineCheckReply> inlineCheck(InlineCheckRequest request, std::stop_token token = {}) const;
    static constexpr qsizetype ownKeyInlineLimit = 2000;

    // ---- Predictions ----
    // The next words after the caret, from the hosted service (held while it is busy or today's
    // credits are spent) or the own key. Never fails: off (nothing now) or failed.
    QCoro::Task<PredictReply> predict(PredictRequest request, std::stop_token token = {}) const;

    // ---- Translate and Ask ----
    // A translation or an explanation through the selected source. The hosted road streams: each
    // variation reaches `onArrived` on arrival; the own key answers whole (`onArrived` unused).
    // `key` is the caller's idempotency key (the own key ignores it). Throws TranslateError only.
    QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, TranslateClient::OnArrival onArrived = {},
                                             std::stop_token token = {}) const;
    // The own-key translation or explanation once the provider's prompt port exists. Throws
    // TranslateError for its own refusals; the port's errors pass through.
    QCoro::Task<TranslationResult> ownKeyTranslatePrompt(TranslationRequest request, PromptPort& port,
                                                         std::stop_token token = {}) const;
    static constexpr int explanationTokenBudget = 2000;
    static constexpr int translationTokenBudget = 8192;
    static constexpr qsizetype ownKeyExplanationLimit = 1000;
    // An Ask through the selected source; every event reaches `onEvent` before the answer returns
    // (own key: a kind event before any text, never the reply's first line nor the canary).
    // Throws AskError only.
    QCoro::Task<AskAnswer> ask(AskRequest request, AskClient::OnEvent onEvent = {}, std::stop_token token = {}) const;
    static constexpr int askTokenBudget = 2048;

    // ---- Account devices, check languages, app results and events (never fail) ----
    // The client names of the account's devices; none on any failure.
    QCoro::Task<std::optional<QStringList>> devices() const;
    // The offered check languages; asked only for the hosted service with a stored session.
    QCoro::Task<std::optional<QStringList>> languages() const;
    // sent, refused (drop the lines) or later (keep them).
    QCoro::Task<ProbesClient::Outcome> sendAppResults(std::vector<AppResultLine> lines) const;
    // Tells the service that checking as the user types was switched on; failures are dropped.
    QCoro::Task<> reportAutoCheckOn(AutoCheckSource source) const;

    // ---- Account sync ----
    // Runs one request of the profile, dictionary or draft sync with the account token (renewed
    // once after a 401). Throws only AccountSyncError (signedOut, signInEnded, offline, or the
    // request's own) or DraftImageRefusal.
    template <typename T> QCoro::Task<T> syncProfiles(std::function<QCoro::Task<T>(HostedCall call)> operation) const
    {
        const CloudOperations self = *this;
        const Operation<T> request = [self, operation](QString token, CreditsReport::Sink credits) {
            return operation(self.hostedCall(token, std::move(credits)));
        };
        std::exception_ptr failure;
        try {
            const QString token = co_await syncToken();
            co_return co_await authorized<T>(token, true, request);
        } catch (...) {
            failure = std::current_exception();
        }
        throwSyncFailure(failure);
    }
    // The sync engines' requests, each one request through syncProfiles: the account's profile
    // sync set with its revision, its write on condition that the revision is still `rev`, the
    // account's dictionary (unchanged since `knownRev` when one is given), and one batch of
    // dictionary changes.
    QCoro::Task<std::pair<JSONValue, qint64>> pullProfiles() const;
    QCoro::Task<ProfileSyncPush> pushProfiles(JSONValue set, qint64 rev) const;
    QCoro::Task<DictionaryPull> pullDictionary(std::optional<qint64> knownRev) const;
    QCoro::Task<DictionaryPush> pushDictionary(QStringList add, QStringList remove) const;
    // Whose data the engines sync: the signed-in account's e-mail address; none when signed out
    // or while the address is not known.
    QCoro::Task<std::optional<QString>> syncAccount() const;

    // ---- Draft requests ----
    // The account's drafts, its trash and the drafts' images, each one request through the
    // account-sync call above (AccountSyncError; uploads and link fetches also DraftImageRefusal).
    // Identifiers go into paths in lower case.
    QCoro::Task<std::vector<RemoteDraftItem>> listDrafts() const;
    QCoro::Task<std::vector<RemoteDraftItem>> trashedDrafts() const;
    QCoro::Task<RemoteDraft> draft(QString draftID) const;
    // Without a revision the account creates the draft only if it has none of that id.
    QCoro::Task<DraftPush> putDraft(QString draftID, DraftUpload upload, std::optional<qint64> rev) const;
    QCoro::Task<DraftDeletion> deleteDraft(QString draftID, qint64 rev) const;
    QCoro::Task<DraftDeletion> deleteDraftForever(QString draftID, qint64 rev) const;
    QCoro::Task<> uploadImage(QString imageID, QString draftID, QByteArray bytes, QString mimeType) const;
    QCoro::Task<QByteArray> downloadImage(QString imageID, QString draftID) const;
    // A picture at `link`, fetched by the hosted service on the user's behalf.
    QCoro::Task<QByteArray> fetchImageLink(QString link) const;

    // ---- Reports ----
    // Posts a report to the hosted "feedback" endpoint with the account token (renewed once after
    // a 401). Throws SuggestionReport::Failure: paused, limited, signedOut or failed.
    QCoro::Task<> sendReport(SuggestionReport report) const;
    QCoro::Task<> sendProblemReport(AppProblemReport report) const;
    // POST "feedback", 30 s, JSON, bearer token, identification headers; no idempotency key.
    HttpRequest reportRequest(const SuggestionReport& report, const QString& token) const;
    HttpRequest problemReportRequest(const AppProblemReport& report, const QString& token) const;

    // ---- Authorised hosted calls ----
    // Runs `operation` with the token. With `echoCredits`: gives it a credits sink, runs it once
    // more with a renewed token when the service refused the token (CloudAdapterError::invalidKey;
    // signInEnded when no token can be had), and after a success records the last echoed credits,
    // syncs the prediction hold and announces the change.
    template <typename T> QCoro::Task<T> authorized(QString token, bool echoCredits, Operation<T> operation) const
    {
        if (!echoCredits) {
            const CreditsReport::Sink none;
            co_return co_await operation(std::move(token), none);
        }
        // The call's own cell: concurrent calls never see each other's echoes; the last echo wins.
        auto cell = std::make_shared<std::optional<HostedCredits>>();
        const CreditsReport::Sink sink = [cell](const HostedCredits& credits) { *cell = credits; };
        Box<T> result = co_await retryingRejectedToken<T>(operation, std::move(token), sink);
        if (*cell)
            keepEchoedCredits(**cell);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(result.value);
    }
    // Lifts the prediction hold of used-up credits once the inline pause is over or lifted.
    void syncPredictHold() const;
    // The changes to the stored configuration after a credits echo and after a refusal for
    // used-up credits (which also sets the inline pause, until the reset or the next UTC midnight).
    static void recordEchoedCredits(const HostedCredits& credits, Persisted& configuration);
    static void recordCreditsSpent(const CreditsSpent& spent, Persisted& configuration, const QDateTime& now);
    // Applies recordCreditsSpent to the stored configuration; a failed write is ignored.
    void storeCreditsSpent(const CreditsSpent& spent) const;

    // ---- Provider catalog and connections ----
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() const;
    QCoro::Task<KeyCheck::Outcome> connectWithKey(QString providerID, QString key) const;
    QCoro::Task<> connectWithEnvironment(QString providerID, QString variableName) const;
    QCoro::Task<> select(QString providerID, QString modelID) const;
    QCoro::Task<> disconnect(QString providerID) const;
    // `mode` addOnly refuses an id in use (ProviderRegistryError::providerExists), also one stored
    // by another window meanwhile.
    using SaveMode = ProviderConfigurationStore::SaveMode;
    QCoro::Task<> saveCustomProvider(CustomProviderDefinition definition, SaveMode mode = SaveMode::addOrReplace) const;
    QCoro::Task<> removeCustomProvider(QString providerID) const;

private:
    struct State;
    // A result of an authorised call, also of none.
    template <typename T> struct Box {
        std::conditional_t<std::is_void_v<T>, std::monostate, T> value;
    };
    template <typename T> static QCoro::Task<Box<T>> boxed(const Operation<T>& operation, QString token, CreditsReport::Sink sink)
    {
        if constexpr (std::is_void_v<T>) {
            co_await operation(std::move(token), std::move(sink));
            co_return Box<T>{};
        } else {
            // Awaited apart from the braces: GCC 12 destroys a co_await's temporaries twice inside
            // an aggregate initialiser.
            T value = co_await operation(std::move(token), std::move(sink));
            co_return Box<T>{std::move(value)};
        }
    }
    // Runs `operation` with the token; when the service refused the token
    // (CloudAdapterError::invalidKey), once more with the account session's token after the
    // rejection (signInEnded when none can be had). The second outcome is final.
    template <typename T>
    QCoro::Task<Box<T>> retryingRejectedToken(const Operation<T>& operation, QString token, CreditsReport::Sink sink) const
    {
        std::optional<Box<T>> result;
        try {
            Box<T> first = co_await boxed(operation, token, sink);
            result.emplace(std::move(first));
        } catch (const CloudAdapterError& error) {
            if (error.kind() != CloudAdapterError::Kind::invalidKey)
                throw;
        }
        if (result)
            co_return std::move(*result);
        const QString renewed = co_await renewedToken(token);
        Box<T> second = co_await boxed(operation, renewed, sink);
        co_return second;
    }
    // The token after the service refused `rejected`; signInEnded when none can be had.
    QCoro::Task<QString> renewedToken(QString rejected) const;
    // The account token of a sync request; AccountSyncError::signedOut without one.
    QCoro::Task<QString> syncToken() const;
    // The sync engines' failure for any error of a sync request (logged unless it is their own).
    [[noreturn]] static void throwSyncFailure(const std::exception_ptr& failure);
    // Records echoed credits, lifts the prediction hold when they are back and announces them.
    void keepEchoedCredits(const HostedCredits& credits) const;
    // ownKeySignedOut (ended from the configuration) unless an account session is stored.
    QCoro::Task<> requireAccountSession(const Persisted& configuration) const;
    // The own provider's prompt port: needs a stored account session and the provider's key;
    // adapterFailure when its adapter sends no free prompts.
    QCoro::Task<std::unique_ptr<PromptPort>> ownKeyPromptPort(ResolvedProvider provider, QString modelID,
                                                              Persisted configuration) const;
    QCoro::Task<PredictReply> predictHosted(PredictRequest request, std::stop_token token) const;
    QCoro::Task<PredictReply> predictOwnKey(PredictRequest request, ResolvedProvider provider, QString modelID,
                                            Persisted configuration, std::stop_token token) const;
    // The shared road of both reports: `failedLine` names the report in the failure log line.
    QCoro::Task<> postReport(std::function<HttpRequest(const QString& token)> request, const char* failedLine) const;
    std::optional<ProviderConfigurationStore::ActiveCredentialSource> activeSource(const QString& providerID,
                                                                                   const Persisted& configuration) const;

    std::shared_ptr<State> m_state;
};
