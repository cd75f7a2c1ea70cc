/*
 * Keeps the account's OAuth credential in the credential store and at most one sign-in attempt in
 * memory. A browser attempt gets its code through a loopback listener, a code attempt from pasted
 * text; both end in exchangeCode, which trades the code for tokens, stores them and reads the
 * account. Calls that need a token go through storedToken, where overlapping renewals share one
 * RefreshRun, and withAccountToken adds one retry after a refusal. exchangeCode and signOut first
 * wait for a running refresh, whose save could otherwise overwrite the new session or bring back a
 * removed one.
 */
#include "cloud/account/account_session.h"

#include "common/clock.h"
#include "common/logging.h"
#include "model/cloud_check_error.h"

#include <QTimer>
#include <QUuid>

PARLAVENT_LOGGER(lcAccountSession, "AccountSession")

namespace {

using Persisted = ProviderConfigurationStore::Persisted;
using Status = AccountSignInAttempt::Status;
using SignInError = AccountSignInError::Kind;

// Applied at sign-in, at a refused refresh and at sign-out, so a pause recorded under one session
// does not carry over into the next.
void liftInlinePause(Persisted& persisted)
{
    persisted.inlinePausedUntil.reset();
    persisted.inlinePausedLimit.reset();
}

// Null for no credential and for one of another kind. The pointer looks into the argument, which
// must outlive it.
const StoredOAuthCredential* oauthOf(const std::optional<StoredCredential>& credential)
{
    return credential ? std::get_if<StoredOAuthCredential>(&*credential) : nullptr;
}

}  // namespace

AccountSession::AccountSession(CloudAPIKeyStore store, ProviderConfigurationStore& configuration, AccountAPI api,
                               LoopbackListen listen, const Clock& clock, DeviceName deviceName)
    : m_store(std::move(store)), m_configuration(configuration), m_api(std::move(api)), m_listen(std::move(listen)),
      m_clock(clock), m_deviceName(std::move(deviceName)), m_tasks(lcAccountSession)
{
}

AccountSession::~AccountSession()
{
    // Closes a listener that still waits for the browser.
    cancelAttempt();
}

void AccountSession::updateConfiguration(const std::function<void(Persisted&)>& change)
{
    try {
        // A configuration that cannot be written does not fail the sign-in or sign-out around it:
        // whether a session exists is decided by the credential store, not by this record.
        m_configuration.update(change);
    } catch (const ProviderConfigurationError&) {
    }
}

QCoro::Task<AccountStatus> AccountSession::status()
{
    // An attempt hides a stored session, so a signed-in user who signs in again is shown as
    // signing in. A failed or expired attempt is still reported until it is cancelled or replaced.
    if (const Attempt* pending = expireIfDue())
        co_return AccountStatus::signingIn(pending->view);
    const Persisted configuration = m_configuration.current().value_or(Persisted::defaults());
    auto checking = hasSession();
    if (co_await std::move(checking))
        co_return AccountStatus::signedIn(configuration.account.value_or(placeholderAccountSummary()));
    co_return AccountStatus::signedOut(configuration.accountEnded.value_or(false));
}

// Asks only whether the item exists. A store that cannot answer counts as signed out, which keeps
// status() from failing on it.
QCoro::Task<bool> AccountSession::hasSession()
{
    try {
        auto checking = m_store.contains(sessionItem);
        co_return co_await std::move(checking);
    } catch (const CloudAPIKeyStore::StoreError&) {
        co_return false;
    }
}

// ---- Attempts -------------------------------------------------------------------------------------

void AccountSession::cancelAttempt()
{
    if (m_attempt && m_attempt->listener)
        m_attempt->listener->close();
    // An exchange still on its way notices this by comparing attempt ids after its suspensions.
    m_attempt.reset();
}

// Expiry has no timer; it is applied whenever the status is read or a code arrives. An attempt
// expiring at 12:00:00 is already expired at exactly 12:00:00. Null means no attempt.
const AccountSession::Attempt* AccountSession::expireIfDue()
{
    if (m_attempt && m_attempt->view.status == Status::waiting && m_attempt->view.expiresAt <= m_clock.now())
        markAttempt(Status::expired);
    return m_attempt ? &*m_attempt : nullptr;
}

