/*
 * Formats credits without translation or digit grouping; allowanceText() prints the counts exactly
 * as handed in, while usedShare() first takes them as of the given time.
 */
#include "cloud/account/hosted_credits.h"

#include <algorithm>

namespace hosted_credits {

QString allowanceText(const std::optional<HostedCredits>& credits)
{
    if (!credits)
        return QStringLiteral("1,000 credits a day");
    return QStringLiteral("%1 of %2 credits today").arg(credits->used).arg(credits->limit);
}

std::optional<double> usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now)
{
    if (!credits)
        return std::nullopt;
    const HostedCredits current = credits->asOf(now);
    // Dividing by at least 1 avoids a zero divisor: 5 used with a limit of 0 gives 5.0, capped to
    // 1.0.
    return std::min(1.0, double(current.used) / double(std::max<qint64>(1, current.limit)));
}

}  // namespace hosted_credits
