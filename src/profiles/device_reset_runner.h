#pragma once
// The device reset as the app runs it at start-up: the preferences (but the kept ones) and the
// Drafts folder go at once; the provider step (configuration and stored keys) runs until every
// key is gone, and is tried again at each later launch until then.

#include "common/task_scope.h"
#include "profiles/device_reset.h"

#include <QCoro/QCoroTask>

class Keychain;

class DeviceResetRunner final : public DeviceReset {
public:
    // `providerFolder` holds the provider configuration; provider keys live in `keychain`.
    DeviceResetRunner(QString providerFolder, Keychain& keychain);

    // Removes what a pending reset removes, then starts the provider step when it is pending.
    // `defaults` must outlive this object.
    void runIfNeeded(Defaults& defaults, const QString& draftsFolder) override;
    bool ranThisLaunch() const override { return m_ran; }

    // The provider step: resets the configuration keeping its account, and deletes the keys of
    // the built-in providers and of every custom provider it held (recorded first, so a failed
    // deletion is retried even though the configuration no longer names it). Done (true, and no
    // longer pending) only when the configuration was reset and every key is gone.
    QCoro::Task<bool> clearProviderKeys(Defaults& defaults);

private:
    QString m_providerFolder;
    Keychain& m_keychain;
    bool m_ran = false;
    TaskScope m_tasks;
};
