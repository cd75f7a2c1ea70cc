/*
 * Drives the settings view model, its account panel and the shared appearance object without
 * loading any view. The window, content and account tests each build a fresh SettingsFixture, act
 * on the model or feed it an account status, and then read the model's getters or what the fixture
 * recorded: the call log, the observer count, the opened addresses and the profile store. The log
 * keeps the order of calls, so tests clear it just before the step they want to measure. The last
 * test uses no fixture and works on the CurrentAppearance instance, from which it has to detach
 * its own object before it returns.
 */
#include "support/settings/settings_fixture.h"
#include "ui/current_appearance.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(SettingsWindowLife, LoadsTheCatalogAndAccountOnShowAndBalancesItsObservers)
{
    SettingsFixture f;
    // Building the model must load nothing by itself; the first calls come with windowShown.
    EXPECT_TRUE(f.log.isEmpty());
    f.model->windowShown();
    EXPECT_EQ(f.log, (CallLog{"catalog.load", "account.reload"}));
    EXPECT_EQ(f.observers, 1);
    f.model->windowShown();  // already on screen
    // A second show must not add an observer, or the one hide below would leave it behind.
    EXPECT_EQ(f.observers, 1);
    f.model->windowHidden();
    EXPECT_EQ(f.observers, 0);
    // A hide with no show before it must not take the count below zero.
    f.model->windowHidden();
    EXPECT_EQ(f.observers, 0);
    f.log.clear();
    f.model->windowShown();  // reopening loads again
    EXPECT_EQ(f.log, (CallLog{"catalog.load", "account.reload"}));
    f.model.reset();  // going away while shown ends its observing too
    EXPECT_EQ(f.observers, 0);
}

TEST(SettingsWindowLife, ASignInUnderWayIsNotReadAgainOnShow)
{
    SettingsFixture f;
    f.account.apply(AccountStatus::signingIn(attemptOf(AccountSignInAttempt::Mode::browser)));
    // Applying a status writes to the log as well, so the clear stands between it and the show.
    f.log.clear();
    f.model->windowShown();
    // The exact comparison also proves that account.reload is absent.
    EXPECT_EQ(f.log, (CallLog{"catalog.load"}));
}

TEST(SettingsWindowLife, TheCatalogFollowsTheAccountWhileShown)
{
    SettingsFixture f;
    f.account.apply(AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_FALSE(f.log.contains("catalog.load"));
    f.model->windowShown();
    f.log.clear();
    // Set before the status changes, because the load which that change starts brings this account
    // into the model. An address in the catalog beside a signed-out status shows that the model
    // reads the catalog's account here.
    f.catalog.account = summaryOf("ada@example.com", AccountTier::free);
    f.account.apply(AccountStatus::signedOut(false));
    EXPECT_EQ(f.log, (CallLog{"account.apply", "catalog.load"}));
    EXPECT_EQ(f.model->catalog().account->email, "ada@example.com");
}

TEST(SettingsWindowLife, ThePlanRefreshesOnlyWhenTheShownWindowBecomesActive)
{
    SettingsFixture f;
    f.model->windowActivated();
    EXPECT_TRUE(f.log.isEmpty());
    f.model->windowShown();
    f.log.clear();
    f.clock.advance(70s);
    // The 70 s on the fixture's clock reach the logged call as 70000 milliseconds.
    f.model->windowActivated();
    EXPECT_EQ(f.log, (CallLog{"account.refreshPlanIfDue 70000"}));
}

TEST(SettingsWindowContent, TheSidebarSelectsTabsThroughTheNavigator)
{
    SettingsFixture f;
    EXPECT_EQ(f.model->selectedTab(), "general");
    EXPECT_EQ(f.model->subtitle(), "Changes apply at once");
    EXPECT_EQ(f.model->tabs().size(), 5);  // the account row stands for the sixth
    // The name "models" is accepted and lands on the account tab. Matching is case sensitive, so
    // "Models" below changes nothing.
    f.model->select("models");
    EXPECT_EQ(f.model->selectedTab(), "account");
    EXPECT_EQ(f.model->subtitle(), "");
    f.model->select("Models");  // no such tab
    EXPECT_EQ(f.model->selectedTab(), "account");
    // Account stands just before general in the tab order, so one step forward lands there.
    f.model->step(1);
    EXPECT_EQ(f.navigator.selection(), SettingsTab::general);

    f.model->openPrivacy();
    f.model->openTerms();
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0].path(), "/privacy");
    EXPECT_EQ(f.opened[1].path(), "/terms");
}

TEST(SettingsWindowContent, TheAppearanceChoiceIsStoredByTheProfileStore)
{
    SettingsFixture f;
    EXPECT_EQ(f.model->appearance(), int(AppearanceSetting::automatic));
    f.model->setAppearance(int(AppearanceSetting::dark));
    EXPECT_EQ(f.store.appearanceSetting(), AppearanceSetting::dark);
    // A number that matches no setting is ignored, and the stored choice stays.
    f.model->setAppearance(7);
    EXPECT_EQ(f.store.appearanceSetting(), AppearanceSetting::dark);
}

