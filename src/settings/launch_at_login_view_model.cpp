/*
 * Tracks whether the app starts at login and reports changes through signals, the log and the
 * announcer. Requests go to the login item, but m_status is only updated by reading the status
 * back in refreshStatus, which the timer, app activation and observers also call.
 */
#include "settings/launch_at_login_view_model.h"

#include "common/logging.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "review/announcer.h"

#include <QGuiApplication>

PARLAVENT_LOGGER(lcLaunchAtLogin, "LaunchAtLogin")

LaunchAtLoginViewModel::LaunchAtLoginViewModel(LoginItemControlling& loginItem, Announcer& announcer)
    : m_loginItem(loginItem), m_announcer(announcer), m_status(loginItem.status())
{
    m_pollTimer.setInterval(1000);
    connect(&m_pollTimer, &QTimer::timeout, this, &LaunchAtLoginViewModel::refreshStatus);
    // The desktop's own settings may have changed the entry while the app was in the back.
    // (qGuiApp would cast a plain QCoreApplication too.)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshStatus();
        });
    }
}

void LaunchAtLoginViewModel::applyFirstLaunchDefault(Defaults& defaults)
{
    if (defaults.read(SettingKeys::launchAtLoginDefaultApplied))
        return;
    // Stored first: the default is tried once, whatever the outcome.
    defaults.write(SettingKeys::launchAtLoginDefaultApplied, true);
    // A refusal here is only logged; it does not set the failure flag that the settings row shows.
    if (m_loginItem.setRegistered(true))
        qCInfo(lcLaunchAtLogin) << "Applied the first-launch start-at-login default";
    else
        qCCritical(lcLaunchAtLogin) << "Linux refused the first-launch start-at-login default";
    refreshStatus();
    updatePolling();
}

void LaunchAtLoginViewModel::setEnabled(bool enabled)
{
    const bool applied = m_loginItem.setRegistered(enabled);
    // Set before the refresh, which clears it again if the status has just become enabled. If
    // turning off is refused, the status stays enabled, refreshStatus returns early and the
    // failure remains visible.
    setChangeFailed(!applied);
    if (!applied)
        qCCritical(lcLaunchAtLogin).nospace() << "Linux refused the login-item change to " << int(enabled);
    refreshStatus();
    // Needed although refreshStatus calls it too, since that returns early when the status is
    // unchanged.
    updatePolling();
}

void LaunchAtLoginViewModel::refreshStatus()
{
    const LoginItemStatus status = m_loginItem.status();
    if (status == m_status)
        return;
    // Stored before the signals, so that their handlers already read the new status.
    m_status = status;
    if (status == LoginItemStatus::enabled) {
        setChangeFailed(false);
        qCInfo(lcLaunchAtLogin) << "Parlavent now launches at login";
        m_announcer.post(tr("Parlavent will now start automatically when you log in to this computer."));
    } else {
        qCInfo(lcLaunchAtLogin) << "Parlavent no longer launches at login";
    }
    Q_EMIT statusChanged();
    updatePolling();
}

void LaunchAtLoginViewModel::beginObserving()
{
    ++m_observerCount;
    refreshStatus();
    updatePolling();
}

void LaunchAtLoginViewModel::endObserving()
{
    // Without the floor, a stray call would leave -1, and the next beginObserving would reach only
    // 0 and start no polling.
    m_observerCount = std::max(m_observerCount - 1, 0);
    updatePolling();
}

void LaunchAtLoginViewModel::setChangeFailed(bool failed)
{
    if (failed == m_changeFailed)
        return;
    m_changeFailed = failed;
    Q_EMIT changeFailedChanged();
}

void LaunchAtLoginViewModel::updatePolling()
{
    // A status waiting for approval is polled even with nobody observing. A running timer is left
    // alone, because start() would begin its one-second interval anew.
    const bool wanted = m_observerCount > 0 || m_status == LoginItemStatus::requiresApproval;
    if (!wanted)
        m_pollTimer.stop();
    else if (!m_pollTimer.isActive())
        m_pollTimer.start();
}
