#pragma once
// Announcements for every screen reader: the bus's own announcement event (through the speaker
// given), and the same text shown anew in a Notification item of our window that has the focus
// (a scene in a widget, Write's, too), which screen readers without that event speak. With none of
// our windows focused only the event goes.

#include "platform/announcement_speaker.h"

#include <QPointer>

class QQuickItem;
class QQuickWindow;

class WindowNotificationSpeaker final : public AnnouncementSpeaker {
public:
    explicit WindowNotificationSpeaker(AnnouncementSpeaker& bus) : m_bus(bus) {}
    ~WindowNotificationSpeaker() override;
    void speak(const QString& text, AnnouncementPoliteness politeness) override;

    // The scene of our window that has the focus; null when none has it.
    static QQuickWindow* focusedScene();

private:
    AnnouncementSpeaker& m_bus;
    QPointer<QQuickItem> m_item;  // in the scene it last showed in
};
