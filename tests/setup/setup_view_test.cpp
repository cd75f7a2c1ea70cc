/*
 * Loads the setup window's QML components into a ViewHarness and checks what a person sees and can
 * reach by mouse, keys or screen reader. ViewFixture joins the services of SetupFixture, one
 * SetupModel and the harness: a test sets the state, loads a component, clicks or presses keys,
 * then reads items by objectName or asks the model. Where the items must catch up with a change,
 * view.settle() comes first, and sign-ins that really run are awaited with qWaitFor. Some tests
 * switch QmlMotion's still drawing, a setting that outlives a single view, and so turn it back at
 * their end.
 */
#include "setup/quick_setup_window_controller.h"
#include "setup/setup_model.h"
#include "setup_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using Mode = AccountSignInAttempt::Mode;
using AttemptStatus = AccountSignInAttempt::Status;

namespace {

// The model can be built from services() in its initializer because the base fixture is complete
// by then. Members are destroyed in reverse order, so the view goes before the model it shows.
struct ViewFixture : SetupFixture {
    SetupModel model{services()};
    ViewHarness view;
    int closes = 0;
    // One entry for each finish request, holding the frame that came with it, or nothing if none
    // was sent.
    std::vector<std::optional<QRectF>> finishes;
    SetupWindowActions actions;

    ViewFixture()
    {
        // Connects the model's requests to the fixture's counters and to the fake Write. Without
        // it, guides, docsOpened and write.shows would stay at zero whatever the pages ask for.
        hear(model);
        QObject::connect(&actions, &SetupWindowActions::closeRequested, [this] { ++closes; });
        QObject::connect(&actions, &SetupWindowActions::finishRequested,
                         [this](std::optional<QRectF> markFrame) { finishes.push_back(markFrame); });
    }

    // Chooses the properties by the component's name. SetupSignInPage, for example, gets the
    // model, a width of 500 and a height of 480; AttemptCard gets the width alone, SetupSidebar
    // the height alone, and SetupView gets the actions and no size. On false, the callers print
    // view.errors().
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
    // An item that is not found counts as not shown, so a check that something is hidden also
    // holds when it was not created. Opacity plays no part: a control faded to nothing still
    // counts as shown, which is why the close control's opacity is checked by itself.
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        for (QQuickItem* at = item; at; at = at->parentItem())
            if (!at->isVisible())
                return false;
        return item != nullptr;
    }
    // Puts the account straight into a status, with no sign-in run by the session, and lets the
    // view catch up. Tests that need the status in place before loading call account.apply()
    // themselves.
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
    // The mood on help follows the access switch as it does on the Accessibility step: idle while
    // off, happy once granted.
    EXPECT_EQ(f.view.property("setupSidebarMark", "mood").toString(), "idle");

    f.grant(true);
    f.view.settle();
    EXPECT_TRUE(access->property("done").toBool());
    EXPECT_TRUE(access->property("here").toBool());  // done and current
    EXPECT_EQ(f.view.property("setupSidebarMark", "mood").toString(), "happy");

    // The sidebar's rows are controls as well as marks: a click moves the model to that step.
    f.view.click(f.view.find("setupStep.signIn"));
    EXPECT_EQ(f.model.step(), SetupStep::signIn);
    f.model.setStep(SetupStep::hello);
    f.view.settle();
    // Hello has no row, so going there has to take the current mark off these two.
    EXPECT_FALSE(demos->property("here").toBool() || access->property("here").toBool());
}

TEST(SetupHelpPage, ReopenShowsTheGuideOrTheManualPath)
{
    ViewFixture f;
    f.model.setStep(SetupStep::help);
    ASSERT_TRUE(f.load("SetupHelpPage")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.help"), "Still not working?");
    EXPECT_FALSE(f.shows("setupHelpFailure"));

    // Makes the fake desktop fail when it is asked to open the settings, which is what brings up
    // the manual path.
    f.settingsOpen = false;
    f.view.click("setupReopen");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupHelpFailure"));
    EXPECT_TRUE(f.view.text("setupHelpFailure").endsWith("Settings › Accessibility."));
    EXPECT_EQ(f.guides, 1);  // the guide itself stays away while the settings did not open

    f.settingsOpen = true;
    // A second try that succeeds also takes away the message left by the first.
    f.view.click("setupReopen");
    f.view.settle();
    EXPECT_FALSE(f.shows("setupHelpFailure"));

    // Back on help leads to the Accessibility step, the one that help belongs to.
    f.view.click("setupBack");
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
}

TEST(SetupSignInPage, EachPhaseShowsItsFrame)
{
    ViewFixture f;
    // The AI services have an account session apart from f.account. Without this, the activation
    // that follows the sign-in would fail, and the provider check further down with it.
    f.cloudOps.signIn();
    f.model.setStep(SetupStep::signIn);
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.signIn"), "Sign in to Parlavent");
    EXPECT_TRUE(f.shows("setupSignInButton"));
    EXPECT_FALSE(f.view.property("setup.continue", "enabled").toBool());

    // Jumps to a waiting attempt without opening a browser; the waiting card takes the place of
    // the button.
    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::browser, AttemptStatus::waiting)));
    EXPECT_TRUE(f.shows("attemptWaiting"));
    EXPECT_FALSE(f.shows("setupSignInButton"));

    AccountSummary summary = placeholderAccountSummary();
    // The change of status alone makes the open page activate the hosted provider: no button is
    // pressed before the selection is checked.
    f.setStatus(AccountStatus::signedIn(summary));
    EXPECT_EQ(f.view.text("setup.signedIn"), "You’re signed in");
    EXPECT_EQ(f.view.text("setupAccountLine"), "Signed in");
    EXPECT_TRUE(f.view.property("setup.continue", "enabled").toBool());
    EXPECT_EQ(f.cloudOps.cloud.providerConfiguration().selection->providerID, "parlavent");  // signing in settles the source
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent checks with your account from now on.");

    // The same account, now with an address and a paid tier: the page names the plan and drops the
    // credits row.
    summary.email = "ada@example.com";
    summary.tier = AccountTier::paid;
    f.setStatus(AccountStatus::signedIn(summary));
    EXPECT_EQ(f.view.text("setupPlanName"), "Velto");
    EXPECT_FALSE(f.shows("setupCreditsRow"));

    f.view.click("setup.continue");
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
}

