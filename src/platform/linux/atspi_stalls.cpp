/*
 * Keeps one record per bus name, whose hold and ping flag together decide whether calls are
 * refused. A timeout creates or lengthens it. Late ping answers and events erase it with its
 * doubling; other ping results only clear the flag.
 */
#include "platform/linux/atspi_stalls.h"

#include "common/clock.h"

#include <algorithm>

bool AtSpiStalls::refuses(const QString& bus) const
{
    const auto stall = m_stalls.constFind(bus);
    return stall != m_stalls.constEnd() && (stall->awaitingPing || m_clock.uptime() < stall->until);
}

std::optional<std::chrono::milliseconds> AtSpiStalls::timedOut(const QString& bus, bool pinged)
{
    const auto now = m_clock.uptime();
    auto stall = m_stalls.find(bus);
    if (stall != m_stalls.end() && now < stall->until)
        return std::nullopt;
    // Half the first hold is stored because the doubling follows: 500 ms becomes 1000, and further
    // timeouts give 2000, 4000, then 8000 at most.
    if (stall == m_stalls.end() || now - stall->until >= forgiveAfter)
        stall = m_stalls.insert(bus, {now, firstHold / 2, false});
    stall->hold = std::min(stall->hold * 2, longestHold);
    stall->until = now + stall->hold;
    stall->awaitingPing = stall->awaitingPing || pinged;
    return stall->hold;
}

void AtSpiStalls::pingAnswered(const QString& bus, bool late)
{
    if (late) {
        m_stalls.remove(bus);
        return;
    }
    pingFailed(bus);
}

void AtSpiStalls::pingFailed(const QString& bus)
{
    if (const auto stall = m_stalls.find(bus); stall != m_stalls.end())
        stall->awaitingPing = false;
}

void AtSpiStalls::heard(const QString& bus)
{
    m_stalls.remove(bus);
}
