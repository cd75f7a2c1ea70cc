/*
 * Maps process ids to application elements, each stored with its bus name so that the loss of the
 * name can evict it. The constructor connects to the bus, arms the watcher and only then sets
 * m_watching; without that flag keep() stores nothing, so both lookups come back empty. Entries
 * enter through keep() and leave through forget(), which the watcher's signal calls.
 */
#include "platform/linux/atspi_application_cache.h"

#include "platform/linux/atspi_objects.h"

#include <QDBusConnectionInterface>

namespace {

// Qt holds connections by name, so a later call with this name gets the connection already open,
// whatever address it passes.
QDBusConnection applicationBusConnection(const QString& address)
{
    return QDBusConnection::connectToBus(address, QStringLiteral("parlavent-accessibility-apps"));
}

}  // namespace

AtSpiApplicationCache::AtSpiApplicationCache(const QString& busAddress)
{
    if (busAddress.isEmpty())
        return;
    const QDBusConnection bus = applicationBusConnection(busAddress);
    if (!bus.isConnected()) {
        qCWarning(lcAccessibility) << "apps: the accessibility bus cannot be watched; apps are looked up on every read";
        return;
    }
    m_watcher.setConnection(bus);
    m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, &m_watcher,
                     [this](const QString& name) { forget(name); });
    m_watching = true;
    QDBusConnection(bus).connect(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
                                 QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ChildrenChanged"), this,
                                 SLOT(childrenChanged()));
}

std::optional<AXElement> AtSpiApplicationCache::find(qint64 processId) const
{
    const auto kept = m_apps.constFind(processId);
    if (kept == m_apps.constEnd())
        return std::nullopt;
    return kept->application;
}

std::optional<qint64> AtSpiApplicationCache::processOf(const QString& busName) const
{
    // The hash is keyed by process id, so finding a name takes a scan of the entries.
    for (auto kept = m_apps.constBegin(); kept != m_apps.constEnd(); ++kept) {
        if (kept->busName == busName)
            return kept.key();
    }
    return std::nullopt;
}

void AtSpiApplicationCache::keep(qint64 processId, const AXElement& application, const QString& busName)
{
    if (!m_watching || busName.isEmpty())
        return;
    // Watching starts before the check below, so a name lost after the check still reaches
    // forget().
    m_watcher.addWatchedService(busName);
    // A name gone before the watch began is never announced.
    if (!m_watcher.connection().interface()->isServiceRegistered(busName).value()) {
        m_watcher.removeWatchedService(busName);
        return;
    }
    m_apps.insert(processId, Kept{application, busName});
}

void AtSpiApplicationCache::forget(const QString& busName)
{
    m_watcher.removeWatchedService(busName);
    // Entries of several processes may carry one name, so the removal goes by value and not by
    // key.
    m_apps.removeIf([&busName](const auto& kept) { return kept.value().busName == busName; });
}
