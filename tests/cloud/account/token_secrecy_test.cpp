// Account tokens, authorization codes and proof keys go through a browser sign-in, a pasted-code
// sign-in, refreshes (one refused), failed calls and a sign-out; none may appear in a log line
// or in a file under the test's config and data folders.
#include "cloud/account/account_session.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/cloud/account/fetch_text.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/common/secrecy_probe.h"
#include "support/platform/in_memory_keychain.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(TokenSecrecy, TokensReachNoLogLineAndNoFile)
{
    SecrecyProbe probe;
    FakeAccountService service;
    ManualClock clock;
    InMemoryKeychain keychain;
    ProviderConfigurationStore configuration(probe.path("data/Parlavent/Providers"));
    AccountSession session(CloudAPIKeyStore(keychain, CloudAPIKeyStore::accountService), configuration, service.api(clock),
                           LoopbackListener::listen, clock, [] { return std::optional<QString>("desk"); });
    QStringList secrets;

    // A browser sign-in, then a pasted-code sign-in over it.
    const auto browser = runTask(session.startBrowserSignIn(false));
    secrets << session.attempt()->pkce.verifier << session.attempt()->pkce.state;
    runTask(browse(browser.authorizationURL));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.attempt() && configuration.current()->account; }, 10'000));
    const auto code = runTask(session.startCodeSignIn());
    secrets << session.attempt()->pkce.verifier;
    const QString shown = runTask(fetchText(runTask(browse(code.authorizationURL)).last().url));
    EXPECT_THROW(runTask(session.submitCode("code-999#" + shown.section('#', 1))), AccountSignInError);  // refused
    runTask(session.submitCode(shown));
    EXPECT_TRUE(runTask(session.readSummary()));

    // A refresh, a failed one, a refused one, and a failing service.
    clock.advance(3400s);
    EXPECT_TRUE(runTask(session.validAccessToken()));
    clock.advance(3400s);
    service.tokenStatus = 500;
    EXPECT_THROW(runTask(session.validAccessToken()), std::exception);
    service.tokenStatus = 200;
    runTask(session.signOut());
    runTask(session.startBrowserSignIn(false));
    const auto again = runTask(session.startCodeSignIn());
    runTask(session.submitCode(runTask(fetchText(runTask(browse(again.authorizationURL)).last().url))));
    clock.advance(3400s);
    service.validRefreshTokens.clear();
    EXPECT_THROW(runTask(session.validAccessToken()), std::exception);

    probe.stopCapturing();
    EXPECT_FALSE(probe.lines().isEmpty());  // the failures were logged

    // Everything the service issued, and the codes it handed out.
    for (int i = 1; i <= 20; ++i)
        secrets << QString("access-%1-a8f3").arg(i) << QString("refresh-%1-c41d").arg(i);
    secrets << shown.section('#', 0, 0);
    EXPECT_FALSE(probe.expectAbsent(secrets).isEmpty());  // the provider configuration was written
}
