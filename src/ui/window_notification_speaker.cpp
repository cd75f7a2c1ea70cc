/*
 * Sends each text to the bus first, then shows it in one item that follows the focus from scene to
 * scene. The item is reused while the scene stays the same and made anew when it changes.
 */
#include "ui/window_notification_speaker.h"

#include "ui/notification_item.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

WindowNotificationSpeaker::~WindowNotificationSpeaker()
{
    delete m_item;
}

QQuickWindow* WindowNotificationSpeaker::focusedScene()
{
    QWindow* focused = QGuiApplication::focusWindow();
    if (focused == nullptr)
        return nullptr;
    if (auto* scene = qobject_cast<QQuickWindow*>(focused))
        return scene;
    // A widget's scene draws off screen into the widget's window.
    const auto windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        auto* scene = qobject_cast<QQuickWindow*>(window);
        if (scene != nullptr && QQuickRenderControl::renderWindowFor(scene) == focused)
            return scene;
    }
    return nullptr;
}

void WindowNotificationSpeaker::speak(const QString& text, AnnouncementPoliteness politeness)
{
    m_bus.speak(text, politeness);
    QQuickWindow* scene = focusedScene();
    if (scene == nullptr)
        return;
    // Deleting the item also nulls the QPointer, so the next test makes a new one in the focused
    // scene; an item destroyed elsewhere is null already.
    if (m_item && m_item->window() != scene)
        delete m_item;
    if (!m_item)
        m_item = notification_item::make(scene->contentItem());
    notification_item::show(m_item, text);
}
