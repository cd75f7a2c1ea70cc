/*
 * Runs the account session against the fake service, an in-memory keychain, a configuration store
 * in a temporary folder and a real loopback listener. The credential lives in the keychain, the
 * account summary in the configuration and the running attempt in the session; status() is derived
 * from these, so the tests check all three places. A sign-in starts an attempt, sends a browser to
 * its address, exchanges the code that comes back, stores the credential and reads the account. A
 * delayed token reply opens the gap in which a cancel, a second call or a sign-out overlaps an
 * exchange or a refresh, and failNext() makes a single keychain operation fail.
 */
#include "cloud/account/account_session.h"

#include "model/cloud_check_error.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/cloud/account/fetch_text.h"
#include "support/common/kind_thrown.h"
#include "support/common/log_capture.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_keychain.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Status = AccountSignInAttempt::Status;
using SignIn = AccountSignInError::Kind;

// The session is declared last because its initialiser uses the members above it; it is also
// destroyed first, while they still exist.
struct SessionFixture {
    FakeAccountService service;
    ManualClock clock;
    InMemoryKeychain keychain;
    QTemporaryDir folder;
    ProviderConfigurationStore configuration{folder.path()};
    std::optional<QString> device = QString("Ada's desk");
    QList<LoopbackRequestHandler> handlers;  // each listener's, also once it has closed
    AccountSession session{CloudAPIKeyStore(keychain, CloudAPIKeyStore::accountService),
                           configuration,
                           service.api(clock),
                           [this](LoopbackRequestHandler handler) {
                               // A copy is kept before the handler moves into the listener. A test
                               // can then call it directly, as a callback that was already on its
                               // way would, even when the listener no longer accepts connections.
                               handlers.append(handler);
                               return LoopbackListener::listen(std::move(handler));
                           },
                           clock,
                           [this] { return device; }};

    // Reads the keychain directly instead of asking the session, so checking what is stored cannot
    // set off a refresh.
    std::optional<StoredOAuthCredential> stored() const
    {
        const auto item = keychain.item(CloudAPIKeyStore::accountService, AccountSession::sessionItem);
        if (!item)
            return std::nullopt;
        // std::get throws if the item holds another kind of credential, so a wrong kind fails the
        // test instead of passing for no session.
        return std::get<StoredOAuthCredential>(stored_credential::decode(*item));
    }
    // A session as if signed in earlier, expiring after `lifetime` seconds.
    StoredOAuthCredential storeSession(qint64 lifetime, bool withRefresh = true)
    {
        const auto [access, refresh] = service.issueTokens();
        // The lifetime counts from the manual clock. The tokens come from the service, which
        // accepts them until a test removes them from its valid sets.
        StoredOAuthCredential credential{"mac", access, withRefresh ? std::optional(refresh) : std::nullopt,
                                         clock.now().addSecs(lifetime)};
        keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem, stored_credential::encode(credential));
        return credential;
    }
    AccountStatus status() { return runTask(session.status()); }
    std::optional<AccountSummary> recordedAccount()
    {
        // current() may hold nothing; an empty configuration then stands in, which reads as no
        // recorded account.
        return configuration.current().value_or(ProviderConfigurationStore::Persisted{}).account;
    }
    // A placeholder account has an empty email, so this waits for the answer from /v1/me and not
    // merely for the token exchange.
    bool waitForRecordedEmail()
    {
        return QTest::qWaitFor([&] { return recordedAccount() && !recordedAccount()->email.isEmpty(); }, 10'000);
    }
};

