/*
 * Drives the account view model over a session backed by the fake service, with a recording host
 * in place of the browser, the clipboard and announcements. Two kinds of time matter: the
 * ManualClock, which the tests advance to move polls, throttles and scheduled reads, and the real
 * event loop, which QTest waits run so that queued work and replies arrive. Tests of plan reads
 * put a first status in with apply(), call startObserving(), and then count the requests to
 * /v1/me. Signals and host calls are counted in the fixture.
 */
#include "cloud/account/account_model.h"

#include "platform/settings_keys.h"
#include "support/cloud/account/account_session_fixture.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/cloud/account/recording_account_host.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/in_memory_keychain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The base supplies the service, the clock, the stores and the session, so these exist before the
// model that uses them. The references are short names for fields of this object's own host, which
// is declared ahead of them and of the model.
struct ModelFixture : AccountSessionFixture {
    RecordingAccountHost host;
    QList<QUrl>& opened = host.opened;
    bool& browserOpens = host.browserOpens;
    QStringList &copied = host.copied, &announced = host.announced;
    int& holdsSynced = host.holdsSynced;
    int profileSyncs = 0, relaunches = 0, settingsOpened = 0;
    bool& setupAtSignIn = host.setupAtSignIn;
    AccountViewModel model{session, AccountViewModel::Services{.clock = &clock, .defaults = &defaults, .host = &host}};

    // The lambdas capture this and are connected without a context object. That holds because the
    // model is declared last and destroyed first, while the counters still exist.
    ModelFixture()
    {
        QObject::connect(&model, &AccountViewModel::planRead, [this] { ++profileSyncs; });
        QObject::connect(&model, &AccountViewModel::accountSettingsRequested, [this] { ++settingsOpened; });
        QObject::connect(&model, &AccountViewModel::relaunchRequested, [this] { ++relaunches; });
    }

    // Requests are counted by path, whatever their method. No test here sends an agreement, so the
    // number is that of the plan reads.
    qsizetype accountReads() const { return service.requests("/v1/me").size(); }
    // Runs the event loop for 20 ms of real time. It lets queued work finish, and it gives an
    // unwanted read the chance to show itself before a count is checked.
    void settle() { QTest::qWait(20); }
};

TEST(AccountViewModel, ABrowserThatDidNotOpenLeavesTheLinkToCopy)
{
    ModelFixture f;
    f.browserOpens = false;
    runTask(f.model.startSignIn(false));
    EXPECT_TRUE(f.model.browserFailed());
    EXPECT_TRUE(f.model.isPolling());  // the attempt still waits for the copied link
    f.model.copySignInLink();
    // The link is compared fully encoded, since a pasted address must keep its percent escapes.
    EXPECT_EQ(f.copied, QStringList{f.opened[0].toString(QUrl::FullyEncoded)});
    f.browserOpens = true;
    // A later start that does open the browser clears the failure of the earlier one.
    runTask(f.model.startSignIn(false));
    EXPECT_FALSE(f.model.browserFailed());
}

