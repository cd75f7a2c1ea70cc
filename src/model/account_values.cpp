#include "model/account_values.h"

#include "common/icu_text.h"

bool isPaidTier(const std::optional<QString>& plan)
{
    return plan && (*plan == QLatin1String("paid") || *plan == QLatin1String("velto"));
}

HostedCredits HostedCredits::asOf(const QDateTime& now) const
{
    if (resetsAt && *resetsAt <= now)
        return {0, limit, std::nullopt};
    return *this;
}

bool HostedCredits::isUsedUp(const QDateTime& now) const
{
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
    return !(*chatAgreed < version);
}

void to_json(Json& json, const HostedCredits& credits)
{
    json = Json::object();
    json["used"] = credits.used;
    json["limit"] = credits.limit;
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

void to_json(Json& json, const Plans::Plan& plan)
{
    json = Json::object();
    json["credits"] = plan.credits;
    json["storage"] = plan.storage;
}

void from_json(const Json& json, Plans::Plan& plan)
{
    plan.credits = json::required<qint64>(json, "credits");
    plan.storage = json::required<qint64>(json, "storage");
}

void to_json(Json& json, const Plans& plans)
{
    json = Json::object();
    json["free"] = plans.free;
    json["velto"] = plans.velto;
}

void from_json(const Json& json, Plans& plans)
{
    plans.free = json::required<Plans::Plan>(json, "free");
    plans.velto = json::required<Plans::Plan>(json, "velto");
}

void to_json(Json& json, const AccountSummary& summary)
{
    json = Json::object();
    json["email"] = summary.email;
    json["tier"] = summary.tier;
    json::putOptional(json, "credits", summary.credits);
    json::putOptional(json, "chatAgreed", summary.chatAgreed);
    json::putOptional(json, "plans", summary.plans);
}

void from_json(const Json& json, AccountSummary& summary)
{
    summary.email = json::required<QString>(json, "email");
    summary.tier = json::required<AccountTier>(json, "tier");
    summary.credits = json::optional<HostedCredits>(json, "credits");
    summary.chatAgreed = json::optional<QString>(json, "chatAgreed");
    summary.plans = json::optional<Plans>(json, "plans");
}
