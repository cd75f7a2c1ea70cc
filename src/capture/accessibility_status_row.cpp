/*
 * Turns the state of the trust model into the row's texts and its button's action. The row keeps
 * no state of its own: both of the model's signals are passed on as changed(), at which the view
 * reads the texts again.
 */
#include "capture/accessibility_status_row.h"

#include "navigation/setup_window_controller.h"

AccessibilityStatusRowModel::AccessibilityStatusRowModel(AccessibilityOnboardingViewModel& model, SetupWindowController& setup,
                                                         QObject* parent)
    : QObject(parent), m_model(model), m_setup(setup)
{
    connect(&m_model, &AccessibilityTrust::changed, this, &AccessibilityStatusRowModel::changed);
    connect(&m_model, &AccessibilityOnboardingViewModel::deepLinkFailedChanged, this, &AccessibilityStatusRowModel::changed);
}

QString AccessibilityStatusRowModel::detail() const
{
    // Tested before the grant, because opening Settings can also fail while access is on, and the
    // user then needs the path.
    if (m_model.deepLinkFailed())
        return tr("Couldn’t open Settings. Go to %1.").arg(AccessibilityOnboardingViewModel::accessibilitySettingsPath());
    if (granted())
        return tr("Parlavent can check text in other apps.");
    return tr("Parlavent can’t check text in other apps until you grant access.");
}

QString AccessibilityStatusRowModel::buttonTitle() const
{
    return granted() ? tr("Open Settings ↗") : tr("Grant Access…");
}

QString AccessibilityStatusRowModel::buttonHint() const
{
    if (granted())
        return tr("Opens %1 in Settings, where you can turn access off.").arg(AccessibilityOnboardingViewModel::accessibilityPaneName());
    return tr("Opens the setup window, which asks the desktop for Accessibility access.");
}

void AccessibilityStatusRowModel::press()
{
    if (granted()) {
        // The answer is true when Settings opened, so it is negated; a success also clears an
        // earlier failure.
        m_model.setDeepLinkFailed(!m_model.openSystemSettings());
        m_model.refreshTrust();
    } else {
        m_setup.show(SetupStep::signIn);
    }
}
