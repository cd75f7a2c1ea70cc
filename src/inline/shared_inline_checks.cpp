/*
 * Sets the shared back-off instant, queues superseded request keys and caches what was found
 * around editors. Both caches are short lists in which keeping an editor again replaces its entry
 * and moves it to the end, so the front is the one kept longest ago.
 */
#include "inline/shared_inline_checks.h"

#include <algorithm>

using namespace std::chrono_literals;

void SharedInlineChecks::backOffAfterRateLimit(Duration now, std::optional<Duration> retryAfter)
{
    // The answer can only lengthen the wait: 10 s becomes 60 s, 90 s stays 90 s.
    backoffUntil = now + std::max(retryAfter.value_or(60s), Duration(60s));
}

void SharedInlineChecks::backOffAfterBusy(Duration now, std::optional<Duration> retryAfter)
{
    // No time gives 5 s, 0 s becomes 1 s and 120 s becomes 60 s.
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

std::optional<std::vector<QRectF>> ControlsMet::find(const QString& editor, const QRectF& frame) const
{
    for (const Met& met : m_met)
        if (met.editor == editor && met.frame == frame)
            return met.controls;
    return std::nullopt;
}

void ControlsMet::keep(const QString& editor, const QRectF& frame, std::vector<QRectF> controls)
{
    // Removed before the count, so an editor already kept pushes out no other. It has one frame at
    // a time: find() with its former frame gives none.
    std::erase_if(m_met, [&](const Met& met) { return met.editor == editor; });
    if (m_met.size() >= editorsKept)
        m_met.pop_front();
    m_met.push_back({editor, frame, std::move(controls)});
}

std::optional<std::vector<AXElement>> ControlsMet::clipsOf(const QString& editor) const
{
    for (const Clips& met : m_clips)
        if (met.editor == editor)
            return met.clips;
    return std::nullopt;
}

void ControlsMet::keepClips(const QString& editor, qint64 process, std::vector<AXElement> clips)
{
    std::erase_if(m_clips, [&](const Clips& met) { return met.editor == editor; });
    if (m_clips.size() >= editorsKept)
        m_clips.pop_front();
    m_clips.push_back({editor, process, std::move(clips)});
}

void ControlsMet::forgetProcess(qint64 process)
{
    std::erase_if(m_clips, [process](const Clips& met) { return met.process == process; });
}
