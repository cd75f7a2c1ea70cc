#include "app/settings_opener.h"

#include <QPointer>
#include <QTimer>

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
}
