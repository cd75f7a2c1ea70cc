#pragma once
// The app's icon in the desktop's tray (the status item). Until the tray panel's view exists,
// a menu of the tray's commands (its rows, top to bottom) stands in for it: opening the menu
// opens the tray, and each entry sends its tile. The toggles show their state, and like the
// updated row's dismiss they leave the menu open.

#include "app/tray_tile.h"
#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QRect>

#include <optional>

class Clock;
class MenuBarController;
class QMenu;
class QSystemTrayIcon;

class StatusItem : public QObject {
    Q_OBJECT
public:
    StatusItem(MenuBarController& controller, Clock& clock, QObject* parent = nullptr);
    ~StatusItem() override;

    // Shows the icon (once); logs whether the desktop has a tray and, once placed, where it is.
    // Without a tray it stops looking after a few seconds, with one warning.
    void install();
    bool isInstalled() const { return m_installed; }
    // The icon's frame on screen, when the tray has placed it.
    std::optional<QRect> frame() const;

private:
    QCoro::Task<> logPlacement(std::stop_token token);
    void fillMenu();
    // Whether a toggle's entry shows as on; none for entries that are no toggles.
    std::optional<bool> toggleState(TrayTile tile);

    MenuBarController& m_controller;
    Clock& m_clock;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    bool m_installed = false;
    TaskScope m_tasks;  // last: ends first
};
