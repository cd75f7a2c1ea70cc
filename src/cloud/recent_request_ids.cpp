/*
 * Puts each new id in front and drops the oldest past capacity.
 */
#include "cloud/recent_request_ids.h"

void RecentRequestIDs::record(const QString& id)
{
    m_ids.insert(m_ids.begin(), id);
    if (m_ids.size() > capacity)
        m_ids.resize(capacity);
}
