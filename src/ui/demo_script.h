#pragma once
// Scripts of the looping feature demos: the stage's size, the loop's length and, per part, tracks
// of keyframes for its opacity, offsets and left-to-right reveal. The builders make the keys that
// demos use most; trackValue evaluates a track at a time of the loop as the player draws it.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <utility>

namespace demo {
struct Key {
    double t = 0;  // seconds from the start of the loop
    double value = 0;
    bool operator==(const Key&) const = default;
};

struct Track {
    enum class Property { opacity, x, y, reveal };
    Property property = Property::opacity;
    QList<Key> keys;  // in time order
    bool steps = false;  // true: each value holds until the next key
    bool operator==(const Track&) const = default;
};

// Fade-in windows: (from, 0), (from + 0.16, 1), (to, 1), (to + 0.1, 0) for each (from, to).
QList<Key> visibilityKeys(const QList<std::pair<double, double>>& windows);
// Windows without fades: (from, 0), (from, 1), (to, 1), (to, 0).
QList<Key> stepVisibilityKeys(const QList<std::pair<double, double>>& windows);
struct PathPoint {
    double t, x, y;
};
// An x track and a y track, in that order.
QList<Track> pathTracks(const QList<PathPoint>& points);

// The keys padded to cover the loop: the first value from 0, the last value until `loop`.
QList<Key> paddedKeys(const QList<Key>& keys, double loop);

// The track's value at time t of a loop: stepped or eased between keys (opacity on the arrival
// curve, offsets and reveal ease in and out). Without keys: 1 for opacity and reveal, 0 otherwise.
double trackValue(const Track& track, double t, double loop);

// Where a part's top-left corner goes so that its anchor (unit point) lies at `at`.
QPointF partOrigin(QPointF at, QPointF anchor, QSizeF size);
}  // namespace demo
