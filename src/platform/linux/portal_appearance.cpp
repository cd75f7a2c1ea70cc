/*
 * Keeps one current colour scheme fed from two sources, the settings portal and the application
 * palette. The constructor starts from the palette, subscribes to changes and then asks for the
 * present value; the answer and later signals both end in apply, which alone emits
 * colorSchemeChanged. The palette counts only while m_portalScheme is empty, and the event filter
 * checks this before it reacts.
 */
#include "platform/linux/portal_appearance.h"

#include "common/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

PARLAVENT_LOGGER(lcAppearance, "Appearance")

namespace {
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The older Read method wraps the value in one more variant; unwrap every level.
QVariant unwrap(QVariant value)
{
    // A number inside two QDBusVariant layers takes two passes; a plain value takes none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
}  // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus, QString service, QObject* parent)
    : Appearance(parent), m_bus(std::move(bus)), m_service(std::move(service))
{
    // Set directly, not through apply, so that construction emits no signal and colorScheme() has
    // an answer before the portal replies.
    m_scheme = schemeFromPaletteLightness();
    if (qApp)
        qApp->installEventFilter(this);
    if (!m_bus.isConnected()) {
        qCInfo(lcAppearance) << "start: no session bus; following the palette";
        return;
    }
    // The slot's signature is matched through the meta-type system, which knows QDBusVariant
    // only once it has been registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribing before reading leaves no gap: a change between the two arrives as a signal, and
    // m_changeHeard then discards the older answer.
    if (!m_bus.connect(m_service, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcAppearance) << "start: cannot follow appearance changes";

    auto call = QDBusMessage::createMethodCall(m_service, portalPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    // The call gives up after 2000 ms, and an error leaves the scheme in force as it is.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError()) {
            qCInfo(lcAppearance) << "read: no portal answer; following the palette:" << reply.error().name();
            return;
        }
        if (m_changeHeard)  // the answer is older than the change
            return;
        apply(schemeFromPortalValue(reply.value()));
    });
}

std::optional<ColorScheme> PortalAppearance::schemeFromPortalValue(const QVariant& value)
{
    bool ok = false;
    const uint number = unwrap(value).toUInt(&ok);
    // A value that does not convert to a number counts as no preference, just as 0 or 3 does.
    if (!ok)
        return std::nullopt;
    if (number == 1)
        return ColorScheme::dark;
    if (number == 2)
        return ColorScheme::light;
    return std::nullopt;
}

ColorScheme PortalAppearance::schemeFromPaletteLightness()
{
    // The palette belongs to QGuiApplication; under a plain QCoreApplication, or with no
    // application object, the answer is light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ColorScheme::light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

void PortalAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    m_changeHeard = true;
    apply(schemeFromPortalValue(value.variant()));
}

void PortalAppearance::apply(std::optional<ColorScheme> fromPortal)
{
    // Stored even when the scheme stays the same, because eventFilter reads it. If the portal goes
    // from 1 to 0 under a dark palette, no signal is emitted, but palette changes are followed
    // from then on.
    m_portalScheme = fromPortal;
    const ColorScheme scheme = fromPortal.value_or(schemeFromPaletteLightness());
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    qCInfo(lcAppearance) << "change:" << (scheme == ColorScheme::dark ? "dark" : "light");
    Q_EMIT colorSchemeChanged(scheme);
}

// Only observes: the event is passed on to the base class in either case.
bool PortalAppearance::eventFilter(QObject* watched, QEvent* event)
{
    // The fallback follows palette changes of the application itself.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !m_portalScheme)
        apply(std::nullopt);
    return Appearance::eventFilter(watched, event);
}
