/*
 * Checks the account values' JSON form and the date rules they apply: when credits count as used
 * up, and whether an earlier chat agreement still covers a given date. Each test builds its own
 * values, directly or by parsing a literal. The current time is passed in as an argument, so no
 * result depends on the clock.
 */
#include "model/account_values.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

TEST(AccountSummary, MinimalSummaryWritesOnlyEmailAndTierAndReadsBack)
{
    const AccountSummary summary{
        .email = QStringLiteral("a@b.c"), .tier = AccountTier::paid, .credits = {}, .chatAgreed = {}, .plans = {}};
    const Json json = summary;
    // Absent optionals must be left out of the object altogether, not written as null.
    EXPECT_EQ(json, Json::parse(R"({"email":"a@b.c","tier":"paid"})"));
    EXPECT_EQ(json.get<AccountSummary>(), summary);
}

TEST(AccountSummary, StrictDecoding)
{
    EXPECT_THROW(Json::parse(R"({"email":"a","tier":"team"})").get<AccountSummary>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"email":"a","tier":"Paid"})").get<AccountSummary>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"tier":"free"})").get<AccountSummary>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"email":"a","tier":"free","plans":{"free":{"credits":1,"storage":2}}})").get<AccountSummary>(),
                 JsonDecodeError);
    // Decoding is strict about wrong values, yet an explicit null for an optional field reads the
    // same as a missing key.
    const auto withNullCredits = Json::parse(R"({"email":"a","tier":"free","credits":null})").get<AccountSummary>();
    EXPECT_FALSE(withNullCredits.credits);
}

TEST(HostedCredits, ResetTimeIsSecondsSince2001AndRoundTrips)
{
    const HostedCredits noReset{3, 10, {}};
    EXPECT_FALSE(Json(noReset).contains("resetsAt"));
    // One day (86400 s) plus 1.5 s after the start of 2001 in UTC gives 86401.5, so the fraction
    // of a second must survive both directions.
    const HostedCredits withReset{3, 10, QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC)};
    const Json json = withReset;
    EXPECT_DOUBLE_EQ(json["resetsAt"].get<double>(), 86401.5);
    EXPECT_EQ(json.get<HostedCredits>(), withReset);
}

TEST(HostedCredits, UsedUpAndAsOf)
{
    const QDateTime now = at(1'000'000);
    struct Case {
        qint64 used, limit;
        std::optional<QDateTime> resetsAt;
        bool usedUp;
    };
    // Reaching the limit is enough (1000 of 1000), but a limit of 0 never counts as used up, even
    // with 5 spent.
    const Case cases[] = {
        {1000, 1000, now.addSecs(60), true}, {1000, 1000, now, false},  // the reset time has come: counting starts from 0
        {1200, 1000, std::nullopt, true},    {5, 0, std::nullopt, false}, {999, 1000, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ((HostedCredits{c.used, c.limit, c.resetsAt}.isUsedUp(now)), c.usedUp) << c.used << "/" << c.limit;

    const HostedCredits later{7, 10, now.addSecs(1)};
    EXPECT_EQ(later.asOf(now), later);
    // Once the reset time has passed, asOf starts the count at 0, keeps the limit and drops the
    // stale reset time.
    EXPECT_EQ((HostedCredits{7, 10, now.addSecs(-1)}.asOf(now)), (HostedCredits{0, 10, std::nullopt}));
}

TEST(AccountValues, PaidTierAndChatAgreement)
{
    EXPECT_TRUE(isPaidTier(QStringLiteral("paid")));
    EXPECT_TRUE(isPaidTier(QStringLiteral("velto")));
    // The match is exact: no case folding and no trimming.
    for (const char* text : {"free", "", "Paid", " paid"})
        EXPECT_FALSE(isPaidTier(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(isPaidTier(std::nullopt));

    AccountSummary summary;
    summary.chatAgreed = QStringLiteral("2025-03-01");
    EXPECT_TRUE(summary.hasAgreedToChatCopy(QStringLiteral("2025-02-15")));
    EXPECT_TRUE(summary.hasAgreedToChatCopy(QStringLiteral("2025-03-01")));
    EXPECT_FALSE(summary.hasAgreedToChatCopy(QStringLiteral("2025-04-01")));
    // Both strings sort after "2000-01-01" as plain text, so a bare string comparison would accept
    // them. The date's form has to be checked first.
    for (const char* agreed : {"yes please", "2025-3-1"}) {
        summary.chatAgreed = QString::fromUtf8(agreed);
        EXPECT_FALSE(summary.hasAgreedToChatCopy(QStringLiteral("2000-01-01"))) << agreed;
    }
    summary.chatAgreed.reset();
    EXPECT_FALSE(summary.hasAgreedToChatCopy(QStringLiteral("2000-01-01")));
}

TEST(CreditsSpent, EqualityComparesAllThreeFields)
{
    const CreditsSpent spent{at(5), AccountTier::free, 100};
    EXPECT_EQ(spent, (CreditsSpent{at(5), AccountTier::free, 100}));
    EXPECT_NE(spent, (CreditsSpent{at(6), AccountTier::free, 100}));
    EXPECT_NE(spent, (CreditsSpent{at(5), std::nullopt, 100}));
    EXPECT_EQ(CreditsSpent{}, CreditsSpent{});
}

}  // namespace
