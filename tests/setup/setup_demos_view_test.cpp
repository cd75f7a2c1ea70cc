/*
 * Drives the demos page through its QML view, clicking and pressing keys on named items and
 * reading back what they show. The fixture loads the page over a setup model, so a test can
 * compare what is on screen with the marks the model keeps. Leaving a demo and returning starts
 * its view afresh while its done mark stays. The last two tests render the demos inside the whole
 * Setup view and check keyboard use of a read-aloud button.
 */
#include "setup/quick_setup_window_controller.h"
#include "setup/setup_model.h"
#include "setup_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// The demos page over the setup model, with a speaker that records what it was asked to read.
// Views draw still, so cards show at once.
struct DemosPageFixture : SetupFixture {
    // The setting is global to the process, so the destructor has to switch it off again for the
    // tests that follow.
    DemosPageFixture() { QmlMotion::setDrawsStillEverywhere(true); }
    ~DemosPageFixture() { QmlMotion::setDrawsStillEverywhere(false); }
    QStringList& spoken = pages.spoken;
    SetupModel model{services()};
    // Declared after the model so that it is destroyed first, while the model it shows still
    // exists.
    ViewHarness view;

    // The step and demo are set before the view loads, so it comes up on the right demo without a
    // switch. On false the callers print the view's errors.
    bool load(SetupDemo demo)
    {
        model.setStep(SetupStep::demos);
        model.setDemo(demo);
        return view.load("SetupDemosPage", {{"model", QVariant::fromValue(&model)}, {"width", 500}, {"height", 480}});
    }
    // Counts an item as shown when it and its ancestors are visible and not fully transparent. The
    // walk upwards is needed for opacity, since a parent at 0 hides its children while their own
    // opacity still reads 1. A name that isn't found gives false.
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        for (QQuickItem* at = item; at; at = at->parentItem())
            if (!at->isVisible() || at->opacity() == 0)
                return false;
        return item != nullptr;
    }
    // Indexes the tabs by the enum's value, so the page must list its tabs in the order of
    // SetupDemo.
    QString tabValue(SetupDemo demo) { return model.demosPage()->tabs().at(int(demo)).toMap().value("value").toString(); }
    bool done(SetupDemo demo) const { return model.demosDone().contains(demo); }
};

}  // namespace

TEST(SetupDemosView, UnderlinesAcceptFixesTheWordAndAFreshViewStartsUnderlinedAgain)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::underlines)) << f.view.errors().toStdString();
    EXPECT_EQ(f.view.text("setupDemoWord"), "tommorow");
    EXPECT_FALSE(f.shows("setupDemoIssueCard"));

    f.view.click("setup.demo.mark");
    f.view.settle();
    ASSERT_TRUE(f.shows("setupDemoIssueCard"));
    f.view.click("Skip");
    f.view.settle();
    EXPECT_FALSE(f.shows("setupDemoIssueCard"));
    EXPECT_FALSE(f.done(SetupDemo::underlines));

    f.view.click("setup.demo.mark");
    f.view.settle();
    f.view.click("Accept");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupDemoWord"), "tomorrow");
    EXPECT_FALSE(f.shows("setupDemoUnderline"));
    EXPECT_EQ(f.tabValue(SetupDemo::underlines), "Done");

    // Switching to the next demo and back brings up a new view. The word is underlined again,
    // while Done comes from the setup model, which is not rebuilt.
    f.view.click("setup.demo.1");
    f.view.click("setup.demo.0");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupDemoWord"), "tommorow");  // a new view, the mark kept
    EXPECT_EQ(f.tabValue(SetupDemo::underlines), "Done");
}