// Unlike cancelAttempt, keeps the attempt, so that status() can report how it ended. Only the
// listener goes.
void AccountSession::markAttempt(Status status)
{
    if (!m_attempt)
        return;
    if (m_attempt->listener)
        m_attempt->listener->close();
    m_attempt->view.status = status;
    m_attempt->completing = false;
    qCInfo(lcAccountSession) << "sign-in attempt ended:" << (status == Status::expired ? "expired" : "failed");
}

AccountSignInAttempt AccountSession::storeAttempt(AccountSignInAttempt::Mode mode, PKCE pkce, QString redirectURI,
                                                  std::shared_ptr<LoopbackListening> listener, bool reauthenticate, QString id)
{
    // A start that overlapped another replaces its attempt; the replaced listener closes.
    cancelAttempt();
    const QUrl address =
        authorizeURL(m_api.endpoints, redirectURI, pkce, reauthenticate, m_deviceName ? m_deviceName() : std::nullopt);
    // The verifier and redirect URI are kept because the code exchange must send the values that
    // belong to this authorization address.
    m_attempt = Attempt{
        .view = {.id = std::move(id),
                 .mode = mode,
                 .authorizationURL = address,
                 .expiresAt = m_clock.now().addSecs(attemptLifetime),
                 .status = Status::waiting},
        .pkce = std::move(pkce),
        .redirectURI = std::move(redirectURI),
        .listener = std::move(listener),
        .reauthenticate = reauthenticate,
        .completing = false,
    };
    return m_attempt->view;
}

QCoro::Task<AccountSignInAttempt> AccountSession::startBrowserSignIn(bool reauthenticate)
{
    const std::stop_token alive = m_tasks.lifetime();
    cancelAttempt();
    PKCE pkce = PKCE::make();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The state is copied here because pkce is moved into the attempt later. The id ties the
    // listener's requests to this attempt, and the stop token is checked before `this` is used, as
    // the handler may be called after the session is gone.
    LoopbackRequestHandler handler = [this, alive, state = pkce.state, id](const QString& request, const QString& host) {
        if (alive.stop_requested())
            return LoopbackReply::badRequest();
        return handleLoopbackRequest(request, host, state, id);
    };
    auto opening = m_listen(std::move(handler));
    // The listener has to be open before the address is built, since the redirect URI comes from
    // it.
    std::shared_ptr<LoopbackListening> listener = co_await std::move(opening);
    throwIfCancelled(alive);
    const QString redirectURI = listener->redirectURI();
    co_return storeAttempt(AccountSignInAttempt::Mode::browser, std::move(pkce), redirectURI, std::move(listener), reauthenticate,
                           id);
}

QCoro::Task<AccountSignInAttempt> AccountSession::startCodeSignIn()
{
    // Read before cancelAttempt drops the attempt: switching from the browser to a pasted code
    // keeps the choice to reauthenticate.
    const bool reauthenticate = m_attempt && m_attempt->reauthenticate;
    cancelAttempt();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PKCE pkce = PKCE::make();
    // No listener is needed: the redirect leads to the code page, and the user brings the code
    // back by pasting it.
    co_return storeAttempt(AccountSignInAttempt::Mode::code, std::move(pkce), m_api.endpoints.codePageRedirectURI(), nullptr,
                           reauthenticate, id);
}

LoopbackReply AccountSession::handleLoopbackRequest(const QString& request, const QString& expectedHost, const QString& state,
                                                    const QString& attemptID)
{
    const auto outcome = parseCallbackRequest(request, expectedHost, state);
    // A request the parser does not accept leaves the attempt as it was, still waiting for the
    // real callback.
    if (!outcome)
        return LoopbackReply::badRequest();
    // The work starts on a later turn: the listener is still answering.
    const std::stop_token alive = m_tasks.lifetime();
    if (outcome->kind == CallbackOutcome::Kind::code) {
        // The code of an attempt that expired, failed or was replaced cannot sign in: the browser
        // must not say it did.
        if (!takesCode(attemptID))
            return LoopbackReply::redirect(m_api.endpoints.signInErrorPageURL(staleAttemptError));
        // The timer has no context object that would cancel it, so the captured token stands in:
        // it is checked before `this` is used.
        QTimer::singleShot(0, [this, alive, attemptID, code = outcome->value] {
            if (!alive.stop_requested())
                m_tasks.start([this, attemptID, code](std::stop_token) { return exchangeInBackground(attemptID, code); });
        });
        return LoopbackReply::redirect(m_api.endpoints.signedInPageURL());
    }
    // The id lets failAttempt ignore a late callback that belongs to an attempt replaced in the
    // meantime.
    QTimer::singleShot(0, [this, alive, attemptID] {
        if (!alive.stop_requested())
            failAttempt(attemptID);
    });
    return LoopbackReply::redirect(m_api.endpoints.signInErrorPageURL(outcome->value));
}

