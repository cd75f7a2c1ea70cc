#pragma once
// The desktop's screen reader, asked to speak a text now.

#include <QString>

// How a screen reader fits the text in with what it is saying: after it (polite) or at once,
// breaking off (assertive).
enum class AnnouncementPoliteness {
    polite,
    assertive,
};

class AnnouncementSpeaker {
public:
    virtual ~AnnouncementSpeaker() = default;
    virtual void speak(const QString& text, AnnouncementPoliteness politeness) = 0;
};
