#pragma once
// Short sounds through Qt Multimedia's default output, played by the audio library the app loads
// on first use (the speech library, "parlaventPlayPcm"), and the event-sounds switch read from the
// settings portal ("org.gnome.desktop.sound" "event-sounds"), taken as on when the portal does not
// answer.

#include "platform/sound_output.h"

#include <QDBusConnection>

class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(QDBusConnection bus);

    bool eventSoundsOn() override;
    bool play(const QByteArray& samples, int sampleRate, int channels) override;

private:
    QDBusConnection m_bus;
};