bool AccountSession::takesCode(const QString& attemptID)
{
    const Attempt* pending = expireIfDue();
    // The completing flag turns away a second callback or paste while the first code is being
    // exchanged.
    return pending && pending->view.id == attemptID && pending->view.status == Status::waiting && !pending->completing;
}

void AccountSession::failAttempt(const QString& attemptID)
{
    if (m_attempt && m_attempt->view.id == attemptID)
        markAttempt(Status::failed);
}

QCoro::Task<> AccountSession::submitCode(QString pasted)
{
    const Attempt* pending = expireIfDue();
    if (!pending || pending->view.status != Status::waiting || pending->view.mode != AccountSignInAttempt::Mode::code)
        throw AccountSignInError(SignInError::noAttempt);
    // Compared with the attempt's own state before anything is sent. A code that does not fit
    // throws wrongCode and leaves the attempt waiting, so the user can paste again.
    const auto code = parsePastedCode(pasted, pending->pkce.state);
    if (!code)
        throw AccountSignInError(SignInError::wrongCode);
    auto exchanging = exchangeCode(pending->view.id, *code);
    co_await std::move(exchanging);
}

// Works for both modes. m_attempt can be dropped or replaced during any suspension, so the id is
// compared again before the attempt is changed or the tokens are stored.
QCoro::Task<> AccountSession::exchangeCode(QString attemptID, QString code)
{
    const std::stop_token alive = m_tasks.lifetime();
    // Checked again because a browser's code gets here on a later turn than the check in
    // handleLoopbackRequest.
    if (!takesCode(attemptID))
        throw AccountSignInError(SignInError::noAttempt);
    // Set before the first suspension; from here on takesCode refuses another code for this
    // attempt.
    m_attempt->completing = true;
    const auto mode = m_attempt->view.mode;
    // A failed exchange fails a browser attempt; a code attempt waits for another paste.
    const auto exchangeFailed = [this, &attemptID, mode] {
        // An attempt that replaced this one meanwhile is left alone.
        if (!m_attempt || m_attempt->view.id != attemptID)
            return;
        if (mode == AccountSignInAttempt::Mode::browser)
            markAttempt(Status::failed);
        else
            m_attempt->completing = false;
    };

    std::optional<StoredOAuthCredential> credential;
    std::optional<AccountAPI::Failure> failure;
    try {
        auto exchanging = m_api.tokenRequest({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                              {QStringLiteral("code"), code},
                                              {QStringLiteral("redirect_uri"), m_attempt->redirectURI},
                                              {QStringLiteral("code_verifier"), m_attempt->pkce.verifier}},
                                             std::nullopt);
        credential = co_await std::move(exchanging);
    } catch (const AccountAPI::Failure& error) {
        failure = error;
    }
    throwIfCancelled(alive);
    if (failure) {
        qCWarning(lcAccountSession) << "sign-in: the code exchange failed:" << failure->what();
        exchangeFailed();
        // Only a refusal blames the code; no reply and an unusable reply are both reported as
        // network.
        throw AccountSignInError(failure->kind() == AccountAPI::Failure::Kind::refused ? SignInError::wrongCode
                                                                                       : SignInError::network);
    }

    // Also makes the read below find the credential that the refresh saved, so the refresh token
    // revoked later is the latest one.
    auto refreshing = awaitRunningRefresh();
    co_await std::move(refreshing);
    throwIfCancelled(alive);
    // The user cancelled or started over while the tokens were on their way. They are revoked
    // instead of stored, so that no unwanted session stays open at the service.
    if (!m_attempt || m_attempt->view.id != attemptID) {
        auto revoking = revokeIgnoringFailure(credential->refreshToken);
        co_await std::move(revoking);
        throw AccountSignInError(SignInError::noAttempt);
    }
    // Read before the save, which overwrites the same item.
    auto readingReplaced = storedOrNone();
    const std::optional<StoredCredential> replaced = co_await std::move(readingReplaced);
    throwIfCancelled(alive);
    // Carried out of the handler because C++ does not allow co_await inside a catch block, and the
    // revocation must be awaited.
    std::exception_ptr storeFailure;
    try {
        auto saving = m_store.save(stored_credential::encode(*credential), sessionItem, sessionLabel);
        co_await std::move(saving);
    } catch (...) {
        storeFailure = std::current_exception();
    }
    throwIfCancelled(alive);
    if (storeFailure) {
        // The new session was kept nowhere: end it at the service and let the attempt go on as
        // after any failed exchange.
        qCWarning(lcAccountSession) << "sign-in: the new session could not be stored";
        auto revoking = revokeIgnoringFailure(credential->refreshToken);
        co_await std::move(revoking);
        throwIfCancelled(alive);
        exchangeFailed();
        std::rethrow_exception(storeFailure);
    }
    // Dropped only once the credential is stored, so the status goes from signing in to signed in
    // without passing through signed out.
    cancelAttempt();
    // The old session is ended only after the new one is stored: had the save failed, the old one
    // would still work.
    if (const auto* old = oauthOf(replaced); old && old->refreshToken) {
        auto revoking = revokeIgnoringFailure(old->refreshToken);
        co_await std::move(revoking);
        throwIfCancelled(alive);
    }
    updateConfiguration([](Persisted& persisted) {
        persisted.account = placeholderAccountSummary();
        persisted.accountEnded.reset();
        liftInlinePause(persisted);
    });
    // The result is not checked: a failed read does not undo the sign-in, and the placeholder
    // stays recorded.
    auto reading = readSummary();
    co_await std::move(reading);
}

