/*
 * Reads the desktop's event-sounds switch with a blocking portal call on the given bus, and plays
 * samples through a function looked up by name in a library. The two methods are independent: play
 * does not consult the switch, so a caller that respects it must ask first.
 */
#include "platform/linux/qt_sound_output.h"

#include "common/logging.h"
#include "platform/linux/loaded_library.h"

#include <QDBusMessage>
#include <QDBusVariant>

PARLAVENT_LOGGER(lcSoundOutput, "SoundOutput")

QtSoundOutput::QtSoundOutput(QDBusConnection bus) : m_bus(std::move(bus)) {}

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
    // An error, a timeout or an empty reply leaves sounds on; only a boolean false turns them off.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true;
    QVariant value = reply.arguments().constFirst();
    // Read can answer with a variant inside a variant. A wrapper left on would fail the bool check
    // below and count as on.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<bool>())
        return true;
    return value.toBool();
}

bool QtSoundOutput::play(const QByteArray& samples, int sampleRate, int channels)
{
    using Play = bool (*)(const QByteArray&, int, int);
    QString error;
    // The cast is unchecked: Play must match the function the library exports.
    const auto play = reinterpret_cast<Play>(
        resolveLoadedLibraryEntry(QStringLiteral("libparlavent_espeak.so"), "parlaventPlayPcm", error));
    if (!play) {
        qCWarning(lcSoundOutput) << "play: the audio library could not be loaded:" << error;
        return false;
    }
    if (!play(samples, sampleRate, channels)) {
        qCInfo(lcSoundOutput) << "play: no audio output";
        return false;
    }
    return true;
}
