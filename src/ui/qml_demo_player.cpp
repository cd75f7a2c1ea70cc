/*
 * Converts the track maps that QML passes in to demo::Track, then either evaluates them at a time
 * t or writes them out as QML source. trackValue and partValue serve single moments;
 * trackAnimation pads the keys to the loop and chains one step per pair of neighbours.
 */
#include "ui/qml_demo_player.h"

#include "ui/demo_script.h"

namespace {
demo::Track trackFrom(const QVariantMap& map)
{
    demo::Track track;
    const QString property = map.value(QStringLiteral("property")).toString();
    // An unknown or missing property name falls through to opacity.
    track.property = property == QLatin1String("x") ? demo::Track::Property::x
        : property == QLatin1String("y")            ? demo::Track::Property::y
        : property == QLatin1String("reveal")       ? demo::Track::Property::reveal
                                                    : demo::Track::Property::opacity;
    track.steps = map.value(QStringLiteral("steps")).toBool();
    for (const auto& key : map.value(QStringLiteral("keys")).toList()) {
        const auto pair = key.toList();
        // Entries that are not exactly a [t, value] pair are skipped.
        if (pair.size() == 2)
            track.keys.append(demo::Key{pair[0].toDouble(), pair[1].toDouble()});
    }
    return track;
}
}  // namespace

double QmlDemoPlayer::trackValue(const QVariantMap& track, double t, double loop) const
{
    return demo::trackValue(trackFrom(track), t, loop);
}

double QmlDemoPlayer::partValue(const QVariantList& tracks, const QString& property, double t, double loop) const
{
    for (auto it = tracks.crbegin(); it != tracks.crend(); ++it) {
        const auto map = it->toMap();
        if (map.value(QStringLiteral("property")).toString() == property)
            return trackValue(map, t, loop);
    }
    // Without a matching track, a track with no keys is evaluated, so the resting value comes from
    // demo::trackValue.
    return demo::trackValue(trackFrom({{QStringLiteral("property"), property}}), t, loop);
}

QString QmlDemoPlayer::trackAnimation(const QVariantMap& map, const QString& property, double loop) const
{
    const demo::Track track = trackFrom(map);
    const QList<demo::Key> keys = demo::paddedKeys(track.keys, loop);
    if (keys.isEmpty())
        return {};
    const QString curve = track.property == demo::Track::Property::opacity ? QStringLiteral("arrivalCurve")
                                                                            : QStringLiteral("easeInOutCurve");
    // QString::number writes a decimal point in any locale, which the QML source needs.
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    const auto action = [&](double value) {
        return QStringLiteral("PropertyAction { property: \"%1\"; value: %2 }\n").arg(property, number(value));
    };
    // Sets the start value on each pass, since the previous pass ended on the last key's value.
    QString body = action(keys.first().value);
    for (qsizetype i = 0; i + 1 < keys.size(); ++i) {
        const demo::Key& from = keys[i];
        const demo::Key& to = keys[i + 1];
        // Key times are in seconds and durations in milliseconds: keys at 0.5 and 0.8 give 300.
        const double span = (to.t - from.t) * 1000;
        // Two keys at the same time make an instant jump.
        if (span <= 0) {
            body += action(to.value);
        } else if (track.steps) {
            // A stepped track holds the old value for the whole span and then jumps.
            body += QStringLiteral("PauseAnimation { duration: %1 }\n").arg(number(span)) + action(to.value);
        } else {
            body += QStringLiteral("NumberAnimation { property: \"%1\"; from: %2; to: %3; duration: %4; "
                                   "easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.%5 }\n")
                        .arg(property, number(from.value), number(to.value), number(span), curve);
        }
    }
    return QStringLiteral("import QtQuick\nimport Parlavent\nSequentialAnimation {\nloops: Animation.Infinite\n%1}\n").arg(body);
}

QPointF QmlDemoPlayer::partOrigin(QPointF at, QPointF anchor, double width, double height) const
{
    return demo::partOrigin(at, anchor, QSizeF(width, height));
}
