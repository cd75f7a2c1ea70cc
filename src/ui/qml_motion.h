#pragma once
// Motion as QML sees it: the curves (for Easing.BezierSpline), durations, the drawsStill switch
// that asks views to draw their final state at once, and the window fades.

#include <QObject>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QmlMotion final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON
    Q_PROPERTY(QVariantList arrivalCurve READ arrivalCurve CONSTANT)
    Q_PROPERTY(QVariantList departureCurve READ departureCurve CONSTANT)
    // The platform's ease-in-ease-out: hover washes, the skeleton pulse.
    Q_PROPERTY(QVariantList easeInOutCurve READ easeInOutCurve CONSTANT)
    Q_PROPERTY(int viewArrivalDuration READ viewArrivalDuration CONSTANT)
    Q_PROPERTY(int hoverDuration READ hoverDuration CONSTANT)
    Q_PROPERTY(int pulseDuration READ pulseDuration CONSTANT)
    Q_PROPERTY(bool drawsStill READ drawsStill WRITE setDrawsStill NOTIFY drawsStillChanged)
public:
    explicit QmlMotion(QObject* parent = nullptr);

    QVariantList arrivalCurve() const;
    QVariantList departureCurve() const;
    QVariantList easeInOutCurve() const;
    int viewArrivalDuration() const;
    int hoverDuration() const;
    int pulseDuration() const;

    // Process-wide: set while views are rendered into still images.
    static bool drawsStillEverywhere();
    static void setDrawsStillEverywhere(bool still);
    bool drawsStill() const { return drawsStillEverywhere(); }
    void setDrawsStill(bool still) { setDrawsStillEverywhere(still); }

    // Durations in seconds, as callers of the fades pass them.
    Q_INVOKABLE void fadeInRising(QWindow* window, double seconds, double rise = 0) const;
    Q_INVOKABLE void fadeOutAndDismiss(QWindow* window, bool close, double seconds) const;

Q_SIGNALS:
    void drawsStillChanged();
};