TEST(SetupSignInPage, ABrowserThatDidNotOpenLeavesTheLinkToCopy)
{
    ViewFixture f;
    // The host refuses to open the browser, yet the attempt goes on and keeps its link, so the
    // page can offer the link for copying.
    f.browserOpens = false;
    f.model.setStep(SetupStep::signIn);
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();
    f.view.pressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.shows("attemptWaiting"); }, 2000));
    EXPECT_EQ(f.view.text("attemptWaitingDetail"), "Your browser didn\u2019t open. Copy the link and open it in your browser.");
    EXPECT_TRUE(f.shows("attemptWaitingDetail"));
    // An item can be visible and still be laid out with no height, so the height is checked too.
    EXPECT_GT(f.view.find("attemptWaitingDetail")->height(), 0);
    EXPECT_TRUE(f.shows("attemptCopyLink"));
}

TEST(SetupSignInPage, ReturnSignsInWhileSignedOutThenContinues)
{
    ViewFixture f;
    f.model.setStep(SetupStep::signIn);
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();
    f.view.pressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.shows("attemptWaiting"); }, 2000));
    EXPECT_EQ(f.opened.size(), 1);  // the browser, once
    // The keys stay on the card that took the button's place.
    EXPECT_TRUE(f.view.find("attemptCopyLink")->hasActiveFocus());
    f.view.pressKey(Qt::Key_Return);  // nothing while the attempt waits
    f.view.settle();
    EXPECT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.model.step(), SetupStep::signIn);

    // The AI services are still signed out in this test, so the hosted provider cannot be
    // activated. Return goes on to the next step all the same: continuing depends on the account,
    // not on the activation.
    f.setStatus(AccountStatus::signedIn(placeholderAccountSummary()));
    f.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
}

// Being signed in and having the checks switched over are two separate facts. Here the first holds
// while the second fails, and the page has to say so and offer another try.
TEST(SetupSignInPage, AFailedActivationOffersToTryAgain)
{
    ViewFixture f;
    ASSERT_TRUE(f.load("SetupSignInPage")) << f.view.errors().toStdString();  // the AI services are signed out
    f.setStatus(AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent couldn’t switch checks to your account.");
    ASSERT_TRUE(f.shows("setupTryAgain"));
    // Removes the cause of the failure first; the click then runs the activation again, and both
    // the text and the button follow its result.
    f.cloudOps.signIn();
    f.view.click("setupTryAgain");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupPageDetail"), "Parlavent checks with your account from now on.");
    EXPECT_FALSE(f.shows("setupTryAgain"));
}

TEST(AttemptCard, LooksAndButtonsFollowTheAttempt)
{
    ViewFixture f;
    // Applied before loading, so the card is made with a code attempt already under way.
    f.account.apply(AccountStatus::signingIn(attemptOf(Mode::code, AttemptStatus::waiting)));
    ASSERT_TRUE(f.load("AttemptCard")) << f.view.errors().toStdString();
    EXPECT_TRUE(f.shows("attemptCode"));
    EXPECT_FALSE(f.view.property("attemptSubmit", "enabled").toBool());
    // Blanks alone leave the button disabled.
    f.account.setCodeInput("  \n");
    f.view.settle();
    EXPECT_FALSE(f.view.property("attemptSubmit", "enabled").toBool());
    f.account.setCodeInput(" code-1 ");
    f.view.settle();
    EXPECT_TRUE(f.view.property("attemptSubmit", "enabled").toBool());
    // The field keeps the blanks as they were typed; leaving them out of account is part of
    // deciding whether the code can be sent.
    EXPECT_EQ(f.view.text("attemptCodeInput"), " code-1 ");

    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::code, AttemptStatus::expired)));
    EXPECT_FALSE(f.shows("attemptCode"));
    EXPECT_TRUE(f.shows("attemptEnded"));
    EXPECT_EQ(f.view.text("attemptEndedTitle"), "The sign-in timed out");

    f.setStatus(AccountStatus::signingIn(attemptOf(Mode::browser, AttemptStatus::waiting)));
    EXPECT_TRUE(f.shows("attemptWaiting"));
    // Copying does not use the link up: the second click copies the same address again. It is the
    // one that attemptOf gives to the attempt.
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

    // Once access is on there is nothing left to help with, so the view goes back to the
    // Accessibility step. That step, in contrast, stays put when access is granted while it shows.
    f.grant(true);
    f.view.settle();
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);

    f.model.setStep(SetupStep::hello);
    f.view.settle();
    // Hello takes the window without the sidebar. The close control sits outside the sidebar's row
    // and still works.
    EXPECT_FALSE(f.shows("setupSidebarRow"));
    f.view.click("setupClose");
    EXPECT_EQ(f.closes, 1);
}

