/*
 * Loads the review column's view in a harness, clicks its controls and checks what is shown and
 * what reaches the draft, the column's signals and the speech synthesizer. The draft sends its
 * checks to a fake leg, and the column model on top of it is handed to the view. A test changes
 * the draft or the column, lets the view settle and then looks items up by name, as they appear
 * and go with the state. Auto-check cards come from typing marks set on the draft, and they show
 * once no manual check is open.
 */
#include "inline/shared_inline_checks.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/ui/view_harness.h"
#include "support/write/manual_check_fakes.h"
#include "write/auto_check.h"
#include "write/write_review_column_model.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace test_support;

class WriteReviewColumnViewTest : public testing::Test {
protected:
    // Comes first because the draft below takes its clock from it.
    ViewHarness view;
    FakeCheckLeg leg;
    ManualInputViewModel draft{QStringLiteral("Thes are wrds."), manualCheckServices(leg, view.clock)};
    WriteReviewColumnModel column{draft};
    ParagraphMemory memory;
    SharedInlineChecks shared;

    void load()
    {
        // A failed assertion leaves only load(), not the test that called it; the view's errors
        // are printed with it.
        ASSERT_TRUE(view.load(QStringLiteral("WriteReviewColumn"), {{"column", QVariant::fromValue<QObject*>(&column)}}))
            << view.errors().toStdString();
    }
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        // An item counts as hidden when any parent is hidden, because Qt Quick reports the
        // effective visibility.
        return item && item->isVisible();
    }
    // The drawn item of that name inside a named one (or anywhere), none when not drawn.
    QQuickItem* drawn(const QString& name, const QString& inside = {}) const
    {
        // A named scope that does not exist gives null; the climb below then runs past the root
        // for every item, so the result is none and not a match from elsewhere.
        QQuickItem* scope = inside.isEmpty() ? view.root() : view.find(inside);
        for (QQuickItem* item : view.findAll(name)) {
            // Starts at the item itself, so an item that is the scope counts as inside it.
            QQuickItem* above = item;
            while (above && above != scope)
                above = above->parentItem();
            // An item can be visible and still take no space, and a click on it would hit nothing,
            // so empty ones are passed over.
            if (above && item->isVisible() && item->width() > 0 && item->height() > 0)
                return item;
        }
        return nullptr;
    }
    // Auto-check on the draft, showing one issue: "Thes" for "These".
    void showTypingIssue(std::optional<SuggestionReport::Answer> answer = std::nullopt)
    {
        DraftTypingMarksServices services;
        services.clock = &view.clock;
        services.shared = &shared;
        services.memory = &memory;
        services.profile = [] { return WritingProfile(); };
        // No check service is given, so the only issue is the one set by hand on the next line.
        draft.setTypingMarks(std::make_unique<DraftTypingMarks>(draft.text(), false, true, services));
        draft.typingMarks()->cards().setIssues({typingIssue(std::move(answer))});
        // Going through -1 makes the next call a real change of focus even when the index was 0
        // already.
        column.setFocusedCardIndex(-1);
        column.setFocusedCardIndex(0);
    }
    static InlineIssue typingIssue(std::optional<SuggestionReport::Answer> answer)
    {
        // The range covers the first four letters, and the replacement followed by the text after
        // it gives "These are wrds.", the sentence the speaker test expects to hear.
        return {.id = QUuid::createUuid(),
                .range = {0, 4},
                .original = QStringLiteral("Thes"),
                .replacement = QStringLiteral("These"),
                .category = SuggestionCategory::grammar,
                .before = {},
                .after = QStringLiteral(" are wrds."),
                .answer = std::move(answer),
                .item = std::nullopt,
                .language = QStringLiteral("en"),
                .spelling = true};
    }
};

