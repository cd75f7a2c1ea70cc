#pragma once
// The shared motion of the interface: the timing curves, window arrival and departure by
// window opacity, and the clock that view timers use.

#include "common/clock.h"

#include <QEasingCurve>
#include <QWindow>

#include <chrono>
#include <functional>
#include <stop_token>

namespace motion {
struct Bezier {
    double x1, y1, x2, y2;
};
// Arriving views and windows.
inline constexpr Bezier arrivalCurve{0.22, 1.0, 0.36, 1.0};
// Departing windows.
inline constexpr Bezier departureCurve{0.4, 0.0, 1.0, 1.0};
// The platform's ease-in-ease-out.
inline constexpr Bezier easeInOutCurve{0.42, 0.0, 0.58, 1.0};
inline constexpr std::chrono::milliseconds viewArrivalDuration{160};
inline constexpr std::chrono::milliseconds hoverDuration{120};
inline constexpr std::chrono::milliseconds pulseDuration{1000};

QEasingCurve easing(Bezier curve);

// The clock of view timers (DelayedBusy, scheduled dismissals), made by QML where no clock can
// be passed: the app sets it where it is wired, test executables in their main.
Clock& uiClock();
Clock* setUiClock(Clock* clock);  // gives the clock it replaces
}  // namespace motion

// Fades top-level windows in and out through their opacity. A departure makes the window
// transparent for input and marks it leaving (windows with an "isLeaving" property), then
// dismisses it once the fade is over. Every arrival or departure starts a new generation of the
// window, so a window shown again while it fades out stays: its scheduled dismissal is dropped,
// and input and key handling come back. A window shown again by anything else after a departure
// (a plain show()) comes back the same way, at full opacity.
class WindowFader {
public:
    static WindowFader& shared();
    explicit WindowFader(Clock& clock) : m_clock(clock) {}

    // Shows the window with `show` (window->show() when empty) and fades it in; with a rise, the
    // content comes up from `rise` points below its place.
    void fadeInRising(QWindow* window, std::chrono::milliseconds duration, double rise, const std::function<void()>& show = {});
    // Fades the window out, then closes it (close true) or hides it. A hidden window goes at once.
    void fadeOutAndDismiss(QWindow* window, bool close, std::chrono::milliseconds duration);

    // The window's generation: bumped by every arrival and departure.
    static quint64 generation(const QWindow* window);

private:
    QCoro::Task<> dismissLater(QWindow* window, bool close, std::chrono::milliseconds duration, std::stop_token token);

    Clock& m_clock;
};
