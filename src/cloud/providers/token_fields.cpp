/*
 * Remembers per endpoint what was learned, in one process-wide object whose two collections have a
 * mutex each, so neither lookup waits for the other.
 */
#include "cloud/providers/token_fields.h"

TokenFields& TokenFields::shared()
{
    static TokenFields fields;
    return fields;
}

std::optional<QString> TokenFields::taken(const QUrl& endpoint) const
{
    std::lock_guard lock(m_takenLock);
    const auto found = m_taken.constFind(endpoint);
    // No entry means nothing was learned yet, unlike a stored empty string, which means no field.
    if (found == m_taken.cend())
        return std::nullopt;
    return *found;
}

void TokenFields::setTaken(const QUrl& endpoint, const QString& field)
{
    std::lock_guard lock(m_takenLock);
    m_taken.insert(endpoint, field);
}

bool TokenFields::thinkingRefused(const QUrl& endpoint) const
{
    std::lock_guard lock(m_thinkingLock);
    return m_thinkingRefused.contains(endpoint);
}

void TokenFields::refuseThinking(const QUrl& endpoint)
{
    std::lock_guard lock(m_thinkingLock);
    m_thinkingRefused.insert(endpoint);
}
