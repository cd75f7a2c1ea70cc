// The review model as a state machine: a check from begin to finish (whole or streamed), accepts,
// skips, accept all with its undo window, the copy fallback, profile answers and reports.

#include "review_harness.h"
#include "support/cloud/account/account_fakes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using DisplayState = SuggestionsDisplayState;

namespace {

std::vector<qint64> locationsOf(const SuggestionsViewModel& model)
{
    return fixLocations(model.suggestions());
}

std::vector<bool> staleMarksOf(const SuggestionsViewModel& model)
{
    std::vector<bool> marks;
    for (qsizetype i = 0; i < qsizetype(model.suggestions().size()); ++i)
        marks.push_back(model.isStale(i));
    return marks;
}

ContentBlocks::Block reviewBlock(ContentBlocks::Block::Kind kind)
{
    return {kind, {}, {}, std::nullopt};
}

}  // namespace

TEST(ReviewState, CreationAndBegin)
{
    ReviewHarness empty;
    EXPECT_EQ(empty.model.displayState(), DisplayState::loading());
    ReviewHarness two({}, std::nullopt, {reviewFix(0, "a", "b"), reviewFix(2, "c", "d")});
    EXPECT_EQ(two.model.displayState(), DisplayState::ready());
    ASSERT_EQ(two.model.rowIDs().size(), 2u);
    EXPECT_NE(two.model.rowIDs()[0], two.model.rowIDs()[1]);
    EXPECT_EQ(two.model.toneContext(), QStringLiteral("Business & finance"));

    ReviewHarness h(QStringLiteral("Some text to check."));
    h.begin(reviewProfile("A"));
    EXPECT_FALSE(h.model.isCheckingAgain());
    EXPECT_EQ(h.model.expected(), 1);
    EXPECT_EQ(h.model.replacementScope(), ReplacementScope::sentence);
    EXPECT_EQ(h.model.displayState(), DisplayState::loading());
    h.begin(reviewProfile("B", 3), SuggestionMode::rewrite);
    EXPECT_TRUE(h.model.isCheckingAgain());
    EXPECT_EQ(h.model.expected(), 3);
    EXPECT_EQ(h.model.replacementScope(), ReplacementScope::wholeSelection);
    EXPECT_EQ(h.model.profileName(), QStringLiteral("B"));
    // A rewrite of a selection with a list is reviewed sentence by sentence.
    h.begin(reviewProfile("C"), SuggestionMode::rewrite, std::nullopt, {reviewBlock(ContentBlocks::Block::Kind::listItem)});
    EXPECT_EQ(h.model.replacementScope(), ReplacementScope::sentence);
    EXPECT_TRUE(h.model.notes()->mixed());
}

TEST(ReviewState, WholeAnswersFailuresAndTone)
{
    ReviewHarness h(QStringLiteral("Text."));
    h.begin(reviewProfile("A"));
    h.model.showAnswer({}, 0, std::nullopt);
    EXPECT_EQ(h.model.displayState(), DisplayState::empty(0));
    h.model.showNoSuggestions(812, 0, std::nullopt);
    EXPECT_EQ(h.model.displayState(), DisplayState::empty(812));

    h.model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::turnedOn);
    h.model.fail("Title", QStringLiteral("Detail"));
    EXPECT_EQ(h.model.autoCheckOffer(), SuggestionsViewModel::AutoCheckOffer::turnedOn);
    EXPECT_EQ(h.model.displayState(), DisplayState::failure("Title"));
    EXPECT_EQ(h.model.failureDetail(), QStringLiteral("Detail"));
    h.model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::asking);
    h.model.fail("Title", std::nullopt);
    EXPECT_FALSE(h.model.autoCheckOffer());

    // A reading that arrives after finish is still kept.
    h.begin(reviewProfile("A"));
    h.model.finish();
    h.model.receiveTone({ToneLabel::formal}, true, {});
    ASSERT_TRUE(h.model.tone());
    EXPECT_EQ(h.model.tone()->labels, std::vector<ToneLabel>{ToneLabel::formal});
}