QCoro::Task<> AccountSession::exchangeInBackground(QString attemptID, QString code)
{
    try {
        auto exchanging = exchangeCode(std::move(attemptID), std::move(code));
        // No caller waits for these errors. A browser attempt whose exchange failed is already
        // marked, and the next status read shows it.
        co_await std::move(exchanging);
    } catch (const AccountSignInError&) {
    } catch (const CloudAPIKeyStore::StoreError&) {
    }
}

// Best effort: by the time it is called the outcome on this machine is settled, so a failed
// revocation changes nothing here.
QCoro::Task<> AccountSession::revokeIgnoringFailure(std::optional<QString> refreshToken)
{
    if (!refreshToken)
        co_return;
    try {
        auto revoking = m_api.revokeRequest(*refreshToken);
        co_await std::move(revoking);
    } catch (...) {
    }
}

// ---- Tokens ---------------------------------------------------------------------------------------

QCoro::Task<std::optional<StoredOAuthCredential>> AccountSession::storedOAuthCredential()
{
    // Store errors pass through to the caller, unlike in storedOrNone.
    auto reading = m_store.readCredential(sessionItem);
    const std::optional<StoredCredential> stored = co_await std::move(reading);
    const auto* oauth = oauthOf(stored);
    co_return oauth ? std::optional(*oauth) : std::nullopt;
}

// For callers that only compare or revoke what is stored: an item that cannot be read counts as
// none.
QCoro::Task<std::optional<StoredCredential>> AccountSession::storedOrNone()
{
    try {
        auto reading = m_store.readCredential(sessionItem);
        co_return co_await std::move(reading);
    } catch (const CloudAPIKeyStore::StoreError&) {
        co_return std::nullopt;
    }
}

// Returns nullopt when there is no OAuth credential and throws when the store or the renewal
// fails. The predicate decides, on the credential just read, whether its token can be used as it
// is.
QCoro::Task<std::optional<QString>> AccountSession::storedToken(std::function<bool(const StoredOAuthCredential&)> needsRefresh)
{
    const std::stop_token alive = m_tasks.lifetime();
    auto reading = storedOAuthCredential();
    const auto credential = co_await std::move(reading);
    throwIfCancelled(alive);
    if (!credential)
        co_return std::nullopt;
    if (!needsRefresh(*credential))
        co_return credential->accessToken;
    auto refreshing = refresh(*credential);
    co_return (co_await std::move(refreshing)).accessToken;
}

QCoro::Task<std::optional<QString>> AccountSession::validAccessToken()
{
    auto asking = storedToken(
        [this](const StoredOAuthCredential& credential) { return credential.expiresAt <= m_clock.now().addSecs(refreshMargin); });
    co_return co_await std::move(asking);
}

QCoro::Task<std::optional<QString>> AccountSession::tokenAfterRejection(QString rejectedToken)
{
    // A token that no longer matches was renewed by another caller already.
    auto asking =
        storedToken([rejectedToken](const StoredOAuthCredential& credential) { return credential.accessToken == rejectedToken; });
    co_return co_await std::move(asking);
}

