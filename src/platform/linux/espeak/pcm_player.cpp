// Short sounds through Qt Multimedia's default output, in the library the app loads on first use
// (platform/linux/qt_sound_output.cpp resolves the entry): the app idle in the tray maps no audio.

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

namespace {
// The sound playing now, kept until the next one replaces it.
struct Playing {
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QAudioSink> sink;
};
Playing& playing()
{
    static Playing current;
    return current;
}
}  // namespace

// Starts interleaved signed 16-bit samples at once, in place of any still playing; false when
// there is no audio output or it does not start. Main thread only.
extern "C" Q_DECL_EXPORT bool parlaventPlayPcm(const QByteArray& samples, int sampleRate, int channels)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    Playing& current = playing();
    if (current.sink)
        current.sink->stop();
    current.sink = std::make_unique<QAudioSink>(device, format);
    current.buffer = std::make_unique<QBuffer>();
    current.buffer->setData(samples);
    current.buffer->open(QIODevice::ReadOnly);
    current.sink->start(current.buffer.get());
    return current.sink->error() == QAudio::NoError;
}
