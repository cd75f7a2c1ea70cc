/*
 * Keeps the app's icon in the desktop's tray and opens the tray panel from it. install() sets the
 * icon up once; clicks go to the controller, which toggles the panel, and changes of the model
 * come back through updateStatusItem(), which picks picture and tooltip. Two tasks started by
 * install() find out how the desktop treats the icon: one attaches a fallback menu, the other logs
 * where the icon went. The panel is anchored to the icon's frame or, where the desktop reports
 * none, to the pointer's position at the last click.
 */
#include "app/status_item.h"

#include "app/menu_bar_controller.h"
#include "app/updated_notice.h"
#include "app/app_updater.h"
#include "common/clock.h"
#include "common/logging.h"
#include "platform/linux/x11_workspace.h"
#include "ui/current_appearance.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

PARLAVENT_LOGGER(lcStatusItem, "StatusItem")

namespace {
// How often the placement is looked at before concluding that the desktop has no tray.
constexpr int placementChecks = 5;
// A click on the icon this soon after the panel lost the focus is the click that took it away.
constexpr std::chrono::milliseconds sameClick{300};

QIcon statusIcon(std::optional<StatusBadge> badge)
{
    // Read at each call, so an icon already built keeps its old colours until it is built again.
    const ColorScheme scheme = CurrentAppearance::instance().colorScheme();
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(drawStatusIcon(scheme, badge, 24, ratio)));
    return icon;
}
}  // namespace

StatusItem::StatusItem(MenuBarController& controller, Clock& clock, Workspace* workspace, QObject* parent)
    : QObject(parent), m_controller(controller), m_clock(clock), m_workspace(workspace), m_tasks(lcStatusItem)
{
    // Before the first opening the panel asks for the desktop's window list (connected first, so
    // it runs before the panel shows).
    connect(&m_controller, &MenuBarController::panelOpened, this, [this] { this->workspace(); });
    m_panel = std::make_unique<TrayPanel>(m_controller, TrayPanelInputs{
                                                            .iconFrame = [this] { return anchor(); },
                                                            .workspace = nullptr,
                                                        });
    // Built here but attached to the icon only by offerMenuToMenuOnlyHosts(); until then a right
    // click toggles the panel.
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("trayFallbackMenu"));
    QAction* open = m_menu->addAction(tr("Open Parlavent"));
    connect(open, &QAction::triggered, this, [this] {
        // Before the panel opens, since anchor() may have nothing but this point to place it by.
        rememberClickPoint();
        m_controller.openPanel();
    });
    QAction* quit = m_menu->addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, [this] { m_controller.act(TrayTile::quit); });

    connect(&m_controller.model(), &MenuBarModel::changed, this, [this] {
        // Queued, so the update runs from the event loop after the model's change is complete; of
        // several queued updates, those that find the same look do nothing.
        QMetaObject::invokeMethod(this, [this] { updateStatusItem(); }, Qt::QueuedConnection);
    });
    connect(&m_controller, &MenuBarController::panelOpened, this, &StatusItem::updateStatusItem);
    connect(&CurrentAppearance::instance(), &CurrentAppearance::colorSchemeChanged, this, [this] {
        // Set directly: the look is the same in both schemes, so updateStatusItem() would skip the
        // icon.
        if (m_icon)
            m_icon->setIcon(statusIcon(m_look.badge));
    });
}

void StatusItem::afterTrayCloses(std::function<void()> command)
{
    m_panel->runWhenFocusReturned(std::move(command));
}

StatusItem::~StatusItem() = default;

Workspace* StatusItem::workspace()
{
    // Without a workspace from the caller, one is made at the first opening and kept for later
    // ones.
    if (!m_workspace) {
        m_ownWorkspace = std::make_unique<X11Workspace>();
        m_workspace = m_ownWorkspace.get();
    }
    m_panel->setWorkspace(m_workspace);
    return m_workspace;
}

