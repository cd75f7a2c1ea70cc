#pragma once
// The one way into Settings: chooses the tab, then opens (or brings forward) the Settings
// window after the caller's current work.

#include "navigation/settings_navigator.h"

#include <QObject>

#include <functional>
#include <optional>

class SettingsOpener : public QObject {
    Q_OBJECT
public:
    // `activate` brings the app forward.
    SettingsOpener(SettingsNavigator& navigator, std::function<void()> activate, QObject* parent = nullptr);

    // The action that opens the Settings window (or brings the open one forward); set by the
    // Settings window's owner. Until then opening Settings only brings the app forward.
    void setWindowOpener(std::function<void()> opener) { m_windowOpener = std::move(opener); }

    // Selects the tab (none: the one last shown; models shows account), then opens the window
    // in a main-thread task of its own.
    void openSettings(std::optional<SettingsTab> tab);
    // The window-opening step alone, in a task of its own; the tab stays as it was.
    void showSettingsWindowLater();
    void showSettingsWindow();

    SettingsNavigator& navigator() { return m_navigator; }

private:
    SettingsNavigator& m_navigator;
    std::function<void()> m_activate;
    std::function<void()> m_windowOpener;
};
