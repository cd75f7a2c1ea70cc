#pragma once
// The plain values in which the app talks about the user's account with the hosted service:
// the plan class, today's credits, the plans on offer, the account summary and what a refusal
// for used-up credits tells.

#include "common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

enum class AccountTier { free, paid };

template <>
inline constexpr auto json::rawValues<AccountTier> =
    json::RawValues<AccountTier, 2>{{{{AccountTier::free, "free"}, {AccountTier::paid, "paid"}}}};

// True for the plan texts "paid" and "velto" exactly.
bool isPaidTier(const std::optional<QString>& plan);

struct HostedCredits {
    qint64 used = 0;
    qint64 limit = 0;  // below 1 never counts as used up
    std::optional<QDateTime> resetsAt;  // when `used` goes back to 0

    // The credits as they stand at `now`: after the reset time, nothing is used.
    HostedCredits asOf(const QDateTime& now) const;
    bool isUsedUp(const QDateTime& now) const;

    friend bool operator==(const HostedCredits&, const HostedCredits&) = default;
};

struct Plans {
    struct Plan {
        qint64 credits = 0;  // per day
        qint64 storage = 0;
        friend bool operator==(const Plan&, const Plan&) = default;
    };
    Plan free;
    Plan velto;
    friend bool operator==(const Plans&, const Plans&) = default;
};

struct AccountSummary {
    QString email;  // empty in the placeholder of an account not yet read
    AccountTier tier = AccountTier::free;
    std::optional<HostedCredits> credits;
    std::optional<QString> chatAgreed;  // YYYY-MM-DD of the agreed chat-summary text
    std::optional<Plans> plans;

    // The user agreed to the chat-summary text of `version` or a later one.
    bool hasAgreedToChatCopy(const QString& version) const;

    friend bool operator==(const AccountSummary&, const AccountSummary&) = default;
};

// What a refusal for used-up hosted credits tells. In memory only.
struct CreditsSpent {
    std::optional<QDateTime> resetsAt;
    std::optional<AccountTier> tier;
    std::optional<qint64> limit;
    friend bool operator==(const CreditsSpent&, const CreditsSpent&) = default;
};

void to_json(Json& json, const HostedCredits& credits);  // "resetsAt": seconds since 2001
void from_json(const Json& json, HostedCredits& credits);
void to_json(Json& json, const Plans::Plan& plan);
void from_json(const Json& json, Plans::Plan& plan);
void to_json(Json& json, const Plans& plans);
void from_json(const Json& json, Plans& plans);
void to_json(Json& json, const AccountSummary& summary);
void from_json(const Json& json, AccountSummary& summary);
