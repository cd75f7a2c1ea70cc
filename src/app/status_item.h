#pragma once
// The app's icon in the desktop's tray (the status item). Either mouse button toggles the tray
// panel. The icon is drawn for the desktop's light or dark appearance with its badge, and its
// tooltip names the state. Trays that only offer a menu (StatusNotifier hosts that send no
// activation) get a menu with "Open Parlavent" and "Quit". A StatusNotifier host never tells
// where it shows the icon: there the tray opens at the pointer where the icon was clicked.

#include "app/status_icon.h"
#include "app/tray_panel.h"
#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class MenuBarController;
class QMenu;
class QSystemTrayIcon;
class Workspace;

class StatusItem : public QObject, public TrayStatusItem {
    Q_OBJECT
public:
    // `workspace` gives the focus back when the tray closes; none makes the desktop's own on the
    // first opening.
    StatusItem(MenuBarController& controller, Clock& clock, Workspace* workspace = nullptr, QObject* parent = nullptr);
    ~StatusItem() override;

    // Shows the icon (once); logs whether the desktop has a tray and, once placed, where it is.
    // Without a tray it stops looking after a few seconds, with one warning. An icon already shown
    // (the launcher's) is taken over as it stands, so it never leaves the tray.
    void install(QSystemTrayIcon* shown = nullptr);
    bool isInstalled() const { return m_installed; }
    // The icon's frame on screen, when the tray has placed it.
    std::optional<QRect> frame() const override;
    // Where the tray opens from: the icon's frame, else the point of the last click on the icon.
    std::optional<QRect> anchor() const;

    // Says from the icon that the settings file at `path` could not be read at start: set aside
    // beside it (`moved`), or standing in the way still, so that no change is kept.
    void tellSettingsUnreadable(const QString& path, bool moved);

    // A click on the icon, with either button.
    void iconClicked();
    // Follows the models: the badge (and its seen bookkeeping), the picture and the label.
    void updateStatusItem();
    const StatusItemLook& look() const { return m_look; }
    QSystemTrayIcon* icon() const { return m_icon; }
    // The menu for trays that only offer a menu.
    QMenu* fallbackMenu() const { return m_menu.get(); }
    TrayPanel& panel() { return *m_panel; }
    // Through the panel, which knows where the focus went.
    void afterTrayCloses(std::function<void()> command) override;

private:
    QCoro::Task<> logPlacement(std::stop_token token);
    QCoro::Task<> offerMenuToMenuOnlyHosts();
    // Whether a StatusNotifier host shows this process's icon (it has no frame there).
    QCoro::Task<bool> heldByStatusNotifierHost();
    void rememberClickPoint();
    Workspace* workspace();

    MenuBarController& m_controller;
    Clock& m_clock;
    Workspace* m_workspace;
    std::unique_ptr<Workspace> m_ownWorkspace;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<TrayPanel> m_panel;
    QSystemTrayIcon* m_icon = nullptr;
    std::optional<QPoint> m_clickPoint;
    StatusItemLook m_look;
    bool m_installed = false;
    bool m_updating = false;
    TaskScope m_tasks;  // last: ends first
};
