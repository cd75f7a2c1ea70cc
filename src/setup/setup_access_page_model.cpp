/*
 * Turns the desktop's accessibility state into the page's look and texts, and the page's buttons
 * into calls on the access view model. The free functions work on plain values; the class feeds
 * them what m_access holds at that moment and caches nothing. Changes in trust, in the request
 * flag and in the open failure all leave through the one changed signal, on which a bound view
 * reads its properties again. The guide and the docs are only requested by signal, so a listener
 * has to show them.
 */
#include "setup/setup_access_page_model.h"

#include "capture/accessibility_onboarding.h"

namespace setup_access {

PageState pageState(bool granted, bool hasRequestedAccess)
{
    // Tested first, so access that is on wins whether or not it was requested: (true, false) and
    // (true, true) both give granted.
    if (granted)
        return PageState::granted;
    return hasRequestedAccess ? PageState::waiting : PageState::firstLook;
}

QString pageStateName(PageState state)
{
    switch (state) {
    case PageState::firstLook: return QStringLiteral("firstLook");
    case PageState::waiting: return QStringLiteral("waiting");
    case PageState::granted: return QStringLiteral("granted");
    }
    // Reached only by a value outside the three enumerators. Without a default case, a compiler
    // can warn when a new state has no name.
    return {};
}

QString switchName()
{
    // The name GNOME, Xfce and MATE give the one switch in their accessibility settings.
    return QObject::tr("Assistive technologies");
}

QString illustrationCaption(const QString& settingsPath)
{
    return settingsPath.toUpper();
}

QString illustrationLabel(const QString& settingsPath)
{
    // Both values go in through one arg call, so a "%2" inside the path would stay as text and not
    // be replaced.
    return QObject::tr("In %1, turn on %2.").arg(settingsPath, switchName());
}

QString openFailure(const QString& settingsPath)
{
    return QObject::tr("Settings couldn’t be opened. Go to %1.").arg(settingsPath);
}

QString showGuideHint(const QString& paneName)
{
    return QObject::tr("Opens %1 in Settings again, with the guide.").arg(paneName);
}

}  // namespace setup_access

SetupAccessPageModel::SetupAccessPageModel(AccessibilityOnboardingViewModel& access, QObject* parent)
    : QObject(parent), m_access(access)
{
    connect(&m_access, &AccessibilityTrust::changed, this, &SetupAccessPageModel::changed);
    connect(&m_access, &AccessibilityOnboardingViewModel::hasRequestedAccessChanged, this, &SetupAccessPageModel::changed);
    connect(&m_access, &AccessibilityOnboardingViewModel::deepLinkFailedChanged, this, &SetupAccessPageModel::changed);
}

setup_access::PageState SetupAccessPageModel::state() const
{
    return setup_access::pageState(m_access.isGranted(), m_access.hasRequestedAccess());
}

bool SetupAccessPageModel::granted() const
{
    return m_access.isGranted();
}

bool SetupAccessPageModel::deepLinkFailed() const
{
    return m_access.deepLinkFailed();
}

QString SetupAccessPageModel::illustrationCaption()
{
    return setup_access::illustrationCaption(AccessibilityOnboardingViewModel::accessibilitySettingsPath());
}

QString SetupAccessPageModel::illustrationLabel()
{
    return setup_access::illustrationLabel(AccessibilityOnboardingViewModel::accessibilitySettingsPath());
}

QString SetupAccessPageModel::openFailure()
{
    return setup_access::openFailure(AccessibilityOnboardingViewModel::accessibilitySettingsPath());
}

QString SetupAccessPageModel::showGuideHint()
{
    return setup_access::showGuideHint(AccessibilityOnboardingViewModel::accessibilityPaneName());
}

void SetupAccessPageModel::grantAccess()
{
    m_access.requestAccess();
    // Where the desktop let the request turn the switch on, there is nothing to guide.
    if (!m_access.isGranted())
        Q_EMIT guideRequested();
}

void SetupAccessPageModel::showGuideAgain()
{
    // The flag is the opposite of the call's result, so a successful opening also clears an
    // earlier failure. The guide is requested either way.
    m_access.setDeepLinkFailed(!m_access.openSystemSettings());
    m_access.refreshTrust();
    Q_EMIT guideRequested();
}

void SetupAccessPageModel::openDocs()
{
    Q_EMIT docsRequested();
}
