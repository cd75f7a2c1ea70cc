#include "platform/linux/atspi_announcement_speaker.h"

#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

PARLAVENT_LOGGER(lcAnnouncements, "Announcements")

namespace {
// The name Qt gives its connection to the accessibility bus, and the path of the app's root.
const QString bridgeConnection = QStringLiteral("a11y");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// AT-SPI's live-region politeness, which the event carries as its first number.
constexpr int atspiLivePolite = 1;
constexpr int atspiLiveAssertive = 2;
}  // namespace

void AtspiAnnouncementSpeaker::speak(const QString& text, AnnouncementPoliteness politeness)
{
    QDBusConnection bus(bridgeConnection);
    if (!bus.isConnected()) {
        qCDebug(lcAnnouncements) << "no accessibility bridge: announcement dropped";
        return;
    }
    auto event = QDBusMessage::createSignal(rootPath, QStringLiteral("org.a11y.atspi.Event.Object"),
        QStringLiteral("Announcement"));
    event << QString() << (politeness == AnnouncementPoliteness::assertive ? atspiLiveAssertive : atspiLivePolite)
          << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    if (!bus.send(event))
        qCWarning(lcAnnouncements) << "announcement not sent:" << bus.lastError().message();
}
