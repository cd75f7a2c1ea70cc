#include "ui/motion.h"

#include "common/async.h"
#include "common/logging.h"
#include "common/task_scope.h"

#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <utility>

PARLAVENT_LOGGER(lcMotion, "Motion")

namespace motion {
QEasingCurve easing(Bezier curve)
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(curve.x1, curve.y1), QPointF(curve.x2, curve.y2), QPointF(1, 1));
    return easing;
}

namespace {
Clock* viewClock = nullptr;
}

Clock& uiClock()
{
    if (!viewClock)
        qFatal("motion: no view clock; the app sets it where it is wired, tests in their main");
    return *viewClock;
}

Clock* setUiClock(Clock* clock)
{
    return std::exchange(viewClock, clock);
}
}  // namespace motion

namespace {
void setLeaving(QWindow* window, bool leaving)
{
    if (window->metaObject()->indexOfProperty("isLeaving") >= 0)
        window->setProperty("isLeaving", leaving);
}

// What the fader keeps for one window, as a child object of the window.
class FadeState final : public QObject {
public:
    explicit FadeState(QWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("parlaventFadeState"));
        window->installEventFilter(this);
    }

    quint64 generation = 0;
    bool madeInputTransparent = false;
    // A departure ran and no arrival since: the window is transparent, ignores input, is leaving.
    bool departed = false;
    QPointer<QVariantAnimation> opacity;
    QPointer<QPropertyAnimation> rise;
    // Ends with the window: a dismissal never outlives it.
    TaskScope pendingDismissal{lcMotion};

    void stopAnimations()
    {
        if (opacity)
            opacity->stop();
        if (rise)
            rise->stop();
        delete opacity;
        delete rise;
    }

    // Undoes what a departure did: the window takes input and keys again.
    void endDeparture()
    {
        ++generation;
        pendingDismissal.cancelAll();
        stopAnimations();
        if (madeInputTransparent) {
            m_window->setFlag(Qt::WindowTransparentForInput, false);
            madeInputTransparent = false;
        }
        setLeaving(m_window, false);
        departed = false;
    }

protected:
    // Whatever shows the window again (an arrival resets the state before it shows): a window
    // that comes back must not stay invisible and deaf.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && departed) {
            endDeparture();
            m_window->setOpacity(1.0);
        }
        return false;
    }

private:
    QWindow* m_window;
};

FadeState* stateOf(QWindow* window)
{
    auto* state = window->findChild<FadeState*>(QStringLiteral("parlaventFadeState"), Qt::FindDirectChildrenOnly);
    return state ? state : new FadeState(window);
}

QVariantAnimation* animateOpacity(QWindow* window, qreal to, std::chrono::milliseconds duration, motion::Bezier curve)
{
    auto* animation = new QVariantAnimation(window);
    animation->setStartValue(window->opacity());
    animation->setEndValue(to);
    animation->setDuration(int(duration.count()));
    animation->setEasingCurve(motion::easing(curve));
    QObject::connect(animation, &QVariantAnimation::valueChanged, window,
                     [window](const QVariant& value) { window->setOpacity(value.toReal()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void dismiss(QWindow* window, bool close)
{
    if (close)
        window->close();
    else
        window->hide();
}
}  // namespace

WindowFader& WindowFader::shared()
{
    // Reads the ui clock on each wait, so tests that replace it steer the shared fader too.
    struct UiClockProxy final : Clock {
        QDateTime now() const override { return motion::uiClock().now(); }
        std::chrono::milliseconds uptime() const override { return motion::uiClock().uptime(); }
        QCoro::Task<> sleep(std::chrono::milliseconds d, std::stop_token token) override
        {
            return motion::uiClock().sleep(d, std::move(token));
        }
    };
    static UiClockProxy proxy;
    static WindowFader fader(proxy);
    return fader;
}

quint64 WindowFader::generation(const QWindow* window)
{
    auto* state = window->findChild<FadeState*>(QStringLiteral("parlaventFadeState"), Qt::FindDirectChildrenOnly);
    return state ? state->generation : 0;
}

void WindowFader::fadeInRising(QWindow* window, std::chrono::milliseconds duration, double rise,
                               const std::function<void()>& show)
{
    if (!window)
        return;
    auto* state = stateOf(window);
    // A window shown again while it was leaving takes input and keys again.
    state->endDeparture();

    window->setOpacity(0);
    if (show)
        show();
    else
        window->show();
    state->opacity = animateOpacity(window, 1.0, duration, motion::arrivalCurve);

    if (rise == 0)
        return;
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow || !quickWindow->contentItem())
        return;
    auto* animation = new QPropertyAnimation(quickWindow->contentItem(), "y", window);
    animation->setStartValue(rise);  // y grows downwards: the content starts below its place
    animation->setEndValue(0.0);
    animation->setDuration(int(duration.count()));
    animation->setEasingCurve(motion::easing(motion::arrivalCurve));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    state->rise = animation;
}

void WindowFader::fadeOutAndDismiss(QWindow* window, bool close, std::chrono::milliseconds duration)
{
    if (!window)
        return;
    auto* state = stateOf(window);
    ++state->generation;
    state->pendingDismissal.cancelAll();
    state->stopAnimations();
    if (!window->isVisible()) {
        dismiss(window, close);
        return;
    }
    state->departed = true;
    if (!window->flags().testFlag(Qt::WindowTransparentForInput)) {
        window->setFlag(Qt::WindowTransparentForInput, true);
        state->madeInputTransparent = true;
    }
    setLeaving(window, true);
    state->opacity = animateOpacity(window, 0.0, duration, motion::departureCurve);
    state->pendingDismissal.start(
        [this, window, close, duration](std::stop_token token) { return dismissLater(window, close, duration, token); });
}

QCoro::Task<> WindowFader::dismissLater(QWindow* window, bool close, std::chrono::milliseconds duration, std::stop_token token)
{
    // Stopped by a newer arrival or departure, which owns the window now, or by the window's end.
    co_await m_clock.sleep(duration, token);
    throwIfCancelled(token);
    dismiss(window, close);
}