QCoro::Task<StoredOAuthCredential> AccountSession::refresh(StoredOAuthCredential credential)
{
    // One run serves all callers that overlap. Sending the same refresh token twice at once could
    // get the second refused by a service that rotates tokens, and a refusal ends the session.
    std::shared_ptr<RefreshRun> run = m_refreshing;
    if (!run) {
        run = std::make_shared<RefreshRun>();
        m_refreshing = run;
        // Runs in the session's task scope, not inside the first caller, so the others do not
        // depend on that caller.
        m_tasks.start([this, run, credential](std::stop_token token) { return performRefresh(credential, run, token); });
    }
    co_await run->finished.wait();
    // Only the run is used after the wait, not the session, which may be gone by then. The error
    // is looked at first; a credential is read only without one.
    if (run->error)
        std::rethrow_exception(run->error);
    // A copy: co_return moves from what it is given, and every caller reads the same result.
    StoredOAuthCredential shared = *run->credential;
    co_return shared;
}

QCoro::Task<> AccountSession::performRefresh(StoredOAuthCredential credential, std::shared_ptr<RefreshRun> run,
                                             std::stop_token token)
{
    std::optional<StoredOAuthCredential> fresh;
    std::optional<AccountAPI::Failure::Kind> failure;
    try {
        auto requesting = m_api.refreshRequest(credential);
        fresh = co_await std::move(requesting);
    } catch (const AccountAPI::Failure& error) {
        failure = error.kind();
    } catch (...) {
        // An error of an unknown kind is treated as network, which keeps the stored session for a
        // later try.
        failure = AccountAPI::Failure::Kind::network;
    }
    if (!token.stop_requested()) {
        // Only a refusal removes the session; after a network failure or an unusable reply the
        // stored credential stays.
        if (failure == AccountAPI::Failure::Kind::refused) {
            auto ending = endRefusedSession(credential);
            co_await std::move(ending);
            run->error = std::make_exception_ptr(CloudCheckError(CloudCheckError::Case::signInEnded));
        } else if (failure) {
            run->error = std::make_exception_ptr(CloudCheckError(CloudCheckError::Case::network));
        } else {
            try {
                // Saved before the waiting callers wake, so whoever reads the store next finds the
                // new token. If the save fails, they get the store's error and not the unsaved
                // token.
                auto saving = m_store.save(stored_credential::encode(*fresh), sessionItem, sessionLabel);
                co_await std::move(saving);
                run->credential = fresh;
            } catch (...) {
                run->error = std::current_exception();
            }
        }
    }
    // When stopped, the members are left alone because the session may already be destroyed; the
    // waiting callers get a cancellation.
    if (token.stop_requested()) {
        run->error = std::make_exception_ptr(Cancelled());
    } else if (m_refreshing == run) {
        // Cleared before the event is set, so a woken caller that needs another refresh starts a
        // new run instead of joining this finished one.
        m_refreshing.reset();
    }
    run->finished.set();
}

// Ends the session on this machine, but only if the store still holds exactly the credential that
// was refused.
QCoro::Task<> AccountSession::endRefusedSession(StoredOAuthCredential refused)
{
    const std::stop_token alive = m_tasks.lifetime();
    auto reading = storedOrNone();
    const std::optional<StoredCredential> stored = co_await std::move(reading);
    throwIfCancelled(alive);
    const auto* current = oauthOf(stored);
    if (!current || !(*current == refused))
        co_return;  // a newer session was stored meanwhile
    try {
        auto removing = m_store.remove(sessionItem);
        co_await std::move(removing);
    } catch (const CloudAPIKeyStore::StoreError&) {
    }
    throwIfCancelled(alive);
    updateConfiguration([](Persisted& persisted) {
        persisted.account.reset();
        // Tells a session the service ended from a sign-out by the user, which clears this mark;
        // status() passes it on with the signed-out state.
        persisted.accountEnded = true;
        liftInlinePause(persisted);
    });
}

QCoro::Task<> AccountSession::awaitRunningRefresh()
{
    // The run's error is ignored: callers need it to be over, not to have succeeded. The local
    // pointer keeps it alive once m_refreshing is cleared.
    if (const std::shared_ptr<RefreshRun> run = m_refreshing)
        co_await run->finished.wait();
}

// ---- Account reads, agreement, sign-out -------------------------------------------------------------