// The window gives the view the focus when it shows; Return must still reach the page inside.
TEST(SetupView, ReturnOnTheHelloPageGetsStartedWhenTheWindowFocusesTheView)
{
    ViewFixture f;
    f.model.setStep(SetupStep::hello);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    // Focuses the root and not the page, so the key press has to find its way inward.
    f.view.root()->forceActiveFocus();
    f.view.pressKey(Qt::Key_Return);
    f.view.settle();
    EXPECT_EQ(f.model.step(), SetupStep::demos);
}

TEST(SetupAccessibilityPage, FirstLookWaitingAndGrantedAsTheSwitchTurnsOn)
{
    ViewFixture f;
    f.model.setStep(SetupStep::accessibility);
    ASSERT_TRUE(f.load("SetupAccessibilityPage")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.accessibility"), "Grant Accessibility access");
    EXPECT_TRUE(f.shows("setupAccessSteps"));
    EXPECT_TRUE(f.shows("setup.skip") && f.shows("setupGrantAccess"));
    EXPECT_FALSE(f.shows("setup.continue") || f.shows("setup.accessOn"));
    // The picture plays its demonstration as long as access is off. Once access is granted it
    // stops and rests in the on position.
    EXPECT_TRUE(f.view.property("illustrationSwitch", "demonstrating").toBool());
    EXPECT_EQ(f.view.property("setupIllustration", "label").toString(),
              "In Settings › Accessibility, turn on Assistive technologies.");

    // Return presses "Grant Access…"; the desktop keeps its switch to itself here.
    f.view.pressKey(Qt::Key_Return);
    f.view.settle();
    // The request reaches the desktop, but the fixture's desktop does not let a program turn
    // access on. The switch stays off, so the page goes to its waiting card and asks for the
    // guide.
    EXPECT_EQ(f.desktopSwitch.requests, 1);
    EXPECT_EQ(f.guides, 1);
    EXPECT_TRUE(f.shows("setupWaitingCard"));
    EXPECT_FALSE(f.shows("setupAccessSteps") || f.shows("setupOpenFailure"));
    EXPECT_TRUE(f.shows("setup.skip"));
    // The continue control of the waiting state is there but disabled; skipping is the way on
    // without access.
    EXPECT_FALSE(f.view.property("setupContinueLater", "enabled").toBool());
    f.view.pressKey(Qt::Key_Return);  // nothing while waiting
    EXPECT_EQ(f.desktopSwitch.requests, 1);
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);

    // From here the settings fail to open, so asking for the guide again brings up the message
    // with the manual path.
    f.settingsOpen = false;
    f.view.click("setupShowGuide");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupOpenFailure"));
    EXPECT_EQ(f.view.text("setupOpenFailure"), "Settings couldn’t be opened. Go to Settings › Accessibility.");

    // grant() flips the fake desktop's switch and then has the accessibility model read it again,
    // so the page learns of it without a click.
    f.grant(true);
    f.view.settle();
    EXPECT_TRUE(f.shows("setup.accessOn"));
    EXPECT_FALSE(f.shows("setup.skip") || f.shows("setupWaitingCard") || f.shows("setupContinueLater"));
    EXPECT_FALSE(f.view.property("illustrationSwitch", "demonstrating").toBool());
    EXPECT_TRUE(f.view.property("illustrationSwitch", "isOn").toBool());
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);  // it never moves on by itself

    f.grant(false);  // withdrawn: back to waiting
    f.view.settle();
    EXPECT_TRUE(f.shows("setupWaitingCard"));
    EXPECT_TRUE(f.view.property("illustrationSwitch", "demonstrating").toBool());
    f.grant(true);
    f.view.settle();
    // With access on, Return means Continue and leads to the done step; help is not on the way.
    f.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(f.model.step(), SetupStep::done);
}

TEST(SetupAccessibilityPage, LinksAndButtonsGoToTheirSteps)
{
    struct Case {
        const char* control;
        bool granted;
        SetupStep to;
    };
    // Back and Skip are tried with access off, Continue with access on, since the first look of
    // the page does not show a Continue.
    for (const Case& c : std::vector<Case>{{"setupBack", false, SetupStep::signIn},
                                           {"setup.skip", false, SetupStep::done},
                                           {"setup.continue", true, SetupStep::done}}) {
        SCOPED_TRACE(c.control);
        ViewFixture f;
        f.grant(c.granted);
        f.model.setStep(SetupStep::accessibility);
        ASSERT_TRUE(f.load("SetupAccessibilityPage")) << f.view.errors().toStdString();
        f.view.click(c.control);
        EXPECT_EQ(f.model.step(), c.to);
    }
    // One fixture for the remaining links, as they build on each other: the link to help is
    // clicked after access has been asked for, when the page is waiting.
    ViewFixture f;
    f.model.setStep(SetupStep::accessibility);
    ASSERT_TRUE(f.load("SetupAccessibilityPage")) << f.view.errors().toStdString();
    f.view.click("setupGuideLink");
    EXPECT_EQ(f.docsOpened, 1);
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
    f.view.click("setupGrantAccess");
    f.view.settle();
    f.view.click("setupStillNotWorking");
    EXPECT_EQ(f.model.step(), SetupStep::help);
}

TEST(SystemSwitch, NeverTakesAClick)
{
    ViewHarness view;
    // The switch lies over a root that counts taps. One tap counted and a switch still off show
    // together that the click went through it.
    ASSERT_TRUE(view.load("import QtQuick\nimport Parlavent\nItem { width: 60; height: 40; property int taps: 0\n"
                          "  TapHandler { onTapped: parent.taps++ }\n"
                          "  SystemSwitch { objectName: \"switch\"; demonstrates: true } }"))
        << view.errors().toStdString();
    view.click("switch");
    EXPECT_EQ(view.rootObject()->property("taps").toInt(), 1);  // the click reached the view behind
    EXPECT_FALSE(view.property("switch", "isOn").toBool());
}

