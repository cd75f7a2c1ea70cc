/*
 * Slides a pane by animating its fixed width or height. setShown() and setSize() record the wanted
 * state and give moveTo() a target; it animates or jumps there, and both ways end in place(),
 * which does the resizing. The pane is shown before it grows and hidden only after it has shrunk.
 */
#include "write/pane_slide.h"

#include <QQuickItem>
#include <QQuickWidget>

PaneSlide::PaneSlide(QQuickWidget* pane, Edge edge, int size) : QObject(pane), m_pane(pane), m_edge(edge), m_size(size)
{
    m_animation.setDuration(duration);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { place(value.toInt()); });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_shown && m_pane)
            m_pane->hide();
    });
    // Asks whether the pane would show along with its parent, so it also works before the window
    // is on screen.
    m_shown = pane->isVisibleTo(pane->parentWidget());
    place(m_shown ? m_size : 0);
}

QEasingCurve PaneSlide::curve(bool entering)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    if (entering)
        curve.addCubicBezierSegment(QPointF(0.22, 1.0), QPointF(0.36, 1.0), QPointF(1.0, 1.0));
    else
        curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void PaneSlide::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown && m_pane)
        m_pane->show();
    moveTo(shown ? m_size : 0);
}

void PaneSlide::setSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    if (m_shown)
        moveTo(size);
}

void PaneSlide::moveTo(int target)
{
    if (!m_pane)
        return;
    // Starting from the present size lets a slide turn back midway: a pane caught at 120 of 300
    // closes from 120.
    const int from = m_edge == Edge::bottom ? m_pane->height() : m_pane->width();
    m_animation.stop();
    // A window not on screen yet has nothing to animate; banners that come take their room at once.
    const bool grows = m_edge == Edge::bottom && target > from;
    if (!m_pane->window()->isVisible() || from == target || grows) {
        place(target);
        if (!m_shown)
            m_pane->hide();
        return;
    }
    m_animation.setEasingCurve(curve(target > from));
    m_animation.setStartValue(from);
    m_animation.setEndValue(target);
    m_animation.start();
}

void PaneSlide::place(int size)
{
    if (!m_pane)
        return;
    if (m_edge == Edge::bottom) {
        m_pane->setFixedHeight(size);
        return;
    }
    m_pane->setFixedWidth(size);
    // The content keeps its full width and slides: the sidebar's trailing part shows first, the
    // column's leading part.
    if (QQuickItem* root = m_pane->rootObject()) {
        root->setWidth(m_size);
        // At 100 of 300, a leading pane's content sits at x = -200, so its last 100 pixels show.
        root->setX(m_edge == Edge::leading ? size - m_size : 0);
    }
}
