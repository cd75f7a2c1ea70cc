#pragma once
// Sleep from systemd-logind on the system bus: its PrepareForSleep signal gives the notices
// (true before sleeping, false after waking), and a "delay" inhibitor lock, a file descriptor
// that logind hands out and that is released by closing it, holds the sleep back.

#include "platform/system_sleep.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

class LogindSystemSleep final : public SystemSleep {
    Q_OBJECT
public:
    static constexpr auto defaultService = "org.freedesktop.login1";

    explicit LogindSystemSleep(QDBusConnection bus = QDBusConnection::systemBus(),
                               QString service = QString::fromLatin1(defaultService), QObject* parent = nullptr);

    void holdSleep(bool held) override;
    bool holdsLock() const { return m_lock.isValid(); }

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    QString m_service;
    bool m_held = false;
    // Counts the lock requests: an answer to a request that a release has overtaken is dropped.
    quint64 m_request = 0;
    QDBusUnixFileDescriptor m_lock;
};
