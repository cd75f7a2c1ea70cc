/*
 * Hands the motion constants to bindings and passes window fades on to the shared WindowFader,
 * converting seconds to milliseconds. The drawsStill switch is one flag for the process. Instances
 * register themselves in a list as they are made, and a change of the flag walks that list to
 * notify those still alive.
 */
#include "ui/qml_motion.h"

#include "ui/motion.h"

#include <QPointer>

namespace {
QVariantList curve(motion::Bezier b)
{
    // Two control points, then the end point (1, 1) that a BezierSpline easing has to finish on.
    return {b.x1, b.y1, b.x2, b.y2, 1.0, 1.0};
}
bool stillEverywhere = false;
QList<QPointer<QmlMotion>>& instances()
{
    static QList<QPointer<QmlMotion>> list;
    return list;
}
std::chrono::milliseconds fromSeconds(double seconds)
{
    return std::chrono::milliseconds(qRound64(seconds * 1000));
}
}  // namespace

QmlMotion::QmlMotion(QObject* parent) : QObject(parent)
{
    instances().append(this);
    // Entries of destroyed instances have turned null; dropping them here keeps the list from
    // growing as engines come and go.
    instances().removeAll(nullptr);
}

QVariantList QmlMotion::arrivalCurve() const
{
    return curve(motion::arrivalCurve);
}
QVariantList QmlMotion::departureCurve() const
{
    return curve(motion::departureCurve);
}
QVariantList QmlMotion::easeInOutCurve() const
{
    return curve(motion::easeInOutCurve);
}
int QmlMotion::viewArrivalDuration() const
{
    return int(motion::viewArrivalDuration.count());
}
int QmlMotion::hoverDuration() const
{
    return int(motion::hoverDuration.count());
}
int QmlMotion::pulseDuration() const
{
    return int(motion::pulseDuration.count());
}

bool QmlMotion::drawsStillEverywhere()
{
    return stillEverywhere;
}

void QmlMotion::setDrawsStillEverywhere(bool still)
{
    if (still == stillEverywhere)
        return;
    // Stored before the signals, because bindings read the flag again when they are notified.
    stillEverywhere = still;
    // Every engine's singleton tells its bindings.
    for (const auto& instance : instances()) {
        if (instance)
            Q_EMIT instance->drawsStillChanged();
    }
}

void QmlMotion::fadeInRising(QWindow* window, double seconds, double rise) const
{
    WindowFader::shared().fadeInRising(window, fromSeconds(seconds), rise);
}

void QmlMotion::fadeOutAndDismiss(QWindow* window, bool close, double seconds) const
{
    WindowFader::shared().fadeOutAndDismiss(window, close, fromSeconds(seconds));
}