template <typename T> QCoro::Task<std::optional<T>> AccountSession::withAccountToken(std::function<QCoro::Task<T>(QString)> call)
{
    const std::stop_token alive = m_tasks.lifetime();
    std::optional<QString> token;
    try {
        auto asking = validAccessToken();
        token = co_await std::move(asking);
    } catch (...) {
    }
    throwIfCancelled(alive);
    if (!token)
        co_return std::nullopt;
    std::optional<T> result;
    bool refused = false;
    try {
        auto calling = call(*token);
        result = co_await std::move(calling);
    } catch (const AccountAPI::Failure& failure) {
        // Network failures and unusable replies are not retried, since a new token would not help.
        refused = failure.kind() == AccountAPI::Failure::Kind::refused;
    }
    throwIfCancelled(alive);
    if (refused) {
        // Renewal and second call share one handler, so a second refusal ends in nullopt and not
        // in another round.
        try {
            auto renewing = tokenAfterRejection(*token);
            if (const auto replacement = co_await std::move(renewing)) {
                auto calling = call(*replacement);
                result = co_await std::move(calling);
            }
        } catch (...) {
        }
        throwIfCancelled(alive);
    }
    if (!result)
        co_return std::nullopt;
    // Recorded only while the session still exists (no sign-out meanwhile).
    auto checking = hasSession();
    const bool signedIn = co_await std::move(checking);
    throwIfCancelled(alive);
    if (!signedIn)
        co_return std::nullopt;
    co_return result;
}

QCoro::Task<std::optional<AccountSummary>> AccountSession::readSummary()
{
    auto reading = withAccountToken<AccountSummary>([this](QString token) { return m_api.meRequest(std::move(token)); });
    const std::optional<AccountSummary> summary = co_await std::move(reading);
    // After a failed read the last recorded summary stays, and status() goes on showing it.
    if (summary)
        updateConfiguration([&summary](Persisted& persisted) { persisted.accountNeedsRecording(*summary); });
    co_return summary;
}

QCoro::Task<bool> AccountSession::agreeToChatSummaries(QString copyVersion)
{
    auto sending = withAccountToken<bool>([this, copyVersion](QString token) -> QCoro::Task<bool> {
        auto agreeing = m_api.agree(std::move(token), AccountAPI::chatSummaryAgreement, copyVersion);
        co_await std::move(agreeing);
        // The request returns nothing, so true stands for "sent" and lets withAccountToken tell it
        // from a failure.
        co_return true;
    });
    const bool sent = (co_await std::move(sending)).value_or(false);
    if (sent)
        updateConfiguration([&copyVersion](Persisted& persisted) {
            // With no account recorded there is nothing to mark; the agreement still counts as
            // sent.
            if (persisted.account)
                persisted.account->chatAgreed = copyVersion;
        });
    co_return sent;
}

QCoro::Task<> AccountSession::signOut()
{
    const std::stop_token alive = m_tasks.lifetime();
    // An exchange still waiting for its tokens then finds its attempt gone and revokes them
    // instead of storing them.
    cancelAttempt();
    auto refreshing = awaitRunningRefresh();
    co_await std::move(refreshing);
    throwIfCancelled(alive);
    std::optional<StoredCredential> stored;
    try {
        // Read before the removal, because the refresh token is needed for the revocation at the
        // end. Store errors other than an undecodable item stop the sign-out with the session
        // still in place.
        auto reading = m_store.readCredential(sessionItem);
        stored = co_await std::move(reading);
    } catch (const CloudAPIKeyStore::StoreError& error) {
        // An item that no longer decodes holds nothing to revoke: it is deleted all the same.
        if (error.status() != keychain_status::decode)
            throw;
    }
    throwIfCancelled(alive);
    auto removing = m_store.remove(sessionItem);
    // A failed removal throws before the configuration changes, so the account is not recorded as
    // gone while its credential is still stored.
    co_await std::move(removing);
    throwIfCancelled(alive);
    updateConfiguration([](Persisted& persisted) {
        persisted.account.reset();
        persisted.accountEnded.reset();
        liftInlinePause(persisted);
    });
    // Revoked last and without reporting failure: the sign-out also completes offline, as the
    // credential has already left this machine.
    if (const auto* oauth = oauthOf(stored)) {
        auto revoking = revokeIgnoringFailure(oauth->refreshToken);
        co_await std::move(revoking);
    }
}