TEST(SetupDemosView, CheckShowsTheCardOnTheShortcutOrTheKeysAndAcceptFixes)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::check)) << f.view.errors().toStdString();
    EXPECT_TRUE(f.shows("setup.demo.keys"));
    EXPECT_FALSE(f.shows("setupDemoReviewCard"));

    // Adds to the current count, because the demo reacts to a change and not to a particular
    // number.
    f.model.setShortcutPresses(f.model.shortcutPresses() + 1);  // the Setup window took a press
    f.view.settle();
    ASSERT_TRUE(f.shows("setupDemoReviewCard"));
    EXPECT_FALSE(f.shows("setup.demo.keys"));
    EXPECT_FALSE(f.shows("card.skip"));  // the trial card: Accept only
    f.view.click("card.accept");
    f.view.settle();
    EXPECT_FALSE(f.shows("setupDemoReviewCard"));
    EXPECT_FALSE(f.shows("setup.demo.keys"));
    EXPECT_EQ(f.view.text("setupDemoNote"), "They’re going to send the report tomorrow. I will forward it to you.");
    EXPECT_TRUE(f.done(SetupDemo::check));

    f.view.click("setup.demo.2");  // and back: Waiting again, the keys show
    f.view.click("setup.demo.1");
    f.view.settle();
    EXPECT_TRUE(f.shows("setup.demo.keys"));
    f.view.click("setup.demo.keys");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupDemoReviewCard"));
}

TEST(SetupDemosView, RewriteReplaceAndTranslateFromThePill)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::rewrite)) << f.view.errors().toStdString();
    f.view.click("pillSpeak");
    EXPECT_EQ(f.spoken, QStringList{"can u send me the file asap, need it for the call"});
    f.view.click("pillRewrite");
    f.view.settle();
    ASSERT_TRUE(f.shows("setupDemoRewriteCard"));
    f.view.click("setup.demo.tryAnother");
    f.view.click("setup.demo.replace");
    f.view.settle();
    EXPECT_EQ(f.view.text("setupDemoMessage"), "Can you send me the file before the call? I need it there.");
    EXPECT_FALSE(f.shows("setupDemoRewriteCard"));
    EXPECT_FALSE(f.shows("pillRewrite"));
    EXPECT_TRUE(f.done(SetupDemo::rewrite));

    f.view.click("setup.demo.3");
    f.view.click("setup.demo.2");  // a fresh rewrite demo: the pill leads to Translate
    f.view.settle();
    // This click moves Setup to the translate demo and translates nothing yet, so its tab reads
    // Current. The second click below hits that demo's own pill under the same name and opens the
    // card.
    f.view.click("pillTranslate");
    f.view.settle();
    EXPECT_EQ(f.model.demo(), SetupDemo::translate);
    EXPECT_EQ(f.tabValue(SetupDemo::translate), "Current");
    // Translate and Read aloud only: the demo has nothing to ask or rewrite.
    EXPECT_TRUE(f.shows("pillSpeak"));
    EXPECT_FALSE(f.shows("pillAsk"));
    EXPECT_FALSE(f.shows("pillRewrite"));
    f.view.click("pillTranslate");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupDemoTranslationCard"));
    EXPECT_EQ(f.tabValue(SetupDemo::translate), "Done");
    EXPECT_TRUE(f.shows("pillTranslate"));  // the pill stays
}

TEST(SetupDemosView, PredictTakesWordsWithTabAndShiftTabThenLetsTabMoveOn)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::predict)) << f.view.errors().toStdString();
    f.view.pressKey(Qt::Key_Tab);  // the field has the focus from the start
    EXPECT_EQ(f.model.demosDone().size(), 0);
    QQuickItem* field = f.view.find("setup.demo.predict");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(f.view.text("setupDemoGhost"), "really appreciate it.");
    f.view.pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.done(SetupDemo::predict));
    EXPECT_EQ(f.view.text("setupDemoReply"), "Thanks for all your help with the launch, I really appreciate it.");
    EXPECT_EQ(f.view.text("setupDemoGhost"), "");
    EXPECT_FALSE(f.shows("setup.demo.takeWord"));

    // Leaving and returning brings the ghost text back, so there is something for the button to
    // take.
    f.view.click("setup.demo.5");
    f.view.click("setup.demo.4");
    f.view.settle();
    f.view.click("setup.demo.takeRest");  // the buttons work without the focus
    EXPECT_EQ(f.view.text("setupDemoGhost"), "");
}

TEST(SetupDemosView, SummarizeBadgeClickShowsTheSummary)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::summarize)) << f.view.errors().toStdString();
    EXPECT_FALSE(f.shows("setupDemoSummaryCard"));
    f.view.click("setup.demo.badge");
    f.view.settle();
    EXPECT_TRUE(f.shows("setupDemoSummaryCard"));
    EXPECT_EQ(f.tabValue(SetupDemo::summarize), "Done");
    EXPECT_EQ(f.view.text("setup.next"), "Continue");
}

