/*
 * Shows the tray view in a floating window that follows the controller: panelOpened runs show(),
 * panelClosed runs hide(), and key presses go back to the controller as tray commands. The view
 * and the window have separate lives: prepare() makes the view, load() puts it into a window, and
 * release() drops the window but keeps the view. show() remembers the window that was active,
 * hide() activates it again, and runWhenFocusReturned() waits for that to take effect. When the
 * user moves the focus elsewhere, activeChanged() forgets that window before closing, so the focus
 * stays where the user put it.
 */
#include "app/tray_panel.h"

#include "common/clock.h"
#include "common/logging.h"
#include "common/wait_until.h"
#include "platform/linux/qt_screens.h"
#include "platform/workspace.h"
#include "ui/motion.h"
#include "ui/panel_window.h"
#include "ui/qml_engine.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>
#include <QtMath>

PARLAVENT_LOGGER(lcTrayPanel, "TrayPanel")

namespace {
constexpr int trayGap = 6;  // between the icon and the panel
constexpr int trayScreenMargin = 8;  // between the panel and the screen's sides
constexpr int trayFallbackDrop = 80;  // below the top of the screen, without an icon
constexpr qreal trayCornerRadius = 18;
// How long a command that reads the front app waits for the focus to come back from the tray.
constexpr std::chrono::milliseconds focusReturnLimit{500};
constexpr std::chrono::milliseconds focusReturnPoll{20};

// The window's shape: without a compositor its transparent corners would show, so they are cut.
QRegion roundedTrayRegion(QSize size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), trayCornerRadius, trayCornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}
}  // namespace

QList<TrayScreen> trayScreens(const Screens& screens)
{
    QList<TrayScreen> placed;
    for (const DisplayScreen& screen : screens.screens())
        placed.append({screen.frame.toRect(), screen.visibleFrame.toRect()});
    return placed;
}

const Screens& desktopScreens()
{
    // Made on the first call and kept until the process ends, so panels can hold a pointer to it.
    static const QtScreens desktop;
    return desktop;
}

QPoint trayPanelOrigin(QSize size, std::optional<QRect> icon, const QList<TrayScreen>& screens, QPoint pointer)
{
    const TrayScreen standIn{QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 900)};
    const auto screenWhere = [&](auto&& holds) {
        for (const auto& screen : screens)
            if (holds(screen))
                return screen;
        return screens.isEmpty() ? standIn : screens.first();
    };
    if (!icon) {
        const TrayScreen screen = screenWhere([&](const TrayScreen& s) { return s.frame.contains(pointer); });
        const QRect& v = screen.available;
        // A panel 360 wide on a free area from 0,0 and 1440 wide goes to x = (1440 - 360) / 2 =
        // 540, y = 80.
        return {v.x() + (v.width() - size.width()) / 2, v.y() + trayFallbackDrop};
    }
    const TrayScreen screen = screenWhere([&](const TrayScreen& s) { return s.frame.intersects(*icon); });
    const QRect& v = screen.available;
    // Right edges are lined up first, then kept inside the sides. An icon at x 1420, 20 wide, with
    // a panel 360 wide gives 1080; on a screen 1440 wide the limit is 1440 - 360 - 8 = 1072, so x
    // is 1072. The right side is applied last and wins when the panel is too wide for both
    // margins.
    int x = icon->x() + icon->width() - size.width();
    x = std::max(x, v.x() + trayScreenMargin);
    x = std::min(x, v.x() + v.width() - size.width() - trayScreenMargin);
    // A tray in the lower half of its screen opens the panel upwards.
    const bool below = icon->center().y() < screen.frame.center().y();
    // The gap counts from the icon or the free area's edge, whichever is further in, so the panel
    // stays clear of the desktop's own bar. Upwards, with the free area ending at 860, an icon at
    // y 868 and a panel 500 high: 860 - 6 - 500 = 354.
    int y = below ? std::max(v.y(), icon->y() + icon->height()) + trayGap
                  : std::min(v.y() + v.height(), icon->y()) - trayGap - size.height();
    // A panel too tall for the screen keeps its top in view and runs over the bottom instead.
    y = std::max(y, v.y());
    return {x, y};
}