TEST(AccountViewModel, BrowserSignInIsFollowedUntilSignedIn)
{
    ModelFixture f;
    QSignalSpy changes(&f.model, &AccountViewModel::statusChanged);
    runTask(f.model.startSignIn(false));
    ASSERT_TRUE(f.model.status().attempt());
    EXPECT_EQ(f.opened, QList<QUrl>{f.model.status().attempt()->authorizationURL});
    EXPECT_TRUE(f.model.isPolling());
    EXPECT_FALSE(f.model.isStartingSignIn());

    f.model.copySignInLink();
    EXPECT_EQ(f.copied, QStringList{f.opened[0].toString(QUrl::FullyEncoded)});
    runTask(f.model.startSignIn(false));  // a new start replaces the attempt, with the same poll
    EXPECT_EQ(f.opened.size(), 2);

    runTask(browse(f.opened.last()));  // the browser comes back to the listener
    // The poll follows the manual clock, so each pass moves it one second and then lets replies
    // in. The limit of 100 passes stays well inside the attempt's 600 seconds, so expiry cannot
    // end the loop.
    for (int i = 0; i < 100 && !f.model.status().isSignedIn(); ++i) {
        f.clock.advance(1s);
        f.settle();
    }
    ASSERT_TRUE(f.model.status().isSignedIn());
    // Polling may stop slightly after the status has changed, so its end is awaited separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.model.isPolling(); }, 5000));
    EXPECT_EQ(f.model.status().summary()->email, "ada@example.com");
    EXPECT_FALSE(f.model.isReadingPlan());
    EXPECT_EQ(f.profileSyncs, 1);
    EXPECT_GE(f.holdsSynced, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.announced.isEmpty(); }, 2000));
    // The wait leaves time for a second announcement, which the comparison with a list of one
    // would then catch.
    QTest::qWait(250);
    EXPECT_EQ(f.announced, QStringList{"Signed in to Parlavent."});
    // One change for the start of signing in and one for being signed in are the least there can
    // be.
    EXPECT_GE(changes.count(), 2);
}

TEST(AccountViewModel, ExpiredAttemptEndsThePollAndStays)
{
    ModelFixture f;
    runTask(f.model.startCodeSignIn());
    EXPECT_EQ(f.model.status().attempt()->mode, AccountSignInAttempt::Mode::code);
    // 605 steps of one second carry the clock past the 600 seconds an attempt lives.
    // processEvents() is used instead of settle(), whose 20 ms per step would add up to about 12
    // seconds.
    for (int i = 0; i < 605 && f.model.isPolling(); ++i) {
        f.clock.advance(1s);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.model.isPolling(); }, 5000));
    // Expiry ends the polling but leaves the attempt in the status, so that it can be shown; it
    // goes when the sign-in is cancelled.
    EXPECT_EQ(f.model.status().attempt()->status, AccountSignInAttempt::Status::expired);
    EXPECT_EQ(f.accountReads(), 0);
    runTask(f.model.cancelSignIn());
    EXPECT_EQ(f.model.status(), AccountStatus::signedOut(false));
}

TEST(AccountViewModel, PastedCodeErrorsStayUntilTheTextChanges)
{
    ModelFixture f;
    runTask(f.model.startCodeSignIn());
    // A pasted text is the code, '#', and the state. Here the state is not the attempt's, which
    // gives wrongCode.
    f.model.setCodeInput("code-9#wrong");
    runTask(f.model.submitCode());
    EXPECT_EQ(f.model.codeError(), AccountSignInError::Kind::wrongCode);
    EXPECT_EQ(f.model.codeInput(), "code-9#wrong");
    EXPECT_FALSE(f.model.isSubmittingCode());
    // The text is the same as before, so it is the call that clears the error, not a difference in
    // value.
    f.model.setCodeInput("code-9#wrong");  // any assignment clears the error
    EXPECT_EQ(f.model.codeError(), std::nullopt);

    f.service.tokenStatus = 500;
    // The last page visited carries the code and the state in its query. Joined with '#', they
    // make a correct paste, so only the service's status 500 can cause the failure.
    const QUrl page = runTask(browse(f.opened.last())).last().url;
    f.model.setCodeInput(QUrlQuery(page).queryItemValue("code") + "#" + QUrlQuery(page).queryItemValue("state"));
    runTask(f.model.submitCode());
    EXPECT_EQ(f.model.codeError(), AccountSignInError::Kind::network);
}

