#include "platform/linux/qt_sound_output.h"

#include "common/logging.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMediaDevices>

PARLAVENT_LOGGER(lcSoundOutput, "SoundOutput")

QtSoundOutput::QtSoundOutput(QDBusConnection bus) : m_bus(std::move(bus)) {}

QtSoundOutput::~QtSoundOutput()
{
    if (m_sink)
        m_sink->stop();
}

bool QtSoundOutput::eventSoundsOn()
{
    if (!m_bus.isConnected())
        return true;
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                               QStringLiteral("/org/freedesktop/portal/desktop"),
                                               QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.gnome.desktop.sound") << QStringLiteral("event-sounds");
    // A short wait: the answer decides whether a sound starts in a moment.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 300);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true;
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<bool>())
        return true;
    return value.toBool();
}

bool QtSoundOutput::play(const QByteArray& samples, int sampleRate, int channels)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qCInfo(lcSoundOutput) << "play: no audio output";
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (m_sink)
        m_sink->stop();
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer.get());
    if (m_sink->error() != QAudio::NoError) {
        qCInfo(lcSoundOutput) << "play: the output did not start" << m_sink->error();
        return false;
    }
    return true;
}
