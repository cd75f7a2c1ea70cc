#include "app/status_item.h"

#include "common/logging.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

PARLAVENT_LOGGER(lcStatusItem, "StatusItem")

StatusItem::StatusItem(QObject* parent) : QObject(parent)
{
    m_menu = new QMenu();
    QAction* quit = m_menu->addAction(tr("Quit Parlavent"));
    connect(quit, &QAction::triggered, this, &StatusItem::quitRequested);

    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/tray.svg")), this);
    m_icon->setToolTip(QStringLiteral("Parlavent"));
    m_icon->setContextMenu(m_menu);
}

StatusItem::~StatusItem()
{
    delete m_menu;
}

void StatusItem::install()
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    qCInfo(lcStatusItem) << "install: tray available:" << available;
    m_icon->show();
    // The tray places the icon asynchronously: report where it went once it has.
    QTimer::singleShot(500, this, &StatusItem::logPlacement);
}

void StatusItem::logPlacement()
{
    const QRect geometry = m_icon->geometry();
    if (geometry.isEmpty()) {
        qCInfo(lcStatusItem) << "install: icon not placed yet";
        QTimer::singleShot(1000, this, &StatusItem::logPlacement);
        return;
    }
    qCInfo(lcStatusItem) << "install: icon placed at" << geometry;
}
