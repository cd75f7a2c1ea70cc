/*
 * Follows the preedit text that IBus engines announce over D-Bus and reports whether a composition
 * is on. The address comes from the environment or from IBus's file, connectIfDue opens the bus
 * and subscribes, and the slots pass the signals to preeditUpdated, which keeps the text, its
 * visibility and the time a composition ended. Connecting is tried at construction and again from
 * composing, so a lost bus is noticed only when someone asks.
 */
#include "platform/linux/ibus_composition.h"

#include "common/bounded_file.h"
#include "common/logging.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDir>
#include <QStandardPaths>

PARLAVENT_LOGGER(lcInputMethod, "InputMethod")

namespace {

const QString engineInterface = QStringLiteral("org.freedesktop.IBus.Engine");
const QString contextInterface = QStringLiteral("org.freedesktop.IBus.InputContext");
// A bus that is not there is looked for again at most this often.
constexpr std::chrono::milliseconds retryEvery{2000};
// The machine id and IBus's address file are a line or a few.
constexpr qint64 smallFileLimit = 64 * 1024;

QString machineId()
{
    for (const QString& path : {QStringLiteral("/var/lib/dbus/machine-id"), QStringLiteral("/etc/machine-id")}) {
        if (const std::optional<QByteArray> bytes = bounded_file::readOrNone(path, smallFileLimit))
            if (const QString id = QString::fromLatin1(*bytes).trimmed(); !id.isEmpty())
                return id;
    }
    return {};
}

// IBus's address file for this display: CONFIG/ibus/bus/MACHINE-HOST-DISPLAY.
QString addressFilePath()
{
    if (const QString given = qEnvironmentVariable("IBUS_ADDRESS_FILE"); !given.isEmpty())
        return given;
    // A Wayland display's name is used whole: "wayland-0" gives a file name ending in
    // "-unix-wayland-0".
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString host;
    QString number = display;
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        const qsizetype colon = display.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return {};
        // "remote:10.0" gives the host "remote" and the number "10", the screen being cut off;
        // ":0" leaves the host empty, so it ends as "unix" and "0".
        host = display.left(colon);
        number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    }
    if (host.isEmpty())
        host = QStringLiteral("unix");
    const QString id = machineId();
    if (id.isEmpty() || number.isEmpty())
        return {};
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/ibus/bus/") + id + QLatin1Char('-') + host + QLatin1Char('-') + number;
}

QString currentAddress()
{
    if (const QString given = qEnvironmentVariable("IBUS_ADDRESS"); !given.isEmpty())
        return given;
    const QString path = addressFilePath();
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = bounded_file::readOrNone(path, smallFileLimit);
    return bytes ? ibusAddressIn(QString::fromUtf8(*bytes)) : QString();
}

}  // namespace

