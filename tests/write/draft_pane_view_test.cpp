// The draft pane's bar over an editor model: the check button or its look-alike, Copy and
// "Copied", the length hint, and the over-limit notice whose button checks the first part.

#include "support/ui/view_harness.h"
#include "support/write/manual_check_fakes.h"
#include "write/draft_pane_model.h"
#include "write/write_view_texts.h"

#include <QLocale>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace test_support;
using namespace std::chrono_literals;

// Loads the pane's QML bar over real models, with a fake check service, a clock the tests move by
// hand and a copy handler that only records the text. The tests change the draft or click in the
// view, then read what the bar shows and what was requested.
class DraftPaneViewTest : public testing::Test {
protected:
    ViewHarness view;
    FakeCheckLeg leg;
    // Members are built in the order of declaration, so `view` and `leg` must stay above `draft`,
    // and `view` above `pane`, because these use them on construction.
    ManualInputViewModel draft{QString(), manualCheckServices(leg, view.clock)};
    QStringList copies;
    DraftPaneModel pane{view.clock, [this](const QString& text, const DraftImages&) { copies << text; }};

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        pane.setDraft(&draft);
        // A failed load is fatal here, and GoogleTest then skips the test's body, so no test runs
        // against an empty view.
        ASSERT_TRUE(view.load(QStringLiteral("DraftPaneBar"), {{"pane", QVariant::fromValue<QObject*>(&pane)}, {"width", 640}}))
            << view.errors().toStdString();
    }
    bool shows(const char* name) const
    {
        // An item that doesn't exist counts as not shown. A misspelt name therefore passes each
        // EXPECT_FALSE unnoticed.
        QQuickItem* item = view.find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
};

TEST_F(DraftPaneViewTest, EmptyBlankSelectedAndBusyDrafts)
{
    // Empty: the look-alike, no Copy, no hint.
    EXPECT_TRUE(shows("checkUnavailable"));
    EXPECT_TRUE(shows("nothingToCheck"));
    EXPECT_FALSE(shows("check"));
    EXPECT_FALSE(shows("copy"));
    EXPECT_FALSE(shows("lengthHint"));

    // White space only: still nothing to check, but the hint counts it.
    draft.setText(QStringLiteral("  \n  "));
    EXPECT_TRUE(shows("checkUnavailable"));
    EXPECT_FALSE(shows("copy"));
    ASSERT_TRUE(shows("lengthHint"));
    // Two spaces, a newline and two spaces make five.
    EXPECT_TRUE(view.text(QStringLiteral("lengthHint")).startsWith(QStringLiteral("5 / ")));

    draft.setText(QStringLiteral("Dear Sam, see you soon."));
    EXPECT_TRUE(shows("check"));
    EXPECT_EQ(view.property(QStringLiteral("check"), "text"), QStringLiteral("Check draft"));
    EXPECT_TRUE(shows("copy"));

    // A usable selection checks the selection; one of white space only has nothing to check.
    draft.setSelection({5, 3});
    // The selection {5, 3} is the word Sam, and {4, 1} further down is the space before it.
    EXPECT_EQ(view.property(QStringLiteral("check"), "text"), QStringLiteral("Check selection"));
    EXPECT_TRUE(view.text(QStringLiteral("lengthHint")).startsWith(QStringLiteral("Selection · 3 / ")));
    draft.setSelection({4, 1});
    EXPECT_TRUE(shows("checkUnavailable"));
    // Copy follows the selection too: it goes although the draft itself has text.
    EXPECT_FALSE(shows("copy"));
    // A selection past the end is not usable.
    draft.setSelection({20, 10});
    // The draft has 23 characters and the selection would end at 30. It is dropped as a whole, not
    // cut to fit, and the check below sends the full draft.
    EXPECT_EQ(view.property(QStringLiteral("check"), "text"), QStringLiteral("Check draft"));
    EXPECT_FALSE(view.text(QStringLiteral("lengthHint")).startsWith(QStringLiteral("Selection")));

    // Holds the answer back, so that the button can be seen disabled while the check runs. The
    // release completes the check before it returns, so no wait is needed.
    leg.held.holds = true;
    view.click(QStringLiteral("check"));
    ASSERT_EQ(leg.requests.size(), 1U);
    EXPECT_EQ(leg.requests[0].text, QStringLiteral("Dear Sam, see you soon."));
    EXPECT_EQ(view.property(QStringLiteral("check"), "enabled"), false);
    leg.held.release();
    EXPECT_EQ(view.property(QStringLiteral("check"), "enabled"), true);
}

