/*
 * Keeps the last known state of the desktop's switch in m_status and tells the views when it
 * changes. The timer, the app's activation, a request and a view coming on screen all lead to
 * refreshTrust(), which compares a fresh answer with m_status and signals just on a difference.
 * updatePolling() follows each change of the status or the observer count, since those two decide
 * whether the timer runs.
 */
#include "capture/accessibility_onboarding.h"

#include "common/logging.h"
#include "platform/accessibility_switch.h"

#include <QGuiApplication>

PARLAVENT_LOGGER(lcAccessibilityOnboarding, "AccessibilityOnboarding")

AccessibilityOnboardingViewModel::AccessibilityOnboardingViewModel(AccessibilitySwitch& accessibilitySwitch, QObject* parent)
    : AccessibilityTrust(parent), m_switch(accessibilitySwitch),
      m_status(m_switch.isTrusted() ? Status::granted : Status::ungranted)
{
    m_pollTimer.setInterval(1000);
    connect(&m_pollTimer, &QTimer::timeout, this, &AccessibilityOnboardingViewModel::refreshTrust);
    // The switch may have been turned in the desktop's settings while the app was in the back.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshTrust();
        });
    }
    updatePolling();
}

// The switch is asked directly after the request because m_status still holds the earlier answer.
// refreshTrust() comes last: it publishes a grant without waiting for the next poll, and a newly
// found grant clears deepLinkFailed.
void AccessibilityOnboardingViewModel::requestAccess()
{
    if (!m_hasRequestedAccess) {
        m_hasRequestedAccess = true;
        Q_EMIT hasRequestedAccessChanged();
    }
    m_switch.requestAccess();
    // Where the desktop let the request turn the switch on, there is nothing left to do in the
    // desktop's settings: they open only for a user who must turn it on there.
    if (!m_switch.isTrusted())
        setDeepLinkFailed(!openSystemSettings());
    refreshTrust();
}

void AccessibilityOnboardingViewModel::refreshTrust()
{
    const Status status = m_switch.isTrusted() ? Status::granted : Status::ungranted;
    // Keeps the one-second poll silent while nothing changes, so a grant is announced once and not
    // at every poll.
    if (status == m_status)
        return;
    // Stored before the signals below, so a slot that reads status() from one of them gets the new
    // value.
    m_status = status;
    if (status == Status::ungranted) {
        setDidConfirmGrant(false);
        qCInfo(lcAccessibilityOnboarding) << "Accessibility access is no longer granted";
    } else {
        setDidConfirmGrant(true);
        setDeepLinkFailed(false);
        qCInfo(lcAccessibilityOnboarding) << "Accessibility access granted";
        Q_EMIT announcement(tr("Accessibility access granted. Parlavent can now read the text you select in other apps."));
    }
    Q_EMIT changed();
    updatePolling();
}

bool AccessibilityOnboardingViewModel::openSystemSettings()
{
    return m_switch.openSettings();
}

void AccessibilityOnboardingViewModel::beginObserving()
{
    ++m_observerCount;
    refreshTrust();
    updatePolling();
}

void AccessibilityOnboardingViewModel::endObserving()
{
    // Stops at zero, so an extra call cannot cancel a later view: from 0 it stays 0, and the next
    // beginObserving() gives 1 rather than 0.
    m_observerCount = std::max(m_observerCount - 1, 0);
    updatePolling();
}

void AccessibilityOnboardingViewModel::setDeepLinkFailed(bool failed)
{
    if (failed == m_deepLinkFailed)
        return;
    m_deepLinkFailed = failed;
    Q_EMIT deepLinkFailedChanged();
}

void AccessibilityOnboardingViewModel::setDidConfirmGrant(bool confirmed)
{
    if (confirmed == m_didConfirmGrant)
        return;
    m_didConfirmGrant = confirmed;
    Q_EMIT didConfirmGrantChanged();
}

void AccessibilityOnboardingViewModel::updatePolling()
{
    // With access on and no observer the timer rests, and a loss shows up at the next activation
    // or explicit check. A running timer is not started again, because that would put off its next
    // timeout.
    const bool wanted = m_observerCount > 0 || m_status == Status::ungranted;
    if (!wanted)
        m_pollTimer.stop();
    else if (!m_pollTimer.isActive())
        m_pollTimer.start();
}

QString AccessibilityOnboardingViewModel::accessibilityPaneName()
{
    return tr("Accessibility");
}

QString AccessibilityOnboardingViewModel::accessibilitySettingsPath()
{
    return tr("Settings › %1").arg(accessibilityPaneName());
}
