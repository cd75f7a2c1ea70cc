/*
 * Supplies the done page's texts and its start-at-login switch, and records that the page was
 * seen. The texts depend only on the sign-in state, the shortcut and the login item's status,
 * which the class reads from its services at each call. Status changes and failed changes of the
 * login item are passed on as launchChanged. The view has to pair appear with disappear, because
 * observing the login item runs between them. The account and login services may be null; the
 * other two are references and must outlive this object.
 */
#include "setup/setup_done_page_model.h"

#include "cloud/account/account_model.h"
#include "navigation/settings_navigator.h"
#include "platform/hotkey_center.h"
#include "settings/launch_at_login_view_model.h"
#include "settings/shortcut_status.h"
#include "setup/onboarding_progress.h"
#include "setup/setup_page_services.h"

#include <QCoreApplication>

namespace setup_done {

QStringList keycaps(std::optional<QKeyCombination> shortcut)
{
    return shortcut ? shortcuts::shortcutKeycaps(*shortcut) : QStringList();
}

QString shortcutLabel(std::optional<QKeyCombination> shortcut)
{
    return shortcut ? HotkeyCenter::displayText(*shortcut) : QString();
}

QString launchDetail(LoginItemStatus status, bool changeFailed)
{
    // A pending approval comes before a failed change: with requiresApproval and changeFailed both
    // set, the user is told to turn the app on in the startup applications.
    if (status == LoginItemStatus::requiresApproval)
        return QObject::tr("Turn Parlavent on in your desktop’s startup applications.");
    if (changeFailed)
        return QObject::tr("The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.");
    return QObject::tr("Automatically start Parlavent when you log in to this computer.");
}

QString title(bool signedIn)
{
    return signedIn ? QObject::tr("You’re all set") : QObject::tr("Almost set");
}

QString body(bool signedIn)
{
    return signedIn ? QObject::tr("Select text anywhere and press your shortcut, and Parlavent will check it for you.")
                    : QObject::tr("Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere "
                                  "and press your shortcut.");
}

QString announcement(bool signedIn)
{
    // The titles carry no final punctuation, so the full stop added here separates the two
    // sentences when they are read aloud.
    return QObject::tr("%1. %2").arg(title(signedIn), body(signedIn));
}

}  // namespace setup_done

SetupDonePageModel::SetupDonePageModel(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
    if (LaunchAtLoginViewModel* launch = m_services.launchAtLogin) {
        connect(launch, &LaunchAtLoginViewModel::statusChanged, this, &SetupDonePageModel::launchChanged);
        connect(launch, &LaunchAtLoginViewModel::changeFailedChanged, this, &SetupDonePageModel::launchChanged);
    }
}

std::optional<QKeyCombination> SetupDonePageModel::shortcut() const
{
    return m_services.pages.checkShortcut();
}

bool SetupDonePageModel::signedIn() const
{
    return !m_services.account || m_services.account->status().isSignedIn();
}

bool SetupDonePageModel::launchEnabled() const
{
    return m_services.launchAtLogin && m_services.launchAtLogin->isEnabled();
}

QString SetupDonePageModel::launchDetail() const
{
    const LaunchAtLoginViewModel* launch = m_services.launchAtLogin;
    // Without a login service this passes disabled and false, which gives the plain description of
    // the switch.
    return setup_done::launchDetail(launch ? launch->status() : LoginItemStatus::disabled, launch && launch->changeFailed());
}

void SetupDonePageModel::appear()
{
    m_services.onboarding.markTabVisited(SettingsTab::shortcuts);
    m_services.pages.announce(setup_done::announcement(signedIn()));
    Q_EMIT shortcutChanged();  // the shortcut may have been changed since the page last showed
    // exchange returns the old value, so only the first of several appear calls begins observing,
    // and disappear ends it only if it was begun. Begin and end calls therefore stay balanced.
    // Without a service the test stops early and the flag stays false.
    if (m_services.launchAtLogin && !std::exchange(m_observing, true))
        m_services.launchAtLogin->beginObserving();
}

void SetupDonePageModel::disappear()
{
    if (m_services.launchAtLogin && std::exchange(m_observing, false))
        m_services.launchAtLogin->endObserving();
}

void SetupDonePageModel::setLaunchEnabled(bool enabled)
{
    if (m_services.launchAtLogin)
        m_services.launchAtLogin->setEnabled(enabled);
    // Sent even when the value did not change, because the view's switch has already moved.
    // Without a login service launchEnabled reads false, so the switch goes back to off.
    Q_EMIT launchChanged();  // a refused change snaps the switch back
}
