#include "mascot/animated_mark_view.h"

#include "common/logging.h"
#include "common/task_scope.h"
#include "platform/window_compositing.h"
#include "ui/current_appearance.h"
#include "ui/motion.h"
#include "ui/on_screen.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>

PARLAVENT_LOGGER(lcMascot, "Mascot")

namespace {
double viewClockSeconds()
{
    return static_cast<double>(motion::uiClock().uptime().count()) / 1000.0;
}

double randomBlinkOffset(const MascotDefinition& definition)
{
    return QRandomGenerator::global()->bounded(definition.blink.loop.value_or(1.0));
}

// Frames are asked for this often while something moves once (a mood's play, confetti, a flight).
constexpr int mascotFrameInterval = 16;
// While only endless loops move (the idle drift of a point or two over seconds, the blink), the next
// frame comes when the drawing will have moved by a third of a point, looked ahead in steps of
// this, and at the latest after this many steps: each frame redraws the whole window, which on a
// software renderer costs far more than the mascot, and the slow drift needs a few frames a second
// while the blink gets its frames at 30 a second.
constexpr int loopLookStep = 33;
constexpr int loopLookSteps = 8;
constexpr double loopVisibleChange = 1.0 / 3;
// The flight window outlasts the move by this much; a longer fade is cut off there.
constexpr double flightWindowLinger = 0.3;
}  // namespace

AnimatedMarkView::AnimatedMarkView(double markSize, QQuickItem* parent)
    : AnimatedMarkView(MascotDefinition::shared(), markSize, randomBlinkOffset(MascotDefinition::shared()), parent)
{
}

AnimatedMarkView::AnimatedMarkView(const MascotDefinition& definition, double markSize, double blinkOffset, QQuickItem* parent)
    : QQuickPaintedItem(parent), m_scene(definition, markSize, blinkOffset)
{
    setAntialiasing(true);
    setFillColor(Qt::transparent);
    setSize(QSizeF(markSize, markSize));
    m_frameTimer.setInterval(mascotFrameInterval);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnimatedMarkView::followFrames);
    m_onScreen = new OnScreen(this);
    connect(m_onScreen, &OnScreen::shownChanged, this, &AnimatedMarkView::followFrames);
    // The badge's colours follow the appearance; the figures' do not change.
    connect(&CurrentAppearance::instance(), &CurrentAppearance::colorSchemeChanged, this, &AnimatedMarkView::requestLayout);
    requestLayout();
}

void AnimatedMarkView::setMarkSize(double markSize)
{
    if (m_scene.setMarkSize(markSize))
        requestLayout();
}

void AnimatedMarkView::setBadgeRing(const PaletteColor& ring)
{
    if (m_scene.setBadgeRing(ring))
        requestLayout();
}

void AnimatedMarkView::setBadge(std::optional<AnimatedMark::Badge> badge)
{
    if (m_scene.setBadge(badge))
        requestLayout();
}

void AnimatedMarkView::setMood(std::optional<AnimatedMark::Mood> mood)
{
    if (m_scene.setMood(mood))
        requestLayout();
}

void AnimatedMarkView::requestLayout()
{
    polish();
    update();
}

void AnimatedMarkView::layoutNow()
{
    m_scene.setViewSize(size());
    m_scene.layout(viewClockSeconds(), CurrentAppearance::instance().colorScheme());
    update();
    followFrames();
}

void AnimatedMarkView::updatePolish()
{
    layoutNow();
}

void AnimatedMarkView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        requestLayout();
}

void AnimatedMarkView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A new screen may have another pixel ratio: the drawing is redone at the new resolution.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        requestLayout();
}

void AnimatedMarkView::followFrames()
{
    update();
    const double now = viewClockSeconds();
    // Frames are asked for only while the window can be seen: shown, not minimised, not covered.
    if (m_onScreen->shown() && m_scene.animatesAfter(now)) {
        const int interval = m_scene.onlyLoopsAfter(now) ? loopFrameInterval(now) : mascotFrameInterval;
        if (!m_frameTimer.isActive() || m_frameTimer.interval() != interval)
            m_frameTimer.start(interval);
    } else {
        m_frameTimer.stop();
    }
}

int AnimatedMarkView::loopFrameInterval(double now) const
{
    int steps = 1;
    while (steps < loopLookSteps && m_scene.changeBetween(now, now + steps * loopLookStep / 1000.0) < loopVisibleChange)
        ++steps;
    return steps * loopLookStep;
}

void AnimatedMarkView::paint(QPainter* painter)
{
    m_scene.draw(*painter, viewClockSeconds());
}

void AnimatedMarkView::playFlight(const QRectF& from, const QRectF& to, double seconds)
{
    m_scene.playFlight(from, to, seconds, viewClockSeconds());
    followFrames();
}

namespace {
QCoro::Task<> removeFlightWindow(QPointer<QQuickWindow> window, std::chrono::milliseconds after, std::stop_token token)
{
    try {
        co_await motion::uiClock().sleep(after, token);
    } catch (...) {
        // A wait that does not end well removes the window at once.
    }
    if (window)
        window->deleteLater();
}
}  // namespace

QPointer<QQuickWindow> AnimatedMarkView::fly(const QRectF& from, const QRectF& to, double seconds,
                                             const WindowCompositing& compositing)
{
    if (!compositing.isActive()) {
        qCInfo(lcMascot) << "no compositing manager: the flight is skipped";
        return nullptr;
    }
    const mascot_scene::FlightFrames frames = mascot_scene::flightFrames(from, to);
    auto* window = new QQuickWindow;
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                     | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    window->setColor(Qt::transparent);
    window->setGeometry(frames.window.toAlignedRect());
    // At rest: no mood, so no tracks and no blink.
    auto* mark = new AnimatedMarkView(from.width(), window->contentItem());
    mark->setSize(frames.window.size());
    window->show();
    mark->layoutNow();
    mark->playFlight(frames.from, frames.to, seconds);
    const auto linger = std::chrono::milliseconds(std::llround((seconds + flightWindowLinger) * 1000));
    static TaskScope flights{lcMascot};
    flights.start([window = QPointer<QQuickWindow>(window), linger](std::stop_token token) {
        return removeFlightWindow(window, linger, token);
    });
    return window;
}
