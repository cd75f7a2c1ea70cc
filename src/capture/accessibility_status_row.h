#pragma once
// The General settings row of the accessibility permission: its texts and its one action, which
// opens the desktop's accessibility settings when access is on (to turn it off there) and the
// Setup window when it is missing. It observes the trust model while on screen.

#include "capture/accessibility_onboarding.h"

class SetupWindowController;

class AccessibilityStatusRowModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool granted READ granted NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed)
    Q_PROPERTY(QString buttonHint READ buttonHint NOTIFY changed)
public:
    AccessibilityStatusRowModel(AccessibilityOnboardingViewModel& model, SetupWindowController& setup,
                                QObject* parent = nullptr);

    bool granted() const { return m_model.isGranted(); }
    QString title() const { return tr("Accessibility access"); }
    QString detail() const;
    QString badgeText() const { return granted() ? tr("Granted") : tr("Not granted"); }
    QString buttonTitle() const;
    QString buttonHint() const;

    // The view comes on screen and leaves it (once each per appearance).
    Q_INVOKABLE void appear() { m_model.beginObserving(); }
    Q_INVOKABLE void disappear() { m_model.endObserving(); }
    Q_INVOKABLE void press();

Q_SIGNALS:
    void changed();

private:
    AccessibilityOnboardingViewModel& m_model;
    SetupWindowController& m_setup;
};
