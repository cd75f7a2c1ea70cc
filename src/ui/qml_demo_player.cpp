#include "ui/qml_demo_player.h"

#include "ui/demo_script.h"

namespace {
demo::Track trackFrom(const QVariantMap& map)
{
    demo::Track track;
    const QString property = map.value(QStringLiteral("property")).toString();
    track.property = property == QLatin1String("x") ? demo::Track::Property::x
        : property == QLatin1String("y")            ? demo::Track::Property::y
        : property == QLatin1String("reveal")       ? demo::Track::Property::reveal
                                                    : demo::Track::Property::opacity;
    track.steps = map.value(QStringLiteral("steps")).toBool();
    for (const auto& key : map.value(QStringLiteral("keys")).toList()) {
        const auto pair = key.toList();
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
    return demo::trackValue(trackFrom({{QStringLiteral("property"), property}}), t, loop);
}

QPointF QmlDemoPlayer::partOrigin(QPointF at, QPointF anchor, double width, double height) const
{
    return demo::partOrigin(at, anchor, QSizeF(width, height));
}
