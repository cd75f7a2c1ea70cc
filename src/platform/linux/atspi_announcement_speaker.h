#pragma once
// Announcements over AT-SPI: an Object:Announcement event from the app's accessible root, on the
// connection to the accessibility bus that Qt's own bridge registers the app's objects on, so
// that a screen reader takes it for ours. While the bridge is off (no assistive technology asked
// for it) no screen reader listens and nothing is sent.

#include "platform/announcement_speaker.h"

class AtspiAnnouncementSpeaker final : public AnnouncementSpeaker {
public:
    void speak(const QString& text, AnnouncementPoliteness politeness) override;
};
