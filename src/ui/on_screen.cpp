#include "ui/on_screen.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

OnScreen::OnScreen(QQuickItem* item) : QObject(item), m_item(item)
{
    if (!item)
        return;
    connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) { follow(window); });
    follow(item->window());
}

OnScreen* OnScreen::qmlAttachedProperties(QObject* object)
{
    // Only an item has a window; anything else is never shown.
    return new OnScreen(qobject_cast<QQuickItem*>(object));
}

void OnScreen::follow(QWindow* window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (window) {
        // Exposure has no signal of its own: it comes as an expose event (mapping, unmapping and
        // being covered or uncovered all send one).
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &OnScreen::update);
        connect(window, &QObject::destroyed, this, &OnScreen::update);
    }
    update();
}

bool OnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose)
        update();
    return QObject::eventFilter(watched, event);
}

void OnScreen::update()
{
    const bool shown = m_window && m_window->isExposed() && m_window->visibility() != QWindow::Minimized
        && m_window->visibility() != QWindow::Hidden;
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownChanged();
    }
}
