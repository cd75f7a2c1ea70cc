#include "app/status_item.h"

#include "app/menu_bar_controller.h"
#include "common/logging.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

PARLAVENT_LOGGER(lcStatusItem, "StatusItem")

StatusItem::StatusItem(MenuBarController& controller, QObject* parent) : QObject(parent), m_controller(controller)
{
    m_menu = new QMenu();
    m_menu->setObjectName(QStringLiteral("tray"));
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_controller.openPanel();
        fillMenu();
    });
    connect(m_menu, &QMenu::aboutToHide, this, [this] { m_controller.closePanel(); });
    connect(&m_controller, &MenuBarController::panelClosed, m_menu, &QMenu::hide);
}

StatusItem::~StatusItem()
{
    delete m_menu;
}

void StatusItem::install()
{
    if (m_installed)
        return;
    m_installed = true;
    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/tray.svg")), this);
    m_icon->setToolTip(QStringLiteral("Parlavent"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu->popup(QCursor::pos());
    });
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    qCInfo(lcStatusItem) << "install: tray available:" << available;
    m_icon->show();
    // The tray places the icon asynchronously: report where it went once it has.
    QTimer::singleShot(500, this, &StatusItem::logPlacement);
}

std::optional<QRect> StatusItem::frame() const
{
    if (!m_icon || m_icon->geometry().isEmpty())
        return std::nullopt;
    return m_icon->geometry();
}

void StatusItem::fillMenu()
{
    m_menu->clear();
    const auto rows = m_controller.model().rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            m_menu->addSeparator();
        for (const TrayTile tile : rows[r]) {
            QAction* action = m_menu->addAction(tray::rawValue(tile));
            action->setObjectName(tray::rawValue(tile));
            connect(action, &QAction::triggered, this, [this, tile] { m_controller.act(tile); });
        }
    }
}

void StatusItem::logPlacement()
{
    const auto placed = frame();
    if (!placed) {
        qCInfo(lcStatusItem) << "install: icon not placed yet";
        QTimer::singleShot(1000, this, &StatusItem::logPlacement);
        return;
    }
    qCInfo(lcStatusItem) << "install: icon placed at" << *placed;
}
