#include "app/status_item.h"

#include "app/menu_bar_controller.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/inline_settings.h"

#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>

PARLAVENT_LOGGER(lcStatusItem, "StatusItem")

namespace {
// How often the placement is looked at before concluding that the desktop has no tray.
constexpr int placementChecks = 5;

// A menu whose entries for the toggles and the updated row's dismiss act without closing it,
// as those tiles keep the tray open.
class TrayMenu final : public QMenu {
public:
    static bool keepsOpen(const QAction* action)
    {
        const auto tile = action ? tray::tileFromRawValue(action->objectName()) : std::nullopt;
        return tile && tray::keepsPanelOpen(*tile) && action->isEnabled();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QAction* action = actionAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && keepsOpen(action)) {
            event->accept();
            action->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (activates && keepsOpen(activeAction())) {
            event->accept();
            activeAction()->trigger();
            return;
        }
        QMenu::keyPressEvent(event);
    }
};
}  // namespace

StatusItem::StatusItem(MenuBarController& controller, Clock& clock, QObject* parent)
    : QObject(parent), m_controller(controller), m_clock(clock), m_tasks(lcStatusItem)
{
    m_menu = new TrayMenu();
    m_menu->setObjectName(QStringLiteral("tray"));
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_controller.openPanel();
        fillMenu();
    });
    connect(m_menu, &QMenu::aboutToHide, this, [this] { m_controller.closePanel(); });
    connect(&m_controller, &MenuBarController::panelClosed, m_menu, &QMenu::hide);
    // The open menu follows the models (a toggle switched, a row gone); rebuilt after the entry
    // that changed them has finished its work.
    connect(&m_controller.model(), &MenuBarModel::changed, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_menu->isVisible())
                    fillMenu();
            },
            Qt::QueuedConnection);
    });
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
    m_tasks.start([this](std::stop_token token) { return logPlacement(token); });
}

std::optional<QRect> StatusItem::frame() const
{
    if (!m_icon || m_icon->geometry().isEmpty())
        return std::nullopt;
    return m_icon->geometry();
}

std::optional<bool> StatusItem::toggleState(TrayTile tile)
{
    const auto& inputs = m_controller.model().inputs();
    switch (tile) {
    case TrayTile::marks: return inputs.inlineSettings.isOn();
    case TrayTile::pause: return inputs.inlineSettings.pauseEnd(inputs.clock.now()).has_value();
    default: return std::nullopt;
    }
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
            if (const auto on = toggleState(tile)) {
                action->setCheckable(true);
                action->setChecked(*on);
            }
            connect(action, &QAction::triggered, this, [this, tile] { m_controller.act(tile); });
        }
    }
}

QCoro::Task<> StatusItem::logPlacement(std::stop_token token)
{
    using namespace std::chrono_literals;
    co_await m_clock.sleep(500ms, token);
    for (int check = 1;; ++check) {
        if (const auto placed = frame()) {
            qCInfo(lcStatusItem) << "install: icon placed at" << *placed;
            co_return;
        }
        // Without a tray nothing will ever place it: say so once and stop asking.
        if (check == placementChecks) {
            qCWarning(lcStatusItem) << "install: icon not placed; the desktop shows no tray";
            co_return;
        }
        qCInfo(lcStatusItem) << "install: icon not placed yet";
        co_await m_clock.sleep(1s, token);
    }
}