// A plugged panel is made when its tab first shows and once only; releasing the components (the
// window's view gone) lets what they compiled go, and the next showing makes the panel again.
TEST(SettingsWindowContent, PanelsAreMadeWhenTheirTabShowsAndGoWhenReleased)
{
    SettingsFixture f;
    int made = 0;
    f.model->setPanel(SettingsTab::general, [&made](QObject* parent) { return ++made, new QObject(parent); },
                      {{"model", 7}});
    f.model->setPanel(SettingsTab::about, [](QObject*) -> QObject* { return nullptr; }, {});  // did not load
    EXPECT_EQ(made, 0) << "plugging a panel in makes nothing";

    // QPointer turns null when its object is deleted, so it can still be compared after the
    // release, when a plain pointer would dangle.
    QPointer<QObject> first = f.model->panelComponent("general");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f.model->panelComponent("general"), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(f.model->panelProperties("general").value("model"), 7);
    EXPECT_EQ(f.model->panelComponent("about"), nullptr);
    EXPECT_EQ(f.model->panelComponent("profile"), nullptr) << "a tab with no panel plugged in";

    f.model->releasePanelComponents();
    EXPECT_EQ(first, nullptr) << "the released component is deleted";
    EXPECT_NE(f.model->panelComponent("general"), nullptr);
    EXPECT_EQ(made, 2);
}

TEST(AccountPanel, ThePhasesAndTheirTexts)
{
    SettingsFixture f;
    auto* panel = static_cast<AccountPanelModel*>(f.model->accountPanel());
    EXPECT_EQ(panel->phase(), 0);
    EXPECT_EQ(panel->title(), "Sign in to Parlavent");
    // The flag picks the text: true tells of an earlier sign-in that ended, while the plain
    // signed-out state asks for a first one.
    f.account.apply(AccountStatus::signedOut(true));
    EXPECT_EQ(panel->title(), "Sign in again");
    EXPECT_EQ(panel->detail(), "Your sign-in ended. Nothing on this computer was deleted.");
    f.account.apply(
        AccountStatus::signingIn(attemptOf(AccountSignInAttempt::Mode::browser, AccountSignInAttempt::Status::failed)));
    EXPECT_EQ(panel->phase(), 3);
    EXPECT_EQ(panel->title(), "Couldn\u2019t sign in");
    f.account.apply(AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_EQ(panel->phase(), 4);
    EXPECT_EQ(panel->emailLine(), "Signed in");
    EXPECT_EQ(panel->planName(), "Free");
    // 250 used of 1000 gives a share of 250 / 1000 = 0.25. With resetsAt empty, the detail ends in
    // "Resets daily".
    f.account.apply(AccountStatus::signedIn(
        summaryOf("ada@example.com", AccountTier::paid, HostedCredits{.used = 250, .limit = 1000, .resetsAt = std::nullopt})));
    EXPECT_EQ(panel->emailLine(), "ada@example.com");
    EXPECT_EQ(panel->planName(), "Velto");
    EXPECT_EQ(panel->creditsDetail(), "250 of 1,000 credits today \u00B7 Resets daily");
    EXPECT_DOUBLE_EQ(panel->usedShare().toDouble(), 0.25);
    panel->openPlan();
    EXPECT_EQ(f.opened, (std::vector<QUrl>{QUrl("https://example.com/pricing")}));
}

TEST(AccountPanel, TheCodeCanBeSubmittedOnlyWithTextBeyondWhiteSpace)
{
    SettingsFixture f;
    auto* panel = static_cast<AccountPanelModel*>(f.model->accountPanel());
    EXPECT_FALSE(panel->canSubmitCode());
    panel->setCodeInput(" \n ");
    EXPECT_FALSE(panel->canSubmitCode());
    panel->setCodeInput(" abc ");
    EXPECT_TRUE(panel->canSubmitCode());
}

}  // namespace

namespace {

TEST(Appearance, AChosenSchemeWinsOverTheDesktopAndAutoFollowsItAgain)
{
    FixedAppearance desktop(ColorScheme::dark);
    CurrentAppearance& current = CurrentAppearance::instance();
    current.setAppearance(&desktop);
    current.setOverride(ColorScheme::light);
    EXPECT_EQ(current.colorScheme(), ColorScheme::light);
    // The desktop goes to light and back to dark, so that a real change ends on a scheme other
    // than the override; one that leaked through would read as dark.
    desktop.setColorScheme(ColorScheme::light);
    desktop.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(current.colorScheme(), ColorScheme::light);
    current.setOverride(std::nullopt);
    EXPECT_EQ(current.colorScheme(), ColorScheme::dark);
    // The instance lives on after this test while desktop is a local, so its address is taken back
    // first.
    current.setAppearance(nullptr);
}

}  // namespace
