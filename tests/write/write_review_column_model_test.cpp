/*
 * Drives the review column's model with key presses and check results and compares the focus, the
 * rows, the draft's text and the status line that come out. The column works on a draft's view
 * model, which sends its checks to a fake leg whose answer the tests set beforehand, so a check
 * ends without waiting unless the leg is told to hold it. The same keys are tried on the rows of a
 * check, on an open report and on Auto-check cards, which get their issues from a settable service
 * instead of the leg. Where a key changes the rows, each case starts from a new draft and column.
 */
#include "write/write_review_column_model.h"

#include "inline/shared_inline_checks.h"
#include "support/common/manual_clock.h"
#include "support/write/manual_check_fakes.h"
#include "support/write/settable_draft_check_service.h"
#include "write/auto_check.h"

#include <gtest/gtest.h>

namespace {

using namespace test_support;
using Phase = SuggestionReporter::Phase::Case;

class WriteReviewColumnModelTest : public testing::Test {
protected:
    ManualClock clock;
    FakeCheckLeg leg;
    // Declared before the column, which is built on a reference to it, so at the end of a test the
    // column is destroyed first.
    std::unique_ptr<ManualInputViewModel> draft;
    std::unique_ptr<WriteReviewColumnModel> column;

    // The words of the text start at 0, 3, 6 and 9, so row i covers the two letters at 3 * i: row
    // 2 is "cc" at 6. Four rows are the most the text has room for.
    void checkWithRows(int rows)
    {
        draft = std::make_unique<ManualInputViewModel>(QStringLiteral("aa bb cc dd"), manualCheckServices(leg, clock));
        column = std::make_unique<WriteReviewColumnModel>(*draft);
        std::vector<Suggestion> fixes;
        for (int i = 0; i < rows; ++i)
            fixes.push_back(fix(3 * i, draft->text().mid(3 * i, 2), QStringLiteral("x")));
        // The answer has to be in place before the check runs, because the leg gives it at once.
        leg.next = answered(fixes);
        draft->runCheck();
    }
};

TEST_F(WriteReviewColumnModelTest, KeysWithoutAReport)
{
    struct Case {
        const char* name;
        int focused;
        int key;
        bool consumed;
        // After an accept or a skip the index stays and the row behind it changes: with row 1 of
        // three gone, index 1 is the former third row.
        int focusAfter;
        qsizetype rowsAfter;
    } cases[] = {
        {"up on the first stays", 0, Qt::Key_Up, true, 0, 3},  {"down on the last stays", 2, Qt::Key_Down, true, 2, 3},
        {"down moves", 0, Qt::Key_Down, true, 1, 3},           {"return accepts", 1, Qt::Key_Return, true, 1, 2},
        {"backspace skips", 1, Qt::Key_Backspace, true, 1, 2}, {"delete skips", 1, Qt::Key_Delete, true, 1, 2},
        {"space is passed on", 1, Qt::Key_Space, false, 1, 3}, {"escape is passed on", 1, Qt::Key_Escape, false, 1, 3},
    };
    for (const auto& c : cases) {
        // Built again for each case, because accepting and skipping take a row away.
        checkWithRows(3);
        column->setFocusedCardIndex(c.focused);
        EXPECT_EQ(column->handleKey(c.key, c.focused), c.consumed) << c.name;
        EXPECT_EQ(column->focusedCardIndex(), c.focusAfter) << c.name;
        // The size is cast to the signed type of the expected value, so the comparison does not
        // mix signed and unsigned.
        EXPECT_EQ(qsizetype(draft->suggestions().size()), c.rowsAfter) << c.name;
    }
}

TEST_F(WriteReviewColumnModelTest, KeysDriveAnOpenReport)
{
    struct Case {
        const char* name;
        Phase phase;
        int key;
        // Whether the column used the key. In the noting phase false is what lets the key reach
        // the note's text field, so Backspace edits the note and does not skip the card.
        bool consumed;
        qsizetype rowsAfter;
        bool reportOpenAfter;
    } cases[] = {
        {"delete while choosing does nothing", Phase::choosing, Qt::Key_Delete, true, 2, true},
        {"delete while noting goes to the note", Phase::noting, Qt::Key_Backspace, false, 2, true},
        {"arrows while noting go to the note", Phase::noting, Qt::Key_Down, false, 2, true},
        {"space while noting goes to the note", Phase::noting, Qt::Key_Space, false, 2, true},
        {"escape while choosing closes it", Phase::choosing, Qt::Key_Escape, true, 2, false},
        {"escape while noting steps back", Phase::noting, Qt::Key_Escape, true, 2, true},
    };
    for (const auto& c : cases) {
        checkWithRows(2);
        // The focus is set before the report starts, since moving it afterwards would close the
        // report, as the end of this test shows.
        column->setFocusedCardIndex(0);
        draft->startReport(0);
        // Puts the reporter straight into the phase, without choosing a reason first.
        draft->reporter()->setPhase(SuggestionReporter::Phase::of(c.phase));
        EXPECT_EQ(column->handleKey(c.key, 0), c.consumed) << c.name;
        EXPECT_EQ(qsizetype(draft->suggestions().size()), c.rowsAfter) << c.name;
        // A closed report leaves no reporter. Escape closes it from choosing, but from noting it
        // only steps back and the reporter stays.
        EXPECT_EQ(draft->reporter() != nullptr, c.reportOpenAfter) << c.name;
    }

    // Up and Down move through the reasons; moving the card focus away closes the report.
    checkWithRows(2);
    column->setFocusedCardIndex(0);
    draft->startReport(0);
    // The arrow goes to the report's reasons, so the reason's index moves to 1 while the card's
    // stays 0.
    EXPECT_TRUE(column->handleKey(Qt::Key_Down, 0));
    EXPECT_EQ(draft->reporter()->focusedIndex(), 1);
    EXPECT_EQ(column->focusedCardIndex(), 0);
    column->setFocusedCardIndex(1);
    EXPECT_FALSE(draft->reporter());
}

TEST_F(WriteReviewColumnModelTest, ReturnOnAStaleCardChecksAgain)
{
    checkWithRows(2);
    // Row 0 was found on "aa", which now reads "ax", so its fix no longer fits the text.
    draft->setText(QStringLiteral("ax bb cc dd"));
    ASSERT_TRUE(draft->isStale(0));
    // checkWithRows() has already sent a request, so the test counts from here.
    const auto sent = leg.requests.size();
    // On a card that still fits, Return would accept the fix; here it sends a new check instead.
    EXPECT_TRUE(column->handleKey(Qt::Key_Return, 0));
    EXPECT_EQ(leg.requests.size(), sent + 1);
}

TEST_F(WriteReviewColumnModelTest, SourceLineByState)
{
    draft = std::make_unique<ManualInputViewModel>(QStringLiteral("Some text."), manualCheckServices(leg, clock));
    column = std::make_unique<WriteReviewColumnModel>(*draft);
    EXPECT_EQ(column->sourceText(), QStringLiteral("Nothing to check with yet"));
    // Keeps the check unanswered until release(), so the line shown during it can be read.
    leg.held.holds = true;
    draft->runCheck();
    EXPECT_EQ(column->sourceText(), QStringLiteral("Parlavent checking"));
    EXPECT_FALSE(column->sourcePulses());
    // Time passes only here, so the check lasts 2430 ms, shown below with one decimal as 2.4 s.
    clock.advance(std::chrono::milliseconds(2430));
    leg.held.release();
    EXPECT_EQ(column->sourceText(), QStringLiteral("0 from Parlavent"));
    EXPECT_EQ(column->elapsedText(), QStringLiteral("2.4 s"));
    EXPECT_EQ(column->content(), QStringLiteral("empty"));
    EXPECT_TRUE(column->offersMissedReport());

    // Auto-check mode once the check is closed, even without issues; no elapsed time there.
    ParagraphMemory memory;
    SharedInlineChecks shared;
    DraftTypingMarksServices services;
    services.clock = &clock;
    services.shared = &shared;
    services.memory = &memory;
    services.profile = [] { return WritingProfile(); };
    draft->setTypingMarks(std::make_unique<DraftTypingMarks>(draft->text(), false, true, services));
    // Closing the manual check is what brings up Auto-check mode; its result and time must not
    // stay behind.
    draft->clearCheck();
    EXPECT_TRUE(column->autoCheck());
    EXPECT_EQ(column->sourceText(), QStringLiteral("Nothing to check with yet"));
    EXPECT_TRUE(column->elapsedText().isEmpty());
    EXPECT_TRUE(column->content().isEmpty());
}

TEST_F(WriteReviewColumnModelTest, KeysOnAutoCheckCards)
{
    struct Case {
        const char* name;
        int key;
        bool consumed;
        int focusAfter;
        // Only accepting changes the text. Skipping removes the card and leaves the word as typed.
        QString textAfter;
        qsizetype cardsAfter;
    } cases[] = {
        {"up on the first stays", Qt::Key_Up, true, 0, QStringLiteral("teh wrod"), 2},
        {"down moves and the cards follow", Qt::Key_Down, true, 1, QStringLiteral("teh wrod"), 2},
        {"return accepts", Qt::Key_Return, true, 0, QStringLiteral("the wrod"), 1},
        {"delete skips", Qt::Key_Delete, true, 0, QStringLiteral("teh wrod"), 1},
        {"escape is passed on", Qt::Key_Escape, false, 0, QStringLiteral("teh wrod"), 2},
    };
    // Answers from the text it is sent, so a check after an accepted fix gets a different reply
    // from the first one.
    SettableDraftCheckService service{
        [](InlineCheckRequest request, std::stop_token) -> QCoro::Task<EditorSession::InlineCheckOutcome> {
            InlineEditsReply reply;
            reply.edits = {
                {{0, 3}, QStringLiteral("teh"), QStringLiteral("the"), SuggestionCategory::grammar, std::nullopt, true},
                {{4, 4}, QStringLiteral("wrod"), QStringLiteral("word"), SuggestionCategory::grammar, std::nullopt, true}};
            // The ranges hold only for the original text: 0 to 3 is "teh" and 4 to 8 is "wrod".
            // For anything else, such as "the wrod" after an accept, there are no new issues, and
            // the one card then left is the issue already known.
            if (request.text != QStringLiteral("teh wrod"))
                reply.edits.clear();
            co_return EditorSession::Answered{reply};
        }};
    // Memory and shared checks are new for each case, so no result or skip carries over to the
    // next.
    for (const auto& c : cases) {
        ParagraphMemory memory;
        SharedInlineChecks shared;
        DraftTypingMarksServices services;
        services.clock = &clock;
        services.shared = &shared;
        services.memory = &memory;
        services.profile = [] { return WritingProfile(); };
        services.service = &service;
        draft = std::make_unique<ManualInputViewModel>(QStringLiteral("teh wrod"), manualCheckServices(leg, clock));
        column = std::make_unique<WriteReviewColumnModel>(*draft);
        draft->setTypingMarks(std::make_unique<DraftTypingMarks>(draft->text(), true, true, services));
        // Both issues must be there as soon as the marks are set, since the clock is not moved and
        // no key was pressed. The cases below count on two cards.
        ASSERT_EQ(draft->typingIssues().size(), 2u) << c.name;
        column->setFocusedCardIndex(0);
        EXPECT_EQ(column->handleKey(c.key, 0), c.consumed) << c.name;
        EXPECT_EQ(column->focusedCardIndex(), c.focusAfter) << c.name;
        EXPECT_EQ(draft->text(), c.textAfter) << c.name;
        EXPECT_EQ(qsizetype(draft->typingIssues().size()), c.cardsAfter) << c.name;
        // The cards hold a focus of their own by issue id, and moving the column's index has to
        // move it too.
        const auto& focused = draft->typingMarks()->cards().focusedID();
        if (c.focusAfter == 1) {
            EXPECT_EQ(focused, draft->typingIssues()[1].id) << c.name;
        }
    }
}

TEST_F(WriteReviewColumnModelTest, FailuresChooseTheirCard)
{
    struct Case {
        QString title;
        QString kind;
        bool ended;
        bool ownKey;
    } cases[] = {
        {CheckSources::ownKeySignInEndedTitle(), QStringLiteral("signIn"), true, true},
        {CheckSources::signInTitle(), QStringLiteral("signIn"), false, false},
        {CheckSources::updateTitle(), QStringLiteral("update"), false, false},
        {CheckSources::failedTitle(), QStringLiteral("status"), false, false},
    };
    for (const auto& c : cases) {
        // A check without issues comes first, so the failure arrives on a draft that already had a
        // result.
        checkWithRows(0);
        // The title is the only thing that differs between the failures, so the card's kind and
        // both sign-in flags must follow from it.
        leg.next = {CheckOutcome::Failed{c.title, std::nullopt}};
        draft->runCheck();
        EXPECT_EQ(column->failureKind(), c.kind) << c.title.toStdString();
        EXPECT_EQ(column->signInEnded(), c.ended) << c.title.toStdString();
        EXPECT_EQ(column->signInOwnKey(), c.ownKey) << c.title.toStdString();
    }
    // "Try again" checks again.
    const auto sent = leg.requests.size();
    // The last case above left the general failure in place, so its first action is the one to run
    // again. Actions are run by title; an empty list would give an empty title here and no new
    // request.
    column->runStatusAction(column->statusActions().value(0).toMap().value("title").toString());
    EXPECT_EQ(leg.requests.size(), sent + 1);
}

}  // namespace