// Used-up credits offer an upgrade while the account is free (or none is known), and nothing once
// it pays.
TEST(ReviewState, UsedUpCreditsOfferAnUpgradeOnlyToAFreeAccount)
{
    ReviewHarness h(QStringLiteral("Text."));
    h.begin(reviewProfile("A"));
    h.model.fail(CheckSources::creditsUsedTitle(), std::nullopt);
    const auto titles = [&h] {
        QStringList shown;
        for (const QVariant& action : h.model.status()->actions())
            shown << action.toMap().value("title").toString();
        return shown;
    };
    const QStringList upgrade{QStringLiteral("Upgrade to Velto \u2197")};
    EXPECT_EQ(titles(), upgrade);

    CallLog calls;
    FakeAccount account{calls};
    AccountSummary summary;
    summary.email = QStringLiteral("ada@example.com");
    account.current = AccountStatus::signedIn(summary);
    h.model.status()->setAccount(&account);
    EXPECT_EQ(titles(), upgrade);
    summary.tier = AccountTier::paid;
    account.current = AccountStatus::signedIn(summary);
    EXPECT_TRUE(titles().isEmpty());
}

TEST(ReviewState, UnchangedValuesSendNoNotificationButTheLayoutHookAlwaysRuns)
{
    ReviewHarness h;
    QSignalSpy changes(&h.model, &SuggestionsViewModel::changed);
    const int layouts = h.layouts;
    h.model.setDisplayState(DisplayState::loading());
    EXPECT_EQ(h.layouts, layouts + 1);
    h.model.setSources({});
    const std::optional<QString> noAppName;  // named: GCC 12 warns on a nullopt temporary here
    h.model.setTargetAppName(noAppName);
    EXPECT_EQ(changes.count(), 0);
    h.model.setTargetAppName(QStringLiteral("Editor"));
    EXPECT_EQ(changes.count(), 1);
}

TEST(ReviewState, SameFixesNoteComparesLocationLengthAndReplacementInAnyOrder)
{
    const std::vector<Suggestion> fixes{reviewFix(0, "a", "A"), reviewFix(4, "b", "B"), reviewFix(8, "c", "C")};
    const std::vector<Suggestion> reordered{fixes[2], fixes[0], fixes[1]};
    std::vector<Suggestion> changed = reordered;
    changed[0].replacement = "X";
    EXPECT_TRUE(sameFixes(fixes, reordered));
    EXPECT_FALSE(sameFixes(fixes, changed));

    for (const auto& [second, note] :
         std::vector<std::pair<std::vector<Suggestion>, bool>>{{reordered, true}, {changed, false}, {{}, false}}) {
        ReviewHarness h(QStringLiteral("a   b   c"));
        h.model.setOffersRechecks(true);
        h.begin(reviewProfile("A"));
        h.model.showAnswer(fixes, 0, std::nullopt);
        h.model.finish();
        const WritingProfile b = reviewProfile("B");
        h.model.checkWithProfile(b);
        h.begin(b);
        h.model.showAnswer(second, 0, std::nullopt);
        h.model.finish();
        EXPECT_EQ(h.model.notes()->sameFixes().has_value(), note);
        if (note) {
            EXPECT_EQ(*h.model.notes()->sameFixes(),
                      QStringLiteral("Same fixes with \u201cB\u201d. Profiles change tone, not grammar."));
        }
        EXPECT_FALSE(h.model.comparisonBase());
    }
}

TEST(ReviewState, ProfileAnswersAreKeptUntilAFixIsAccepted)
{
    ReviewHarness h(QStringLiteral("teh cat"));
    std::vector<QString> checked;
    h.model.setOffersRechecks(true);
    QObject::connect(&h.model, &SuggestionsViewModel::profileCheckRequested,
                     [&](const WritingProfile& profile) { checked.push_back(profile.name); });
    const WritingProfile a = reviewProfile("A");
    const WritingProfile b = reviewProfile("B");
    h.begin(a);
    h.model.showAnswer({reviewFix(0, "teh", "the")}, 0, std::nullopt);
    h.model.finish();
    // A stale mark is not kept with the answer.
    h.writer.text = QStringLiteral("tex cat");
    h.model.accepting()->accept(0);
    ASSERT_TRUE(h.model.isStale(0));
    h.writer.text = QStringLiteral("teh cat");

    h.model.checkWithProfile(b);
    EXPECT_EQ(checked, std::vector<QString>{"B"});
    EXPECT_TRUE(h.model.answers().contains(a.id));
    h.begin(b);
    h.model.showNoSuggestions(7, 0, std::nullopt);
    h.model.finish();

    h.model.checkWithProfile(a);  // shown from the kept answer, no check
    EXPECT_EQ(checked.size(), 1u);
    EXPECT_EQ(h.model.profileName(), QStringLiteral("A"));
    EXPECT_EQ(h.model.displayState(), DisplayState::ready());
    EXPECT_FALSE(h.model.isStale(0));
    EXPECT_TRUE(h.model.isFinished());
    h.model.checkWithProfile(a);  // the same profile: nothing
    EXPECT_EQ(checked.size(), 1u);

    h.model.accepting()->accept(0);
    EXPECT_TRUE(h.model.answers().isEmpty());
    h.model.checkWithProfile(b);  // after an accepted fix: nothing
    EXPECT_EQ(checked.size(), 1u);

    // Switching while a check still loads keeps no unfinished answer and drops the comparison.
    ReviewHarness loading(QStringLiteral("text"));
    loading.model.setOffersRechecks(true);
    loading.begin(a);
    loading.model.checkWithProfile(b);
    EXPECT_TRUE(loading.model.answers().isEmpty());
    EXPECT_FALSE(loading.model.comparisonBase());
}

