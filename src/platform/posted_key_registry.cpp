/*
 * Keeps posted key events in posting order until they are claimed, dropping expired ones before
 * each note or claim.
 */
#include "platform/posted_key_registry.h"

void PostedKeyRegistry::notePosted(int keyCode, bool pressed)
{
    forgetExpired();
    m_posted.push_back({keyCode, pressed, m_clock.uptime()});
}

bool PostedKeyRegistry::recognise(int keyCode, bool pressed)
{
    forgetExpired();
    const auto match = std::find_if(m_posted.begin(), m_posted.end(),
                                    [&](const Posted& posted) { return posted.keyCode == keyCode && posted.pressed == pressed; });
    if (match == m_posted.end())
        return false;
    m_posted.erase(match);
    return true;
}

void PostedKeyRegistry::forgetExpired()
{
    const auto now = m_clock.uptime();
    // Entries are in time order, so the first one aged 2000 ms or less ends the sweep.
    while (!m_posted.empty() && now - m_posted.front().at > lifetime)
        m_posted.pop_front();
}
