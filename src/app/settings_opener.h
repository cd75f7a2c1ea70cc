#pragma once
// The one way into Settings: chooses the tab, then opens (or brings forward) the Settings
// window after the caller's current work.

#include "navigation/settings_navigator.h"

#include <QObject>

#include <optional>

class SettingsOpener : public QObject {
    Q_OBJECT
public:
    explicit SettingsOpener(SettingsNavigator& navigator, QObject* parent = nullptr);

    // Selects the tab (none: the one last shown; models shows account), then opens the window
    // in a main-thread task of its own.
    void openSettings(std::optional<SettingsTab> tab);
    // The window-opening step alone, in a task of its own; the tab stays as it was.
    void showSettingsWindowLater();
    void showSettingsWindow();

    SettingsNavigator& navigator() { return m_navigator; }

Q_SIGNALS:
    // Each showing first asks to bring the app forward, then to open the Settings window (or
    // bring the open one forward). The window's owner connects to the second; until one does,
    // opening Settings only brings the app forward.
    void activationRequested();
    void windowRequested();

private:
    SettingsNavigator& m_navigator;
};