TEST(AccountSession, BrowserSignInThroughTheLoopbackListener)
{
    SessionFixture f;
    EXPECT_EQ(f.status(), AccountStatus::signedOut(false));
    const AccountSignInAttempt attempt = runTask(f.session.startBrowserSignIn(false));
    EXPECT_EQ(attempt.mode, AccountSignInAttempt::Mode::browser);
    EXPECT_EQ(attempt.expiresAt, f.clock.now().addSecs(600));
    // A running attempt is itself the status, with its address and expiry.
    EXPECT_EQ(f.status(), AccountStatus::signingIn(attempt));
    const auto items = queryItems(attempt.authorizationURL.query(QUrl::FullyEncoded));
    const QString redirectURI = *queryValue("redirect_uri", items);
    EXPECT_TRUE(redirectURI.startsWith("http://127.0.0.1:") && redirectURI.endsWith("/callback"));
    EXPECT_EQ(queryValue("device_name", items), "Ada's desk");
    // The argument false asks for no fresh login, so the address must not contain the parameter at
    // all.
    EXPECT_EQ(queryValue("prompt", items), std::nullopt);

    // The browser asks for its icon first: refused, and the sign-in goes on.
    QUrl icon(redirectURI);
    icon.setPath("/favicon.ico");
    EXPECT_EQ(runTask(browse(icon)).value(0).status, 400);

    const QList<BrowserVisit> visits = runTask(browse(attempt.authorizationURL));
    // The three visits are the authorization page, the callback on the listener, and the page the
    // listener redirects to. The first two answer 302.
    ASSERT_EQ(visits.size(), 3);
    EXPECT_EQ(visits[0].status, 302);
    // The query is removed because the callback carries the code and the state, which the
    // registered address does not.
    EXPECT_EQ(visits[1].url.toString(QUrl::RemoveQuery), redirectURI);
    EXPECT_EQ(visits[1].status, 302);
    EXPECT_EQ(visits[2].url, f.service.endpoints().signedInPageURL());

    // The browser has its final page before the account has been read, so the rest of the sign-in
    // is awaited.
    ASSERT_TRUE(f.waitForRecordedEmail());
    EXPECT_FALSE(f.session.attempt());
    const auto exchange = f.service.requests("/api/auth/oauth2/token").value(0);
    // code_verifier is the PKCE proof that ties the exchange to the attempt that asked for the
    // code. The redirect address has to be repeated as it was in the authorization request.
    EXPECT_EQ(exchange.formKeys, (QStringList{"client_id", "code", "code_verifier", "grant_type", "redirect_uri", "resource"}));
    EXPECT_EQ(exchange.form.value("redirect_uri"), redirectURI);
    const auto credential = f.stored();
    ASSERT_TRUE(credential);
    EXPECT_TRUE(f.service.validAccessTokens.contains(credential->accessToken));
    EXPECT_EQ(credential->expiresAt, f.clock.now().addSecs(3600));
    EXPECT_EQ(f.status(), AccountStatus::signedIn(*f.recordedAccount()));
    EXPECT_EQ(f.recordedAccount()->email, "ada@example.com");
    // The listener has closed.
    EXPECT_EQ(runTask(browse(QUrl(redirectURI))).value(0).status, 0);
}

TEST(AccountSession, ErrorCallbackFailsTheAttemptAndShowsTheErrorPage)
{
    SessionFixture f;
    // The service now sends the browser back with an error in place of a code, so there is nothing
    // to exchange.
    f.service.authorizeError = "access_denied";
    const auto attempt = runTask(f.session.startBrowserSignIn(false));
    const auto visits = runTask(browse(attempt.authorizationURL));
    ASSERT_EQ(visits.size(), 3);
    EXPECT_EQ(visits[2].url, f.service.endpoints().signInErrorPageURL("access_denied"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.attempt() && f.session.attempt()->view.status == Status::failed; }, 5000));
    // The expected value is the original attempt with its status changed: the identity, address
    // and expiry must survive the failure.
    AccountSignInAttempt failed = attempt;
    failed.status = Status::failed;
    EXPECT_EQ(f.status(), AccountStatus::signingIn(failed));
    EXPECT_FALSE(f.stored());
}

