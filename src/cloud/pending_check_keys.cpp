/*
 * Keeps one key per distinct request, found by equality, in a short list from newest to oldest.
 */
#include "cloud/pending_check_keys.h"

#include <algorithm>

QUuid PendingCheckKeys::key(const SuggestionRequest& request)
{
    const auto found = std::find_if(m_keys.begin(), m_keys.end(), [&](const auto& pair) { return pair.first == request; });
    if (found != m_keys.end())
        return found->second;
    const QUuid key = QUuid::createUuid();
    m_keys.insert(m_keys.begin(), {request, key});
    // Reusing a key doesn't move it to the front, so the pair cut off here is the one created
    // first.
    if (m_keys.size() > capacity)
        m_keys.resize(capacity);
    return key;
}

void PendingCheckKeys::release(const SuggestionRequest& request)
{
    std::erase_if(m_keys, [&](const auto& pair) { return pair.first == request; });
}