TEST(SetupDonePage, ShowsTheShortcutAndStartAtLoginAndChecksTheShortcutItemOff)
{
    ViewFixture f;
    f.account.apply(AccountStatus::signedIn(placeholderAccountSummary()));
    f.model.setStep(SetupStep::done);
    // In a loader, so that the page can leave.
    ASSERT_TRUE(f.view.load("import QtQuick\nimport Parlavent\nItem { id: root; required property QtObject model;"
                            " width: 720; height: 480; Loader { objectName: \"pageLoader\"; anchors.fill: parent;"
                            " sourceComponent: SetupDonePage { model: root.model } } }",
                            {{"model", QVariant::fromValue(&f.model)}}))
        << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.done"), "You’re all set");
    // Nothing has been clicked yet: showing the page is enough to tick the shortcuts item and to
    // speak the announcement.
    EXPECT_EQ(f.onboarding.visited, QSet<QString>{"shortcuts"});
    EXPECT_EQ(f.announcements,
              QStringList{"You’re all set. Select text anywhere and press your shortcut, and Parlavent will check it for you."});
    // The keys of the fixture's check shortcut, which is the default one for reading the
    // selection: modifiers first, then the letter.
    EXPECT_EQ(f.model.donePage()->keycaps(), (QStringList{"Ctrl", "Shift", "Super", "D"}));
    EXPECT_EQ(f.view.find("doneKeycaps")->childItems().size(), 5);  // four keycaps and the repeater
    EXPECT_TRUE(f.launchAtLogin.isPolling());  // followed while shown

    EXPECT_FALSE(f.view.property("doneLaunchSwitch", "checked").toBool());
    // The click goes through the launch-at-login model to the fake login item, so both the entry
    // and the switch have to change.
    f.view.click("doneLaunchSwitch");
    EXPECT_EQ(f.loginStatus, LoginItemStatus::enabled);
    EXPECT_TRUE(f.view.property("doneLaunchSwitch", "checked").toBool());

    f.loginRefused = true;  // the desktop refuses: the switch snaps back and the detail says so
    f.view.click("doneLaunchSwitch");
    f.view.settle();
    // The refused click was one to turn the entry off. The entry is still enabled, so checked is
    // the true state.
    EXPECT_TRUE(f.view.property("doneLaunchSwitch", "checked").toBool());
    EXPECT_EQ(f.view.text("doneLaunchDetail"),
              "The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.");

    // An inactive Loader destroys its item. Polling was started for the page and has to end with
    // it, or it would go on with nobody looking.
    f.view.findObject("pageLoader")->setProperty("active", false);
    f.view.settle();
    EXPECT_FALSE(f.launchAtLogin.isPolling());
}

// Signed out, checks cannot start yet: the page says so, with the way to sign in, and turns to
// "all set" once the account signs in.
TEST(SetupDonePage, SignedOutItSaysThatChecksNeedASignIn)
{
    ViewFixture f;
    f.model.setStep(SetupStep::done);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setup.done"), "Almost set");
    EXPECT_EQ(f.view.text("setup.doneBody"),
              "Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your "
              "shortcut.");
    // "Almost set. " is 12 characters long, so this compares the title at the head of the
    // announcement and leaves the rest open. value(0) gives an empty text if nothing was
    // announced, which fails the check instead of reading past the list.
    EXPECT_EQ(f.announcements.value(0).left(12), "Almost set. ");
    ASSERT_TRUE(f.view.find("setup.doneSignIn") && f.view.find("setup.doneSignIn")->isVisible());
    f.view.click("setup.doneSignIn");
    EXPECT_EQ(f.model.step(), SetupStep::signIn);

    // The account signs in while the done step is current, so the title has to follow the status
    // without another change of step.
    f.model.setStep(SetupStep::done);
    f.setStatus(AccountStatus::signedIn(placeholderAccountSummary()));
    EXPECT_EQ(f.view.text("setup.done"), "You’re all set");
    EXPECT_FALSE(f.view.find("setup.doneSignIn")->isVisible());
}

TEST(SetupDonePage, DoneAndTryItInWriteFinishWithTheMascotsFrame)
{
    // Both buttons ask the window to finish and send a frame along. Trying it in Write also opens
    // Write, once.
    for (const char* button : {"setup.finish", "setup.tryInWrite"}) {
        SCOPED_TRACE(button);
        ViewFixture f;
        f.model.setStep(SetupStep::done);
        ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
        f.view.click(button);
        ASSERT_EQ(f.finishes.size(), 1u);
        // The frame is optional, so it has to be there before its size can be read.
        ASSERT_TRUE(f.finishes[0]);
        EXPECT_EQ(f.finishes[0]->size(), QSizeF(112, 112));
        EXPECT_EQ(f.write.shows, QString(button) == "setup.tryInWrite" ? 1 : 0);
    }
    ViewFixture f;
    f.model.setStep(SetupStep::done);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    f.view.pressKey(Qt::Key_Return);  // Return is Done
    EXPECT_EQ(f.finishes.size(), 1u);
    EXPECT_EQ(f.write.shows, 0);
}

