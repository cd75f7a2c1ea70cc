#include "cloud/account/hosted_credits.h"

#include <algorithm>

namespace {
int usedAt(const HostedCredits& credits, const QDateTime& date)
{
    return credits.resetsAt && *credits.resetsAt <= date ? 0 : credits.used;
}
}  // namespace

bool HostedCredits::asOf(const HostedCredits& credits, const QDateTime& date)
{
    if (credits.limit < 1)
        return false;
    return usedAt(credits, date) >= credits.limit;
}

QString HostedCredits::allowanceText(const std::optional<HostedCredits>& credits)
{
    if (!credits)
        return QStringLiteral("1,000 credits a day");
    return QStringLiteral("%1 of %2 credits today").arg(credits->used).arg(credits->limit);
}

std::optional<double> HostedCredits::usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now)
{
    if (!credits)
        return std::nullopt;
    return std::min(1.0, double(usedAt(*credits, now)) / double(std::max(1, credits->limit)));
}
