#include "setup/quick_setup_window_controller.h"
#include "setup/setup_model.h"
#include "setup_fixture.h"
#include "support/ui/view_harness.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using Mode = AccountSignInAttempt::Mode;
using AttemptStatus = AccountSignInAttempt::Status;

namespace {

struct ViewFixture : SetupFixture {
    SetupModel model{services()};
    ViewHarness view;
    int closes = 0;
    SetupWindowActions actions{[this] { ++closes; }, [](std::optional<QRectF>) {}};

    bool load(const QString& type)
    {
        QVariantMap properties{{"model", QVariant::fromValue(&model)}};
        if (type == "SetupView")
            properties.insert("actions", QVariant::fromValue<QObject*>(&actions));
        if (type == "AttemptCard" || (type.startsWith("Setup") && type.endsWith("Page")))
            properties.insert("width", 500);
        if (type.endsWith("Page") || type == "SetupSidebar")
            properties.insert("height", 480);
        return view.load(type, properties);
    }
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        for (QQuickItem* at = item; at; at = at->parentItem())
            if (!at->isVisible())
                return false;
        return item != nullptr;
    }
    void setStatus(const AccountStatus& status)
    {
        account.apply(status);
        view.settle();
    }
};

}  // namespace

TEST(SetupSidebar, RowsShowTheCurrentAndTheDoneSteps)
{
    ViewFixture f;
    f.model.setStep(SetupStep::help);
    f.onboarding.markSawSuggestion();
    ASSERT_TRUE(f.load("SetupSidebar")) << f.view.errors().toStdString();
    QQuickItem* demos = f.view.find("setupStep.demos");
    QQuickItem* access = f.view.find("setupStep.accessibility");
    ASSERT_TRUE(demos && access);
    // Help belongs to the Accessibility row.
    EXPECT_EQ(access->property("here").toBool(), true);
    EXPECT_EQ(demos->property("done").toBool(), true);  // a suggestion was seen
    EXPECT_EQ(f.view.property("setupSidebarMark", "mood").toString(), "idle");

    f.grant(true);
    f.view.settle();
    EXPECT_TRUE(access->property("done").toBool());
    EXPECT_TRUE(access->property("here").toBool());  // done and current
    EXPECT_EQ(f.view.property("setupSidebarMark", "mood").toString(), "happy");

    f.view.click(f.view.find("setupStep.signIn"));
    EXPECT_EQ(f.model.step(), SetupStep::signIn);
    f.model.setStep(SetupStep::hello);
    f.view.settle();
    EXPECT_FALSE(demos->property("here").toBool() || access->property("here").toBool());
}

TEST(SetupHelpPage, ReopenShowsTheGuideOrTheManualPath)
{
    ViewFixture f;
    f.model.setStep(SetupStep::help);
    ASSERT_TRUE(f.load("SetupHelpPage")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.help"), "Still not working?");
    EXPECT_FALSE(f.shows("setupHelpFailure"));

    f.settingsOpen = false;
    f.view.click("setupReopen");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupHelpFailure"));
    EXPECT_TRUE(f.view.text("setupHelpFailure").endsWith("Settings › Accessibility."));
    EXPECT_EQ(f.guides, 1);  // the guide itself stays away while the settings did not open

    f.settingsOpen = true;
    f.view.click("setupReopen");
    f.view.settle();
    EXPECT_FALSE(f.shows("setupHelpFailure"));

    f.view.click("setupBack");
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
}

TEST(SetupSignInPage, EachPhaseShowsItsFrame)
{
    ViewFixture f;
    f.model.setStep(SetupStep::signIn);
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.signIn"), "Sign in to Parlavent");
    EXPECT_TRUE(f.shows("setupSignInButton"));
    EXPECT_FALSE(f.view.property("setup.continue", "enabled").toBool());

    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::browser, AttemptStatus::waiting)));
    EXPECT_TRUE(f.shows("attemptWaiting"));
    EXPECT_FALSE(f.shows("setupSignInButton"));

    AccountSummary summary = placeholderAccountSummary();
    f.setStatus(AccountStatus::signedIn(summary));
    EXPECT_EQ(f.view.text("setup.signedIn"), "You’re signed in");
    EXPECT_EQ(f.view.text("setupAccountLine"), "Signed in");
    EXPECT_TRUE(f.view.property("setup.continue", "enabled").toBool());
    EXPECT_EQ(f.cloudAI.activations, std::vector<QString>{"parlavent/parlavent"});  // signing in settles the source
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent checks with your account from now on.");

    summary.email = "ada@example.com";
    summary.tier = AccountTier::paid;
    f.setStatus(AccountStatus::signedIn(summary));
    EXPECT_EQ(f.view.text("setupPlanName"), "Velto");
    EXPECT_FALSE(f.shows("setupCreditsRow"));

    f.view.click("setup.continue");
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
}

TEST(SetupSignInPage, AFailedActivationOffersToTryAgain)
{
    ViewFixture f;
    f.cloudAI.failActivation = true;
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();
    f.setStatus(AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent couldn’t switch checks to your account.");
    ASSERT_TRUE(f.shows("setupTryAgain"));
    f.cloudAI.failActivation = false;
    f.view.click("setupTryAgain");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent checks with your account from now on.");
    EXPECT_FALSE(f.shows("setupTryAgain"));
}

TEST(AttemptCard, LooksAndButtonsFollowTheAttempt)
{
    ViewFixture f;
    f.account.apply(AccountStatus::signingIn(attemptOf(Mode::code, AttemptStatus::waiting)));
    ASSERT_TRUE(f.load("AttemptCard")) << f.view.errors().toStdString();
    EXPECT_TRUE(f.shows("attemptCode"));
    EXPECT_FALSE(f.view.property("attemptSubmit", "enabled").toBool());
    f.account.setCodeInput("  \n");
    f.view.settle();
    EXPECT_FALSE(f.view.property("attemptSubmit", "enabled").toBool());
    f.account.setCodeInput(" code-1 ");
    f.view.settle();
    EXPECT_TRUE(f.view.property("attemptSubmit", "enabled").toBool());
    EXPECT_EQ(f.view.text("attemptCodeInput"), " code-1 ");

    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::code, AttemptStatus::expired)));
    EXPECT_FALSE(f.shows("attemptCode"));
    EXPECT_TRUE(f.shows("attemptEnded"));
    EXPECT_EQ(f.view.text("attemptEndedTitle"), "The sign-in timed out");

    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::browser, AttemptStatus::waiting)));
    EXPECT_TRUE(f.shows("attemptWaiting"));
    f.view.click("attemptCopyLink");
    f.view.click("attemptCopyLink");
    EXPECT_EQ(f.copied, (QStringList{"https://example.com/authorize", "https://example.com/authorize"}));
}

TEST(SetupView, ShowsTheSidebarBesideTheStepsBetweenAndReturnsFromHelp)
{
    ViewFixture f;
    f.model.setStep(SetupStep::help);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    EXPECT_TRUE(f.shows("setupSidebarRow"));
    EXPECT_TRUE(f.shows("setup.help"));
    EXPECT_EQ(f.accessibility.observerCount(), 1);
    EXPECT_EQ(f.view.property("setupClose", "opacity").toDouble(), 1.0);

    f.grant(true);
    f.view.settle();
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);

    f.model.setStep(SetupStep::hello);
    f.view.settle();
    EXPECT_FALSE(f.shows("setupSidebarRow"));
    f.view.click("setupClose");
    EXPECT_EQ(f.closes, 1);
}