TEST(SetupDonePage, KeycapsOfTheCheckShortcut)
{
    // Without a shortcut there are no keycaps and the label is empty, not a placeholder.
    EXPECT_EQ(setup_done::keycaps(std::nullopt), QStringList{});
    EXPECT_EQ(setup_done::shortcutLabel(std::nullopt), "");
    // The modifiers come out in a fixed order whatever order they were given in: Alt and Control
    // become Ctrl, Alt. The Meta key is shown as Super, as the label below confirms.
    EXPECT_EQ(setup_done::keycaps(QKeyCombination(Qt::AltModifier | Qt::ControlModifier, Qt::Key_F5)),
              (QStringList{"Ctrl", "Alt", "F5"}));
    EXPECT_EQ(setup_done::shortcutLabel(QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_K)), "Ctrl+Super+K");
}

TEST(SetupHelloPage, GetStartedWaitsForTheRiseExceptOnReturn)
{
    ViewFixture f;
    f.model.setStep(SetupStep::hello);
    // Ties the entrance to the harness's clock, so whether the button has risen depends on the
    // time advanced below and not on how fast the test runs.
    f.model.hello()->setStartedAt(f.view.clock.uptime());  // the entry starts now
    ASSERT_TRUE(f.load("SetupHelloPage")) << f.view.errors().toStdString();
    EXPECT_FALSE(f.model.hello()->risen());
    f.view.click("setup.getStarted");
    EXPECT_EQ(f.model.step(), SetupStep::hello);  // not yet risen: the click does nothing

    // After 5150 ms the entrance has gone far enough for risen() to hold, and the same click that
    // did nothing before now works.
    f.view.clock.advance(std::chrono::milliseconds(5150));
    f.view.settle();
    EXPECT_TRUE(f.model.hello()->risen());
    f.view.click("setup.getStarted");
    EXPECT_EQ(f.model.step(), SetupStep::demos);

    f.model.setStep(SetupStep::hello);
    // A second view in which the test lets no time pass, to show that the key does not have to
    // wait for the button to rise.
    ViewFixture early;
    early.model.setStep(SetupStep::hello);
    ASSERT_TRUE(early.load("SetupHelloPage")) << early.view.errors().toStdString();
    early.view.pressKey(Qt::Key_Return);  // Return is attached from the start
    EXPECT_EQ(early.model.step(), SetupStep::demos);
}

// The hand-drawn line is drawn under the marked runs of the later lines, and made for no other run.
TEST(SetupHelloPage, TheUnderlineIsDrawnUnderTheMarkedRunsOfTheLaterLines)
{
    ViewFixture f;
    f.model.setStep(SetupStep::hello);
    f.model.hello()->setStartedAt(f.view.clock.uptime());
    ASSERT_TRUE(f.load("SetupHelloPage")) << f.view.errors().toStdString();
    // Moves past the entrance, so that the lines have been drawn when they are looked for.
    f.view.clock.advance(std::chrono::milliseconds(5150));
    f.view.settle();
    qsizetype marked = 0;
    const QVariantList lines = f.model.hello()->lines();
    // Starts at 1 because the first line gets no underline; a marked run there would make the
    // counts differ.
    for (qsizetype line = 1; line < lines.size(); ++line) {
        for (const QVariant& run : lines[line].toList())
            marked += run.toMap().value(QStringLiteral("marked")).toBool() ? 1 : 0;
    }
    // Without a marked run, comparing no underlines with no runs would pass and prove nothing.
    ASSERT_GT(marked, 0);
    const QList<QQuickItem*> underlines = f.view.findAll("helloUnderline");
    EXPECT_EQ(underlines.size(), marked);
    for (QQuickItem* underline : underlines) {
        EXPECT_TRUE(underline->isVisible());
        EXPECT_GT(underline->width(), 0);
        EXPECT_GT(underline->height(), 0);
    }
}

