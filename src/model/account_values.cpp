/*
 * Answers questions about the account values, such as whether the credits are used up, and
 * converts the values to and from JSON. Answers that depend on time take `now` from the caller; no
 * clock is read here. The record tables pair JSON keys with members and serve both encoding and
 * decoding, while credits are converted by hand, with the reset time as a number of seconds.
 */
#include "model/account_values.h"

#include "common/icu_text.h"
#include "common/json_record.h"

bool isPaidTier(const std::optional<QString>& plan)
{
    return plan && (*plan == QLatin1String("paid") || *plan == QLatin1String("velto"));
}

QString planName(AccountTier tier)
{
    return tier == AccountTier::paid ? QStringLiteral("Velto") : QStringLiteral("Free");
}

HostedCredits HostedCredits::asOf(const QDateTime& now) const
{
    // A reset time equal to `now` counts as reached: 3 of 5 used becomes 0 of 5 at that moment.
    // The reset time is cleared because it now lies in the past.
    if (resetsAt && *resetsAt <= now)
        return {0, limit, std::nullopt};
    return *this;
}

bool HostedCredits::isUsedUp(const QDateTime& now) const
{
    // Without this, 0 used of a limit of 0 would count as used up.
    if (limit < 1)
        return false;
    const HostedCredits current = asOf(now);
    return current.limit - current.used <= 0;
}

bool AccountSummary::hasAgreedToChatCopy(const QString& version) const
{
    static const icu_text::Regex datePattern(u"\\d{4}-\\d{2}-\\d{2}");
    if (!chatAgreed || !datePattern.matchesWhole(*chatAgreed))
        return false;
    // In the fixed-width YYYY-MM-DD form, text order is date order. `version` is not checked, so
    // the caller must pass the same form; an equal date counts as agreed.
    return !(*chatAgreed < version);
}

const char* AccountSignInError::what() const noexcept
{
    switch (m_kind) {
    case Kind::wrongCode: return "wrongCode";
    case Kind::noAttempt: return "noAttempt";
    case Kind::network: return "network";
    }
    return "network";
}

bool AccountStatus::hasEnded() const
{
    const auto* signedOut = std::get_if<SignedOut>(&value);
    return signedOut && signedOut->ended;
}

// Points into `value`: null in the other states, and valid only until the status is reassigned or
// destroyed.
const AccountSummary* AccountStatus::summary() const
{
    const auto* signedIn = std::get_if<SignedIn>(&value);
    return signedIn ? &signedIn->summary : nullptr;
}

const AccountSignInAttempt* AccountStatus::attempt() const
{
    const auto* signingIn = std::get_if<SigningIn>(&value);
    return signingIn ? &signingIn->attempt : nullptr;
}

AccountSummary placeholderAccountSummary()
{
    return AccountSummary{};
}

void to_json(Json& json, const HostedCredits& credits)
{
    json = Json::object();
    json["used"] = credits.used;
    json["limit"] = credits.limit;
    // The key is left out when there is no reset time, and from_json reads its absence back as
    // none.
    if (credits.resetsAt)
        json["resetsAt"] = json::secondsSinceReferenceDate(*credits.resetsAt);
}

void from_json(const Json& json, HostedCredits& credits)
{
    credits.used = json::required<qint64>(json, "used");
    credits.limit = json::required<qint64>(json, "limit");
    const auto seconds = json::optional<double>(json, "resetsAt");
    credits.resetsAt = seconds ? std::optional(json::dateFromReferenceSeconds(*seconds)) : std::nullopt;
}

constexpr auto planJson =
    json::record<Plans::Plan>(json::field("credits", &Plans::Plan::credits), json::field("storage", &Plans::Plan::storage));

void to_json(Json& json, const Plans::Plan& plan)
{
    planJson.encode(json, plan);
}
void from_json(const Json& json, Plans::Plan& plan)
{
    planJson.decode(json, plan);
}

constexpr auto plansJson = json::record<Plans>(json::field("free", &Plans::free), json::field("velto", &Plans::velto));

void to_json(Json& json, const Plans& plans)
{
    plansJson.encode(json, plans);
}
void from_json(const Json& json, Plans& plans)
{
    plansJson.decode(json, plans);
}

// A new member of AccountSummary reaches the JSON only once it is listed here.
constexpr auto accountSummaryJson = json::record<AccountSummary>(
    json::field("email", &AccountSummary::email), json::field("tier", &AccountSummary::tier),
    json::optionalField("credits", &AccountSummary::credits), json::optionalField("chatAgreed", &AccountSummary::chatAgreed),
    json::optionalField("plans", &AccountSummary::plans));

void to_json(Json& json, const AccountSummary& summary)
{
    accountSummaryJson.encode(json, summary);
}
void from_json(const Json& json, AccountSummary& summary)
{
    accountSummaryJson.decode(json, summary);
}