// Each demo once the user has acted (its card or result showing), as a person sees it in the
// Setup window, light and dark. With PARLAVENT_RENDER_DIR set the pictures are written there
// (docs/ui holds the ones in the documentation).
TEST(SetupDemosView, RendersEveryDemoLightAndDark)
{
    // Without the variable the folder is empty and no files are written, but each picture is still
    // rendered and checked to be non-null.
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    struct Demo {
        const char* name;
        SetupDemo demo;
        const char* act;  // the control to click, if any
    };
    for (const Demo& demo : std::vector<Demo>{{"underlines", SetupDemo::underlines, "setup.demo.mark"},
                                              {"check", SetupDemo::check, "setup.demo.keys"},
                                              {"rewrite", SetupDemo::rewrite, "pillRewrite"},
                                              {"translate", SetupDemo::translate, "pillTranslate"},
                                              {"predict", SetupDemo::predict, "setup.demo.takeWord"},
                                              {"summarize", SetupDemo::summarize, "setup.demo.badge"}}) {
        SCOPED_TRACE(demo.name);
        DemosPageFixture f;
        // Set by hand instead of through load(), which would bring up the demos page alone and not
        // the whole Setup view.
        f.model.setStep(SetupStep::demos);
        f.model.setDemo(demo.demo);
        SetupWindowActions actions;
        ASSERT_TRUE(f.view.load("SetupView",
                                {{"model", QVariant::fromValue(&f.model)}, {"actions", QVariant::fromValue<QObject*>(&actions)}}))
            << f.view.errors().toStdString();
        f.view.settle();
        f.view.click(demo.act);
        f.view.settle();
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            // Switches the scheme of the same view, so both pictures show the same state after the
            // one click.
            f.view.setColorScheme(scheme);
            const QImage image = f.view.grab();
            ASSERT_FALSE(image.isNull());
            if (!folder.isEmpty())
                image.save(QStringLiteral("%1/setup-demo-%2-%3.png")
                               .arg(folder, demo.name, scheme == ColorScheme::dark ? "dark" : "light"));
        }
    }
}

// The open card's read-aloud is a Tab stop with the ring; Space and Return read the fixed
// sentence, as a click does.
TEST(SetupDemosView, TheUnderlinesCardReadsItsFixAloudByKeysOrClick)
{
    DemosPageFixture f;
    ASSERT_TRUE(f.load(SetupDemo::underlines)) << f.view.errors().toStdString();
    // Key focus depends on the window being active, and the search below reads activeFocusItem().
    f.view.window()->requestActivate();
    f.view.click("setup.demo.mark");
    f.view.settle();
    ASSERT_TRUE(f.shows("setupDemoIssueCard"));
    QQuickItem* speak = nullptr;
    // Tabs on until the button has the focus. Eight presses are the limit, so a button that can't
    // be reached fails the assertion below instead of looping for ever.
    for (int press = 0; press < 8 && !speak; ++press) {
        f.view.pressKey(Qt::Key_Tab);
        QQuickItem* item = f.view.window()->activeFocusItem();
        if (item && item->objectName() == u"speakButton"_qs)
            speak = item;
    }
    ASSERT_TRUE(speak);
    const QString fixed = "Thanks for the update. I\u2019ll send it tomorrow morning.";
    // Looks among the button's direct children and asks for the ring to be visible, since it may
    // exist while hidden.
    const auto ringShown = [&] {
        for (QQuickItem* child : speak->childItems())
            if (child->objectName() == u"focusRing"_qs && child->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(ringShown());
    // Space, Return and the click each read once, which gives three entries in spoken.
    f.view.pressKey(Qt::Key_Space);
    f.view.pressKey(Qt::Key_Return);
    f.view.click("speakButton");
    EXPECT_EQ(f.spoken, QStringList({fixed, fixed, fixed}));
    EXPECT_TRUE(f.shows("setupDemoIssueCard"));  // reading leaves the card open
}
