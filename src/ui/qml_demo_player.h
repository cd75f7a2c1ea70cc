#pragma once
// The demo player's arithmetic for QML: a track's value at a time of the loop, where a part's
// top-left corner goes, and a track as one looping animation that the animation driver plays
// (nothing of the stage is evaluated per frame while a demo runs).
//   track: { property: "opacity" | "x" | "y" | "reveal", keys: [[t, value], …], steps: bool }

#include <QObject>
#include <QPointF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QmlDemoPlayer final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DemoPlayer)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double trackValue(const QVariantMap& track, double t, double loop) const;
    // The value of the part's last track of `property` (later tracks replace earlier ones).
    Q_INVOKABLE double partValue(const QVariantList& tracks, const QString& property, double t, double loop) const;
    Q_INVOKABLE QPointF partOrigin(QPointF at, QPointF anchor, double width, double height) const;
    // The source of a looping SequentialAnimation that plays the track on `property` of its
    // target over one loop; empty for a track without keys.
    Q_INVOKABLE QString trackAnimation(const QVariantMap& track, const QString& property, double loop) const;
};
