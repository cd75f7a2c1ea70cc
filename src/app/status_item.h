#pragma once
// The app's icon in the desktop's tray (the status item) with its menu.

#include <QObject>

class QMenu;
class QSystemTrayIcon;

class StatusItem : public QObject {
    Q_OBJECT
public:
    explicit StatusItem(QObject* parent = nullptr);
    ~StatusItem() override;

    // Shows the icon; logs whether the desktop has a tray and, once placed, where the icon is.
    void install();

Q_SIGNALS:
    void quitRequested();

private:
    void logPlacement();

    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
};