TEST(AccountViewModel, SignOutMarksTheResetAndRelaunches)
{
    ModelFixture f;
    f.storeSession();
    // One removal fails, so the first sign-out must leave everything as it was: no reset mark, no
    // relaunch, still signed in. The second goes through.
    f.keychain.failNext(InMemoryKeychain::Operation::remove, keychain_status::authFailed);
    runTask(f.model.signOut());
    EXPECT_TRUE(f.model.actionFailed());
    EXPECT_FALSE(f.defaults.stored(SettingKeys::resetOnNextLaunch));
    EXPECT_EQ(f.relaunches, 0);
    EXPECT_TRUE(f.model.status().isSignedIn());

    runTask(f.model.signOut());
    EXPECT_FALSE(f.model.actionFailed());
    EXPECT_TRUE(f.defaults.read(SettingKeys::resetOnNextLaunch));
    EXPECT_EQ(f.relaunches, 1);
    EXPECT_EQ(f.model.status(), AccountStatus::signedOut(false));
    // One revocation for two sign-outs: the failed one stopped before telling the service.
    EXPECT_EQ(f.service.revokedTokens.size(), 1);
}

TEST(AccountViewModel, PlanReadsAreThrottledSharedAndFollowTheReset)
{
    ModelFixture f;
    f.storeSession();
    const QDateTime resets = f.clock.now().addSecs(100);
    f.service.extraMe = {{"credits", QJsonObject{{"used", 3}, {"limit", 10}, {"resetsAt", resets.toString(Qt::ISODate)}}}};
    // No account is recorded yet, so the session reports a placeholder, and the model treats the
    // plan as still being read.
    f.model.apply(runTask(f.model.sessionStatus()));
    EXPECT_TRUE(f.model.isReadingPlan());  // the placeholder summary
    EXPECT_FALSE(f.model.scheduledResetRead());  // nothing before observing

    f.model.startObserving();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.accountReads() == 1 && !f.model.isReadingPlan(); }, 5000));
    EXPECT_EQ(f.model.scheduledResetRead(), resets);
    f.model.applicationBecameActive();  // within 60 seconds: no read
    f.settle();
    EXPECT_EQ(f.accountReads(), 1);

    // Two reloads at once share one read.
    auto first = f.model.reload();
    // QCoro tasks start when they are called, so the first reload is already running and this one
    // joins it. The count goes from 1 to 2, inside the 60 seconds that hold back an activation.
    runTask(f.model.reload());
    runTask(std::move(first));
    EXPECT_EQ(f.accountReads(), 2);

    // Five seconds after the reset the plan is read again, throttle or not.
    f.clock.advance(104s);
    // 104 seconds have passed and the read is due at 105: 100 to the reset and 5 more. One second
    // later the third read follows.
    f.settle();
    EXPECT_EQ(f.accountReads(), 2);
    f.clock.advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.accountReads() == 3 && f.holdsSynced == 3; }, 5000));

    // Credits reported by a hosted call come from the recorded account, without a request.
    f.configuration.update([](auto& persisted) { persisted.account->credits = HostedCredits{9, 10, std::nullopt}; });
    // The model picks up the 9 used credits from the configuration; the count of reads stays at 3.
    f.model.creditsChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.status().summary()->credits->used == 9; }, 5000));
    EXPECT_EQ(f.accountReads(), 3);

    // A failed read says so, and Try Again reads at once.
    f.service.validAccessTokens.clear();
    f.service.validRefreshTokens.clear();
    // 61 seconds get past the throttle. With both token sets empty, the read is rejected and the
    // renewal refused, which ends the sign-in.
    f.clock.advance(61s);
    f.model.applicationBecameActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.status() == AccountStatus::signedOut(true); }, 5000));
    EXPECT_TRUE(f.model.planFailed());
    f.model.retryPlanRead();
    // Asking again clears the failure at once, before an answer can have come.
    EXPECT_FALSE(f.model.planFailed());
}

