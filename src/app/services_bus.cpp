#include "app/services_bus.h"

#include "accessibility/services_provider.h"
#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

PARLAVENT_LOGGER(lcServices, "ServicesProvider")

ServicesAdaptor::ServicesAdaptor(QObject* owner, ServicesProvider& provider) : QDBusAbstractAdaptor(owner), m_provider(provider)
{
}

void ServicesAdaptor::TranslateSelection()
{
    qCInfo(lcServices) << "service: translate selection";
    m_provider.translateSelection();
}

void ServicesAdaptor::PronounceSelection()
{
    qCInfo(lcServices) << "service: pronounce selection";
    m_provider.pronounceSelection();
}

ServicesBus::ServicesBus(ServicesProvider& provider, QObject* parent) : QObject(parent)
{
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
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)
        || !bus.registerService(QString::fromLatin1(serviceName))) {
        qCWarning(lcServices) << "publish: failed:" << bus.lastError().message();
        return false;
    }
    m_published = true;
    qCInfo(lcServices) << "publish: services on the session bus";
    return true;
}
