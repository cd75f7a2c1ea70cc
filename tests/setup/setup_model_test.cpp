/*
 * Checks the setup model without drawing a window: what counts as seen, done or current, which
 * mood the sidebar takes on, and when the AI services are switched to the hosted provider. A test
 * builds a SetupFixture first and then a SetupModel from its services(), because the model works
 * on the fixture's objects. Facts such as the account status, the access switch or the onboarding
 * flags are changed through the fixture and read back through the model. The asynchronous
 * prepare() and refresh() are run with runTask, so their effects can be checked on the following
 * line.
 */
#include "setup/setup_model.h"

#include "setup_fixture.h"
#include "support/common/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Mode = AccountSignInAttempt::Mode;
using AttemptStatus = AccountSignInAttempt::Status;

TEST(SetupModel, DemosAreRecordedAsSeenAndDoneOnce)
{
    SetupFixture f;
    SetupModel model(f.services());
    EXPECT_EQ(model.demosSeen(), QSet<SetupDemo>{SetupDemo::underlines});  // before the step ever shows

    QSignalSpy demoChanges(&model, &SetupModel::demoChanged);
    QSignalSpy seenChanges(&model, &SetupModel::demosSeenChanged);
    // Underlines is already the current demo, so demoChanged stays silent. The seen signal still
    // fires once, although demosSeen() listed this demo before the call.
    model.setDemo(SetupDemo::underlines);
    EXPECT_EQ(demoChanges.count(), 0);
    EXPECT_EQ(seenChanges.count(), 1);
    model.setDemo(SetupDemo::check);
    EXPECT_EQ(model.demosSeen(), (QSet<SetupDemo>{SetupDemo::underlines, SetupDemo::check}));

    // Finishing one demo also sets the onboarding flag for a demo run. Marking the same demo again
    // leaves one entry in the set.
    model.markDemoDone(SetupDemo::check);
    EXPECT_TRUE(f.onboarding.demoRan());
    model.markDemoDone(SetupDemo::check);
    EXPECT_EQ(model.demosDone(), QSet<SetupDemo>{SetupDemo::check});

    QSignalSpy stepChanges(&model, &SetupModel::stepChanged);
    model.setStep(SetupStep::demos);  // the step it already shows
    EXPECT_EQ(stepChanges.count(), 0);
}

// A step's tick is worked out from outside facts (onboarding flags, account status, access
// switch), not from having visited the step: nothing here calls setStep.
TEST(SetupModel, StepsCountAsDoneFromTheirFacts)
{
    SetupFixture f;
    SetupModel model(f.services());
    for (SetupStep step :
         {SetupStep::hello, SetupStep::demos, SetupStep::signIn, SetupStep::accessibility, SetupStep::done, SetupStep::help})
        EXPECT_FALSE(model.isDone(step)) << setupStepName(step).toStdString();

    f.onboarding.markSawSuggestion();  // any suggestion ever shown, no demo run
    f.account.apply(AccountStatus::signedIn(placeholderAccountSummary()));
    f.grant(true);
    // The list follows the order of the steps. Hello, help and done stay out of it even with all
    // three facts in place.
    EXPECT_EQ(model.doneSteps(), (QStringList{"demos", "signIn", "accessibility"}));

    // The other way to a done demos step: the flag for a demo run, with no suggestion seen. The
    // fixture's own onboarding has already recorded a suggestion, so a second double is needed to
    // tell the two ways apart. This model also gets no launch-at-login service, which it has to
    // accept.
    FakeOnboarding demoOnly;
    demoOnly.demo = true;
    const SetupModel withDemoRun({.cloudAI = f.cloudAI,
                                  .accessibility = f.accessibility,
                                  .account = f.account,
                                  .onboarding = demoOnly,
                                  .pages = f.pages,
                                  .launchAtLogin = nullptr});
    EXPECT_TRUE(withDemoRun.isDone(SetupStep::demos));
}