// The pages as a person sees them, light and dark. With PARLAVENT_RENDER_DIR set the pictures are
// written there (docs/ui holds the ones in the documentation).
TEST(SetupView, RendersThePagesLightAndDark)
{
    // Still drawing keeps the pictures from depending on the moment in which they are taken.
    QmlMotion::setDrawsStillEverywhere(true);
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    struct Page {
        const char* name;
        SetupStep step;
        bool requested;
    };
    for (const Page& page : std::vector<Page>{{"hello", SetupStep::hello, false},
                                              {"demos", SetupStep::demos, false},
                                              {"accessibility", SetupStep::accessibility, false},
                                              {"accessibility-waiting", SetupStep::accessibility, true},
                                              {"done", SetupStep::done, false}}) {
        SCOPED_TRACE(page.name);
        ViewFixture f;
        f.model.setStep(page.step);
        // Asked before loading, so the view opens directly on the waiting state and not on the
        // first look.
        if (page.requested)
            f.accessibility.requestAccess();
        ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
        f.view.settle();
        // Both schemes are taken from the same loaded view, so a page also has to recolor itself
        // while it is open.
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            f.view.setColorScheme(scheme);
            const QImage image = f.view.grab();
            ASSERT_FALSE(image.isNull());
            // Without a folder the pages are still drawn and checked for an image, but nothing is
            // written. With one, the names come out like setup-accessibility-waiting-dark.png.
            if (!folder.isEmpty())
                image.save(
                    QStringLiteral("%1/setup-%2-%3.png").arg(folder, page.name, scheme == ColorScheme::dark ? "dark" : "light"));
        }
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

TEST(SetupDemosPage, TabsMarksNextAndContinue)
{
    ViewFixture f;
    f.model.setStep(SetupStep::demos);
    ASSERT_TRUE(f.load("SetupDemosPage")) << f.view.errors().toStdString();
    SetupDemosPageModel& demos = *f.model.demosPage();
    // Asks the page model again at every call, because the values change as demos are opened and
    // done.
    const auto tab = [&demos](int raw) { return demos.tabs().at(raw).toMap(); };
    EXPECT_EQ(tab(0).value("value").toString(), "Current");
    EXPECT_EQ(tab(1).value("value").toString(), "Not opened yet");
    EXPECT_EQ(f.view.text("setupDemoCounter"), "1 of 6");
    EXPECT_EQ(f.view.text("setup.next"), "Next");

    f.view.pressKey(Qt::Key_Return);  // Next: Check is current and opened, Auto-check is not done
    EXPECT_EQ(f.model.demo(), SetupDemo::check);
    // Auto-check has been opened, is no longer current and is not done, which leaves its tab
    // without a value.
    EXPECT_EQ(tab(0).value("value").toString(), "");
    // Moving to another demo stops the speech of the one left behind.
    EXPECT_EQ(f.demoSpeechStops, 1);

    f.model.markDemoDone(SetupDemo::check);
    EXPECT_EQ(tab(1).value("value").toString(), "Done");  // done and current
    f.view.click("setup.demo.1");  // the current tab: speech stops, nothing else changes
    EXPECT_EQ(f.demoSpeechStops, 2);
    EXPECT_EQ(f.model.demo(), SetupDemo::check);

    // Marking Check as done above has set this flag. It is cleared so that the last check can show
    // that Continue sets it by itself.
    f.onboarding.demo = false;
    // Tabs are numbered from 0 and the counter from 1, so tab 5 is the sixth and last demo, where
    // Next turns into Continue.
    f.view.click("setup.demo.5");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupDemoCounter"), "6 of 6");
    EXPECT_EQ(f.view.text("setup.next"), "Continue");
    EXPECT_TRUE(f.view.text("setupDemoInstruction").startsWith("**Click the badge"));
    f.view.click("setup.next");
    EXPECT_EQ(f.model.step(), SetupStep::signIn);
    EXPECT_TRUE(f.onboarding.demoRan());  // Continue counts as a demo run
}

TEST(SetupDemosPage, TabsThatDoNotFitBreakIntoTwoRowsOfThree)
{
    for (const int width : {900, 300}) {
        ViewFixture f;
        // Loaded directly, because the fixture's load() would fix the width at 500.
        ASSERT_TRUE(f.view.load("SetupDemosPage", {{"model", QVariant::fromValue(&f.model)}, {"width", width}, {"height", 480}}))
            << f.view.errors().toStdString();
        const auto top = [&f](int raw) { return f.view.geometry(f.view.find(QStringLiteral("setup.demo.%1").arg(raw))).top(); };
        EXPECT_EQ(top(2), top(0)) << width;
        // The fourth tab sits lower than the first at a width of 300 and level with it at 900. The
        // checks around it hold at both widths: 0 and 2 share a row, and so do 3 and 5.
        EXPECT_EQ(top(3) > top(0), width == 300) << width;
        EXPECT_EQ(top(5), top(3)) << width;
    }
}

TEST(SetupDemosPage, CatalogueOrderAndRawValues)
{
    EXPECT_EQ(setup_demos::all().size(), 6u);
    // Turning a number into a demo and back has to give the same number for 0 to 5. The numbers
    // just outside, -1 and 6, give no demo.
    for (int raw = 0; raw < 6; ++raw)
        EXPECT_EQ(setup_demos::raw(*setup_demos::fromRaw(raw)), raw);
    EXPECT_FALSE(setup_demos::fromRaw(-1));
    EXPECT_FALSE(setup_demos::fromRaw(6));
    EXPECT_EQ(setup_demos::title(SetupDemo::underlines), "Auto-check");
    // When all three facts hold, done wins over current, so a finished demo keeps its mark while
    // it is open.
    EXPECT_EQ(setup_demos::tabValue(true, true, true), "Done");
    EXPECT_EQ(setup_demos::tabValue(false, true, false), "");
}

TEST(DemoCard, LongTextWrapsInItsColumnAndTheCardGrows)
{
    ViewHarness shortCard;
    ASSERT_TRUE(shortCard.load("DemoCard", {{"caption", "Summary"}, {"text", "One line."}})) << shortCard.errors().toStdString();
    ViewHarness longCard;
    ASSERT_TRUE(
        longCard.load("DemoCard", {{"caption", "Summary"}, {"text", QString("A longer summary that goes on. ").repeated(6)}}))
        << longCard.errors().toStdString();
    // Equal widths show that the long text did not stretch the card; the greater height is where
    // the extra lines went.
    EXPECT_EQ(longCard.root()->implicitWidth(), shortCard.root()->implicitWidth());
    EXPECT_GT(longCard.root()->implicitHeight(), shortCard.root()->implicitHeight() + 30);
    EXPECT_EQ(longCard.find("demoCardText")->width(), 250);
    // Not truncated means the text was wrapped in full and not cut off with an ellipsis.
    EXPECT_FALSE(longCard.find("demoCardText")->property("truncated").toBool());
}

// The overlay is sized to the window only after it is made: the plate still grows from the
// mascot's square over the whole window, never towards a size of nothing.
TEST(HelloEntryOverlay, ThePlateGrowsOverTheWholeWindowWhenSizedAfterItWasMade)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("HelloEntryOverlay")) << view.errors().toStdString();
    // Window and root get their size after the component has loaded, so the plate's target has to
    // follow the size and not be fixed when the overlay is made.
    view.window()->resize(720, 480);  // the root follows its window
    view.root()->setSize(QSizeF(720, 480));
    QQuickItem* plate = view.find("helloPlate");
    ASSERT_TRUE(plate);
    // Waits for opacity and size together, since the plate passes through other values on its way.
    // On a timeout the message tells how far it got.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->opacity() == 1.0 && plate->size() == QSizeF(720, 480); }, 5000))
        << "the plate is " << plate->width() << "x" << plate->height() << " at opacity " << plate->opacity();
    EXPECT_EQ(plate->position(), QPointF(0, 0));
}