TEST_F(WriteReviewColumnViewTest, ManualStates)
{
    // Held before the check starts, so the view is first loaded while the check is still running.
    leg.held.holds = true;
    draft.runCheck();
    load();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Parlavent checking"));
    EXPECT_FALSE(shows(QStringLiteral("asYouType")));
    EXPECT_TRUE(shows(QStringLiteral("profileSwitch")));

    // Set while the check waits, so this is the answer that release() delivers. "wrds" starts at
    // 9, after "Thes are ".
    leg.next = answered(
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    leg.held.release();
    view.settle();
    ASSERT_TRUE(shows(QStringLiteral("card.0")));
    EXPECT_TRUE(shows(QStringLiteral("card.1")));
    EXPECT_FALSE(shows(QStringLiteral("columnStatus")));
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("2 from Parlavent"));

    // Accept is the focused card's own button; the draft changes and one card is left.
    column.setFocusedCardIndex(0);
    view.settle();
    // Each card has an Accept button of the same name, so it is looked up inside the first card.
    view.click(view.find(QStringLiteral("card.0"))->findChild<QQuickItem*>(QStringLiteral("card.accept")));
    view.settle();
    EXPECT_EQ(draft.text(), QStringLiteral("These are wrds."));
    // The remaining issue moved up to be card.0, which leaves no card.1.
    EXPECT_FALSE(shows(QStringLiteral("card.1")));

    // With the last card gone the status comes back and offers to report a missed mistake.
    draft.skip(0);
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_TRUE(shows(QStringLiteral("missedSomething")));
    view.click(QStringLiteral("missedSomething"));
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("missedReport")));
    EXPECT_FALSE(shows(QStringLiteral("columnStatus")));

    // The leg no longer holds checks, so the failure below arrives within runCheck().
    leg.held.holds = false;
    leg.next = {CheckOutcome::Failed{CheckSources::failedTitle(), std::nullopt}};
    draft.runCheck();
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_EQ(view.text(QStringLiteral("statusTitle")), CheckSources::failedTitle());
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Parlavent didn’t answer"));

    view.click(QStringLiteral("closeReview"));
    // Closing the review also drops the failed check, so the draft counts as not checked.
    EXPECT_FALSE(draft.hasChecked());
}

TEST_F(WriteReviewColumnViewTest, AutoCheckMode)
{
    ParagraphMemory memory;
    SharedInlineChecks shared;
    DraftTypingMarksServices services;
    services.clock = &view.clock;
    services.shared = &shared;
    services.memory = &memory;
    services.profile = [] { return WritingProfile(); };
    draft.setTypingMarks(std::make_unique<DraftTypingMarks>(draft.text(), false, true, services));
    load();
    // Auto-check shows its own label instead of the close button, the profile switch and the
    // elapsed time, which belong to a manual check.
    EXPECT_TRUE(shows(QStringLiteral("asYouType")));
    EXPECT_FALSE(shows(QStringLiteral("closeReview")));
    EXPECT_FALSE(shows(QStringLiteral("profileSwitch")));
    EXPECT_FALSE(shows(QStringLiteral("elapsedText")));
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Nothing to check with yet"));
    EXPECT_FALSE(view.text(QStringLiteral("footerNote")).isEmpty());

    // Its cards are the inline issues card: the focused one with Accept and Skip.
    std::vector<InlineIssue> accepted;
    AutoCheckCards& cards = draft.typingMarks()->cards();
    // Collects the requests only; this test looks at what the button asks for, not at a change in
    // the draft.
    QObject::connect(&cards, &AutoCheckCards::acceptRequested, [&accepted](const InlineIssue& issue) { accepted.push_back(issue); });
    const InlineIssue issue{.id = QUuid::createUuid(),
                            .range = {0, 4},
                            .original = QStringLiteral("Thes"),
                            .replacement = QStringLiteral("These"),
                            .category = SuggestionCategory::grammar,
                            .before = {},
                            .after = QStringLiteral(" are wrds."),
                            .answer = std::nullopt,
                            .item = std::nullopt,
                            .language = std::nullopt,
                            .spelling = true};
    // Put straight into the cards, since no service is set that could find the issue.
    cards.setIssues({issue});
    column.setFocusedCardIndex(0);
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("Accept")));
    EXPECT_TRUE(shows(QStringLiteral("Skip")));
    EXPECT_TRUE(shows(QStringLiteral("categoryChip")));
    QObject* card = column.issueCards();
    // Asserted before the click, so that Accept can only mean this one issue.
    ASSERT_EQ(card->property("rows").toList().size(), 1);
    EXPECT_EQ(card->property("focusedRow").toInt(), 0);
    view.click(QStringLiteral("Accept"));
    ASSERT_EQ(accepted.size(), 1U);
    EXPECT_EQ(accepted[0].replacement, QStringLiteral("These"));
}