TEST(AccountSession, FailedBrowserExchangesFailTheAttempt)
{
    for (int status : {400, 500}) {  // refused, then the service failing
        SessionFixture f;
        f.service.tokenStatus = status;
        const LogCapture log;
        const auto attempt = runTask(f.session.startBrowserSignIn(false));
        // The listener answers the callback without waiting for the exchange, so the browser sees
        // the signed-in page although the exchange fails. The failure shows in the attempt alone.
        EXPECT_EQ(runTask(browse(attempt.authorizationURL)).last().url, f.service.endpoints().signedInPageURL());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.attempt()->view.status == Status::failed; }, 5000)) << status;
        EXPECT_FALSE(f.stored());
        // The failure is in the log, by its kind alone.
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const LoggedLine& line) {
            return line.type == QtWarningMsg && line.message.startsWith(u"sign-in: the code exchange failed: ");
        })) << status;
        // A new start is the way out.
        runTask(f.session.startBrowserSignIn(false));
        // A failed attempt stays visible but does not block the next one, which replaces it.
        EXPECT_EQ(f.session.attempt()->view.status, Status::waiting);
    }
}

TEST(AccountSession, CallbacksOfAttemptsThatCanNoLongerSignInShowTheErrorPage)
{
    enum class Stale { expired, replaced, completing };
    for (const Stale stale : {Stale::expired, Stale::replaced, Stale::completing}) {
        SessionFixture f;
        // The delay keeps the first exchange running long enough for the completing case to send
        // its second callback.
        f.service.tokenDelay = 300ms;
        const auto attempt = runTask(f.session.startBrowserSignIn(false));
        const auto items = queryItems(attempt.authorizationURL.query(QUrl::FullyEncoded));
        const QUrl redirectURI(*queryValue("redirect_uri", items));
        const QString host = redirectURI.host() + ':' + QString::number(redirectURI.port());
        // Path, state and Host are what the listener expects, so only the condition of the attempt
        // can turn this callback away.
        const QString callback = "GET /callback?code=c1&state=" + *queryValue("state", items) + " HTTP/1.1\r\nHost: " + host;
        LoopbackReply reply;
        switch (stale) {
        case Stale::expired:  // the browser took longer than the attempt lives
            // One second past the lifetime is enough. The listener still answers here, so the
            // browser can make the whole trip.
            f.clock.advance(std::chrono::seconds(AccountSession::attemptLifetime + 1));
            EXPECT_EQ(runTask(browse(attempt.authorizationURL)).last().url,
                      f.service.endpoints().signInErrorPageURL(AccountSession::staleAttemptError));
            EXPECT_EQ(f.session.attempt()->view.status, Status::expired);
            break;
        case Stale::replaced:  // a callback already on its way when another sign-in started
            runTask(f.session.startCodeSignIn());
            // The first attempt's listener is gone by now, so its saved handler is called
            // directly.
            reply = f.handlers.value(0)(callback, host);
            break;
        case Stale::completing:  // a second callback while the first one's code is exchanged
            runTask(browse(attempt.authorizationURL));
            // The first callback marks the attempt as completing before its exchange ends; the
            // second must arrive in between.
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.attempt() && f.session.attempt()->completing; }, 5000));
            reply = f.handlers.value(0)(callback, host);
            break;
        }
        // The expired case went through the browser and has checked its page above, so it has no
        // direct reply to compare.
        if (stale != Stale::expired) {
            EXPECT_EQ(reply,
                      LoopbackReply::redirect(f.service.endpoints().signInErrorPageURL(AccountSession::staleAttemptError)));
        }
        if (stale == Stale::completing) {
            EXPECT_TRUE(f.waitForRecordedEmail());  // the first callback's sign-in goes on
        }
        QTest::qWait(50);
        // The short wait gives an exchange started by mistake time to reach the service. In the
        // completing case the first callback accounts for one; the other two must cause none.
        EXPECT_EQ(f.service.tokenCalls("authorization_code"), stale == Stale::completing ? 1 : 0);
    }
}