TEST(ReviewState, CopyFallbackAppliesFixesToTheCopiedText)
{
    ReviewHarness h;
    h.model.setClipboardText(QStringLiteral("I has a cat."));
    const Suggestion fix = reviewFix(2, "has", "have");
    EXPECT_EQ(h.model.copyFixedText(fix), WriteResult::success());
    EXPECT_EQ(h.pasteboard.string(), QStringLiteral("I have a cat."));
    EXPECT_FALSE(h.model.copiedNote());
    EXPECT_EQ(h.model.copyFixedText(fix), WriteResult::stale());  // the copy no longer holds it

    ReviewHarness mixed;
    mixed.begin(reviewProfile("A"), SuggestionMode::check, QStringLiteral("- I has a cat."),
                {reviewBlock(ContentBlocks::Block::Kind::listItem)});
    mixed.model.setClipboardText(QStringLiteral("- I has a cat."));
    EXPECT_EQ(mixed.model.copyFixedText(reviewFix(4, "has", "have")), WriteResult::success());
    EXPECT_EQ(mixed.pasteboard.string(), QStringLiteral("have"));
    EXPECT_EQ(mixed.model.copiedNote(), QStringLiteral("Copied \u2014 paste over \u201chas\u201d"));

    ReviewHarness none;
    EXPECT_EQ(none.model.copyFixedText(fix), WriteResult::stale());
}

TEST(ReviewState, ACopyTheClipboardDidNotTakeKeepsTheRow)
{
    // Whole text and mixed content (only the replacement is copied) alike.
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed);
        ReviewHarness h(mixed ? QString() : QStringLiteral("I has a cat."));
        if (mixed)
            h.begin(reviewProfile("A"), SuggestionMode::check, QStringLiteral("- I has a cat."),
                    {reviewBlock(ContentBlocks::Block::Kind::listItem)});
        else
            h.begin(reviewProfile("A"));
        h.model.setClipboardText(mixed ? QStringLiteral("- I has a cat.") : QStringLiteral("I has a cat."));
        h.model.showAnswer({reviewFix(mixed ? 4 : 2, "has", "have")}, 0, std::nullopt);
        h.pasteboard.refuseWrites = true;  // another program keeps the clipboard
        h.model.accepting()->accept(0);
        EXPECT_EQ(h.model.suggestions().size(), 1u);
        EXPECT_TRUE(h.model.hadWriteError(0));
        EXPECT_FALSE(h.model.copiedNote());
        EXPECT_EQ(h.announcer.texts().back(), QStringLiteral("Couldn\u2019t copy to the clipboard."));
        EXPECT_EQ(h.model.cards()[0].toMap()["problemText"].toString(), QStringLiteral("Couldn\u2019t copy to the clipboard."));
        EXPECT_EQ(h.model.cards()[0].toMap()["accessibleValue"].toString(), "Not copied");

        h.pasteboard.refuseWrites = false;  // the same fix, tried again, still fits the copied text
        h.model.accepting()->accept(0);
        EXPECT_TRUE(h.model.suggestions().empty());
        EXPECT_EQ(h.pasteboard.string(), mixed ? QStringLiteral("have") : QStringLiteral("I have a cat."));
    }
}

TEST(ReviewState, RowsAndSourceTexts)
{
    const auto rows = suggestionRows({QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()},
                                     {reviewFix(0, "a", "b"), reviewFix(1, "c", "d")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].index, 1);

    const CheckSources::Cloud hosted{"Parlavent", {}, {}, true, true, std::nullopt};
    const CheckSources::Cloud own{"OpenAI", "M", "your key", false, false, std::nullopt};
    const CheckSources::Cloud bare{"Local", {}, {}, false, false, std::nullopt};
    EXPECT_EQ(takesLongerText(hosted, false), std::nullopt);
    EXPECT_EQ(takesLongerText(hosted, true), QStringLiteral("This can take up to a minute"));
    EXPECT_EQ(takesLongerText(own, false), QStringLiteral("M, your key"));
    EXPECT_EQ(takesLongerText(own, true), QStringLiteral("M, your key \u00b7 this can take up to a minute"));
    EXPECT_EQ(takesLongerText(bare, false), std::nullopt);
    EXPECT_EQ(takesLongerText(bare, true), QStringLiteral("This can take up to a minute"));
    EXPECT_EQ(takesLongerText(std::nullopt, true), QStringLiteral("This can take up to a minute"));

    EXPECT_EQ(checkedSummary(312, std::nullopt), QStringLiteral("312 characters"));
    EXPECT_EQ(checkedSummary(312, QStringLiteral("Engine")), QStringLiteral("312 characters, checked by Engine"));
}

