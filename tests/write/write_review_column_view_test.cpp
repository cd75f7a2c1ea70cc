#include "inline/shared_inline_checks.h"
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
    ViewHarness view;
    FakeCheckLeg leg;
    ManualInputViewModel draft{QStringLiteral("Thes are wrds."), manualCheckServices(leg, view.clock)};
    WriteReviewColumnModel column{draft};

    void load()
    {
        ASSERT_TRUE(view.load(QStringLiteral("WriteReviewColumn"), {{"column", QVariant::fromValue<QObject*>(&column)}}))
            << view.errors().toStdString();
    }
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
};

TEST_F(WriteReviewColumnViewTest, ManualStates)
{
    leg.held.holds = true;
    draft.runCheck();
    load();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Parlavent checking"));
    EXPECT_FALSE(shows(QStringLiteral("asYouType")));
    EXPECT_TRUE(shows(QStringLiteral("profileSwitch")));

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
    view.click(view.find(QStringLiteral("card.0"))->findChild<QQuickItem*>(QStringLiteral("card.accept")));
    view.settle();
    EXPECT_EQ(draft.text(), QStringLiteral("These are wrds."));
    EXPECT_FALSE(shows(QStringLiteral("card.1")));

    draft.skip(0);
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_TRUE(shows(QStringLiteral("missedSomething")));
    view.click(QStringLiteral("missedSomething"));
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("missedReport")));
    EXPECT_FALSE(shows(QStringLiteral("columnStatus")));

    leg.held.holds = false;
    leg.next = {CheckOutcome::Failed{CheckSources::failedTitle(), std::nullopt}};
    draft.runCheck();
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("columnStatus")));
    EXPECT_EQ(view.text(QStringLiteral("statusTitle")), CheckSources::failedTitle());
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Parlavent didn’t answer"));

    view.click(QStringLiteral("closeReview"));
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
    EXPECT_TRUE(shows(QStringLiteral("asYouType")));
    EXPECT_FALSE(shows(QStringLiteral("closeReview")));
    EXPECT_FALSE(shows(QStringLiteral("profileSwitch")));
    EXPECT_FALSE(shows(QStringLiteral("elapsedText")));
    EXPECT_EQ(view.text(QStringLiteral("sourceText")), QStringLiteral("Nothing to check with yet"));
    EXPECT_FALSE(view.text(QStringLiteral("footerNote")).isEmpty());

    // Its cards are the inline issues card: the focused one with Accept and Skip.
    std::vector<InlineIssue> accepted;
    AutoCheckCards& cards = draft.typingMarks()->cards();
    cards.onAccept = [&accepted](const InlineIssue& issue) { accepted.push_back(issue); };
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
    cards.setIssues({issue});
    column.setFocusedCardIndex(0);
    view.settle();
    EXPECT_TRUE(shows(QStringLiteral("Accept")));
    EXPECT_TRUE(shows(QStringLiteral("Skip")));
    EXPECT_TRUE(shows(QStringLiteral("categoryChip")));
    QObject* card = column.issueCards();
    ASSERT_EQ(card->property("rows").toList().size(), 1);
    EXPECT_EQ(card->property("focusedRow").toInt(), 0);
    view.click(QStringLiteral("Accept"));
    ASSERT_EQ(accepted.size(), 1U);
    EXPECT_EQ(accepted[0].replacement, QStringLiteral("These"));
}

}  // namespace
