#pragma once
// What makes inline features rest for a while: the global pause and the apps switched off, each
// until a stored instant (at most an hour ahead) or, for an app, until the user turns it back on.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

inline constexpr qint64 inlinePauseSeconds = 3600;

// A stored end is in force at `now` when it lies after `now` and at most an hour ahead: a clock
// set back leaves an end that is not believed.
inline bool inForce(const QDateTime& end, const QDateTime& now)
{
    return end > now && now.secsTo(end) <= inlinePauseSeconds;
}

// The end of the pause running at `now`: the stored instant when it is in force, otherwise none.
inline std::optional<QDateTime> inlinePauseEnd(const std::optional<QDateTime>& pausedUntil, const QDateTime& now)
{
    if (pausedUntil && inForce(*pausedUntil, now))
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

// An app in which the user turned inline features off (by its desktop entry id), with the name
// the Apps panel shows; without `until` it stays off until turned back on.
struct InlineAppOff {
    QString id;
    QString name;
    std::optional<QDateTime> until;
    friend bool operator==(const InlineAppOff&, const InlineAppOff&) = default;
};

inline bool isAppOff(const std::vector<InlineAppOff>& appsOff, const QString& id, const QDateTime& now)
{
    for (const InlineAppOff& app : appsOff)
        if (app.id == id && (!app.until || inForce(*app.until, now)))
            return true;
    return false;
}

// The next instant at which the pause or an app's switch-off in force ends, or none.
inline std::optional<QDateTime> nextInlineLapse(const std::vector<InlineAppOff>& appsOff,
                                                const std::optional<QDateTime>& pausedUntil, const QDateTime& now)
{
    std::optional<QDateTime> next = inlinePauseEnd(pausedUntil, now);
    for (const InlineAppOff& app : appsOff)
        if (app.until && inForce(*app.until, now) && (!next || *app.until < *next))
            next = app.until;
    return next;
}