TrayKey trayKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    if (command) {
        if (key == Qt::Key_Q)
            return TrayKey::quit;
        if (key == Qt::Key_Comma)
            return TrayKey::settings;
        // With Ctrl held, the keys below lose their plain meaning: Ctrl+Left, for one, does not
        // move the focus.
        return TrayKey::other;
    }
    switch (key) {
    case Qt::Key_Escape: return TrayKey::escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return TrayKey::activate;
    case Qt::Key_Left: return TrayKey::left;
    case Qt::Key_Right: return TrayKey::right;
    case Qt::Key_Up: return TrayKey::up;
    case Qt::Key_Down: return TrayKey::down;
    case Qt::Key_Tab: return modifiers.testFlag(Qt::ShiftModifier) ? TrayKey::previous : TrayKey::next;
    // Qt usually reports Shift+Tab as this key of its own.
    case Qt::Key_Backtab: return TrayKey::previous;
    default: return TrayKey::other;
    }
}

TrayPanel::TrayPanel(MenuBarController& controller, TrayPanelInputs inputs, QObject* parent)
    : QObject(parent), m_controller(controller), m_inputs(std::move(inputs)), m_viewModel(controller), m_waits(lcTrayPanel)
{
    if (!m_inputs.screens)
        m_inputs.screens = &desktopScreens();
    connect(&m_controller, &MenuBarController::panelOpened, this, &TrayPanel::show);
    connect(&m_controller, &MenuBarController::panelClosed, this, &TrayPanel::hide);
    // The tray grows and shrinks with what it shows; the panel follows once layout settles.
    connect(&m_viewModel, &TrayViewModel::resized, this, [this] {
        // Queued, so the placement runs from the event loop after the current change is finished;
        // it is dropped if the panel is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { place(); }, Qt::QueuedConnection);
    });
}

TrayPanel::~TrayPanel()
{
    // The filter goes before anything else, so that no event reaches a half-destroyed panel. The
    // view is deleted here because a window is merely its visual parent and does not own it.
    if (m_window)
        m_window->removeEventFilter(this);
    delete m_view;
    m_window.reset();
}

void TrayPanel::prepare()
{
    // A renewal clears m_view before it calls this method again, so this check does not stop it
    // from making the new view.
    if (m_view)
        return;
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nTrayPanelContent {}\n", QUrl(QStringLiteral("qrc:/tray/TrayPanel.qml")));
    QObject* root = createReady(component, {{QStringLiteral("tray"), QVariant::fromValue(&m_viewModel)}});
    m_view = qobject_cast<QQuickItem*>(root);
    // On failure m_view stays null, so the next opening tries again. The root may be an object of
    // another type, hence the delete.
    if (!m_view) {
        qCWarning(lcTrayPanel) << "load: the tray view did not load:" << component.errorString();
        delete root;
        return;
    }
    connect(m_view, &QQuickItem::implicitHeightChanged, this, &TrayPanel::place);
    // Made again on a renewed engine, so that the first opening stays quick.
    renewWithSharedQmlEngine(
        this, m_view, [this] { delete std::exchange(m_view, nullptr); }, [this] { prepare(); });
}

void TrayPanel::load()
{
    if (m_window)
        return;
    // The view is needed first: if it did not load, no window is made and show() gives up.
    prepare();
    if (!m_view)
        return;
    auto window = std::make_unique<PanelWindow>();
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setTitle(QStringLiteral("Parlavent"));
    window->setColor(Qt::transparent);
    m_view->setParentItem(window->contentItem());
    window->installEventFilter(this);
    connect(window.get(), &QWindow::activeChanged, this, &TrayPanel::activeChanged);
    // frameSwapped comes with every frame, so the flag set in show() lets one through per opening.
    // It may be emitted on the render thread; with this object as context the slot runs on the
    // object's own thread.
    connect(window.get(), &QQuickWindow::frameSwapped, this, [this] {
        if (std::exchange(m_awaitingFrame, false))
            Q_EMIT shownFrame();
    });
    // The member is set once the window is fully set up, since the other methods take a non-null
    // m_window as ready.
    m_window = std::move(window);
    m_release.watch(m_window.get());
    qCInfo(lcTrayPanel) << "load: loaded";
}