// Signed out, every report in the column asks for an account, and its Sign In… closes the report
// and signs in (never asked again): a card's, the missed-mistake box's and an Auto-check card's.
TEST_F(WriteReviewColumnViewTest, AReportsSignInClosesTheReportAndSignsIn)
{
    // Set before any report opens, so each one asks for an account instead of a reason.
    leg.reports.isSignedIn = false;
    std::vector<bool> signIns;
    QObject::connect(&column, &WriteReviewColumnModel::signInRequested, &column,
                     [&signIns](bool ended) { signIns.push_back(ended); });
    leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    draft.runCheck();
    load();
    column.setFocusedCardIndex(0);
    view.settle();
    ASSERT_NE(drawn(QStringLiteral("card.report"), QStringLiteral("card.0")), nullptr);
    // Looked up inside the card and only among drawn items, because the same names are used in the
    // column's other reports.
    view.click(drawn(QStringLiteral("card.report"), QStringLiteral("card.0")));
    view.settle();
    ASSERT_NE(drawn(QStringLiteral("reportSignIn"), QStringLiteral("card.0")), nullptr);
    view.click(drawn(QStringLiteral("reportSignIn"), QStringLiteral("card.0")));
    view.settle();
    // The signal's flag is false: this is a first sign-in, not one that ended. Each report below
    // must add exactly one more.
    EXPECT_EQ(signIns, std::vector<bool>{false});
    // Signing in has to close the report as well, or it would go on asking for an account.
    EXPECT_FALSE(draft.reporter());

    // The missed-mistake box is reached from the status, which shows only when no card is left.
    draft.skip(0);
    view.settle();
    view.click(QStringLiteral("missedSomething"));
    view.settle();
    ASSERT_NE(drawn(QStringLiteral("reportSignIn"), QStringLiteral("missedReport")), nullptr);
    view.click(drawn(QStringLiteral("reportSignIn"), QStringLiteral("missedReport")));
    view.settle();
    EXPECT_EQ(signIns, (std::vector<bool>{false, false}));
    EXPECT_FALSE(shows(QStringLiteral("missedReport")));

    // The manual check is closed first, because Auto-check cards show only without one.
    draft.clearCheck();
    showTypingIssue(SuggestionReport::Answer{SuggestionReport::ParlaventAnswer{}});
    view.settle();
    ASSERT_NE(drawn(QStringLiteral("Report")), nullptr);
    view.click(drawn(QStringLiteral("Report")));
    view.settle();
    ASSERT_NE(drawn(QStringLiteral("reportSignIn")), nullptr);
    view.click(drawn(QStringLiteral("reportSignIn")));
    view.settle();
    EXPECT_EQ(signIns, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(drawn(QStringLiteral("reportSignIn")));
}

// The cards read their fix aloud through the app's speaker: a manual card its replacement, an
// Auto-check card its new sentence. Without a voice for it the speaker is dimmed, names what is
// missing, and a press reads nothing.
TEST_F(WriteReviewColumnViewTest, TheCardsReadTheirFixAloudOrSayWhichVoiceIsMissing)
{
    // Gives English for every text, so whether a voice is found depends only on the list of voices
    // in the case.
    const FixedLanguageRecognizer english{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    const struct {
        const char* name;
        QList<SpeechVoice> voices;
        QString missing;
    } cases[] = {
        {"an English voice", {{u"us"_qs, u"us"_qs, u"en-US"_qs}}, QString()},
        {"no voice", {}, QStringLiteral("No English voice on this computer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both live for one round only, and the column keeps a pointer to the speaker, so the end
        // of the round has to take it away again.
        FakeSpeechSynthesizer synthesizer{c.voices};
        Speaker speaker{synthesizer, english, [] { return QStringList{QStringLiteral("en-US")}; }};
        column.setSpeaker(&speaker);
        // A press reads the text, or nothing when the voice is missing, which the button names.
        const auto pressReads = [&](QQuickItem* speak, const QString& text) {
            // Stops only this helper when the button is missing, so the rest of the round still
            // runs.
            ASSERT_NE(speak, nullptr);
            EXPECT_EQ(speak->property("missing").toString(), c.missing);
            // The list grows with each reading, so a press is judged by the difference: one more
            // with a voice, none without.
            const std::size_t before = synthesizer.spoken.size();
            view.click(speak);
            view.settle();
            if (!c.missing.isEmpty()) {
                EXPECT_EQ(synthesizer.spoken.size(), before);
                return;
            }
            ASSERT_EQ(synthesizer.spoken.size(), before + 1);
            EXPECT_EQ(synthesizer.spoken.back().text, text);
            EXPECT_TRUE(speak->property("isSpeaking").toBool());
        };
        leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
        draft.runCheck();
        load();
        column.setFocusedCardIndex(0);
        view.settle();
        // A manual card reads just the replacement, not the sentence around it.
        pressReads(drawn(QStringLiteral("cardSpeak"), QStringLiteral("card.0")), QStringLiteral("These"));

        draft.clearCheck();
        showTypingIssue();
        view.settle();
        // The Auto-check card puts the fix into its sentence: "These" in place of "Thes", then "
        // are wrds." The second mistake stays, as it is not part of this issue.
        pressReads(drawn(QStringLiteral("speakButton"), QStringLiteral("inline.issue.0")), QStringLiteral("These are wrds."));
        // The speaker is destroyed at the end of this round while the column lives on, so the
        // pointer is cleared first.
        column.setSpeaker(nullptr);
        // Removes Auto-check from the draft, so the next round starts with a manual check as this
        // one did.
        draft.setTypingMarks(nullptr);
    }
}

}  // namespace
