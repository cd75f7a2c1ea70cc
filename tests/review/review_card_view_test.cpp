#include "review/review_harness.h"
#include "support/ui/view_harness.h"
#include "ui/key_names.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// The card data the popup's model makes for one fix, as a check or as a rewrite proposal.
QVariantMap reviewCardData(bool proposal)
{
    ReviewHarness h(QStringLiteral("They was late to the meeting today."));
    h.begin(reviewProfile("Default"), proposal ? SuggestionMode::rewrite : SuggestionMode::check);
    Suggestion fix = reviewFix(0, "They was late to the meeting today.", "They were late to the meeting today.");
    fix.sourceModel = QStringLiteral("parlavent");
    if (proposal) {
        fix.replacement = QStringLiteral("They arrived after the meeting had begun.");
        fix.label = QStringLiteral("Shorter");
    }
    h.model.showAnswer({fix}, 0, std::nullopt);
    return h.model.cards().front().toMap();
}

struct ReviewCardView {
    ViewHarness view;
    bool load(const QString& style, bool proposal)
    {
        return view.load("ReviewCard",
                         {{"card", reviewCardData(proposal)},
                          {"proposals", proposal},
                          {"style", style},
                          {"isFocused", true},
                          {"offersReport", true},
                          {"width", 560}});
    }
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
};

}  // namespace

// What each style shows on a focused card: paddings, the accept title and its key, Skip and
// Report, the trial box's count and line, and whether the original follows struck through.
TEST(ReviewCardView, EachStyleShowsItsOwnControlsAndMeasures)
{
    const QString accept = QStringLiteral("Accept");
    const QString replace = QStringLiteral("Replace selection");
    struct Case {
        const char* style;
        bool proposal;
        double padding;
        double radius;
        QString acceptTitle;
        bool keyNames;
        bool skip;
        bool report;
        QString count;  // the trial's count label; empty: none shown
        bool struck;
    };
    const std::vector<Case> cases = {
        {"popup", false, 14, 8, accept, true, true, true, {}, false},
        {"draft", false, 13, 8, accept, false, true, true, {}, false},
        {"trial", false, 15, 9, accept, true, false, false, "1 suggestion", false},
        {"popup", true, 14, 8, replace, true, false, true, {}, false},
        {"draft", true, 13, 8, replace, false, false, true, {}, false},
        {"trial", true, 15, 9, accept, true, false, false, "1 proposal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + (c.proposal ? " proposal" : " sentence"));
        ReviewCardView t;
        ASSERT_TRUE(t.load(c.style, c.proposal)) << t.view.errors().toStdString();
        QObject* root = t.view.rootObject();
        EXPECT_EQ(root->property("horizontalPadding").toDouble(), c.padding);
        EXPECT_EQ(root->property("cornerRadius").toDouble(), c.radius);
        EXPECT_EQ(t.view.text("card.accept"), c.acceptTitle);
        EXPECT_EQ(t.view.property("card.accept", "help").toString(),
                  c.keyNames ? c.acceptTitle + " \u00B7 " + key_names::returnKey() : QString());
        EXPECT_EQ(t.view.property("card.accept", "size").toString(), QString(c.style) == "draft" ? "draft" : "card");
        EXPECT_EQ(t.shows("card.skip"), c.skip);
        if (c.skip) {
            EXPECT_EQ(t.view.property("card.skip", "help").toString(),
                      c.keyNames ? "Skip \u00B7 " + key_names::deleteKey() : QString());
        }
        EXPECT_EQ(t.shows("card.report"), c.report);
        EXPECT_EQ(t.shows("trialLine"), !c.count.isEmpty());
        EXPECT_EQ(t.shows("trialCount"), !c.count.isEmpty());
        if (!c.count.isEmpty()) {
            EXPECT_EQ(t.view.text("trialCount"), c.count);
            EXPECT_EQ(t.view.text("trialLine"), "It rewrites the box above \u2014 nowhere else.");
        }
        EXPECT_EQ(t.shows("struckOriginal"), c.struck);
    }
}

// Draft cards set their texts smaller and closer; a sentence fix whose diff is not drawn shows
// the struck original, also in the draft style.
TEST(ReviewCardView, DraftCardsUseTheSmallerType)
{
    ReviewCardView popup;
    ASSERT_TRUE(popup.load("popup", false)) << popup.view.errors().toStdString();
    ReviewCardView draft;
    ASSERT_TRUE(draft.load("draft", false)) << draft.view.errors().toStdString();
    const double popupSize = popup.view.property("cardText", "font").value<QFont>().pointSizeF();
    const double draftSize = draft.view.property("cardText", "font").value<QFont>().pointSizeF();
    EXPECT_NEAR(draftSize / popupSize, 13.5 / 14, 0.01);
    EXPECT_LT(draft.view.property("cardText", "lineHeight").toDouble(), popup.view.property("cardText", "lineHeight").toDouble());
    EXPECT_EQ(draft.view.property("mainTextGap", "height").toDouble(), 9);  // focused, with the diff
    EXPECT_EQ(popup.view.property("mainTextGap", "height").toDouble(), 10);

    draft.view.rootObject()->setProperty("highlightsChanges", false);
    draft.view.settle();
    EXPECT_TRUE(draft.shows("struckOriginal"));
    EXPECT_EQ(draft.view.property("mainTextGap", "height").toDouble(), 3);
    EXPECT_EQ(draft.view.text("cardText"), "They were late to the meeting today.");
}

// A screen reader hears the fix once, in sentences: the new text and then what it replaces,
// the label's stop not doubled by the replacement's own, the source by its name.
TEST(ReviewCardView, ScreenReadersHearTheNewTextThenTheOldAndTheSourceByName)
{
    ReviewCardView card;
    ASSERT_TRUE(card.load("popup", false)) << card.view.errors().toStdString();
    EXPECT_EQ(reviewCardData(false)["accessibleLabel"].toString().toStdString(),
              "Sentence 1 of 1: replace They was late to the meeting today. with They were late to the meeting today. "
              "Source: Parlavent Engine.");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(card.view.find("cardText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Name).toStdString(),
              "They were late to the meeting today. (was: They was late to the meeting today.)");
}