TEST(HelloEntryOverlay, TheMascotGreetsFromTheHelloPagesPlaceAndThePlateStaysHiddenUntilItGrows)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("HelloEntryOverlay", {{"width", 720}, {"height", 480}})) << view.errors().toStdString();
    // The mascot is centered across the window: with the square of 132 checked below, (720 - 132)
    // / 2 = 294.
    EXPECT_EQ(view.geometry(view.find("helloEntryMark")).topLeft(), QPointF(294, 61));
    QQuickItem* plate = view.find("helloPlate");
    EXPECT_EQ(plate->opacity(), 0.0);  // invisible on the mascot's square until 1.15 s
    EXPECT_EQ(plate->size(), QSizeF(132, 132));
    // Made at its size, as the desktop's overlay is: the plate grows over the whole window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->opacity() == 1.0 && plate->size() == QSizeF(720, 480); }, 5000))
        << "the plate is " << plate->width() << "x" << plate->height() << " at opacity " << plate->opacity();
    // Setting plateHidden takes the plate away even after it has grown over the window at full
    // opacity.
    view.rootObject()->setProperty("plateHidden", true);
    EXPECT_FALSE(plate->isVisible());
}

namespace {

// The objectName of the item holding the keys, or an empty text if none does, so a failed
// comparison shows where the focus went.
QString focusedName(const ViewHarness& view)
{
    QQuickItem* item = view.window()->activeFocusItem();
    return item ? item->objectName() : QString();
}

// The focused control draws the kit's ring, and no other control does.
bool ringOnFocusedOnly(const ViewHarness& view)
{
    QQuickItem* focused = view.window()->activeFocusItem();
    bool drawn = false;
    for (QQuickItem* ring : view.findAll("focusRing")) {
        const bool onFocused = ring->parentItem() == focused;
        if (ring->isVisible() && !onFocused)
            return false;
        drawn = drawn || (onFocused && ring->isVisible());
    }
    return drawn;
}

}  // namespace

