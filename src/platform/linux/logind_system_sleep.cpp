/*
 * Turns logind's PrepareForSleep signal into willSleep and didWake, and takes or drops the delay
 * lock as holdSleep changes state. The lock is asked for asynchronously, so m_held and m_request
 * decide on arrival whether an answer still counts. Without a bus connection nothing is subscribed
 * and holdSleep only records the state.
 */
#include "platform/linux/logind_system_sleep.h"

#include "common/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

PARLAVENT_LOGGER(lcSystemSleep, "SystemSleep")

namespace {

const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

LogindSystemSleep::LogindSystemSleep(QDBusConnection bus, QString service, QObject* parent)
    : SystemSleep(parent), m_bus(std::move(bus)), m_service(std::move(service))
{
    if (!m_bus.isConnected()) {
        qCInfo(lcSystemSleep) << "start: no system bus, no sleep notices";
        return;
    }
    m_bus.connect(m_service, logindPath, logindManager, QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
}

void LogindSystemSleep::holdSleep(bool held)
{
    // A repeated call sends no second request; after a failed one, a release must come before the
    // next try.
    if (held == m_held)
        return;
    m_held = held;
    const quint64 request = ++m_request;
    if (!held) {
        m_lock = QDBusUnixFileDescriptor();  // closing the descriptor releases the lock
        return;
    }
    if (!m_bus.isConnected())
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(m_service, logindPath, logindManager, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QStringLiteral("Parlavent") << QStringLiteral("Sending changes to your account")
            << QStringLiteral("delay");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (reply.isError()) {
            qCInfo(lcSystemSleep).noquote() << "hold: no inhibitor lock:" << reply.error().name();
            return;
        }
        // After hold, release, hold the counter stands at 3: the answer to request 1 is dropped,
        // and its descriptor closes with the reply.
        if (request == m_request && m_held)
            m_lock = reply.value();
    });
}

void LogindSystemSleep::onPrepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}
