/*
 * Hosts the Setup view in a fixed-size window and turns the window's changes into the becameKey
 * and closed signals. make() loads the view before it connects anything, so a failed load leaves
 * no half-built host. During the hello entry, conceal() and reveal() bracket the time in which the
 * window is shown but cannot be seen or clicked.
 */
#include "setup/quick_setup_window.h"

#include "common/logging.h"
#include "platform/workspace.h"
#include "ui/qml_engine.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

PARLAVENT_LOGGER(lcSetupWindowHost, "SetupWindow")

QuickSetupWindow::QuickSetupWindow(Workspace& workspace) : m_workspace(workspace)
{
}

QuickSetupWindow::~QuickSetupWindow()
{
    // Destroying a shown window can still report it as hidden; with the flag set, the handler in
    // make() emits nothing.
    m_closed = true;  // tearing down is no closing by the user
    delete m_view;
    m_window.reset();
}

std::unique_ptr<QuickSetupWindow> QuickSetupWindow::make(Workspace& workspace, SetupModel& model, SetupWindowActions& actions)
{
    std::unique_ptr<QuickSetupWindow> host(new QuickSetupWindow(workspace));
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(QObject::tr("Set Up Parlavent"));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    window->resize(size);
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nSetupView {}\n", QUrl(QStringLiteral("qrc:/setup/SetupWindow.qml")));
    QObject* root = createReady(
        component,
        {{QStringLiteral("model"), QVariant::fromValue(&model)}, {QStringLiteral("actions"), QVariant::fromValue(&actions)}});
    host->m_view = qobject_cast<QQuickItem*>(root);
    if (!host->m_view) {
        qCWarning(lcSetupWindowHost) << "make: the view did not load:" << component.errorString();
        delete root;
        return nullptr;
    }
    host->m_view->setParentItem(window->contentItem());
    host->m_view->setSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the content: an area of 1920 × 1040 at the origin has its centre at (959, 519),
        // which puts the window at (599, 279).
        window->setPosition(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    QuickSetupWindow* self = host.get();
    QObject::connect(window.get(), &QWindow::activeChanged, self, [self] {
        if (self->m_window->isActive())
            Q_EMIT self->becameKey();
    });
    QObject::connect(window.get(), &QWindow::visibleChanged, self, [self](bool visible) {
        // The exchange lets closed() through once in the host's life: further hiding finds the
        // flag set. The controller therefore makes a new host after each closing.
        if (!visible && !std::exchange(self->m_closed, true))
            Q_EMIT self->closed();
    });
    host->m_window = std::move(window);
    return host;
}

bool QuickSetupWindow::isVisible() const
{
    return m_window->isVisible();
}

bool QuickSetupWindow::isKey() const
{
    return m_window->isActive();
}

void QuickSetupWindow::raise()
{
    // Shown first, so that there is a window to stack and activate; the view takes the focus last,
    // so that keys reach its items.
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    m_workspace.activateWindow(m_window->winId());
    m_view->forceActiveFocus();
}

void QuickSetupWindow::conceal()
{
    // Transparent rather than hidden: isVisible() stays true and no closing is reported.
    m_window->setOpacity(0);
    m_window->setFlag(Qt::WindowTransparentForInput, true);
    m_window->show();
    m_window->raise();
}

void QuickSetupWindow::reveal()
{
    // Undoes both parts of conceal() before the window is raised and takes the keyboard.
    m_window->setOpacity(1);
    m_window->setFlag(Qt::WindowTransparentForInput, false);
    raise();
}

void QuickSetupWindow::close()
{
    // Closing hides the window, and that change is what emits closed().
    m_window->close();
}

QRectF QuickSetupWindow::mapToScreen(const QRectF& rect) const
{
    // position() is the content's top left, without the title bar: with the window at (600, 300),
    // a rect at (294, 61) lands at (894, 361).
    return rect.translated(m_window->position());
}

QRectF QuickSetupWindow::frame() const
{
    return m_window->frameGeometry();
}
