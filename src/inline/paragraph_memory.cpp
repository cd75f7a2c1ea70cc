/*
 * Keeps answers in a hash by paragraph text, beside a queue of the same texts that gives the order
 * in which they are dropped. madeUnder() is asked before reading and writing, so an answer made
 * under other steering or languages is not returned.
 */
#include "inline/paragraph_memory.h"

bool ParagraphMemory::madeUnder(const std::optional<SuggestionSteeringContext>& steering, const QStringList& languages) const
{
    return m_steering == steering && m_checking == languages;
}

void ParagraphMemory::remember(std::vector<InlineIssue> issues, std::optional<ParagraphLanguage> language, const QString& text,
                               const std::optional<SuggestionSteeringContext>& steering, const QStringList& languages)
{
    if (!madeUnder(steering, languages)) {
        m_entries.clear();
        m_order.clear();
        m_steering = steering;
        m_checking = languages;
    }
    // Remembering again keeps the text's place: it does not make the entry younger.
    if (!m_entries.contains(text))
        m_order.push_back(text);
    // Replaces an earlier answer for the text. A text is queued only while the hash lacks it, so
    // one queue entry matches one answer and the 301st text pushes out exactly the first.
    m_entries.insert(text, Answer{std::move(issues), std::move(language)});
    while (qsizetype(m_order.size()) > capacity) {
        m_entries.remove(m_order.front());
        m_order.pop_front();
    }
}

std::optional<ParagraphMemory::Answer> ParagraphMemory::recall(const QString& text,
                                                               const std::optional<SuggestionSteeringContext>& steering,
                                                               const QStringList& languages) const
{
    if (!madeUnder(steering, languages))
        return std::nullopt;
    const auto found = m_entries.constFind(text);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return *found;
}
