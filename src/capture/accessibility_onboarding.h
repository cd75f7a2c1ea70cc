#pragma once
// The one model of the accessibility permission. On Linux it is the desktop's accessibility
// switch (no per-app grant exists): while it is off, other apps do not expose their text.
//
// The model checks the switch, asks the desktop to turn it on, opens the desktop's accessibility
// settings, notices a grant or a loss (re-checking every second while a view observes it or while
// access is missing, and whenever the app becomes active), logs both and announces a fresh grant.
// Main thread only.

#include "capture/accessibility_trust.h"

#include <QTimer>

class AccessibilitySwitch;

class AccessibilityOnboardingViewModel final : public AccessibilityTrust {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool granted READ isGranted NOTIFY changed)
    Q_PROPERTY(bool hasRequestedAccess READ hasRequestedAccess NOTIFY hasRequestedAccessChanged)
    Q_PROPERTY(bool deepLinkFailed READ deepLinkFailed WRITE setDeepLinkFailed NOTIFY deepLinkFailedChanged)
    Q_PROPERTY(bool didConfirmGrant READ didConfirmGrant NOTIFY didConfirmGrantChanged)
    Q_PROPERTY(QString accessibilityPaneName READ accessibilityPaneName CONSTANT)
    Q_PROPERTY(QString accessibilitySettingsPath READ accessibilitySettingsPath CONSTANT)
public:
    enum class Status { ungranted, granted };
    Q_ENUM(Status)

    // Over the desktop's switch: asking turns it on where the desktop lets a program do so, and
    // opens the desktop's settings where it does not.
    explicit AccessibilityOnboardingViewModel(AccessibilitySwitch& accessibilitySwitch, QObject* parent = nullptr);

    // The user's "grant access" action.
    Q_INVOKABLE void requestAccess();
    // Re-checks now and publishes a change.
    Q_INVOKABLE void refreshTrust();
    // A view showing the permission calls these when it comes on screen and when it leaves.
    Q_INVOKABLE void beginObserving();
    Q_INVOKABLE void endObserving();
    // Opens the desktop's accessibility settings; true when they opened. The caller stores
    // deepLinkFailed from the answer.
    Q_INVOKABLE bool openSystemSettings();

    Status status() const { return m_status; }
    bool isGranted() const override { return m_status == Status::granted; }
    bool isGrantedNow() override
    {
        refreshTrust();
        return isGranted();
    }
    bool hasRequestedAccess() const { return m_hasRequestedAccess; }
    bool deepLinkFailed() const { return m_deepLinkFailed; }
    void setDeepLinkFailed(bool failed);
    bool didConfirmGrant() const { return m_didConfirmGrant; }
    bool isPolling() const { return m_pollTimer.isActive(); }
    int observerCount() const { return m_observerCount; }

    static QString accessibilityPaneName();
    static QString accessibilitySettingsPath();

Q_SIGNALS:
    void hasRequestedAccessChanged();
    void deepLinkFailedChanged();
    void didConfirmGrantChanged();
    // A text to speak for assistive technology (a fresh grant).
    void announcement(const QString& text);

private:
    void setDidConfirmGrant(bool confirmed);
    void updatePolling();

    AccessibilitySwitch& m_switch;
    Status m_status;
    bool m_hasRequestedAccess = false;
    bool m_deepLinkFailed = false;
    bool m_didConfirmGrant = false;
    int m_observerCount = 0;
    QTimer m_pollTimer;
};
