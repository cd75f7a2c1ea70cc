#pragma once
// The app's icon in the desktop's tray (the status item). Until the tray panel's view exists,
// a menu of the tray's commands (its rows, top to bottom) stands in for it: opening the menu
// opens the tray, and each entry sends its tile.

#include <QObject>
#include <QRect>

#include <optional>

class MenuBarController;
class QMenu;
class QSystemTrayIcon;

class StatusItem : public QObject {
    Q_OBJECT
public:
    explicit StatusItem(MenuBarController& controller, QObject* parent = nullptr);
    ~StatusItem() override;

    // Shows the icon (once); logs whether the desktop has a tray and, once placed, where it is.
    void install();
    bool isInstalled() const { return m_installed; }
    // The icon's frame on screen, when the tray has placed it.
    std::optional<QRect> frame() const;

private:
    void logPlacement();
    void fillMenu();

    MenuBarController& m_controller;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    bool m_installed = false;
};
