#pragma once
// The one owner of the user's session with the account service: the pending sign-in attempt
// (browser through the loopback listener, or a pasted code), the OAuth session kept only in the
// secret store's item "session", valid access tokens with one shared refresh, renewal after a
// rejected token, account reads recorded in the provider configuration, the chat-summary
// agreement and sign-out with revocation. Lives on the main thread; every operation reads the
// secret store again after it awaited something. Keeps no token in memory.

#include "cloud/account/account_api.h"
#include "cloud/account/loopback_listener.h"
#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/provider_configuration_store.h"
#include "common/async.h"
#include "common/task_scope.h"
#include "model/account_values.h"

#include <functional>
#include <memory>
#include <optional>

class Clock;

class AccountSession {
public:
    using DeviceName = std::function<std::optional<QString>()>;

    struct Attempt {
        AccountSignInAttempt view;
        PKCE pkce;
        QString redirectURI;  // the one the authorize address named
        std::shared_ptr<LoopbackListening> listener;  // browser attempts only
        bool reauthenticate = false;
        bool completing = false;  // an exchange of its code runs
    };

    static inline const QString sessionItem = QStringLiteral("session");
    // The name a person sees for the item in a keyring manager.
    static inline const QString sessionLabel = QStringLiteral("Parlavent: account session");
    static constexpr qint64 attemptLifetime = 600;  // seconds
    // The error page's code for a callback of an attempt that can no longer sign in.
    static inline const QString staleAttemptError = QStringLiteral("invalid_request");
    static constexpr qint64 refreshMargin = 300;  // seconds of lifetime left that trigger a refresh

    // `store` is the secret store of the account service; `listen` opens a loopback listener;
    // `deviceName` names this machine in the authorize address.
    AccountSession(CloudAPIKeyStore store, ProviderConfigurationStore& configuration, AccountAPI api, LoopbackListen listen,
                   const Clock& clock, DeviceName deviceName);
    ~AccountSession();

    // Never fails: a failed secret-store query counts as no session.
    QCoro::Task<AccountStatus> status();

    // Sign-in attempts. A start cancels the pending attempt first.
    QCoro::Task<AccountSignInAttempt> startBrowserSignIn(bool reauthenticate);
    QCoro::Task<AccountSignInAttempt> startCodeSignIn();
    // Throws AccountSignInError (noAttempt, wrongCode, network) or a secret-store error.
    QCoro::Task<> submitCode(QString pasted);
    QCoro::Task<> exchangeCode(QString attemptID, QString code);
    // The handler a browser attempt gives its listener; answers at once.
    LoopbackReply handleLoopbackRequest(const QString& request, const QString& expectedHost, const QString& state,
                                        const QString& attemptID);
    void failAttempt(const QString& attemptID);

    void cancelAttempt();
    // Marks a waiting attempt expired once its time is up; returns the pending attempt.
    const Attempt* expireIfDue();
    // Whether the pending attempt is this one and can still exchange a code.
    bool takesCode(const QString& attemptID);
    void markAttempt(AccountSignInAttempt::Status status);
    const std::optional<Attempt>& attempt() const { return m_attempt; }

    // Tokens: none without an OAuth session; refreshed when 300 seconds or less remain. Throw
    // secret-store errors, CloudCheckError signInEnded (the service refused the refresh) or network.
    QCoro::Task<std::optional<QString>> validAccessToken();
    QCoro::Task<std::optional<QString>> tokenAfterRejection(QString rejectedToken);
    // One refresh serves every caller that asks while it runs.
    QCoro::Task<StoredOAuthCredential> refresh(StoredOAuthCredential credential);
    bool isRefreshing() const { return m_refreshing != nullptr; }

    // Never fail: every failure gives none or false.
    QCoro::Task<std::optional<AccountSummary>> readSummary();
    QCoro::Task<bool> agreeToChatSummaries(QString copyVersion);

    // Throws secret-store errors (a session item that no longer decodes is deleted all the same).
    QCoro::Task<> signOut();

private:
    struct RefreshRun {
        AsyncEvent finished;
        std::optional<StoredOAuthCredential> credential;
        std::exception_ptr error;
    };

    QCoro::Task<> performRefresh(StoredOAuthCredential credential, std::shared_ptr<RefreshRun> run, std::stop_token token);
    QCoro::Task<> endRefusedSession(StoredOAuthCredential refused);
    QCoro::Task<> awaitRunningRefresh();
    QCoro::Task<std::optional<StoredOAuthCredential>> storedOAuthCredential();
    QCoro::Task<bool> hasSession();
    // The stored access token, or a refreshed one when `needsRefresh` says so; none without an
    // OAuth session.
    QCoro::Task<std::optional<QString>> storedToken(std::function<bool(const StoredOAuthCredential&)> needsRefresh);
    // The stored item; a failure to read counts as none.
    QCoro::Task<std::optional<StoredCredential>> storedOrNone();
    // Calls the service with a valid token, and once more with a replacement when it refuses the
    // token; none on any failure or when the session is gone by then.
    template <typename T> QCoro::Task<std::optional<T>> withAccountToken(std::function<QCoro::Task<T>(QString)> call);
    QCoro::Task<> revokeIgnoringFailure(std::optional<QString> refreshToken);
    // A browser attempt's exchange: nobody waits for it; its outcome shows in the attempt.
    QCoro::Task<> exchangeInBackground(QString attemptID, QString code);
    AccountSignInAttempt storeAttempt(AccountSignInAttempt::Mode mode, PKCE pkce, QString redirectURI,
                                      std::shared_ptr<LoopbackListening> listener, bool reauthenticate, QString id);
    // Failures to write the configuration are ignored: the secret-store item alone decides.
    void updateConfiguration(const std::function<void(ProviderConfigurationStore::Persisted&)>& change);

    CloudAPIKeyStore m_store;
    ProviderConfigurationStore& m_configuration;
    AccountAPI m_api;
    LoopbackListen m_listen;
    const Clock& m_clock;
    DeviceName m_deviceName;
    std::optional<Attempt> m_attempt;
    std::shared_ptr<RefreshRun> m_refreshing;
    TaskScope m_tasks;
};