TEST(AccountSession, ReauthenticationReplacesAndRevokesTheOldSession)
{
    SessionFixture f;
    const auto old = f.storeSession(3600);
    const auto first = runTask(f.session.startBrowserSignIn(true));
    // An attempt takes precedence over a stored session, so signing in again shows as signing in,
    // not as signed in.
    EXPECT_TRUE(f.status().isSigningIn());  // also while the old session exists
    const auto second = runTask(f.session.startBrowserSignIn(true));
    EXPECT_NE(first.id, second.id);
    // The first listener is gone: its late callback cannot arrive.
    EXPECT_EQ(runTask(browse(QUrl(*queryValue("redirect_uri", queryItems(first.authorizationURL.query(QUrl::FullyEncoded))))))
                  .value(0)
                  .status,
              0);
    const auto items = queryItems(second.authorizationURL.query(QUrl::FullyEncoded));
    // Together, prompt=login and max_age=0 are the OpenID Connect way to demand a fresh login even
    // if the browser is still signed in.
    EXPECT_EQ(queryValue("prompt", items), "login");
    EXPECT_EQ(queryValue("max_age", items), "0");

    runTask(browse(second.authorizationURL));
    ASSERT_TRUE(f.waitForRecordedEmail());
    EXPECT_NE(f.stored()->accessToken, old.accessToken);
    // The list has one entry: the old session's refresh token. The first attempt was replaced
    // before it had any tokens to revoke.
    EXPECT_EQ(f.service.revokedTokens, QStringList{*old.refreshToken});
}

TEST(AccountSession, PastedCodeSignIn)
{
    SessionFixture f;
    runTask(f.session.startBrowserSignIn(true));
    const auto attempt = runTask(f.session.startCodeSignIn());  // keeps asking to log in again
    EXPECT_EQ(attempt.mode, AccountSignInAttempt::Mode::code);
    const auto items = queryItems(attempt.authorizationURL.query(QUrl::FullyEncoded));
    // A pasted code needs no listener: the redirect goes to a page of the service that shows the
    // code.
    EXPECT_EQ(queryValue("redirect_uri", items), f.service.endpoints().codePageRedirectURI());
    EXPECT_EQ(queryValue("prompt", items), "login");

    const auto visits = runTask(browse(attempt.authorizationURL));
    EXPECT_EQ(visits.last().url.path(), "/code");
    const QString shown = runTask(fetchText(visits.last().url));
    // The page shows the code, '#', and the state; section('#', 1) takes what follows the first
    // '#'.
    const QString state = shown.section('#', 1);

    // There is no '#' and so no state to compare. In the next case the state is right but the
    // service does not know the code; both give wrongCode.
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode("code-1")); }), SignIn::wrongCode);
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode("nope#" + state)); }),
              SignIn::wrongCode);  // refused by the service
    // A wrong paste must leave the attempt open, and completing must be reset, or the next
    // submission would be turned away.
    EXPECT_EQ(f.session.attempt()->view.status, Status::waiting);
    EXPECT_FALSE(f.session.attempt()->completing);

    // Space and line breaks around a pasted text are ignored.
    runTask(f.session.submitCode("\n  " + shown + " \n"));
    EXPECT_FALSE(f.session.attempt());
    EXPECT_TRUE(f.stored());
    // Nothing is awaited here, unlike in the browser sign-in: submitCode() finishes after the
    // account has been recorded.
    EXPECT_EQ(f.status(), AccountStatus::signedIn(*f.recordedAccount()));
    EXPECT_EQ(f.recordedAccount()->email, "ada@example.com");
    // A finished attempt is gone, so the same code again gives noAttempt, not wrongCode.
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode(shown)); }), SignIn::noAttempt);
}

TEST(AccountSession, PastedCodeFailures)
{
    SessionFixture f;
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode("a#b")); }), SignIn::noAttempt);
    runTask(f.session.startBrowserSignIn(false));
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode("a#b")); }),
              SignIn::noAttempt);  // a browser attempt

    // The service failing: network, and the attempt waits for another paste.
    const auto attempt = runTask(f.session.startCodeSignIn());
    const QString shown = runTask(fetchText(runTask(browse(attempt.authorizationURL)).last().url));
    // The text is correct, so the 503 alone decides. It is reported as network, because the code
    // itself was not refused.
    f.service.tokenStatus = 503;
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode(shown)); }), SignIn::network);
    EXPECT_EQ(f.session.attempt()->view.status, Status::waiting);

    // 601 seconds after the start the attempt has expired, and says so.
    f.clock.advance(601s);
    // The service would still fail with 503, but expiry is found first and gives noAttempt.
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode(shown)); }), SignIn::noAttempt);
    AccountSignInAttempt expired = attempt;
    expired.status = Status::expired;
    EXPECT_EQ(f.status(), AccountStatus::signingIn(expired));
    // An expired attempt would stay in the status; signing out clears it even though no session is
    // stored.
    runTask(f.session.signOut());
    EXPECT_EQ(f.status(), AccountStatus::signedOut(false));
}

