/*
 * setLeaving keeps the state and the window's focus flag in step, and event filters keys and focus
 * by that state before QQuickWindow sees them.
 */
#include "ui/panel_window.h"

#include <QKeyEvent>

PanelWindow::PanelWindow(QWindow* parent) : QQuickWindow(parent) {}

void PanelWindow::setLeaving(bool leaving)
{
    if (leaving == m_leaving)
        return;
    m_leaving = leaving;
    if (leaving && !flags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
        setFlag(Qt::WindowDoesNotAcceptFocus, true);
        // Remembers that the flag was set here, so a window that already refused focus keeps
        // refusing it once leaving ends.
        m_refusedFocus = true;
    } else if (!leaving && m_refusedFocus) {
        setFlag(Qt::WindowDoesNotAcceptFocus, false);
        m_refusedFocus = false;
    }
    Q_EMIT isLeavingChanged();
}

bool PanelWindow::event(QEvent* event)
{
    if (m_leaving) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: event->accept(); return true;
        case QEvent::ShortcutOverride:
            // Claims the key so no shortcut fires; the press that follows is dropped above.
            event->accept();
            return true;
        case QEvent::FocusIn: return true;
        default: break;
        }
    }
    return QQuickWindow::event(event);
}
