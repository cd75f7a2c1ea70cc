#pragma once
// The screen reader as a list of what it was asked to speak, with how.

#include "platform/announcement_speaker.h"

#include <QStringList>

#include <vector>

class RecordingAnnouncementSpeaker final : public AnnouncementSpeaker {
public:
    void speak(const QString& text, AnnouncementPoliteness politeness) override
    {
        spoken << text;
        politenesses.push_back(politeness);
    }
    QStringList spoken;
    std::vector<AnnouncementPoliteness> politenesses;
};
