/*
 * Builds keyframe lists for the looping demos and works out a track's value at a given time.
 * trackValue first runs the keys through paddedKeys, then takes the last key at or before the time
 * and eases from it to the next. Nothing is stored between calls.
 */
#include "ui/demo_script.h"

#include "ui/motion.h"

#include <algorithm>

namespace demo {
QList<Key> visibilityKeys(const QList<std::pair<double, double>>& windows)
{
    QList<Key> keys;
    // Keys come out in the order of the windows, unsorted, so windows must be in time order with
    // room for the fades. The window (1, 3) gives 0 at 1, 1 at 1.16, 1 at 3 and 0 at 3.1.
    for (const auto& [from, to] : windows)
        keys << Key{from, 0} << Key{from + 0.16, 1} << Key{to, 1} << Key{to + 0.1, 0};
    return keys;
}

QList<Key> stepVisibilityKeys(const QList<std::pair<double, double>>& windows)
{
    QList<Key> keys;
    // Two keys at one time make a jump: trackValue takes the later one, so the part shows from
    // `from` on and is gone at `to` itself.
    for (const auto& [from, to] : windows)
        keys << Key{from, 0} << Key{from, 1} << Key{to, 1} << Key{to, 0};
    return keys;
}

QList<Track> pathTracks(const QList<PathPoint>& points)
{
    Track x{Track::Property::x, {}, false};
    Track y{Track::Property::y, {}, false};
    for (const auto& point : points) {
        x.keys << Key{point.t, point.x};
        y.keys << Key{point.t, point.y};
    }
    return {x, y};
}

QList<Key> paddedKeys(const QList<Key>& keys, double loop)
{
    QList<Key> padded = keys;
    if (!padded.isEmpty() && padded.first().t > 0)
        padded.prepend(Key{0, padded.first().value});
    if (!padded.isEmpty() && loop > padded.last().t)
        padded.append(Key{loop, padded.last().value});
    return padded;
}

double trackValue(const Track& track, double t, double loop)
{
    const QList<Key> keys = paddedKeys(track.keys, loop);
    if (keys.isEmpty())
        return track.property == Track::Property::opacity || track.property == Track::Property::reveal ? 1 : 0;
    // The last key at or before t; keys at one time show the later value from then on.
    qsizetype index = -1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].t <= t)
            index = i;
    }
    // The padded keys start at 0 or earlier, so only a negative t gets here.
    if (index < 0)
        return keys.first().value;
    if (index == keys.size() - 1 || track.steps)
        return keys[index].value;
    const Key& from = keys[index];
    const Key& to = keys[index + 1];
    const double span = to.t - from.t;
    if (span <= 0)
        return to.value;
    const auto curve = track.property == Track::Property::opacity ? motion::arrivalCurve : motion::easeInOutCurve;
    const double progress = motion::easing(curve).valueForProgress((t - from.t) / span);
    return from.value + (to.value - from.value) * progress;
}

QPointF partOrigin(QPointF at, QPointF anchor, QSizeF size)
{
    // With the anchor (0.5, 1) and a size of 40 by 20, a part at (100, 100) starts at (80, 80).
    return {at.x() - anchor.x() * size.width(), at.y() - anchor.y() * size.height()};
}
}  // namespace demo
