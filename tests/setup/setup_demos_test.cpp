/*
 * Drives the models behind the six Setup demos without a view. Each demo is attached to a shared
 * setup model, which passes shortcut presses in and collects which demos are done. The tests act
 * as the user would, then check the demo's own text and state and the mark left on the setup
 * model. Acting without an open card, or after everything is taken, has to change nothing.
 */
#include "platform/hotkey_center.h"
#include "settings/shortcut_status.h"
#include "setup/demos/check_demo_model.h"
#include "setup/demos/predict_demo_model.h"
#include "setup/demos/rewrite_demo_model.h"
#include "setup/demos/summarize_demo_model.h"
#include "setup/demos/translate_demo_model.h"
#include "setup/demos/underlines_demo_model.h"
#include "setup_fixture.h"

#include <gtest/gtest.h>

namespace {

// The base is built first, so its pages exist when spoken binds to them and its services can be
// handed to the model.
struct DemoFixture : SetupFixture {
    QStringList& spoken = pages.spoken;
    SetupModel model{services()};
    // The demo is given a pointer to the fixture's model, so a test declares the fixture first and
    // lets it outlive the demo.
    template <typename Demo> std::unique_ptr<Demo> make()
    {
        auto demo = std::make_unique<Demo>();
        demo->setSetup(&model);
        return demo;
    }
    bool done(SetupDemo demo) const { return model.demosDone().contains(demo); }
};

}  // namespace

TEST(UnderlinesDemo, AcceptFixesOnlyTheWordSkipAndCloseKeepTheUnderline)
{
    DemoFixture f;
    auto demo = f.make<UnderlinesDemoModel>();
    const InlineIssue issue = UnderlinesDemoModel::sampleIssue(QUuid::createUuid());
    const QString sentence = issue.before + issue.original + issue.after;
    // The range indexes the whole sentence: the 36 characters in front of the word include the
    // curly apostrophe as one QString unit.
    EXPECT_EQ(sentence.mid(issue.range.location, issue.range.length), "tommorow");
    EXPECT_EQ(issue.range.location, 36);
    EXPECT_TRUE(issue.spelling);

    demo->openCard();
    const QString first = demo->issueID();
    demo->openCard();  // a click while open: a fresh card
    EXPECT_NE(demo->issueID(), first);
    demo->closeCard();  // Skip or close
    EXPECT_FALSE(demo->cardOpen());
    EXPECT_FALSE(demo->fixed());
    EXPECT_FALSE(f.done(SetupDemo::underlines));
    // Closing has to drop the card fully, or Accept would still fix the word.
    demo->accept();  // no card: nothing to accept
    EXPECT_FALSE(demo->fixed());

    demo->openCard();
    demo->accept();
    EXPECT_TRUE(demo->fixed() && !demo->cardOpen());
    EXPECT_EQ(demo->before() + demo->correction() + demo->after(), "Thanks for the update. I’ll send it tomorrow morning.");
    EXPECT_TRUE(f.done(SetupDemo::underlines));
    EXPECT_TRUE(f.onboarding.demoRan());
}

TEST(CheckDemo, KeysAndShortcutPressesShowTheProposalAcceptFixes)
{
    DemoFixture f;
    // The press count belongs to the setup model and is older than the demo, so the demo must
    // react to later changes alone: 3 is ignored, the change to 4 opens the card.
    f.model.setShortcutPresses(3);  // before the demo: not seen
    f.model.setDemo(SetupDemo::check);
    auto demo = f.make<CheckDemoModel>();
    EXPECT_FALSE(demo->shown());
    EXPECT_EQ(demo->text(), CheckDemoModel::written());

    f.model.setShortcutPresses(4);  // the Setup window took a press
    EXPECT_TRUE(demo->shown());
    EXPECT_FALSE(f.done(SetupDemo::check));
    demo->accept();
    EXPECT_TRUE(demo->fixed());
    EXPECT_EQ(demo->text(), "They’re going to send the report tomorrow. I will forward it to you.");
    EXPECT_TRUE(f.done(SetupDemo::check));

    f.model.setShortcutPresses(5);  // after Accept: the sentence as written, with the card
    EXPECT_TRUE(demo->shown() && !demo->fixed());
    EXPECT_EQ(demo->text(), CheckDemoModel::written());
    demo->skip();
    EXPECT_FALSE(demo->shown());
    demo->showProposal();  // the keys
    EXPECT_TRUE(demo->shown());

    const QVariantMap card = demo->card();
    // Sizes are in UTF-16 units; the curly apostrophe in the replacement counts as one.
    EXPECT_EQ(card.value("original").toString().size(), 67);
    EXPECT_EQ(card.value("replacement").toString().size(), 68);
}

TEST(CheckDemo, KeycapsFollowTheCheckShortcut)
{
    DemoFixture f;
    auto demo = f.make<CheckDemoModel>();
    // Copied before the reset below empties the optional; without a shortcut the demo shows the
    // word Check instead.
    const QKeyCombination shortcut = *f.checkShortcut;
    EXPECT_EQ(demo->keycaps(), shortcuts::shortcutKeycaps(shortcut));
    EXPECT_EQ(demo->keysLabel(), HotkeyCenter::displayText(shortcut));
    f.checkShortcut.reset();  // read afresh on every draw
    EXPECT_EQ(demo->keycaps(), QStringList{"Check"});
    EXPECT_EQ(demo->keysLabel(), "Check");
}

