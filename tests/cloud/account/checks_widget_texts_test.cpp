/*
 * Checks the wording and the share that ChecksWidget derives from credits, plans and account
 * status, without loading a view. A fixed UTC moment is passed in as the current time, so whether
 * a reset has passed depends on the test data alone. The first test calls the separate functions
 * on bare figures; the second checks the summaries built from a whole status and the sentence made
 * from them. Both hold an EnglishLocale throughout, because the expected strings group digits as
 * in 1,000.
 */
#include "cloud/account/checks_widget_texts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QDateTime widgetNow(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);

// A default-constructed QLocale copies the current default, and previous is initialized before the
// constructor body runs, so it holds the old locale. The destructor puts that back however the
// test ends.
struct EnglishLocale {
    QLocale previous;
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(previous); }
};

TEST(ChecksWidgetTexts, UsedShareAndAllowance)
{
    EnglishLocale english;
    struct Case {
        HostedCredits credits;
        double share;
        const char* allowance;
    };
    const Case cases[] = {
        {{950, 1000, {}}, 0.95, "950 of 1,000 credits today"},
        {{899, 1000, {}}, 0.899, "899 of 1,000 credits today"},
        {{5, 0, {}}, 1.0, "5 of 0 credits today"},  // the divisor is at least 1, the share at most 1
        {{3, 1, {}}, 1.0, "3 of 1 credits today"},
        {{700, 1000, widgetNow.addSecs(-1)}, 0.0, "0 of 1,000 credits today"},  // the reset time has passed
        {{700, 1000, widgetNow.addSecs(1)}, 0.7, "700 of 1,000 credits today"},
    };
    for (const Case& c : cases) {
        // The optional is dereferenced unchecked, so each row must carry credits; the absent case
        // is compared after the loop.
        EXPECT_DOUBLE_EQ(*ChecksWidget::usedShare(c.credits, widgetNow), c.share) << c.allowance;
        EXPECT_EQ(ChecksWidget::allowanceText(c.credits, AccountTier::free, std::nullopt, widgetNow), c.allowance);
    }
    EXPECT_EQ(ChecksWidget::usedShare(std::nullopt, widgetNow), std::nullopt);
    EXPECT_EQ(ChecksWidget::allowanceText(std::nullopt, AccountTier::free, std::nullopt, widgetNow), "1,000 credits a day");
    EXPECT_EQ(ChecksWidget::allowanceText(std::nullopt, AccountTier::paid, std::nullopt, widgetNow), "20,000 credits a day");
    // Given plans replace the built-in daily figures: free drops from 1,000 to 500 and paid from
    // 20,000 to 8,000.
    const Plans plans{{500, 1}, {8000, 2}};
    EXPECT_EQ(ChecksWidget::allowanceText(std::nullopt, AccountTier::free, plans, widgetNow), "500 credits a day");
    EXPECT_EQ(ChecksWidget::allowanceText(std::nullopt, AccountTier::paid, plans, widgetNow), "8,000 credits a day");
    EXPECT_EQ(ChecksWidget::resetText(std::nullopt), "Resets daily");
    const QDateTime past = widgetNow.addDays(-3);
    // The expected time goes through the same local conversion and default locale, so the check
    // holds in any time zone.
    EXPECT_EQ(ChecksWidget::resetText(past), "Resets at " + QLocale().toString(past.toLocalTime().time(), QLocale::ShortFormat));
}

TEST(ChecksWidgetTexts, SummaryAndAccessibilityLabel)
{
    EnglishLocale english;
    const auto signedOut = ChecksWidget::summary(AccountStatus::signedOut(false), widgetNow);
    EXPECT_EQ(signedOut,
              (ChecksWidget::Summary{"Signed out", {"Sign in to check with Parlavent", "Free: 1,000 credits a day."}, true, {}}));
    EXPECT_EQ(ChecksWidget::accessibilityText(signedOut),
              "Parlavent, signed out. Sign in to check with Parlavent. Free: 1,000 credits a day.");
    EXPECT_EQ(ChecksWidget::summary(AccountStatus::signingIn({}), widgetNow),
              signedOut);  // a pending sign-in shows the plain card
    const auto ended = ChecksWidget::summary(AccountStatus::signedOut(true), widgetNow);
    EXPECT_EQ(ended.lines, (QStringList{"Your sign-in ended", "Sign in again to keep checking with Parlavent."}));

    const QDateTime resets = widgetNow.addSecs(3600);
    const auto free = ChecksWidget::summary(
        AccountStatus::signedIn(AccountSummary{"a@b.c", AccountTier::free, HostedCredits{120, 1000, resets}, {}, {}}), widgetNow);
    EXPECT_EQ(free.title, "Free");
    EXPECT_FALSE(free.isSignedOut);
    EXPECT_DOUBLE_EQ(*free.share, 0.12);
    EXPECT_EQ(ChecksWidget::accessibilityText(free),
              "Parlavent, Free: 120 of 1,000 credits today. " + ChecksWidget::resetText(resets) + ".");
    const auto paid =
        ChecksWidget::summary(AccountStatus::signedIn(AccountSummary{"a@b.c", AccountTier::paid, {}, {}, {}}), widgetNow);
    // Without credits there is no share, so the last field stays empty.
    EXPECT_EQ(paid, (ChecksWidget::Summary{"Velto", {"20,000 credits a day", "Resets daily"}, false, {}}));
}

}  // namespace
