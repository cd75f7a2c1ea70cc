/*
 * Selects the asked-for tab, or leaves the current one, then shows the Settings window from the
 * event loop: activation is requested first, then the window.
 */
#include "app/settings_opener.h"

#include "common/logging.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

PARLAVENT_LOGGER(lcSettingsOpener, "Standin")

SettingsOpener::SettingsOpener(SettingsNavigator& navigator, QObject* parent)
    : QObject(parent), m_navigator(navigator)
{
}

void SettingsOpener::openSettings(std::optional<SettingsTab> tab)
{
    if (tab)
        m_navigator.setSelection(settings::shownOrAccount(*tab));
    showSettingsWindowLater();
}

void SettingsOpener::showSettingsWindowLater()
{
    // The zero timer lets the current event finish first; with this as its context, the call is
    // dropped if the opener is destroyed before.
    QTimer::singleShot(0, this, &SettingsOpener::showSettingsWindow);
}

void SettingsOpener::showSettingsWindow()
{
    Q_EMIT activationRequested();
    if (isSignalConnected(QMetaMethod::fromSignal(&SettingsOpener::windowRequested)))
        Q_EMIT windowRequested();
    else
        qCInfo(lcSettingsOpener).noquote() << "settings: no Settings window yet, tab" << settings::tabId(m_navigator.selection());
}
