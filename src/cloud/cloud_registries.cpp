/*
 * Latches the first client refusal and keeps two short lists newest first, by inserting at the
 * front and cutting the tail.
 */
#include "cloud/cloud_registries.h"

#include <algorithm>

void ClientFloor::refuse(std::optional<QString> message)
{
    if (m_state)
        return;
    // Stored before the signal, so a directly connected slot already sees it in state().
    m_state = Refusal{std::move(message)};
    Q_EMIT clientRefused();
}

QUuid PendingCheckKeys::key(const SuggestionRequest& request)
{
    const auto found = std::find_if(m_keys.begin(), m_keys.end(), [&](const auto& pair) { return pair.first == request; });
    // A hit keeps its place, so reuse does not delay its falling off.
    if (found != m_keys.end())
        return found->second;
    const QUuid key = QUuid::createUuid();
    m_keys.insert(m_keys.begin(), {request, key});
    if (m_keys.size() > capacity)
        m_keys.resize(capacity);
    return key;
}

void PendingCheckKeys::release(const SuggestionRequest& request)
{
    std::erase_if(m_keys, [&](const auto& pair) { return pair.first == request; });
}

void RecentRequestIDs::record(const QString& id)
{
    m_ids.insert(m_ids.begin(), id);
    if (m_ids.size() > capacity)
        m_ids.resize(capacity);
}