void StatusItem::install(QSystemTrayIcon* shown)
{
    if (m_installed)
        return;
    m_installed = true;
    // An icon already on show is taken over rather than replaced; either way it becomes this
    // object's child and is deleted with it.
    m_icon = shown ? shown : new QSystemTrayIcon(this);
    m_icon->setParent(this);
    // Before show(), so that the icon has its picture when it appears.
    updateStatusItem();
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Both buttons toggle the tray; where the tray shows our menu, the menu answers the right one.
        if (reason == QSystemTrayIcon::Trigger || (reason == QSystemTrayIcon::Context && !m_icon->contextMenu()))
            iconClicked();
    });
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    qCInfo(lcStatusItem) << "install: tray available:" << available;
    // Shown even when no tray was found: Qt adds a visible icon once a tray turns up.
    m_icon->show();
    // The tray places the icon asynchronously: report where it went once it has.
    m_tasks.start([this](std::stop_token token) { return logPlacement(token); });
    m_tasks.start([this](std::stop_token) { return offerMenuToMenuOnlyHosts(); });
}

void StatusItem::tellSettingsUnreadable(const QString& path, bool moved)
{
    const QString text = moved ? tr("Your settings file couldn’t be read. It was kept next to %1 for you to look at, "
                                    "and Parlavent starts with its default settings.")
                                     .arg(path)
                               : tr("Your settings file at %1 couldn’t be read or moved aside, so changes to settings "
                                    "aren’t kept until it’s removed.")
                                     .arg(path);
    qCWarning(lcStatusItem) << "tell: the settings file was unreadable; set aside:" << moved;
    // Before install() there is no icon to speak through, and the log line above is all that is
    // left.
    if (m_icon)
        m_icon->showMessage(tr("Parlavent’s settings couldn’t be read"), text, QSystemTrayIcon::Warning);
}

void StatusItem::iconClicked()
{
    rememberClickPoint();
    // The click can first take the focus from an open panel and close it, and the toggle would
    // then open it again. With the focus lost 120 ms ago the click is dropped; at 400 ms it opens
    // the panel.
    if (!m_controller.isOpen()) {
        const auto lost = m_panel->lastFocusLoss();
        if (lost && m_clock.uptime() - *lost < sameClick)
            return;
    }
    m_controller.togglePanel();
}

std::optional<QRect> StatusItem::frame() const
{
    if (!m_icon || m_icon->geometry().isEmpty())
        return std::nullopt;
    return m_icon->geometry();
}

// A StatusNotifier host reports the click's point with the activation, but Qt does not pass it on:
// the pointer is still there when the activation arrives.
void StatusItem::rememberClickPoint()
{
    if (!frame())
        m_clickPoint = QCursor::pos();
}

std::optional<QRect> StatusItem::anchor() const
{
    // A real frame wins over a remembered point. With neither, as before the first click, the
    // caller gets no anchor.
    if (const auto placed = frame())
        return placed;
    if (m_clickPoint)
        return QRect(*m_clickPoint, QSize(1, 1));
    return std::nullopt;
}

void StatusItem::updateStatusItem()
{
    // Stops a nested call while setBadgeSeen() runs, before the new look is stored.
    if (m_updating)
        return;
    m_updating = true;
    auto& model = m_controller.model();
    const auto& inputs = model.inputs();
    const auto key = model.badgeKey();
    // The badge counts as seen once the tray was opened while it showed; a new key shows it again.
    if ((m_controller.isOpen() || !key) && model.badgeSeen() != key)
        model.setBadgeSeen(key);
    const bool seen = key && key == model.badgeSeen();
    const StatusItemLook look =
        statusItemLook(inputs.updater.updateAvailable(), model.setupUnfinished(), inputs.updatedNotice.version(), seen);
    const bool changed = look != m_look;
    m_look = look;
    m_updating = false;
    // Updates before install() only store the look. A new icon still has no picture then, so it
    // gets one even though the look is unchanged.
    if (!m_icon || (!changed && !m_icon->icon().isNull()))
        return;
    m_icon->setIcon(statusIcon(m_look.badge));
    m_icon->setToolTip(m_look.accessibleLabel);
}

