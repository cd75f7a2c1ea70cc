/*
 * Checks the sign-in page's logic in two layers. The first tests call the functions of
 * setup_sign_in with plain values and compare texts and looks; the later ones drive a
 * SetupSignInModel, taken from a SetupModel, through whole attempts. Starting, submitting and
 * cancelling finish later, so those tests wait up to two seconds for the page's phase, look or
 * error to change. The waits are ASSERTs because the steps after them build on the state reached.
 */
#include "setup/setup_sign_in_model.h"

#include "setup_fixture.h"
#include "support/common/run_task.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Mode = AccountSignInAttempt::Mode;
using AttemptStatus = AccountSignInAttempt::Status;

TEST(SetupSignIn, TheAttemptChoosesTheCardsLook)
{
    // While an attempt waits, its mode picks the look; once it has ended, its status does. The
    // empty titles belong to attempts still under way, for which endedTitle is not asked.
    const std::vector<std::tuple<Mode, AttemptStatus, QString, QString>> cases{
        {Mode::browser, AttemptStatus::waiting, "waiting", ""},
        {Mode::code, AttemptStatus::waiting, "code", ""},
        {Mode::code, AttemptStatus::expired, "timedOut", "The sign-in timed out"},
        {Mode::browser, AttemptStatus::failed, "failed", "Couldn’t sign in"},
    };
    for (const auto& [mode, status, look, title] : cases) {
        const auto attempt = attemptOf(mode, status);
        EXPECT_EQ(setup_sign_in::attemptLookName(setup_sign_in::attemptLook(attempt)), look);
        if (!title.isEmpty()) {
            EXPECT_EQ(setup_sign_in::endedTitle(status), title);
        }
    }
}

TEST(SetupSignIn, CodeErrorsAndTheSubmitButton)
{
    using Kind = AccountSignInError::Kind;
    EXPECT_EQ(setup_sign_in::codeErrorText(std::nullopt), "");
    EXPECT_EQ(setup_sign_in::codeErrorText(Kind::network), "Couldn’t reach Parlavent. Try again.");
    // A wrong code and a missing attempt share one text. A network failure has its own, which does
    // not blame the code.
    EXPECT_EQ(setup_sign_in::codeErrorText(Kind::wrongCode), "That code didn’t work. Paste it again, or start over.");
    EXPECT_EQ(setup_sign_in::codeErrorText(Kind::noAttempt), "That code didn’t work. Paste it again, or start over.");
    // Blanks around a code do not matter, but a code of nothing but blanks cannot be sent. The
    // second argument, when true, blocks even a usable code.
    EXPECT_TRUE(setup_sign_in::canSubmitCode("  code-1\n", false));
    EXPECT_FALSE(setup_sign_in::canSubmitCode(" \n\t", false));
    EXPECT_FALSE(setup_sign_in::canSubmitCode("code-1", true));
}

TEST(SetupSignIn, TheAccountCardAndCredits)
{
    // The expected texts carry digit grouping, so the locale is fixed: 2500 has to read "2,500"
    // wherever the tests run.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AccountSummary summary = placeholderAccountSummary();
    EXPECT_EQ(setup_sign_in::accountLine(summary), "Signed in");
    summary.email = "ada@example.com";
    EXPECT_EQ(setup_sign_in::accountLine(summary), "ada@example.com");
    // Without plans to read from, the line falls back to 1,000 credits.
    EXPECT_EQ(setup_sign_in::creditsLine(std::nullopt), "1,000 credits a day, shared by all your devices");
    Plans plans;
    plans.free.credits = 2500;
    EXPECT_EQ(setup_sign_in::creditsLine(plans), "2,500 credits a day, shared by all your devices");
    EXPECT_EQ(setup_sign_in::signInHint(QUrl("https://account.example.com")), "Opens account.example.com in your browser.");
}

TEST(SetupSignIn, ThePageFollowsAPastedCodeSignInToTheEnd)
{
    SetupFixture f;
    SetupModel model(f.services());
    SetupSignInModel& page = *model.signIn();
    EXPECT_EQ(page.phase(), 0);

    page.startSignIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.phase() == 1; }, 2000));
    EXPECT_EQ(page.attemptLook(), "waiting");
    page.copySignInLink();
    EXPECT_EQ(f.copied.size(), 1);

    // The code sign-in is started while the browser attempt still waits; it takes over without a
    // cancel in between.
    page.startCodeSignIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.attemptLook() == "code"; }, 2000));
    // Text that is not blank may be submitted, whatever it says. It is the submission that turns
    // it down.
    f.account.setCodeInput("not a code");
    EXPECT_TRUE(page.canSubmitCode());
    page.submitCode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.hasCodeError(); }, 2000));
    EXPECT_EQ(page.codeErrorText(), "That code didn’t work. Paste it again, or start over.");
    EXPECT_EQ(page.attemptLook(), "code");  // the attempt keeps waiting
    // Editing the input is enough to clear the error of the last submission.
    f.account.setCodeInput("still typing");
    EXPECT_FALSE(page.hasCodeError());

    page.cancelSignIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.phase() == 0; }, 2000));
}

TEST(SetupSignIn, AnAttemptThatExpiresShowsTheTimedOutLook)
{
    SetupFixture f;
    SetupModel model(f.services());
    SetupSignInModel& page = *model.signIn();
    page.startCodeSignIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.attemptLook() == "code"; }, 2000));
    // The fixture's clock moves one second at a time, with events handled in between so that
    // whatever waits on it can react. The loop ends as soon as the look changes, and after 605
    // seconds at the latest.
    for (int i = 0; i < 605 && page.attemptLook() == "code"; ++i) {
        f.clock.advance(1s);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.attemptLook() == "timedOut"; }, 2000));
    EXPECT_EQ(page.endedTitle(), "The sign-in timed out");
    // The sidebar's mood depends on the step shown, so the model has to be on sign-in before the
    // expired attempt can count.
    model.setStep(SetupStep::signIn);
    EXPECT_EQ(model.sidebarMood().name, "idle");
}