// Each step opens with its default control holding the keys (and drawing the ring), so Return
// and Space work at once.
TEST(SetupViewKeys, EachStepOpensWithItsDefaultControlFocused)
{
    QmlMotion::setDrawsStillEverywhere(true);
    const std::vector<std::pair<SetupStep, QString>> cases{
        {SetupStep::hello, "setup.getStarted"}, {SetupStep::demos, "setup.next"},
        {SetupStep::signIn, "setupSignInButton"}, {SetupStep::accessibility, "setupGrantAccess"},
        {SetupStep::help, "setupReopen"},         {SetupStep::done, "setup.finish"},
    };
    for (const auto& [step, name] : cases) {
        ViewFixture f;
        f.model.setStep(step);
        ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
        f.view.window()->requestActivate();
        // Gives the root the focus with the reason an activated window would give; the view has to
        // pass it on to the step's default control.
        f.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
        f.view.settle();
        EXPECT_EQ(focusedName(f.view), name) << name.toStdString();
        EXPECT_TRUE(ringOnFocusedOnly(f.view)) << name.toStdString();
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

// While the hello step's entrance plays, its close control is not yet drawn: Tab stays on Get
// Started rather than reaching a control no one can see.
TEST(SetupViewKeys, TheHelloStepsUnseenCloseIsNoTabStop)
{
    // The entrance has to play for the close control to be undrawn, so motion is switched on
    // whatever the setting was before.
    QmlMotion::setDrawsStillEverywhere(false);
    ViewFixture f;
    f.model.setStep(SetupStep::hello);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    f.view.window()->requestActivate();
    f.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    f.view.settle();
    // If the close control were already drawn, staying on Get Started would say nothing about
    // unseen controls, so the test stops here.
    ASSERT_EQ(f.view.property("setupClose", "opacity").toDouble(), 0.0);
    // Three presses, so that a stop reached later in the round would show up as well.
    for (int i = 0; i < 3; ++i) {
        f.view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focusedName(f.view), "setup.getStarted");
    }
}

// The demos step by keys alone: Tab walks the close control, the sidebar's steps, the demo tabs
// (one stop, the current tab) and the demo's own control in reading order; arrows move along the
// tabs; Return on the underlined word opens its card with Accept focused, and Return there accepts
// the fix without pressing Next; Escape puts a card away without closing the window; a step is
// reached by Tab.
TEST(SetupViewKeys, TabWalksTheDemosStepAndTheKeysWorkTheDemo)
{
    QmlMotion::setDrawsStillEverywhere(true);
    ViewFixture f;
    f.model.setStep(SetupStep::demos);
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    f.view.window()->requestActivate();
    f.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    f.view.settle();
    ASSERT_EQ(focusedName(f.view), "setup.next");
    // The focus starts on setup.next, the last stop, so the first Tab wraps round to the close
    // control and the list ends where it began.
    const QStringList order{"setupClose",   "setupStep.demos", "setupStep.signIn", "setupStep.accessibility",
                            "setup.demo.0", "setup.demo.mark", "setup.next"};
    for (const QString& name : order) {
        f.view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focusedName(f.view), name);
        EXPECT_TRUE(ringOnFocusedOnly(f.view)) << name.toStdString();
    }
    f.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(f.view), "setup.demo.mark");

    // The card takes Return from the page: Accept, not Next.
    f.view.pressKey(Qt::Key_Return);
    f.view.settle();
    EXPECT_EQ(focusedName(f.view), "Accept");
    // With the card open, Escape belongs to the card. Later in this test, with no card open, the
    // same key asks the window to close.
    f.view.pressKey(Qt::Key_Escape);
    f.view.settle();
    EXPECT_EQ(f.closes, 0) << "Escape put the card away, not the window";
    EXPECT_FALSE(f.view.find("setupDemoIssueCard")->isVisible());
    // The card's Close is reached by Tab after its buttons, and Space there puts the card away.
    f.view.find("setup.demo.mark")->forceActiveFocus(Qt::TabFocusReason);
    // Space opens the card as Return did above.
    f.view.pressKey(Qt::Key_Space);
    f.view.settle();
    // The number of buttons before Close is left open. Six presses at most keep the loop from
    // running on if Close cannot be reached; the check after it then fails.
    for (int i = 0; i < 6 && focusedName(f.view) != "markClose"; ++i)
        f.view.pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(f.view), "markClose");
    EXPECT_TRUE(ringOnFocusedOnly(f.view));
    f.view.pressKey(Qt::Key_Space);
    f.view.settle();
    EXPECT_FALSE(f.view.find("setupDemoIssueCard")->isVisible());
    EXPECT_EQ(f.view.text("setupDemoWord"), "tommorow") << "Close fixed nothing";
    // Opens the card once more, this time to accept the fix: the Return goes to the focused Accept
    // and corrects the word.
    f.view.find("setup.demo.mark")->forceActiveFocus(Qt::TabFocusReason);
    f.view.pressKey(Qt::Key_Space);
    f.view.settle();
    f.view.pressKey(Qt::Key_Return);
    f.view.settle();
    EXPECT_EQ(f.view.text("setupDemoWord"), "tomorrow");
    EXPECT_EQ(f.model.demo(), SetupDemo::underlines) << "Next was not pressed";
    EXPECT_EQ(focusedName(f.view), "setup.next") << "the keys go on past the card";

    // Arrows along the tabs choose the demo and keep the keys on the tabs, even onto a demo
    // that takes the keys as it shows.
    f.view.find("setup.demo.3")->forceActiveFocus(Qt::TabFocusReason);
    // The demos follow the tab numbers: one step right of 3 is 4, predict, and two steps left of
    // that is 2, rewrite.
    f.view.pressKey(Qt::Key_Right);
    f.view.settle();
    EXPECT_EQ(f.model.demo(), SetupDemo::predict);
    EXPECT_EQ(focusedName(f.view), "setup.demo.4");
    f.view.pressKey(Qt::Key_Left);
    // Pressed without letting the view settle after the first one, so the keys have to be on the
    // tabs again at once.
    f.view.pressKey(Qt::Key_Left);
    f.view.settle();
    EXPECT_EQ(f.model.demo(), SetupDemo::rewrite);
    EXPECT_EQ(focusedName(f.view), "setup.demo.2");
    // What a screen reader is told: the item is a page tab, and the current one is reported as
    // selected.
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(f.view.find("setup.demo.2"));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_TRUE(tab->state().selected);
    // Tab leaves the tabs for the demo, and Shift+Tab comes back to the current one.
    f.view.pressKey(Qt::Key_Tab);
    // The pattern matches the tabs' names, which end in a single digit. A demo's own control, such
    // as setup.demo.mark, does not match and so counts as having left the tabs.
    EXPECT_FALSE(QRegularExpression("^setup\\.demo\\.\\d$").match(focusedName(f.view)).hasMatch())
        << focusedName(f.view).toStdString();
    f.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(f.view), "setup.demo.2");

    // Signed out, the Accessibility step is reached from the sidebar.
    f.view.find("setupStep.accessibility")->forceActiveFocus(Qt::TabFocusReason);
    f.view.pressKey(Qt::Key_Space);
    f.view.settle();
    EXPECT_EQ(f.model.step(), SetupStep::accessibility);
    EXPECT_EQ(focusedName(f.view), "setupStep.accessibility") << "the keys stay in the sidebar";
    f.view.pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(f.view), "setupBack") << "then go on into the page";
    // No card is open on this step, so Escape reaches the window and asks it to close.
    f.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(f.closes, 1);
    f.view.pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(f.closes, 2) << "Ctrl+W closes as Escape does";
    QmlMotion::setDrawsStillEverywhere(false);
}

// Get Started hands the keys to the next step's default control, so a screen reader meets it.
TEST(SetupViewKeys, GetStartedHandsTheKeysToTheNextStep)
{
    QmlMotion::setDrawsStillEverywhere(true);
    ViewFixture f;
    f.model.setStep(SetupStep::hello);
    // Puts the start of the entrance ten seconds back on the harness's clock, so the button has
    // already risen when the view loads.
    f.model.hello()->setStartedAt(f.view.clock.uptime() - std::chrono::seconds(10));
    ASSERT_TRUE(f.load("SetupView")) << f.view.errors().toStdString();
    f.view.window()->requestActivate();
    f.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    f.view.settle();
    ASSERT_EQ(focusedName(f.view), "setup.getStarted");
    f.view.pressKey(Qt::Key_Return);
    f.view.settle();
    // The focus check below would mean little on the wrong step, so the move itself has to hold
    // first.
    ASSERT_EQ(f.model.step(), SetupStep::demos);
    EXPECT_EQ(focusedName(f.view), "setup.next");
    // Get Started outlives the move a moment, hidden: a screen reader reading the new focus asks
    // about the control it comes from.
    EXPECT_EQ(f.view.property("setup.getStarted", "objectName").toString(), "setup.getStarted");
    EXPECT_FALSE(f.view.property("setup.getStarted", "visible").toBool());
    QmlMotion::setDrawsStillEverywhere(false);
}