void TrayPanel::release()
{
    if (!m_window)
        return;
    // Taken out of the window before it goes, so that the next load() can use the same view again.
    if (m_view)
        m_view->setParentItem(nullptr);
    m_window->removeEventFilter(this);
    m_window.reset();
    qCInfo(lcTrayPanel) << "release: the window went, closed for a while";
}

void TrayPanel::show()
{
    load();
    if (!m_window)
        return;
    // Read before the panel asks for activation; afterwards the answer could be the panel itself.
    m_previousWindow = m_inputs.workspace ? m_inputs.workspace->activeWindow() : std::nullopt;
    // Until the window has been active once, activeChanged() ignores inactive reports, so one that
    // comes while opening does not close the tray.
    m_hadFocus = false;
    m_awaitingFrame = true;
    place();
    QQuickWindow* window = m_window.get();
    WindowFader::shared().fadeInRising(window, std::chrono::milliseconds(150), 4, [window] {
        window->show();
        window->raise();
        window->requestActivate();
    });
}

void TrayPanel::hide()
{
    // Cleared even when nothing is visible, so that runWhenFocusReturned() does not wait for a
    // window from an earlier closing.
    m_focusReturnedTo.reset();
    if (!m_window || !m_window->isVisible())
        return;
    // Read before the fade starts, because dismissing the window can take its focus away.
    const bool hadFocus = m_window->isActive();
    WindowFader::shared().fadeOutAndDismiss(m_window.get(), false, std::chrono::milliseconds(100));
    // Focus goes back where it came from, unless the user has already put it elsewhere.
    if (hadFocus && m_previousWindow && m_inputs.workspace && m_inputs.workspace->activateWindow(*m_previousWindow))
        m_focusReturnedTo = m_previousWindow;
    m_previousWindow.reset();
}

void TrayPanel::runWhenFocusReturned(std::function<void()> action)
{
    Workspace* workspace = m_inputs.workspace;
    // The waiting task holds a copy, so a later hide() that clears the member does not change what
    // it waits for.
    const auto window = m_focusReturnedTo;
    if (!workspace || !window) {
        action();
        return;
    }
    Clock& clock = m_controller.model().inputs().clock;
    m_waits.restart([workspace, window, &clock, action = std::move(action)](std::stop_token token) -> QCoro::Task<> {
        const bool returned = co_await waitUntil(
            clock, [&] { return workspace->activeWindow() == window; }, focusReturnLimit, focusReturnPoll, token);
        // The action runs after a timeout as well: a command may come late, but it is not lost.
        if (!returned)
            qCInfo(lcTrayPanel) << "focus return: the window is not active after 0.5 s; going on";
        action();
    });
}

void TrayPanel::place()
{
    if (!m_window || !m_view)
        return;
    // Rounded up so that no part of the content is cut off: a width of 359.2 becomes 360.
    const QSize size(qCeil(m_view->implicitWidth()), qCeil(m_view->implicitHeight()));
    m_view->setSize(size);
    const QPoint origin =
        trayPanelOrigin(size, m_inputs.iconFrame ? m_inputs.iconFrame() : std::nullopt, trayScreens(*m_inputs.screens),
                        m_inputs.screens->pointerLocation().toPoint());
    m_window->setGeometry(QRect(origin, size));
    // The mask is cut for one size, so it has to be renewed whenever the geometry is.
    m_window->setMask(roundedTrayRegion(size));
}

void TrayPanel::activeChanged()
{
    if (m_window->isActive()) {
        m_hadFocus = true;
        return;
    }
    // Three cases are not a loss of focus by the user: the window has not been active yet, the
    // tray is already closed, or the window is fading out.
    if (!m_hadFocus || !m_controller.isOpen() || static_cast<PanelWindow*>(m_window.get())->isLeaving())
        return;
    // The focus went elsewhere: the user clicked outside the panel or switched apps.
    m_lastFocusLoss = m_controller.model().inputs().clock.uptime();
    // With no window remembered, hide() has nothing to activate and does not pull the focus back.
    m_previousWindow.reset();
    qCInfo(lcTrayPanel) << "focus lost: closing";
    m_controller.closePanel();
}

bool TrayPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The controller is asked first; keys it does not take go on to the window and its view.
        if (m_controller.handleKey(trayKeyFor(key->key(), key->modifiers()))) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
