/*
 * Takes selected text from D-Bus callers to the ServicesProvider and returns a refusal as a D-Bus
 * error. The adaptor receives the calls, but the bus object it belongs to holds the call context,
 * so error replies go through the parent. Outside callers can reach the services once publish()
 * succeeds, and the destructor then withdraws what was registered.
 */
#include "app/services_bus.h"

#include "capture/services_provider.h"
#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

PARLAVENT_LOGGER(lcServices, "ServicesProvider")

ServicesAdaptor::ServicesAdaptor(QObject* owner, ServicesProvider& provider) : QDBusAbstractAdaptor(owner), m_provider(provider)
{
}

void ServicesAdaptor::TranslateSelection(const QString& text)
{
    qCInfo(lcServices) << "service: translate selection," << lengthOf(text);
    serve(int(SelectionAction::translate), text);
}

void ServicesAdaptor::PronounceSelection(const QString& text)
{
    qCInfo(lcServices) << "service: pronounce selection," << lengthOf(text);
    serve(int(SelectionAction::pronounce), text);
}

void ServicesAdaptor::serve(int action, const QString& text)
{
    const auto failure = m_provider.serveRequest(SelectionAction(action), text);
    auto* bus = static_cast<ServicesBus*>(parent());
    // A direct call from inside the process has no message to answer, so its failure is dropped
    // here.
    if (failure && bus->calledFromDBus())
        bus->sendErrorReply(QString::fromLatin1(refusedError), *failure);
}

ServicesBus::ServicesBus(ServicesProvider& provider, QObject* parent) : QObject(parent)
{
    // Owned by this object as its child; ExportAdaptors in publish() exports the adaptors found
    // there.
    new ServicesAdaptor(this, provider);
}

ServicesBus::~ServicesBus()
{
    if (!m_published)
        return;
    auto bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(objectPath));
    bus.unregisterService(QString::fromLatin1(serviceName));
}

bool ServicesBus::publish()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcServices) << "publish: no session bus";
        return false;
    }
    // The object goes first, so a caller that sees the name can already reach it.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)
        || !bus.registerService(QString::fromLatin1(serviceName))) {
        qCWarning(lcServices) << "publish: failed:" << bus.lastError().message();
        return false;
    }
    m_published = true;
    qCInfo(lcServices) << "publish: services on the session bus";
    return true;
}