TEST(AccountSession, CancellingDuringTheExchangeRevokesTheNewSession)
{
    SessionFixture f;
    const auto attempt = runTask(f.session.startCodeSignIn());
    const QString shown = runTask(fetchText(runTask(browse(attempt.authorizationURL)).last().url));
    f.service.tokenDelay = 300ms;
    // The task is running as soon as it is made, so the exchange is under way while the lines
    // below submit again and cancel.
    auto first = f.session.submitCode(shown);
    // A second submission while the first exchange runs.
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(f.session.submitCode(shown)); }), SignIn::noAttempt);
    f.session.cancelAttempt();
    // The service issues its tokens in spite of the cancel. The submission notices on return that
    // its attempt is gone, revokes them and reports noAttempt.
    EXPECT_EQ(kindThrown<AccountSignInError>([&] { runTask(std::move(first)); }), SignIn::noAttempt);
    EXPECT_FALSE(f.stored());
    EXPECT_EQ(f.service.revokedTokens.size(), 1);
    EXPECT_EQ(f.status(), AccountStatus::signedOut(false));
}

TEST(AccountSession, SecretStoreFailureAfterTheExchangeEndsTheNewSession)
{
    {
        SessionFixture f;  // pasted code: back to waiting for a code
        const auto attempt = runTask(f.session.startCodeSignIn());
        const QString shown = runTask(fetchText(runTask(browse(attempt.authorizationURL)).last().url));
        // Set after the browser's part, so the exchange succeeds and the first write, that of the
        // new credential, fails.
        f.keychain.failNext(InMemoryKeychain::Operation::write, keychain_status::authFailed);
        EXPECT_THROW(runTask(f.session.submitCode(shown)), CloudAPIKeyStore::StoreError);
        // Tokens that could not be stored would otherwise stay valid at the service with nobody
        // holding them.
        EXPECT_EQ(f.service.revokedTokens.size(), 1);
        EXPECT_FALSE(f.service.validRefreshTokens.contains(f.service.revokedTokens.value(0)));
        ASSERT_TRUE(f.session.attempt());
        // The person who pasted the code gets the exception and can paste another, so the attempt
        // returns to waiting.
        EXPECT_EQ(f.session.attempt()->view.status, Status::waiting);
        EXPECT_FALSE(f.session.attempt()->completing);
        EXPECT_FALSE(f.stored());
    }
    {
        SessionFixture f;  // browser: the attempt fails
        const auto attempt = runTask(f.session.startBrowserSignIn(false));
        f.keychain.failNext(InMemoryKeychain::Operation::write, keychain_status::notAvailable);
        runTask(browse(attempt.authorizationURL));
        // A callback has no caller to receive the exception, so here the failure has to show in
        // the attempt.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.attempt()->view.status == Status::failed; }, 5000));
        EXPECT_EQ(f.service.revokedTokens.size(), 1);
        EXPECT_FALSE(f.stored());
    }
}

// Starts the calls together and collects their tokens in order. QCoro tasks run as soon as they
// are created, so all of them are under way before the first is awaited. The session is taken by
// reference and must outlive the task. An exception from one call leaves this function and drops
// the remaining results.
QCoro::Task<QStringList> tokensAtOnce(AccountSession& session, int count)
{
    std::vector<QCoro::Task<std::optional<QString>>> calls;
    for (int i = 0; i < count; ++i)
        calls.push_back(session.validAccessToken());
    QStringList tokens;
    for (auto& call : calls)
        tokens.append((co_await std::move(call)).value_or("(none)"));
    co_return tokens;
}