TEST_F(DraftPaneViewTest, CopyShowsCopiedForTwoSecondsAfterEachPressWithoutPostponing)
{
    draft.setText(QStringLiteral("Dear Sam,\n\uFFFC\nsee you."));
    view.click(QStringLiteral("copy"));
    // The handler gets the draft's text with the image placeholder still in it.
    EXPECT_EQ(copies, QStringList{QStringLiteral("Dear Sam,\n\uFFFC\nsee you.")});
    EXPECT_TRUE(shows("copied"));
    EXPECT_FALSE(shows("copy"));
    view.clock.advance(1s);
    // Called on the model because the button is hidden while Copied shows. This press comes one
    // second in, and Copied still goes at two seconds, counted from the first press.
    pane.copy();
    view.clock.advance(1s);
    EXPECT_FALSE(shows("copied"));
    EXPECT_TRUE(shows("copy"));
}

TEST_F(DraftPaneViewTest, OverTheLimitTheNoticeChecksTheFirstPartFromTheStartOrTheSelection)
{
    QString text;
    // 4000 sentences of 30 characters each make 120,000.
    for (int i = 0; i < 4000; ++i)
        text += QStringLiteral("This sentence is long enough. ");
    draft.setText(text);
    ASSERT_TRUE(pane.isOverLimit());
    EXPECT_TRUE(shows("overLimitNotice"));
    EXPECT_FALSE(shows("checkRow"));
    EXPECT_EQ(view.text(QStringLiteral("overLimitLine")), write_texts::overLimitLine(draft.count().limit));
    EXPECT_EQ(view.text(QStringLiteral("selectLess")), QStringLiteral("or select the part you want checked"));
    const qint64 first = draft.firstCheckLength();
    ASSERT_GT(first, 0);
    EXPECT_EQ(view.property(QStringLiteral("checkFirst"), "text"), write_texts::checkFirstTitle(first));
    pane.check();  // the window's Ctrl+Return does nothing over the limit
    EXPECT_TRUE(leg.requests.empty());

    view.click(QStringLiteral("checkFirst"));
    ASSERT_EQ(leg.requests.size(), 1U);
    // What is sent is an exact prefix of the draft, as long as the button's title says.
    EXPECT_EQ(leg.requests[0].text, text.left(first));

    draft.clearCheck();
    // Leaves out the first and the last sentence. The 119,940 characters selected are still over
    // the limit, so the advice changes to selecting less.
    draft.setSelection({30, text.size() - 60});
    ASSERT_TRUE(pane.isOverLimit());
    EXPECT_EQ(view.text(QStringLiteral("selectLess")), QStringLiteral("or select less"));
    view.click(QStringLiteral("checkFirst"));
    ASSERT_EQ(leg.requests.size(), 2U);
    // The length is read again because it now counts from the start of the selection, at 30, and
    // needn't equal `first`.
    EXPECT_EQ(leg.requests[1].text, text.mid(30, draft.firstCheckLength()));
}

TEST(DraftPaneTexts, LengthHintAndNoticeInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        qint64 count;
        qint64 limit;
        bool selection;
        const char* hint;
    };
    // A count over the limit is shown in full, not capped. The expected hints are decoded as UTF-8
    // because of the middle dot.
    for (const Case& c : {Case{0, 11700, false, "0 / 11,700"}, Case{12345, 11700, false, "12,345 / 11,700"},
                          Case{42, 9700, true, "Selection · 42 / 9,700"}})
        EXPECT_EQ(write_texts::lengthHint(c.count, c.limit, c.selection), QString::fromUtf8(c.hint)) << c.hint;
    EXPECT_EQ(write_texts::lengthHintLabel(1200, 21300), QStringLiteral("1,200 of 21,300 characters"));
    EXPECT_EQ(write_texts::overLimitLine(7000), QStringLiteral("One check takes about 7,000 characters."));
    EXPECT_EQ(write_texts::checkFirstTitle(2000), QStringLiteral("Check the first 2,000"));
    // The texts read the default locale at each call, so the same numbers now get German
    // separators.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(write_texts::lengthHint(12345, 11700, false), QStringLiteral("12.345 / 11.700"));
    // The default locale belongs to the whole process, so it is set back for tests that run later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