// The launch shows a recorded plan without reading it (no request, so no TLS) and reads it at the
// first activation; the placeholder is read at once.
TEST(AccountViewModel, ARecordedPlanWaitsForTheFirstActivation)
{
    // An empty email is what marks a recorded account as the placeholder, so the second pass
    // covers the immediate read.
    for (const QString& recordedEmail : {QStringLiteral("old@example.com"), QString()}) {
        SCOPED_TRACE(recordedEmail.toStdString());
        ModelFixture f;
        f.storeSession();
        const QDateTime resets = f.clock.now().addSecs(100);
        AccountSummary recorded;
        recorded.email = recordedEmail;
        recorded.credits = HostedCredits{3, 10, resets};
        f.configuration.update([&](auto& persisted) { persisted.account = recorded; });
        f.model.apply(runTask(f.model.sessionStatus()));
        f.model.startObserving();
        if (recordedEmail.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.status().summary()->email == "ada@example.com"; }, 5000));
            EXPECT_EQ(f.accountReads(), 1);
            continue;
        }
        f.settle();
        EXPECT_EQ(f.accountReads(), 0);
        EXPECT_EQ(f.model.status().summary()->email, "old@example.com");
        // The scheduled read is set from the recorded credits, without a request.
        EXPECT_EQ(f.model.scheduledResetRead(), resets);
        f.model.applicationBecameActive();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.status().summary()->email == "ada@example.com"; }, 5000));
        EXPECT_EQ(f.accountReads(), 1);
    }
}

// A stored session that the service no longer honours shows as ended at the first use, as a
// session that ends later does.
TEST(AccountViewModel, AnEndedSessionBehindARecordedPlanShowsAtTheFirstActivation)
{
    ModelFixture f;
    f.storeSession();
    AccountSummary recorded;
    recorded.email = QStringLiteral("old@example.com");
    f.configuration.update([&](auto& persisted) { persisted.account = recorded; });
    f.model.apply(runTask(f.model.sessionStatus()));
    f.model.startObserving();
    // The record and the stored item are enough to show a signed-in status, although nobody has
    // asked the service yet.
    EXPECT_TRUE(f.model.status().isSignedIn());
    f.service.validAccessTokens.clear();
    f.service.validRefreshTokens.clear();
    f.model.applicationBecameActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.status() == AccountStatus::signedOut(true); }, 5000));
}

TEST(AccountViewModel, SignedInLinkBringsSetupOrSettingsForward)
{
    ModelFixture f;
    f.setupAtSignIn = true;
    runTask(f.model.handleSignedInLink());
    // While the host has setup open at the sign-in step, the link does not ask for the settings.
    EXPECT_EQ(f.settingsOpened, 0);
    f.setupAtSignIn = false;
    f.storeSession();
    runTask(f.model.handleSignedInLink());
    EXPECT_EQ(f.settingsOpened, 1);
    // Handling the link also loads the account: this test calls neither apply() nor
    // startObserving().
    EXPECT_EQ(f.model.status().summary()->email, "ada@example.com");
    f.copied.clear();
    f.model.copySignInLink();  // no attempt: nothing copied
    EXPECT_TRUE(f.copied.isEmpty());
}

}  // namespace

TEST(AccountViewModel, AnOlderStatusReadThatArrivesLastIsDropped)
{
    ModelFixture f;
    const quint64 older = f.model.beginStatusRead();
    const quint64 newer = f.model.beginStatusRead();
    // Each read takes a number when it begins, and apply() compares numbers. The newer answer is
    // in first, so the older one, saying signed out, is dropped.
    f.model.apply(AccountStatus::signedIn(placeholderAccountSummary()), newer);
    f.model.apply(AccountStatus::signedOut(false), older);
    EXPECT_TRUE(f.model.status().isSignedIn());

    // A sign-in started after a read began is newer than that read's answer.
    const quint64 beforeSignIn = f.model.beginStatusRead();
    // Clears the signed-in status left by the first half, so that the sign-in starts from signed
    // out.
    f.model.apply(AccountStatus::signedOut(false));
    runTask(f.model.startSignIn(false));
    ASSERT_TRUE(f.model.status().isSigningIn());
    // Starting a sign-in outdates the number taken before it. Otherwise this late answer would
    // wipe the running attempt from view.
    f.model.apply(AccountStatus::signedOut(false), beforeSignIn);
    EXPECT_TRUE(f.model.status().isSigningIn());
    runTask(f.model.cancelSignIn());
    EXPECT_EQ(f.model.status(), AccountStatus::signedOut(false));
}