TEST(RewriteDemo, RewriteTryAnotherReplaceAndTranslate)
{
    DemoFixture f;
    f.model.setDemo(SetupDemo::rewrite);
    auto demo = f.make<RewriteDemoModel>();
    demo->replace();  // no card yet
    EXPECT_FALSE(demo->replaced());
    demo->rewrite();
    EXPECT_EQ(demo->rewriteText(), "Could you send me the file soon? I need it for the call.");
    demo->tryAnother();
    // Two proposals take turns, so the choice goes 0, 1, 0. The next call leaves it on 1, which is
    // why Replace puts in the second text.
    demo->tryAnother();  // back to the first
    EXPECT_EQ(demo->choice(), 0);
    demo->tryAnother();
    demo->readAloud();
    EXPECT_EQ(f.spoken, QStringList{RewriteDemoModel::message()});
    demo->replace();
    EXPECT_EQ(demo->text(), "Can you send me the file before the call? I need it there.");
    EXPECT_TRUE(f.done(SetupDemo::rewrite));
    demo->readAloud();  // always the message as first shown
    EXPECT_EQ(f.spoken.last(), RewriteDemoModel::message());

    auto fresh = f.make<RewriteDemoModel>();
    // The count is taken here because earlier steps may already have stopped speech; translate()
    // must add exactly one stop as it hands over to the translate demo.
    const int stops = f.demoSpeechStops;
    fresh->translate();
    EXPECT_EQ(f.demoSpeechStops, stops + 1);
    EXPECT_EQ(f.model.demo(), SetupDemo::translate);
    EXPECT_TRUE(f.model.demosSeen().contains(SetupDemo::translate));
}

TEST(TranslateDemo, TranslateShowsTheCardAndMarksDoneReadAloudReadsTheSentence)
{
    DemoFixture f;
    auto demo = f.make<TranslateDemoModel>();
    demo->readAloud();
    EXPECT_EQ(f.spoken, QStringList{"¿Podemos mover la reunión al jueves por la tarde?"});
    demo->translate();
    EXPECT_TRUE(demo->shown());
    EXPECT_TRUE(f.done(SetupDemo::translate));
    demo->translate();  // again: stays shown and done
    EXPECT_TRUE(demo->shown());
}

TEST(PredictDemo, TabTakesAWordShiftTabOrBackTabTakesTheRest)
{
    struct Case {
        const char* name;
        // Key, modifiers and text of each press. Back-tab can arrive as Tab with Shift, as its own
        // key, or as a bare character with key 0, and all three take the rest.
        std::vector<std::tuple<int, int, QString>> keys;
        int taken;
        bool lastHandled;
    };
    const QString backTab(QChar(0x19));
    const std::vector<Case> cases{
        {"one tab", {{Qt::Key_Tab, 0, "\t"}}, 1, true},
        {"shift-tab", {{Qt::Key_Tab, Qt::ShiftModifier, "\t"}}, 4, true},
        {"back-tab key", {{Qt::Key_Backtab, Qt::ShiftModifier, ""}}, 4, true},
        {"back-tab character", {{0, 0, backTab}}, 4, true},
        {"three tabs then shift-tab",
         {{Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}, {Qt::Key_Backtab, Qt::ShiftModifier, ""}},
         4,
         true},
        {"tab after the last word moves focus",
         {{Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}, {Qt::Key_Tab, 0, ""}},
         4,
         false},
        {"another key", {{Qt::Key_A, 0, "a"}}, 0, false},
    };
    for (const Case& c : cases) {
        DemoFixture f;
        auto demo = f.make<PredictDemoModel>();
        int doneChanges = 0;
        QObject::connect(&f.model, &SetupModel::demosDoneChanged, [&doneChanges] { ++doneChanges; });
        // Ends up with the answer to the last key. After four Tabs the words are all taken, so the
        // fifth returns false and the focus can move on.
        bool handled = false;
        for (const auto& [key, modifiers, text] : c.keys)
            handled = demo->handleKey(key, modifiers, text);
        EXPECT_EQ(demo->taken(), c.taken) << c.name;
        EXPECT_EQ(handled, c.lastHandled) << c.name;
        EXPECT_EQ(doneChanges, c.taken == 4 ? 1 : 0) << c.name;  // marked once, on reaching the end
        // Words move from the ghost run to the typed run, so the two joined give the same sentence
        // however many are taken.
        EXPECT_EQ(demo->typedRun() + demo->ghostRun(), "Thanks for all your help with the launch, I really appreciate it.")
            << c.name;
    }
}

TEST(PredictDemo, ButtonsTakeWordsAndDoNothingOnceAllAreTaken)
{
    DemoFixture f;
    auto demo = f.make<PredictDemoModel>();
    // Passing false takes one word and true takes all that are left.
    demo->take(false);
    EXPECT_EQ(demo->ghostRun(), "really appreciate it.");
    demo->take(true);
    EXPECT_TRUE(demo->finished());
    EXPECT_EQ(demo->ghostRun(), "");
    demo->take(false);
    EXPECT_EQ(demo->taken(), 4);
}

TEST(SummarizeDemo, TheBadgeIsFocusedFromTheStartRevealShowsAndMarksDone)
{
    DemoFixture f;
    auto demo = f.make<SummarizeDemoModel>();
    EXPECT_EQ(demo->badge()->state().kind, InlineBadgeModel::Kind::focused);
    EXPECT_FALSE(demo->shown());
    demo->reveal();
    EXPECT_TRUE(demo->shown());
    EXPECT_TRUE(f.done(SetupDemo::summarize));
}
