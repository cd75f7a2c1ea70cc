/*
 * Reports when a demo's popover should close, by filtering the events of the whole application and
 * listening to its state. Setting active turns both on or off together through follow(). The
 * watcher only emits dismissed(); hiding the popover and clearing active are left to whoever
 * listens.
 */
#include "demos/demo_popover_watch.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

DemoPopoverWatch::DemoPopoverWatch(QObject* parent) : QObject(parent) {}

DemoPopoverWatch::~DemoPopoverWatch()
{
    follow(false);
}

void DemoPopoverWatch::setPopover(QWindow* popover)
{
    if (popover == m_popover)
        return;
    m_popover = popover;
    Q_EMIT popoverChanged();
}

void DemoPopoverWatch::setAnchor(QQuickItem* anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    Q_EMIT anchorChanged();
}

void DemoPopoverWatch::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    follow(active);
    Q_EMIT activeChanged();
}

void DemoPopoverWatch::follow(bool on)
{
    // The flag keeps the filter and the connection from being installed twice, and qApp is null
    // once the application object is gone, which the destructor may meet.
    if (on == m_following || !qApp)
        return;
    m_following = on;
    if (on) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (m_active && state != Qt::ApplicationActive)
                Q_EMIT dismissed();
        });
    } else {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    }
}

bool DemoPopoverWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Every window sees the press once as a window event; items see it again after that.
    if (!m_active || event->type() != QEvent::MouseButtonPress || !watched->isWindowType() || watched == m_popover.data())
        return false;
    // A press inside the anchor is let through without dismissed(), since the anchor's own click
    // handling would otherwise compete with the closing.
    if (m_anchor && watched == m_anchor->window()) {
        const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
        if (m_anchor->contains(m_anchor->mapFromScene(at)))
            return false;
    }
    Q_EMIT dismissed();
    // Returning false lets the press travel on to its target.
    return false;
}