QCoro::Task<> StatusItem::offerMenuToMenuOnlyHosts()
{
    // A StatusNotifier host may show only the item's menu and never report a click.
    auto* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        co_return;
    QDBusPendingCall asking =
        bus->asyncCall(QStringLiteral("NameHasOwner"), QStringLiteral("org.kde.StatusNotifierWatcher"));
    co_await asking;
    const QDBusPendingReply<bool> reply = asking;
    if (reply.isValid() && reply.value() && m_icon) {
        qCInfo(lcStatusItem) << "install: the tray is a StatusNotifier host; its menu opens the tray";
        // The icon does not own the menu; m_menu keeps it. From here on the activation handler
        // leaves right clicks to it.
        m_icon->setContextMenu(m_menu.get());
    }
}

// True only when a host is registered and one of the watcher's items belongs to this process; a
// failed reply to either property counts as no.
QCoro::Task<bool> StatusItem::heldByStatusNotifierHost()
{
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    const auto property = [&](const QString& name) {
        QDBusMessage get =
            QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << watcher << name;
        return QDBusConnection::sessionBus().asyncCall(get);
    };
    QDBusPendingCall hostAsked = property(QStringLiteral("IsStatusNotifierHostRegistered"));
    co_await hostAsked;
    const QDBusPendingReply<QDBusVariant> host = hostAsked;
    if (!host.isValid() || !host.value().variant().toBool())
        co_return false;
    QDBusPendingCall itemsAsked = property(QStringLiteral("RegisteredStatusNotifierItems"));
    co_await itemsAsked;
    const QDBusPendingReply<QDBusVariant> items = itemsAsked;
    if (!items.isValid())
        co_return false;
    // Entries name the item's bus name, with or without its object path; ours runs in this process.
    auto* bus = QDBusConnection::sessionBus().interface();
    for (const QString& item : items.value().variant().toStringList()) {
        // ":1.52/StatusNotifierItem" gives ":1.52", and a name without a path stays whole. An
        // entry that is only a path gives an empty name and is skipped.
        const QString service = item.section(QLatin1Char('/'), 0, 0);
        if (service.isEmpty() || !bus)
            continue;
        QDBusPendingCall owner = bus->asyncCall(QStringLiteral("GetConnectionUnixProcessID"), service);
        co_await owner;
        const QDBusPendingReply<uint> pid = owner;
        // An item whose owner can't be looked up, for instance because it has just quit, does not
        // end the search.
        if (pid.isValid() && qint64(pid.value()) == QCoreApplication::applicationPid())
            co_return true;
    }
    co_return false;
}

QCoro::Task<> StatusItem::logPlacement(std::stop_token token)
{
    using namespace std::chrono_literals;
    // The checks fall about 0.5, 1.5, 2.5, 3.5 and 4.5 seconds after install(); the fifth one
    // settles the matter.
    co_await m_clock.sleep(500ms, token);
    for (int check = 1;; ++check) {
        if (const auto placed = frame()) {
            qCInfo(lcStatusItem) << "install: icon placed at" << *placed;
            co_return;
        }
        // Without a tray nothing will ever place it: say so once and stop asking.
        if (check == placementChecks) {
            // A missing frame alone does not prove that there is no tray, since such a host can
            // show the icon without reporting its geometry.
            if (co_await heldByStatusNotifierHost()) {
                qCInfo(lcStatusItem) << "install: a StatusNotifier host shows the icon; the tray opens at the pointer";
                co_return;
            }
            qCWarning(lcStatusItem) << "install: icon not placed; the desktop shows no tray";
            co_return;
        }
        qCInfo(lcStatusItem) << "install: icon not placed yet";
        co_await m_clock.sleep(1s, token);
    }
}
