#include "app/settings_opener.h"

#include "common/logging.h"

#include <QPointer>
#include <QTimer>

PARLAVENT_LOGGER(lcSettingsOpener, "Standin")

SettingsOpener::SettingsOpener(SettingsNavigator& navigator, std::function<void()> activate, QObject* parent)
    : QObject(parent), m_navigator(navigator), m_activate(std::move(activate))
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
    QTimer::singleShot(0, this, &SettingsOpener::showSettingsWindow);
}

void SettingsOpener::showSettingsWindow()
{
    if (m_activate)
        m_activate();
    if (m_windowOpener)
        m_windowOpener();
    else
        qCInfo(lcSettingsOpener).noquote() << "settings: no Settings window yet, tab" << settings::tabId(m_navigator.selection());
}