TEST(ReviewState, MixedContentNoteNamesWhatTheSelectionHolds)
{
    using Kind = ContentBlocks::Block::Kind;
    EXPECT_FALSE(mixedContentNote({reviewBlock(Kind::prose), reviewBlock(Kind::heading)}));
    EXPECT_EQ(mixedContentNote({reviewBlock(Kind::attachment), reviewBlock(Kind::listItem), reviewBlock(Kind::attachment)}),
              QStringLiteral("This has images and a list, so each part is checked on its own."));
    EXPECT_EQ(mixedContentNote({reviewBlock(Kind::code), reviewBlock(Kind::fixed), reviewBlock(Kind::attachment)}),
              QStringLiteral("This has a table, an image, and code, so each part is checked on its own."));
}

TEST(ReviewState, ToneRewriteIsOfferedOnlyForAFinishedUntouchedCheckThatFits)
{
    ReviewHarness h(QStringLiteral("You never answer my mails. Fix it now."));
    std::vector<ToneLabel> wayOuts;
    h.model.setOffersRechecks(true);
    QObject::connect(&h.model, &SuggestionsViewModel::wayOutRequested, [&](ToneLabel label) { wayOuts.push_back(label); });
    h.begin(reviewProfile("A"));
    EXPECT_FALSE(h.model.offersToneRewrite());  // still running
    h.model.showAnswer({reviewFix(0, "You", "you")}, 0, std::nullopt);
    h.model.finish();
    EXPECT_TRUE(h.model.offersToneRewrite());
    h.model.takeWayOut(ToneLabel::impatient);
    EXPECT_EQ(wayOuts, std::vector<ToneLabel>{ToneLabel::impatient});
    h.model.accepting()->accept(0);
    EXPECT_FALSE(h.model.offersToneRewrite());

    ReviewHarness huge(QString(30000, u'a'));
    huge.model.setOffersRechecks(true);
    huge.begin(reviewProfile("A"));
    huge.model.finish();
    EXPECT_FALSE(huge.model.offersToneRewrite());
}

// ---- Accepting fixes ----

