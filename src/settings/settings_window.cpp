/*
 * Builds the window and its view on demand around a model that lives as long as this object.
 * open() goes through load(), which creates both or neither; the window's visibility and
 * activation signals then drive the model's shown, hidden and activated calls, so closing needs
 * only to hide. After a while hidden, m_release calls release(), which tears down the view, the
 * window and the panels' components but keeps the model, so the next open() rebuilds around the
 * same state. This object also answers the sign-out question when the services bring no
 * confirmation.
 */
#include "settings/settings_window.h"

#include "common/logging.h"
#include "platform/workspace.h"
#include "settings/app_icon_provider.h"
#include "settings/settings_texts.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <utility>

PARLAVENT_LOGGER(lcSettingsWindowView, "Settings")

namespace {

// The confirmation's text: the message, then "You won't have access to:" and the four features,
// two a row.
QString signOutText(const QString& message)
{
    const QString items[] = {settings::SettingsTexts::tr("Auto-check"), settings::SettingsTexts::tr("Rewrite and translate"), settings::SettingsTexts::tr("Predictions"),
                             settings::SettingsTexts::tr("Write and profiles")};
    // The result is rich text, so each piece is escaped before it goes in. All six go to a single
    // arg() call, which fills the places in one pass: a "%2" inside the message stays as text and
    // is not taken for a placeholder.
    return QStringLiteral("<p>%1</p><p><b>%2</b><br>%3 \u00B7 %4<br>%5 \u00B7 %6</p>")
        .arg(message.toHtmlEscaped(), settings::SettingsTexts::tr("You won\u2019t have access to:").toHtmlEscaped(), items[0].toHtmlEscaped(),
             items[1].toHtmlEscaped(), items[2].toHtmlEscaped(), items[3].toHtmlEscaped());
}

}  // namespace

SettingsWindow::SettingsWindow(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
    // Must happen before the model is built, since the model receives these services in its
    // constructor.
    if (!m_services.model.accountPanel.confirmation)
        m_services.model.accountPanel.confirmation = this;
    m_model = std::make_unique<SettingsViewModel>(m_services.model);
}

SettingsWindow::~SettingsWindow()
{
    // The view goes before the window and the model, because it shows the model and sits in the
    // window's content item. Setting a parent item does not pass ownership, so the window would
    // not delete it. Before a first load the pointer is null and the delete does nothing.
    delete m_view;
    m_window.reset();
}

void SettingsWindow::setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties)
{
    m_model->setPanel(
        tab,
        [type](QObject* parent) -> QObject* {
            // The maker runs when the tab is first requested, not here. For a type "X" it compiles
            // a two-line document, "import Parlavent" and "X {}", under the name
            // qrc:/settings/X.qml, which error messages then show.
            auto* component = new QQmlComponent(&sharedQmlEngine(), parent);
            component->setData(QStringLiteral("import Parlavent\n%1 {}\n").arg(type).toUtf8(),
                               QUrl(QStringLiteral("qrc:/settings/%1.qml").arg(type)));
            if (!component->isError()) {
                keepSharedQmlEngine(component);
                return component;
            }
            qCWarning(lcSettingsWindowView) << "settings: the panel did not load:" << component->errorString();
            // Deleted at once, or the failed component would stay on as a child of the model.
            delete component;
            return nullptr;
        },
        properties);
}

bool SettingsWindow::load()
{
    if (m_window)
        return true;
    AppIconProvider::install();
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(settings::SettingsTexts::tr("Settings"));
    // Its designed size, unless the screen is smaller (a large scale factor): then the window
    // keeps within it, frame included, and the panes scroll.
    QSize size(940, 620);
    if (const QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        // Keeps 16 pixels of width and 48 of height for the frame. An available area of 800 by 600
        // at the origin gives 784 by 552; its centre is (399, 299), so the window goes to (7, 35),
        // which is 12 pixels below centred, with more room above for the title bar than below.
        size = size.boundedTo(available.size() - QSize(16, 48));
        // Placed where the window manager would, it might still reach past the screen's foot.
        if (size != QSize(940, 620))
            window->setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2 - 12));
    }
    // The starting size is also the minimum, so the user can enlarge the window but not shrink it
    // below this.
    window->setMinimumSize(size);
    window->resize(size);
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nSettingsView {}\n", QUrl(QStringLiteral("qrc:/settings/SettingsWindow.qml")));
    QObject* root = createReady(component, {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_model.get())}});
    m_view = qobject_cast<QQuickItem*>(root);
    // Covers both no object and a root that is not an item; the latter still has to be deleted.
    // m_window is not set yet, so the new window goes with the local pointer and the next open()
    // tries again.
    if (!m_view) {
        qCWarning(lcSettingsWindowView) << "settings: the view did not load:" << component.errorString();
        delete root;
        return false;
    }
    m_view->setParentItem(window->contentItem());
    // Connected by name because closeRequested is declared in the QML view, so there is no C++
    // member to point to.
    connect(m_view, SIGNAL(closeRequested()), this, SLOT(close()));
    m_view->setSize(window->size());
    // The view is the context object of both size handlers, so they disconnect when release()
    // deletes it.
    connect(window.get(), &QWindow::widthChanged, m_view, [this](int width) { m_view->setWidth(width); });
    connect(window.get(), &QWindow::heightChanged, m_view, [this](int height) { m_view->setHeight(height); });
    connect(window.get(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            m_model->windowShown();
        else
            m_model->windowHidden();
    });
    connect(window.get(), &QWindow::activeChanged, this, [this] {
        // The signal comes on losing activation too, and only gaining it counts. m_window is null
        // until load() ends and again while the window is being destroyed, hence the first test.
        if (m_window && m_window->isActive())
            m_model->windowActivated();
    });
    m_window = std::move(window);
    m_release.watch(m_window.get());
    return true;
}

void SettingsWindow::release()
{
    // Clears the pointer along with the delete, so the destructor cannot delete the view twice.
    // The order matters: view, then window, then the components, which must outlast the items made
    // from them.
    delete std::exchange(m_view, nullptr);
    m_window.reset();
    m_model->releasePanelComponents();
    qCInfo(lcSettingsWindowView) << "settings: released the window, hidden for a while";
}

void SettingsWindow::open()
{
    if (!load())
        return;
    // Showing a hidden window triggers windowShown() through the visibility signal. For a window
    // already visible this changes nothing, and the calls below just bring it forward.
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    if (m_services.workspace)
        m_services.workspace->activateWindow(m_window->winId());
    qCInfo(lcSettingsWindowView).noquote() << "settings: window open at" << m_model->selectedTab();
}

void SettingsWindow::close()
{
    if (m_window)
        m_window->hide();
}

bool SettingsWindow::isOpen() const
{
    return m_window && m_window->isVisible();
}

bool SettingsWindow::confirmSignOut(const QString& message, bool destructive)
{
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Warning);
    box.setText(settings::SettingsTexts::tr("Sign out of Parlavent?"));
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(signOutText(message));
    QPushButton* signOut =
        box.addButton(settings::SettingsTexts::tr("Sign Out"), destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(settings::SettingsTexts::tr("Cancel"), QMessageBox::RejectRole);
    // Both Escape and Enter lead to Cancel, so signing out takes a deliberate choice.
    box.setEscapeButton(cancel);
    box.setDefaultButton(cancel);
    // Blocks in a nested event loop until the dialog closes, so other events are handled before
    // this returns. Any way out other than the sign-out button gives false.
    box.exec();
    return box.clickedButton() == signOut;
}