TEST(SetupModel, SidebarMoodFollowsTheStepAndItsState)
{
    struct Case {
        const char* name;
        SetupStep step;
        // Runs after the step is set and before the mood is read, so a case may change the demo,
        // the account or the access switch.
        std::function<void(SetupFixture&, SetupModel&)> arrange;
        SetupModel::Mood mood;
    };
    const auto demo = [](SetupDemo d, bool done = false) {
        return [d, done](SetupFixture&, SetupModel& m) {
            m.setDemo(d);
            if (done)
                m.markDemoDone(d);
        };
    };
    const auto status = [](AccountStatus s) { return [s](SetupFixture& f, SetupModel&) { f.account.apply(s); }; };
    // On the sign-in step a waiting attempt gives "look", while an expired one falls back to
    // "idle", the mood of being signed out. A demo has its own mood, and finishing it can change
    // that: summarize goes from "idle" to "happy".
    const std::vector<Case> cases{
        {"hello", SetupStep::hello, [](SetupFixture&, SetupModel&) {}, {"meet"}},
        {"underlines", SetupStep::demos, demo(SetupDemo::underlines), {"think"}},
        {"check", SetupStep::demos, demo(SetupDemo::check), {"look"}},
        {"rewrite", SetupStep::demos, demo(SetupDemo::rewrite), {"nod", 1}},
        {"translate", SetupStep::demos, demo(SetupDemo::translate), {"look"}},
        {"predict", SetupStep::demos, demo(SetupDemo::predict), {"think"}},
        {"summarize", SetupStep::demos, demo(SetupDemo::summarize), {"idle"}},
        {"summarize done", SetupStep::demos, demo(SetupDemo::summarize, true), {"happy"}},
        {"signed out", SetupStep::signIn, status(AccountStatus::signedOut(true)), {"idle"}},
        {"waiting", SetupStep::signIn, status(AccountStatus::signingIn(attemptOf(Mode::code, AttemptStatus::waiting))), {"look"}},
        {"expired",
         SetupStep::signIn,
         status(AccountStatus::signingIn(attemptOf(Mode::browser, AttemptStatus::expired))),
         {"idle"}},
        {"signed in", SetupStep::signIn, status(AccountStatus::signedIn(placeholderAccountSummary())), {"happy"}},
        {"access off", SetupStep::accessibility, [](SetupFixture&, SetupModel&) {}, {"idle"}},
        {"access asked", SetupStep::help, [](SetupFixture& f, SetupModel&) { f.accessibility.requestAccess(); }, {"look"}},
        {"access on", SetupStep::help, [](SetupFixture& f, SetupModel&) { f.grant(true); }, {"happy"}},
        {"done", SetupStep::done, [](SetupFixture&, SetupModel&) {}, {"highFive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupFixture f;
        // The settings fail to open in these cases, yet "access asked" still expects "look":
        // having asked is enough.
        f.settingsOpen = false;
        SetupModel model(f.services());
        model.setStep(c.step);
        c.arrange(f, model);
        EXPECT_EQ(model.sidebarMood(), c.mood);
    }
}

TEST(SetupModel, TheSidebarRowOfHelpIsAccessibility)
{
    SetupFixture f;
    SetupModel model(f.services());
    // An empty name means that the step has no row of its own in the sidebar.
    const std::vector<std::pair<SetupStep, QString>> rows{{SetupStep::hello, ""},
                                                          {SetupStep::demos, "demos"},
                                                          {SetupStep::signIn, "signIn"},
                                                          {SetupStep::accessibility, "accessibility"},
                                                          {SetupStep::help, "accessibility"},
                                                          {SetupStep::done, ""}};
    for (const auto& [step, row] : rows) {
        model.setStep(step);
        EXPECT_EQ(model.sidebarStep(), row) << setupStepName(step).toStdString();
    }
}

// The provider the configuration has selected; none without a selection.
static std::optional<QString> selectedProvider(SetupFixture& f)
{
    const auto selection = f.cloudOps.cloud.providerConfiguration().selection;
    return selection ? std::optional(selection->providerID) : std::nullopt;
}

TEST(SetupModel, PrepareKeepsAReadyOwnProviderAndOtherwiseActivatesTheHostedOne)
{
    struct Case {
        const char* name;
        std::function<void(SetupFixture&)> arrange;
        QString selected;
    };
    const std::vector<Case> cases{
        {"nothing selected", [](SetupFixture&) {}, "parlavent"},
        {"own provider ready", [](SetupFixture& f) { f.cloudOps.selectOpenAI(); }, "openai"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupFixture f;
        // Both cases are signed in, so the hosted provider could be activated in either. The
        // second case therefore shows that a ready own provider wins by choice and not because the
        // hosted one was out of reach.
        f.cloudOps.signIn();
        c.arrange(f);
        SetupModel model(f.services());
        runTask(model.prepare());
        EXPECT_EQ(selectedProvider(f), c.selected);
        EXPECT_TRUE(f.cloudAI.isLoaded());
        EXPECT_FALSE(model.activationFailed());
    }
    EXPECT_EQ(setupDefaultModel("openai"), "gpt-4o-mini");
    EXPECT_EQ(setupDefaultModel("anthropic"), "claude-haiku-5-5");
}

TEST(SetupModel, AFailedActivationShowsUntilATryAgainSucceeds)
{
    SetupFixture f;
    SetupModel model(f.services());
    QSignalSpy pageChanges(model.signIn(), &SetupSignInModel::changed);
    runTask(model.prepare());  // the AI services have no account session: the hosted one cannot be chosen
    EXPECT_TRUE(model.activationFailed());
    EXPECT_TRUE(model.signIn()->activationFailed());
    // At least one notification is asked for: the page has to hear of the failure, but how many
    // times it is told is left open.
    EXPECT_GE(pageChanges.count(), 1);
    f.cloudOps.signIn();
    // Trying again is simply a second prepare() on the same model. Success has to clear the
    // failure that the first run left behind.
    runTask(model.prepare());
    EXPECT_FALSE(model.signIn()->activationFailed());
    EXPECT_EQ(selectedProvider(f), "parlavent");
}

TEST(SetupModel, RefreshReadsTheCatalogAndTheAccount)
{
    SetupFixture f;
    // The stored session is what lets refresh() end signed in, with no sign-in attempt started by
    // the test.
    f.storeSession();
    SetupModel model(f.services());
    runTask(model.refresh());
    EXPECT_TRUE(f.cloudAI.isLoaded());
    EXPECT_TRUE(model.isSignedIn());
    EXPECT_EQ(selectedProvider(f), std::nullopt);  // a refresh activates nothing
}
