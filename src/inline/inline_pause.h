#pragma once
// The global inline pause: inline checking rests until a stored instant, at most an hour ahead.

#include <QDateTime>

#include <optional>

inline constexpr qint64 inlinePauseSeconds = 3600;

// The end of the pause running at `now`: the stored instant when it lies after `now` and at most
// an hour ahead (a clock set back leaves a pause that is not believed), otherwise none.
inline std::optional<QDateTime> inlinePauseEnd(const std::optional<QDateTime>& pausedUntil, const QDateTime& now)
{
    if (pausedUntil && *pausedUntil > now && now.secsTo(*pausedUntil) <= inlinePauseSeconds)
        return pausedUntil;
    return std::nullopt;
}

// The stored instant after the pause toggle at `now`: a running pause ends, otherwise inline
// checking pauses for an hour from `now`.
inline std::optional<QDateTime> toggledInlinePause(const std::optional<QDateTime>& pausedUntil, const QDateTime& now)
{
    if (inlinePauseEnd(pausedUntil, now))
        return std::nullopt;
    return now.addSecs(inlinePauseSeconds);
}