TEST(AccountSession, TokensAreRefreshedOnceForAllCallers)
{
    SessionFixture f;
    EXPECT_EQ(runTask(f.session.validAccessToken()), std::nullopt);
    // Marks the edge of the renewal: with 301 seconds left the stored token is handed out without
    // a request, with 300 it counts as due.
    const auto fresh = f.storeSession(301);
    EXPECT_EQ(runTask(f.session.validAccessToken()), fresh.accessToken);
    EXPECT_EQ(f.service.tokenCalls("refresh_token"), 0);

    const auto due = f.storeSession(300);
    // The delay keeps the single refresh open until the other nine callers have asked and joined
    // it.
    f.service.tokenDelay = 100ms;
    const QStringList tokens = runTask(tokensAtOnce(f.session, 10));
    EXPECT_EQ(f.service.tokenCalls("refresh_token"), 1);
    EXPECT_EQ(tokens.size(), 10);
    EXPECT_EQ(tokens.count(tokens.front()), 10) << tokens.join(",").toStdString();
    EXPECT_NE(tokens.front(), due.accessToken);
    EXPECT_EQ(f.stored()->accessToken, tokens.front());
    // The service replaces the refresh token as well, so the new one must be stored; the old one
    // is used up.
    EXPECT_NE(f.stored()->refreshToken, due.refreshToken);
    EXPECT_FALSE(f.session.isRefreshing());

    // A token rejected by another call that has since been renewed: the stored one, no request.
    EXPECT_EQ(runTask(f.session.tokenAfterRejection(due.accessToken)), tokens.front());
    EXPECT_EQ(f.service.tokenCalls("refresh_token"), 1);
    // Now the rejected token is the stored one. It is not due by the clock, but the rejection
    // forces a refresh, the second in all.
    EXPECT_NE(runTask(f.session.tokenAfterRejection(tokens.front())), tokens.front());
    EXPECT_EQ(f.service.tokenCalls("refresh_token"), 2);
}

TEST(AccountSession, RefusedRefreshEndsTheSignIn)
{
    SessionFixture f;
    // An account and a pause are recorded first so that their removal can be seen when the sign-in
    // ends.
    f.configuration.update([](auto& persisted) {
        persisted.account = AccountSummary{"a@b.c", AccountTier::free, {}, {}, {}};
        persisted.inlinePausedLimit = 5;
    });
    f.storeSession(10);
    f.service.validRefreshTokens.clear();
    // All three callers share the refused refresh, and the exception reaches them instead of an
    // empty token.
    EXPECT_THROW(runTask(tokensAtOnce(f.session, 3)), CloudCheckError);
    EXPECT_EQ(runTask(f.session.validAccessToken()), std::nullopt);  // the item is gone
    EXPECT_FALSE(f.stored());
    // true marks a sign-in ended by a refusal, in contrast to the false of a sign-out.
    EXPECT_EQ(f.status(), AccountStatus::signedOut(true));
    EXPECT_EQ(f.configuration.current()->inlinePausedLimit, std::nullopt);
    EXPECT_FALSE(f.recordedAccount());

    // A session without a refresh token that comes due ends the same way; a network failure does not.
    SessionFixture g;
    g.storeSession(10, false);
    // kindThrown is not used for this error type, so the kind is read in the catch. ADD_FAILURE()
    // covers a call that returns without throwing.
    try {
        runTask(g.session.validAccessToken());
        ADD_FAILURE();
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error.kind(), CloudCheckError::Case::signInEnded);
    }
    EXPECT_EQ(g.status(), AccountStatus::signedOut(true));
    g.storeSession(10);
    g.service.tokenStatus = 500;
    try {
        runTask(g.session.validAccessToken());
        ADD_FAILURE();
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error.kind(), CloudCheckError::Case::network);
    }
    // A failing service says nothing about the session, so the item stays and a later call can try
    // again.
    EXPECT_TRUE(g.stored());
    EXPECT_EQ(g.status().isSignedIn(), true);
}

