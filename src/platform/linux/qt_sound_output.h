#pragma once
// Short sounds through Qt Multimedia's default output (one QAudioSink per sound, kept until it
// has played), and the event-sounds switch read from the settings portal
// ("org.gnome.desktop.sound" "event-sounds"), taken as on when the portal does not answer.

#include "platform/sound_output.h"

#include <QDBusConnection>

#include <memory>

class QAudioSink;
class QBuffer;

class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(QDBusConnection bus);
    ~QtSoundOutput() override;

    bool eventSoundsOn() override;
    bool play(const QByteArray& samples, int sampleRate, int channels) override;

private:
    QDBusConnection m_bus;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};
