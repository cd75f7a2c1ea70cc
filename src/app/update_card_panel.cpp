/*
 * Shows the update card in a panel of its own and takes it down again. show() first closes any
 * earlier card, then remembers the front app, registers the layer, loads the view, places the
 * panel and fades it in. Every way out goes through close(), which releases the hold and forgets
 * the remembered app. Callbacks that may fire late check that this object still exists, and those
 * tied to one panel also check that it is still the current one.
 */
#include "app/update_card_panel.h"

#include "app/app_updater.h"
#include "app/tray_panel.h"
#include "common/logging.h"
#include "platform/screens.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QtMath>

PARLAVENT_LOGGER(lcUpdateCardPanel, "UpdateCard")

UpdateCardPanel::UpdateCardPanel(Inputs inputs, QObject* parent) : QObject(parent), m_inputs(std::move(inputs))
{
    if (!m_inputs.screens)
        m_inputs.screens = &desktopScreens();
}

UpdateCardPanel::~UpdateCardPanel()
{
    close(false);
}

void UpdateCardPanel::show(std::optional<QRect> anchor)
{
    // Must come before the front app is recorded, because close() clears m_returnTo.
    close(false);
    const auto front = m_inputs.workspace.frontmostApplication();
    // This process is never recorded, so closing by key cannot "return" focus to the app itself.
    if (front && front->processIdentifier != m_inputs.ownProcessId)
        m_returnTo = front;
    const QPointer<UpdateCardPanel> self(this);
    m_hold.layerOut = m_inputs.registerLayer([self] {
        if (self)
            self->close(false);
    });

    auto* panel = new SuggestionsPanel;
    panel->setTitle(tr("Update Parlavent"));
    QString error;
    m_rootView = panel->hostView(sharedQmlEngine(), QStringLiteral("Parlavent"), QStringLiteral("UpdateCardWindowView"),
                                 {{QStringLiteral("message"), m_inputs.refusalMessage().value_or(QString())}}, error);
    if (!m_rootView)
        qCWarning(lcUpdateCardPanel) << "show: the view did not load:" << error;
    // Rounding up keeps a fractional size from clipping the view: 300.2 becomes 301. If the view
    // did not load, an empty panel of the fallback size is still shown.
    const QSize size = m_rootView ? QSize(qCeil(m_rootView->implicitWidth()), qCeil(m_rootView->implicitHeight())) : QSize(440, 180);
    panel->setContentSize(size);
    panel->setResizable(false);
    if (m_rootView) {
        m_rootView->setSize(size);
        // The string-based form is needed because these signals are declared in QML and have no
        // C++ member to point to.
        connect(m_rootView, SIGNAL(update()), this, SLOT(update()));
        connect(m_rootView, SIGNAL(closeRequested()), this, SLOT(closeByKey()));
    }
    panel->setPosition(trayPanelOrigin(size, anchor, trayScreens(*m_inputs.screens), m_inputs.screens->pointerLocation().toPoint()));
    // Set before the fade-in, since the focus and announcement callbacks compare their panel with
    // this one.
    m_hold.panel = panel;
    m_hold.hadFocus = false;
    // Remembers that the card was active at least once; activeWindowChanged() passes this on when
    // deciding whether another app has come to the front.
    connect(panel, &QWindow::activeChanged, this, [self, panel = QPointer(panel)] {
        if (self && panel && self->m_hold.panel == panel && panel->isActive())
            self->m_hold.hadFocus = true;
    });
    m_hold.activation = connect(&m_inputs.workspace, &Workspace::activeWindowChanged, this, [self] {
        if (self)
            self->activeWindowChanged();
    });
    WindowFader::shared().fadeInRising(panel, fadeIn, 0, [panel] {
        panel->show();
        panel->raise();
        panel->requestActivate();
    });
    if (m_inputs.announcer != nullptr)
        m_inputs.announcer->post(updateCardAnnouncement(), [self, panel = QPointer(panel)] {
            return self && panel && self->m_hold.panel == panel;
        });
}

void UpdateCardPanel::update()
{
    // Closed without returning focus, as the check goes on in this app's Settings.
    close(false);
    checkForUpdatesInAbout(m_inputs.updater, m_inputs.settings);
}

void UpdateCardPanel::closeByKey()
{
    close(true);
}

void UpdateCardPanel::activeWindowChanged()
{
    if (!FloatingCardHold::anotherAppInFront(m_inputs.workspace.frontmostApplication(), m_inputs.ownProcessId, m_hold.hadFocus,
                                             m_returnTo))
        return;
    qCInfo(lcUpdateCardPanel) << "Update card closed: another app became active";
    close(false);
}

void UpdateCardPanel::close(bool returnFocus)
{
    m_hold.release(fadeOut);
    m_rootView.clear();
    // Reads m_returnTo before the reset below; with no app recorded, nothing is activated.
    if (returnFocus && m_returnTo)
        m_inputs.workspace.activateApplication(m_returnTo->processIdentifier);
    m_returnTo.reset();
}
