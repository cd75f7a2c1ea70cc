#pragma once
// Start at login: the one model of the app's login registration. It reads the status, turns it
// on or off, applies the first-launch default once, logs every change and announces when start
// at login becomes active. While a view observes it (or while the desktop waits for approval) it
// re-reads the status every second; it also re-reads when the app becomes active.

#include "platform/login_item.h"
#include "settings/launch_at_login.h"
#include "settings/observed_poller.h"

#include <QObject>
#include <QTimer>


class Announcer;

class LaunchAtLoginViewModel final : public QObject, public LaunchAtLogin, public ObservedPoller {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY statusChanged)
    Q_PROPERTY(bool changeFailed READ changeFailed NOTIFY changeFailedChanged)
public:
    // Over a login item registration; turning on is announced through `announcer`.
    LaunchAtLoginViewModel(LoginItemControlling& loginItem, Announcer& announcer);

    void applyFirstLaunchDefault(Defaults& defaults) override;
    // The user's switch.
    Q_INVOKABLE void setEnabled(bool enabled);
    // Re-reads the status now and publishes a change.
    Q_INVOKABLE void refreshStatus();
    // A view showing the state calls these when it comes on screen and when it leaves.
    Q_INVOKABLE void beginObserving() override;
    Q_INVOKABLE void endObserving() override;

    LoginItemStatus status() const { return m_status; }
    bool isEnabled() const { return m_status == LoginItemStatus::enabled; }
    bool changeFailed() const { return m_changeFailed; }
    bool isPolling() const { return m_pollTimer.isActive(); }

Q_SIGNALS:
    void statusChanged();
    void changeFailedChanged();

private:
    void setChangeFailed(bool failed);
    void updatePolling();

    LoginItemControlling& m_loginItem;
    Announcer& m_announcer;
    LoginItemStatus m_status;
    bool m_changeFailed = false;
    int m_observerCount = 0;
    QTimer m_pollTimer;
};