// Reads the structure strictly in order, since the argument is a forward-only cursor. Another
// shape gives none, which is not the same as an empty text: an empty one ends a composition.
std::optional<QString> ibusTextOf(const QDBusVariant& value)
{
    const QVariant variant = value.variant();
    if (!variant.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = variant.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return std::nullopt;
    QString name;
    QString text;
    argument.beginStructure();
    argument >> name;
    if (name != u"IBusText" || argument.atEnd()) {
        argument.endStructure();
        return std::nullopt;
    }
    // The attachments (a{sv}), then the text; the attributes after it are not needed.
    argument.beginMap();
    // The entries have no use here, but they must be read through to bring the cursor to the text.
    while (!argument.atEnd()) {
        argument.beginMapEntry();
        QString key;
        QDBusVariant ignored;
        argument >> key >> ignored;
        argument.endMapEntry();
    }
    argument.endMap();
    if (argument.atEnd() || argument.currentType() != QDBusArgument::BasicType) {
        argument.endStructure();
        return std::nullopt;
    }
    argument >> text;
    while (!argument.atEnd())
        argument.asVariant();
    argument.endStructure();
    return text;
}

QString ibusAddressIn(const QString& fileContent)
{
    for (const QStringView line : QStringView(fileContent).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        // The prefix is 13 characters long, so "IBUS_ADDRESS=unix:path=/a" yields "unix:path=/a";
        // a later equals sign stays in the address.
        if (trimmed.startsWith(u"IBUS_ADDRESS="))
            return trimmed.mid(13).toString();
    }
    return {};
}

IBusComposition::IBusComposition(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    connectIfDue();
}

IBusComposition::~IBusComposition()
{
    if (m_bus)
        QDBusConnection::disconnectFromBus(m_bus->name());
}

std::optional<qsizetype> IBusComposition::composing()
{
    connectIfDue();
    if (holds())
        return m_text.size();
    // A composition of 5 units that ended 499 ms ago still gives 5; at 500 ms it gives none.
    if (m_endedAt && m_clock.uptime() - *m_endedAt < lingers)
        return m_endedLength;
    return std::nullopt;
}

void IBusComposition::connectIfDue()
{
    if (m_bus && m_bus->isConnected())
        return;
    const auto now = m_clock.uptime();
    if (m_triedAt && now - *m_triedAt < retryEvery)
        return;
    // Noted before the attempt, so that a missing address or a failed connection also waits out
    // the interval.
    m_triedAt = now;
    if (m_bus) {
        // IBus went away: whatever it composed went with it.
        QDBusConnection::disconnectFromBus(m_bus->name());
        m_bus.reset();
        // Taken before the state is cleared, so that settle can announce the end. The end time is
        // dropped as well: nothing lingers after a lost bus.
        const bool held = holds();
        m_text.clear();
        m_endedAt.reset();
        settle(held);
    }
    const QString address = currentAddress();
    if (address.isEmpty())
        return;
    // Qt hands back the existing connection when a name is used again, so each attempt takes a new
    // number.
    static int made = 0;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("parlavent-ibus-%1").arg(++made));
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(bus.name());
        return;
    }
    // The engines' signals go to every listener; the one IBus sends on to the field's own client
    // (with its mode) too, where IBus lets others hear it.
    bus.connect(QString(), QString(), engineInterface, QStringLiteral("UpdatePreeditText"), this,
                SLOT(onUpdatePreeditText(QDBusVariant, uint, bool)));
    // The empty service and path match any sender and object, so a change of engine needs no new
    // subscription.
    bus.connect(QString(), QString(), engineInterface, QStringLiteral("ShowPreeditText"), this, SLOT(onShowPreeditText()));
    bus.connect(QString(), QString(), engineInterface, QStringLiteral("HidePreeditText"), this, SLOT(onHidePreeditText()));
    bus.connect(QString(), QString(), contextInterface, QStringLiteral("UpdatePreeditTextWithMode"), this,
                SLOT(onUpdatePreeditTextWithMode(QDBusVariant, uint, bool, uint)));
    m_bus = bus;
    qCInfo(lcInputMethod) << "Listening to the input method's compositions";
}

void IBusComposition::onUpdatePreeditText(const QDBusVariant& text, uint /*cursor*/, bool visible)
{
    // A text that cannot be read leaves the state as it was instead of ending the composition.
    if (const auto read = ibusTextOf(text))
        preeditUpdated(*read, visible);
}

void IBusComposition::onUpdatePreeditTextWithMode(const QDBusVariant& text, uint cursor, bool visible, uint /*mode*/)
{
    onUpdatePreeditText(text, cursor, visible);
}

void IBusComposition::onShowPreeditText()
{
    preeditShown(true);
}

void IBusComposition::onHidePreeditText()
{
    preeditShown(false);
}

void IBusComposition::preeditUpdated(const QString& text, bool visible)
{
    const bool held = holds();
    // Taken before m_text is replaced: an engine that ends by sending an empty text would
    // otherwise leave 0 as the lingering length.
    const qsizetype length = m_text.size();
    m_text = text;
    m_visible = visible;
    // Only the step from showing to not showing starts the lingering; a second hide does not
    // extend it.
    if (held && !holds()) {
        m_endedAt = m_clock.uptime();
        m_endedLength = length;
    }
    settle(held);
}

void IBusComposition::preeditShown(bool visible)
{
    preeditUpdated(m_text, visible);
}

// Compares with the state before the change, so typing within a composition, or the same update
// heard through both interfaces, emits nothing more. Callers set the members first, since a
// listener may call composing at once.
void IBusComposition::settle(bool held)
{
    if (held != holds())
        Q_EMIT changed();
}
