#pragma once
// What the Setup pages and demos reach in the app: the check shortcut they show, spoken
// announcements, and the read-aloud service a demo reads its sample with. Implemented by the
// app's Setup wiring; tests use a double that records.

#include <QKeyCombination>
#include <QString>

#include <optional>

class SetupPageServices {
public:
    virtual ~SetupPageServices() = default;
    // The shortcut that checks a selection; none when it is turned off.
    virtual std::optional<QKeyCombination> checkShortcut() = 0;
    virtual void announce(const QString& text) = 0;
    // Reads a demo's sample aloud, or stops it when it is the text being read.
    virtual void speak(const QString& text) = 0;
    // Stops the read-aloud service (a demo may have started it).
    virtual void stopSpeech() = 0;
};