TEST(AccountSession, RefusedRefreshOfAReplacedSessionChangesNothing)
{
    SessionFixture f;
    const auto stale = f.storeSession(10);
    f.service.validRefreshTokens.clear();
    f.service.tokenDelay = 200ms;
    // The refresh starts with the stale credential and hangs for 200 ms, long enough for the item
    // to be replaced under it.
    auto refreshing = f.session.refresh(stale);
    // Issued after the valid set was emptied, so its refresh token is good while the stale one is
    // refused.
    const auto newer = f.storeSession(3600);  // a sign-in stored another meanwhile
    try {
        runTask(std::move(refreshing));
        ADD_FAILURE();
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error.kind(), CloudCheckError::Case::signInEnded);
    }
    // The refusal concerns the stale credential alone. Ending the session without comparing it
    // with the stored item would throw away the newer sign-in.
    EXPECT_EQ(f.stored(), newer);
    EXPECT_TRUE(f.status().isSignedIn());
}

TEST(AccountSession, SignOutRevokesAfterTheLocalSessionIsGone)
{
    SessionFixture f;
    runTask(f.session.signOut());  // nothing stored: nothing to revoke
    EXPECT_TRUE(f.service.requests("/api/auth/oauth2/revoke").isEmpty());

    const auto credential = f.storeSession(3600);
    f.configuration.update([](auto& persisted) {
        persisted.account = AccountSummary{"a@b.c", AccountTier::free, {}, {}, {}};
        // The mark of an ended session is set beforehand to show that a sign-out clears it: the
        // final status is signedOut(false).
        persisted.accountEnded = true;
    });
    runTask(f.session.startBrowserSignIn(false));
    f.keychain.failNext(InMemoryKeychain::Operation::remove, keychain_status::authFailed);
    EXPECT_THROW(runTask(f.session.signOut()), CloudAPIKeyStore::StoreError);
    EXPECT_FALSE(f.session.attempt());  // cancelled before anything else
    // The item could not be removed, so the person is still signed in and the call must say so by
    // throwing.
    EXPECT_TRUE(f.stored());
    EXPECT_TRUE(f.status().isSignedIn());

    f.service.revokeStatus = 500;
    runTask(f.session.signOut());
    EXPECT_FALSE(f.stored());
    // One revocation in the list shows that the failed sign-out sent none. The 500 in reply to it
    // does not make the sign-out fail, since the local session is already gone.
    EXPECT_EQ(f.service.revokedTokens, QStringList{*credential.refreshToken});
    EXPECT_EQ(f.status(), AccountStatus::signedOut(false));
    EXPECT_FALSE(f.recordedAccount());
}

TEST(AccountSession, SignOutDeletesAnItemThatNoLongerDecodes)
{
    SessionFixture f;
    f.keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem, "not json");
    // The status goes by the presence of the item, so an unreadable one still counts as signed in.
    // Asking for a token needs its contents and throws.
    EXPECT_TRUE(f.status().isSignedIn());
    EXPECT_THROW(runTask(f.session.validAccessToken()), CloudAPIKeyStore::StoreError);
    runTask(f.session.signOut());
    EXPECT_FALSE(f.keychain.item(CloudAPIKeyStore::accountService, AccountSession::sessionItem));
    // No refresh token can be read from the damaged item, so there is nothing to send.
    EXPECT_TRUE(f.service.requests("/api/auth/oauth2/revoke").isEmpty());

    // Any other failure to read stops the sign-out.
    f.storeSession(3600);
    // A read that the user cancelled says nothing about the contents. Going on would delete a good
    // session without revoking it, so the item must survive.
    f.keychain.failNext(InMemoryKeychain::Operation::read, keychain_status::userCanceled);
    EXPECT_THROW(runTask(f.session.signOut()), CloudAPIKeyStore::StoreError);
    EXPECT_TRUE(f.stored());
}

