#include "inline/shared_inline_checks.h"

#include <algorithm>

using namespace std::chrono_literals;

void SharedInlineChecks::backOffAfterRateLimit(Duration now, std::optional<Duration> retryAfter)
{
    backoffUntil = now + std::max(retryAfter.value_or(60s), Duration(60s));
}

void SharedInlineChecks::backOffAfterBusy(Duration now, std::optional<Duration> retryAfter)
{
    backoffUntil = now + std::clamp(retryAfter.value_or(5s), Duration(1s), Duration(60s));
}

void SharedInlineChecks::supersede(const QUuid& key)
{
    m_superseded.push_back(key);
    if (m_superseded.size() > supersededKept)
        m_superseded.erase(m_superseded.begin(), m_superseded.end() - supersededKept);
}

std::vector<QUuid> SharedInlineChecks::takeSuperseded()
{
    return std::exchange(m_superseded, {});
}