TEST(AcceptingFixes, AnAcceptMovesLaterFixesAndMarksOverlapsStale)
{
    // A fix at 2…7 that shortens the text by 3.
    ReviewHarness h(QStringLiteral("abcdefghijklmno"), SuggestionRange{0, 15});
    h.begin(reviewProfile("A"));
    h.model.showAnswer(
        {reviewFix(2, "cdefg", "XY"), reviewFix(7, "hi", "HI"), reviewFix(0, "ab", "AB"), reviewFix(6, "gh", "GH")}, 0,
        std::nullopt);
    h.model.accepting()->accept(0);
    EXPECT_EQ(h.writer.text, QStringLiteral("abXYhijklmno"));
    EXPECT_EQ(locationsOf(h.model), (std::vector<qint64>{4, 0, 6}));
    EXPECT_EQ(staleMarksOf(h.model), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(h.model.selectedTextRange(), (SuggestionRange{0, 12}));
    EXPECT_EQ(h.model.acceptedEdits(), (std::vector<SuggestionsViewModel::AcceptedEdit>{{2, 7, -3}}));
    EXPECT_EQ(h.model.removals(), 1);
    EXPECT_TRUE(h.model.hasAccepted());
    // The moved fix is written at its new place.
    h.model.accepting()->accept(0);
    EXPECT_EQ(h.writer.text, QStringLiteral("abXYHIjklmno"));

    // Bounds: nothing happens.
    h.model.accepting()->accept(7);
    h.model.accepting()->skip(-1);
    EXPECT_EQ(h.model.suggestions().size(), 2u);
}

TEST(AcceptingFixes, TheSelectionFollowsTheAcceptedLength)
{
    ReviewHarness h(QString(40, u'x'), SuggestionRange{10, 40});
    h.writer.text = QString(10, u'-') + QString(40, u'x');
    h.begin(reviewProfile("A"), SuggestionMode::check, QString(40, u'x'));
    h.model.showAnswer({reviewFix(0, "xx", "yyyy"), reviewFix(38, "xx", "zz")}, 0, std::nullopt);
    h.model.accepting()->accept(0);
    EXPECT_EQ(h.model.selectedTextRange(), (SuggestionRange{10, 42}));
    h.model.accepting()->accept(0);  // tested against length 42: the fix now sits at 40
    EXPECT_EQ(h.writer.selections.back(), (SuggestionRange{10, 42}));
    EXPECT_TRUE(h.writer.text.endsWith(QStringLiteral("zz")));
}

TEST(AcceptingFixes, StaleAndRefusedWritesMarkTheRowAndAnnounce)
{
    ReviewHarness h(QStringLiteral("one two"));
    h.begin(reviewProfile("A"));
    h.model.setTargetAppName(QStringLiteral("Mousepad"));  // learnt while the check runs
    h.model.showAnswer({reviewFix(0, "one", "One"), reviewFix(4, "two", "Two")}, 0, std::nullopt);
    h.writer.text = QStringLiteral("ONE two");
    h.model.accepting()->accept(0);
    EXPECT_TRUE(h.model.isStale(0));
    EXPECT_EQ(h.model.acceptableCount(), 1);
    h.writer.refusals = {AXError::cannotComplete};
    h.model.accepting()->accept(1);
    EXPECT_TRUE(h.model.hadWriteError(1));
    EXPECT_EQ(h.announcer.texts(),
              (QStringList{"This line changed \u2014 the fix no longer fits.", "Couldn\u2019t write to Mousepad."}));
    // A failed row can be accepted again; written, it leaves both sets.
    h.model.accepting()->accept(1);
    EXPECT_EQ(h.model.suggestions().size(), 1u);
    EXPECT_TRUE(h.model.writeErrorRowIDs().isEmpty());
    EXPECT_FALSE(h.model.isStale(5));
}

TEST(AcceptingFixes, AcceptAllPassesOverStaleRowsAndStopsAtARefusal)
{
    const QString text = QStringLiteral("aa bb cc dd ee");
    const std::vector<Suggestion> fixes{reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B"), reviewFix(6, "cc", "C"),
                                        reviewFix(9, "dd", "D"), reviewFix(12, "ee", "E")};
    {
        ReviewHarness h(text);
        h.begin(reviewProfile("A"));
        h.model.showAnswer(fixes, 0, std::nullopt);
        h.writer.text = QStringLiteral("aa bb XX dd ee");
        h.model.accepting()->accept(2);  // third is stale from the start
        h.model.accepting()->acceptAll();
        ASSERT_TRUE(h.model.acceptedAll());
        EXPECT_EQ(h.model.acceptedAll()->fixes.size(), 4u);
        EXPECT_EQ(h.writer.text, QStringLiteral("A B XX D E"));
        EXPECT_EQ(h.model.suggestions().size(), 1u);
        EXPECT_EQ(h.announcer.texts().back(), QStringLiteral("4 fixes accepted"));
        EXPECT_EQ(h.empties, 0);
    }
    {
        ReviewHarness h(text);
        h.begin(reviewProfile("A"));
        h.model.showAnswer(fixes, 0, std::nullopt);
        h.writer.text = QStringLiteral("aa bb XX dd ee");
        h.model.accepting()->accept(2);
        h.writer.text = text;
        // The fourth fix is refused: one and two stay written, the fifth stays open.
        h.writer.refusals = {std::nullopt, std::nullopt, AXError::cannotComplete};
        h.model.accepting()->acceptAll();
        ASSERT_TRUE(h.model.acceptedAll());
        EXPECT_EQ(h.model.acceptedAll()->fixes.size(), 2u);
        EXPECT_EQ(h.model.suggestions().size(), 3u);
        EXPECT_TRUE(h.model.isStale(0));
        EXPECT_TRUE(h.model.hadWriteError(1));
        EXPECT_FALSE(h.model.isStale(2) || h.model.hadWriteError(2));
        EXPECT_EQ(h.writer.text, QStringLiteral("A B cc dd ee"));
    }
    {
        ReviewHarness h(QStringLiteral("aa bb"));
        h.begin(reviewProfile("A"));
        h.model.showAnswer({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")}, 0, std::nullopt);
        h.writer.text = QStringLiteral("xx yy");
        h.model.accepting()->accept(0);
        h.model.accepting()->accept(1);
        const qsizetype announced = h.announcer.posts.size();
        h.model.accepting()->acceptAll();  // every row stale
        EXPECT_FALSE(h.model.acceptedAll());
        EXPECT_EQ(h.announcer.posts.size(), std::size_t(announced));
    }
}

TEST(AcceptingFixes, UndoWindowStaysOpenFiveSecondsAndUndoRestoresTheReview)
{
    ReviewHarness h(QStringLiteral("aa bb"));
    const WritingProfile a = reviewProfile("A");
    h.model.setOffersRechecks(true);
    h.begin(a);
    h.model.showAnswer({reviewFix(0, "aa", "AAA"), reviewFix(3, "bb", "B")}, 0, std::nullopt);
    h.model.finish();
    h.model.checkWithProfile(reviewProfile("B"));  // keeps A's answer
    ASSERT_FALSE(h.model.answers().isEmpty());
    h.model.restoreAnswer(h.model.answers().value(a.id), a);
    const auto rowsBefore = h.model.rowIDs();
    const auto answersBefore = h.model.answers();

    h.model.accepting()->acceptAll();
    EXPECT_EQ(h.writer.text, QStringLiteral("AAA B"));
    EXPECT_TRUE(h.model.suggestions().empty());
    EXPECT_EQ(h.empties, 0);  // stays open for the undo window
    h.clock.advance(4900ms);
    EXPECT_TRUE(h.model.acceptedAll());
    h.model.accepting()->undoAcceptAll();
    EXPECT_EQ(h.writer.text, QStringLiteral("aa bb"));
    EXPECT_EQ(h.model.rowIDs(), rowsBefore);
    EXPECT_TRUE(h.model.acceptedEdits().empty());
    EXPECT_EQ(h.model.answers().size(), answersBefore.size());
    EXPECT_EQ(h.model.selectedTextRange(), (SuggestionRange{0, 5}));
    EXPECT_FALSE(h.model.hasAccepted());

    h.model.accepting()->acceptAll();
    h.clock.advance(5000ms);
    EXPECT_FALSE(h.model.acceptedAll());
    EXPECT_EQ(h.empties, 1);
}

TEST(AcceptingFixes, ASingleAcceptOrSkipEndsTheUndoWindowAndAFailedUndoCloses)
{
    ReviewHarness h(QStringLiteral("aa bb cc dd"));
    h.begin(reviewProfile("A"));
    h.model.showAnswer({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B"), reviewFix(6, "cc", "C"), reviewFix(9, "dd", "D")}, 0,
                       std::nullopt);
    h.writer.text = QStringLiteral("aa bb cc DD");
    h.model.accepting()->accept(3);  // stale
    h.writer.text = QStringLiteral("aa bb cc dd");
    h.model.accepting()->acceptAll();  // writes one to three, passes over four
    ASSERT_TRUE(h.model.acceptedAll());
    h.model.accepting()->skip(0);
    EXPECT_FALSE(h.model.acceptedAll());

    ReviewHarness u(QStringLiteral("aa bb"));
    u.begin(reviewProfile("A"));
    u.model.showAnswer({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")}, 0, std::nullopt);
    u.model.accepting()->acceptAll();
    u.writer.text = QStringLiteral("A changed");  // the user typed over the second fix
    u.model.accepting()->undoAcceptAll();
    EXPECT_EQ(u.empties, 1);
    EXPECT_TRUE(u.model.suggestions().empty());
}

TEST(AcceptingFixes, ClipboardModeWithAMixedNoteSelectsTheOriginalSpan)
{
    ReviewHarness h({}, SuggestionRange{100, 30});
    const QString text = QStringLiteral("- first item\n- has a errorr here");
    h.begin(reviewProfile("A"), SuggestionMode::check, text, {reviewBlock(ContentBlocks::Block::Kind::listItem)});
    h.model.setClipboardText(text);
    h.model.showAnswer({reviewFix(21, "errorr", "error"), reviewFix(0, "-", "*")}, 0, std::nullopt);
    EXPECT_FALSE(h.model.status()->offersAcceptAll());  // copied fixes of mixed content go one by one
    h.model.accepting()->accept(0);
    EXPECT_EQ(h.model.selectedTextRange(), (SuggestionRange{121, 6}));
    EXPECT_EQ(h.pasteboard.string(), QStringLiteral("error"));
    EXPECT_TRUE(h.writer.written.empty());
}

TEST(AcceptingFixes, OffersAcceptAllOnlyForTwoAcceptableSentenceFixesAtRest)
{
    ReviewHarness h(QStringLiteral("aa bb"));
    h.begin(reviewProfile("A"));
    EXPECT_FALSE(h.model.status()->offersAcceptAll());  // loading
    h.model.showAnswer({reviewFix(0, "aa", "A")}, 0, std::nullopt);
    EXPECT_FALSE(h.model.status()->offersAcceptAll());  // one row
    h.model.showAnswer({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")}, 0, h.model.reportAnswer());
    EXPECT_TRUE(h.model.status()->offersAcceptAll());
    h.model.showAnswer({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")}, 0, SuggestionReport::ParlaventAnswer{"r1", {}});
    h.model.makeReporter(0);
    EXPECT_FALSE(h.model.status()->offersAcceptAll());  // a report is open

    ReviewHarness whole(QStringLiteral("aa bb"));
    whole.begin(reviewProfile("A", 2), SuggestionMode::rewrite);
    whole.model.showAnswer({reviewFix(0, "aa bb", "A B"), reviewFix(0, "aa bb", "a b")}, 0, std::nullopt);
    EXPECT_FALSE(whole.model.status()->offersAcceptAll());
}

// ---- Streaming intake ----

TEST(StreamingIntake, ArrivalsMovePastAcceptedFixesOrGoStale)
{
    ReviewHarness h(QString(60, u'x'));
    h.begin(reviewProfile("A"));
    h.model.receive({reviewFix(10, "xxxxx", "xxxxxxxx")});
    h.model.accepting()->accept(0);
    ASSERT_EQ(h.model.acceptedEdits(), (std::vector<SuggestionsViewModel::AcceptedEdit>{{10, 15, 3}}));
    const auto fixAt = [](qint64 location, qint64 length) { return reviewFix(location, QString(length, u'x'), "y"); };
    h.model.receive({fixAt(20, 2), fixAt(12, 2), fixAt(5, 3), fixAt(5, 6), fixAt(10, 0)});
    EXPECT_EQ(locationsOf(h.model), (std::vector<qint64>{23, 12, 5, 5, 10}));
    EXPECT_EQ(staleMarksOf(h.model), (std::vector<bool>{false, true, false, true, false}));

    ReviewHarness two(QString(60, u'x'));
    two.begin(reviewProfile("A"));
    two.model.receive({reviewFix(10, "xxxxx", "xxxxxxxx"), reviewFix(30, "xx", "x")});
    two.model.accepting()->accept(0);
    two.model.accepting()->accept(0);  // now at 33, recorded as (33, 35, −1)
    two.model.receive({reviewFix(40, "xx", "y")});
    EXPECT_EQ(locationsOf(two.model), (std::vector<qint64>{42}));
    EXPECT_EQ(two.model.readEnd(), 42);
}

TEST(StreamingIntake, FirstBatchAnnouncesOnceAndLaterBatchesRelayOutOnce)
{
    ReviewHarness h(QString(100, u'x'));
    h.begin(reviewProfile("A"));
    const int layouts = h.layouts;
    h.model.receive({reviewFix(0, "x", "y"), reviewFix(2, "x", "y"), reviewFix(4, "x", "y")});
    EXPECT_EQ(h.model.arrivedCount(), 3);
    EXPECT_EQ(h.model.displayState(), DisplayState::ready());
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("Checking the rest\u2026"));
    EXPECT_EQ(h.announcer.texts(), QStringList{"1 so far. Checking the rest\u2026"});
    h.model.receive({reviewFix(6, "x", "y"), reviewFix(8, "x", "y")});
    EXPECT_EQ(h.layouts, layouts + 2);
    EXPECT_EQ(h.announcer.posts.size(), 1u);
    EXPECT_TRUE(h.announcer.posts[0].wanted());
    h.model.receive({});
    EXPECT_EQ(h.model.arrivedCount(), 5);
    // Ended within the delay: the progress falls silent, the ready announcement speaks.
    h.model.streamEnded(0, std::nullopt);
    EXPECT_FALSE(h.announcer.posts[0].wanted());
    EXPECT_EQ(h.announcer.texts().back(), QStringLiteral("5 suggestions ready. Sentence 1 of 5."));
    EXPECT_TRUE(h.announcer.posts.back().wanted());
}

TEST(StreamingIntake, ReadFractionFollowsTheFurthestArrival)
{
    ReviewHarness h(QString(100, u'x'));
    h.begin(reviewProfile("A"));
    EXPECT_FALSE(h.model.readFraction());
    h.model.receive({reviewFix(40, "xxxxxxxxxx", "y")});
    EXPECT_DOUBLE_EQ(*h.model.readFraction(), 0.5);
    h.model.receive({reviewFix(118, "xx", "y")});
    EXPECT_DOUBLE_EQ(*h.model.readFraction(), 1.0);
    h.model.streamEnded(0, std::nullopt);
    EXPECT_FALSE(h.model.readFraction());

    ReviewHarness whole(QString(100, u'x'));
    whole.begin(reviewProfile("A", 3), SuggestionMode::rewrite);
    whole.model.receive({reviewFix(0, QString(100, u'x'), "y")});
    EXPECT_FALSE(whole.model.readFraction());
}

TEST(StreamingIntake, EndedStreamsLeaveVacantSlotsThatClearShortlyAfter)
{
    ReviewHarness sentence(QStringLiteral("aa"));
    sentence.begin(reviewProfile("A"));
    sentence.model.receive({reviewFix(0, "aa", "A")});
    EXPECT_EQ(sentence.model.placeholderCount(), 1);
    sentence.model.streamEnded(0, std::nullopt);
    EXPECT_EQ(sentence.model.vacant(), 1);
    sentence.clock.advance(159ms);
    EXPECT_EQ(sentence.model.vacant(), 1);
    sentence.clock.advance(1ms);
    EXPECT_EQ(sentence.model.vacant(), 0);

    ReviewHarness whole(QStringLiteral("aa"));
    whole.begin(reviewProfile("A", 3), SuggestionMode::rewrite);
    EXPECT_EQ(whole.model.placeholderCount(), 3);
    whole.model.receive({reviewFix(0, "aa", "A")});
    EXPECT_EQ(whole.model.placeholderCount(), 2);
    whole.model.streamEnded(0, std::nullopt);
    EXPECT_EQ(whole.model.vacant(), 2);
    whole.clock.advance(210ms);
    EXPECT_EQ(whole.model.vacant(), 0);

    ReviewHarness full(QStringLiteral("aa"));
    full.begin(reviewProfile("A", 3), SuggestionMode::rewrite);
    full.model.receive({reviewFix(0, "aa", "A"), reviewFix(0, "aa", "B"), reviewFix(0, "aa", "C")});
    full.model.streamEnded(0, std::nullopt);
    EXPECT_EQ(full.model.vacant(), 0);
    EXPECT_EQ(full.clock.sleeperCount(), 0u);
}

TEST(StreamingIntake, AStreamEmptiedByTheUserClosesWithoutAnnouncing)
{
    ReviewHarness h(QStringLiteral("aa bb"));
    h.begin(reviewProfile("A"));
    h.model.receive({reviewFix(0, "aa", "A")});
    h.model.accepting()->skip(0);
    EXPECT_EQ(h.empties, 0);  // still arriving
    h.model.streamEnded(0, std::nullopt);
    EXPECT_EQ(h.empties, 1);
    EXPECT_EQ(h.announcer.posts.size(), 1u);  // only "1 so far"
}

TEST(StreamingIntake, BreakOffKeepsArrivedRowsOrFails)
{
    ReviewHarness h(QStringLiteral("aa bb"));
    h.begin(reviewProfile("A"));
    h.model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::asking);
    h.model.receive({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")});
    h.model.streamBrokeOff("Network title", QStringLiteral("detail"));
    EXPECT_EQ(h.model.displayState(), DisplayState::ready());
    EXPECT_TRUE(h.model.brokeOff());
    EXPECT_EQ(h.model.suggestions().size(), 2u);
    EXPECT_FALSE(h.model.autoCheckOffer());
    EXPECT_EQ(h.announcer.texts().back(), QStringLiteral("Couldn\u2019t finish this check"));

    ReviewHarness none(QStringLiteral("aa"));
    none.begin(reviewProfile("A"));
    none.model.streamBrokeOff("Network title", QStringLiteral("detail"));
    EXPECT_EQ(none.model.displayState(), DisplayState::failure("Network title"));
    EXPECT_EQ(none.model.status()->detail(), QStringLiteral("detail"));
}

TEST(StreamingIntake, TakingAProposalStopsTheStream)
{
    ReviewHarness h(QStringLiteral("aa bb"));
    h.begin(reviewProfile("A", 3), SuggestionMode::rewrite);
    h.model.receive({reviewFix(0, "aa bb", "A B")});
    h.model.accepting()->accept(0);
    EXPECT_FALSE(h.model.isArriving());
    EXPECT_EQ(h.stops, 1);
    EXPECT_EQ(h.model.vacant(), 2);
    h.clock.advance(210ms);
    EXPECT_EQ(h.model.vacant(), 0);
    EXPECT_FALSE(h.model.isFinished());

    ReviewHarness sentence(QStringLiteral("aa bb"));
    sentence.begin(reviewProfile("A"));
    sentence.model.receive({reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")});
    sentence.model.accepting()->accept(0);
    EXPECT_TRUE(sentence.model.isArriving());
    EXPECT_EQ(sentence.stops, 0);
}