TEST(AccountSession, SignOutWaitsForARunningRefresh)
{
    SessionFixture f;
    const auto stale = f.storeSession(10);
    f.service.tokenDelay = 200ms;
    // The refresh is in flight when the sign-out begins. Without waiting, its result could be
    // stored after the deletion and bring the session back.
    auto token = f.session.validAccessToken();
    runTask(f.session.signOut());
    // The caller that asked before the sign-out still gets its renewed token.
    const QString renewed = *runTask(std::move(token));
    EXPECT_FALSE(f.stored());
    // The refreshed session's refresh token is the one revoked.
    ASSERT_EQ(f.service.revokedTokens.size(), 1);
    // The stale refresh token was replaced during the refresh; revoking it would leave the renewed
    // session alive at the service.
    EXPECT_NE(f.service.revokedTokens[0], *stale.refreshToken);
    EXPECT_FALSE(renewed.isEmpty());
}

TEST(AccountSession, StatusFollowsTheItemAndTheConfiguration)
{
    SessionFixture f;
    f.keychain.setItem(CloudAPIKeyStore::accountService, AccountSession::sessionItem,
                       stored_credential::encode(StoredKeyCredential{"k"}));
    // The item holds a key instead of OAuth tokens. It counts as signed in, but without a token
    // there is no account to read, so the placeholder is shown.
    EXPECT_EQ(f.status(), AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_EQ(runTask(f.session.validAccessToken()), std::nullopt);
    EXPECT_EQ(runTask(f.session.readSummary()), std::nullopt);

    f.keychain.failNext(InMemoryKeychain::Operation::read, keychain_status::authFailed);
    // A keychain that cannot be read gives signed out without an exception, and not as a session
    // that has ended.
    EXPECT_EQ(f.status(), AccountStatus::signedOut(false));
}

TEST(AccountSession, ReadSummaryRenewsARejectedTokenAndRecordsTheAccount)
{
    SessionFixture f;
    const auto credential = f.storeSession(3600);
    // By its expiry the token is good for an hour, so the session learns of the problem only from
    // the service's rejection.
    f.service.validAccessTokens.remove(credential.accessToken);  // the service no longer takes it
    f.service.plan = "paid";
    f.service.extraMe = {{"credits", QJsonObject{{"used", 1}, {"limit", 20000}}},
                         {"agreements", QJsonObject{{"chat_summary", QJsonObject{{"copyVersion", "2025-01-01"}}}}}};
    f.configuration.update([](auto& persisted) {
        persisted.account = AccountSummary{"a@b.c", AccountTier::free, {}, QString("2025-03-01"), {}};
        persisted.inlinePausedUntil = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
        persisted.inlinePausedLimit = 1000;
    });
    const auto summary = runTask(f.session.readSummary());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->tier, AccountTier::paid);
    // The first request is rejected, the token is renewed once, and the second request succeeds
    // with the new one.
    EXPECT_EQ(f.service.requests("/v1/me").size(), 2);
    EXPECT_EQ(f.service.tokenCalls("refresh_token"), 1);
    // The service reports 2025-01-01, which is older than the recorded version and must not
    // overwrite it.
    EXPECT_EQ(f.recordedAccount()->chatAgreed, "2025-03-01");  // the later agreement stays
    // The pause was recorded with a limit of 1000 and the account now reports 20000, so the pause
    // no longer holds.
    EXPECT_EQ(f.configuration.current()->inlinePausedUntil, std::nullopt);

    // The agreement goes to the service and into the record.
    EXPECT_TRUE(runTask(f.session.agreeToChatSummaries("2025-06-01")));
    EXPECT_EQ(f.service.agreements.size(), 1);
    EXPECT_EQ(f.recordedAccount()->chatAgreed, "2025-06-01");

    // A refused renewal: nothing, and the sign-in has ended.
    f.service.validAccessTokens.clear();
    f.service.validRefreshTokens.clear();
    // Where validAccessToken() throws on a refused renewal, readSummary() returns nothing and
    // agreeToChatSummaries() returns false; the ended sign-in shows in the status.
    EXPECT_EQ(runTask(f.session.readSummary()), std::nullopt);
    EXPECT_FALSE(runTask(f.session.agreeToChatSummaries("2025-07-01")));
    EXPECT_EQ(f.status(), AccountStatus::signedOut(true));
}

}  // namespace
