/*
 * Shows one problem report in a floating panel beside the badge and puts the focus back when it
 * ends. show closes the panel before it, builds a new panel with its model and view, and remembers
 * which app and window were in front. After that the model's close request, another overlay,
 * another app coming forward or the destructor leads to close, which is told whether to give the
 * focus back. The panel held in m_hold marks the current one, and late signals from an earlier
 * panel are ignored by comparing with it.
 */
#include "cards/report_problem_window.h"

#include "common/logging.h"
#include "review/suggestions_panel.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QQuickItem>
#include <QTimer>

PARLAVENT_LOGGER(lcProblemReportWindow, "ProblemReportWindow")

namespace {

constexpr std::chrono::milliseconds fadeIn{200};
constexpr std::chrono::milliseconds fadeOut{150};

}  // namespace

ProblemReportWindow::ProblemReportWindow(Inputs inputs, QObject* parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_sends(lcProblemReportWindow)
{
    // This has to happen before show copies these services into a model, which starts its sending
    // on this pointer without testing it.
    if (m_inputs.reports.sends == nullptr)
        m_inputs.reports.sends = &m_sends;
}

ProblemReportWindow::~ProblemReportWindow()
{
    close(false);
}

QRectF ProblemReportWindow::area(const QRectF& badge, const QList<PanelScreen>& screens)
{
    for (const PanelScreen& screen : screens) {
        if (screen.frame.intersects(badge))
            return screen.visible;
    }
    if (!screens.isEmpty())
        return screens.first().visible;
    return badge;
}

// The panel's right edge lines up with the badge's, and it moves above when there is no room
// below. For a badge from y 280 to 300 with its right edge at 500 and a panel of 400 by 120, the
// corner is (100, 306); if the area ends at 400, 306 + 120 is too low and y becomes 280 - 6 - 120
// = 154.
QPointF ProblemReportWindow::origin(QSizeF size, const QRectF& badge, const QRectF& area)
{
    // Screen coordinates grow downward here: "below the badge" is a larger y.
    qreal x = badge.right() - size.width();
    qreal y = badge.bottom() + badgeGap;
    if (y + size.height() > area.bottom())
        y = badge.top() - badgeGap - size.height();
    x = std::max(x, area.left() + edgeInset);
    // The right limit is applied last, so it wins over the left one when the area is too narrow to
    // keep both insets.
    x = std::min(x, area.right() - size.width() - edgeInset);
    return {x, y};
}

void ProblemReportWindow::show(const AppProblemReport& report, const QString& appName, const RunningApplication& returnTo,
                               const QRectF& badge)
{
    // The old panel goes before the new overlay is registered and before the return window is read
    // below. Its close gives no focus back, because the new panel is about to take it.
    close(false);
    const QPointer<ProblemReportWindow> self(this);
    if (m_inputs.registerLayer)
        m_hold.layerOut = m_inputs.registerLayer([self] {
            if (self)
                self->close(false);
        });

    auto* panel = new SuggestionsPanel;
    auto* model = new ProblemReportModel(report, appName, m_inputs.reports);
    // Named as its heading, which a screen reader reads as the window comes up.
    panel->setTitle(model->title());
    connect(model, &ProblemReportModel::closeRequested, this, [this] { close(true); });
    QString error;
    m_rootView = panel->hostView(sharedQmlEngine(), QStringLiteral("Parlavent"), QStringLiteral("ProblemReportView"),
                                 {{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)}}, error);
    if (!m_rootView)
        qCWarning(lcProblemReportWindow) << "show: the view did not load:" << error;
    // The view goes with its panel before the model it reads (children go in order).
    model->setParent(panel);
    // A view that failed to load still leaves a panel of a fixed fallback size.
    const QSizeF fitting = m_rootView ? QSizeF(m_rootView->implicitWidth(), m_rootView->implicitHeight()) : QSizeF(400, 120);
    panel->setContentSize(fitting.toSize());
    panel->setResizable(false);
    if (m_rootView)
        m_rootView->setSize(fitting);
    panel->setPosition(origin(fitting, badge, area(badge, m_inputs.screens())).toPoint());

    m_hold.panel = panel;
    m_model = model;
    m_returnTo = returnTo;
    // Read before the panel is shown and activated; later the active window would be the panel
    // itself.
    m_returnWindow = m_inputs.workspace.activeWindow();
    m_hold.hadFocus = false;
    // The content settles its height once laid out (a failure line wraps): the panel follows.
    if (m_rootView)
        connect(m_rootView, &QQuickItem::implicitHeightChanged, panel, [self, panel = QPointer(panel)] {
            // The height can change after this panel has been replaced or closed, and then the
            // root view belongs to another panel or is gone.
            if (!self || !panel || self->m_hold.panel != panel || !self->m_rootView)
                return;
            const QSize size(int(self->m_rootView->implicitWidth()), int(self->m_rootView->implicitHeight()));
            panel->setResizable(true);
            panel->setContentSize(size);
            panel->setResizable(false);
            self->m_rootView->setSize(size);
        });
    connect(panel, &QWindow::activeChanged, this, [self, panel = QPointer(panel)] {
        // Once set, this stays true until the next show. activeWindowChanged passes it on, so that
        // the time before the panel first had the focus can be told from the time after.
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
}

void ProblemReportWindow::activeWindowChanged()
{
    if (!FloatingCardHold::anotherAppInFront(m_inputs.workspace.frontmostApplication(), m_inputs.ownProcessId, m_hold.hadFocus,
                                             m_returnTo))
        return;
    qCInfo(lcProblemReportWindow) << "Problem report closed: another app became active";
    close(false);
}

void ProblemReportWindow::close(bool reactivate)
{
    // The hold lets the panel go first, then the pointers are cleared so that model() and
    // rootView() answer null even while the panel may still be fading. Calling close again is
    // harmless: m_returnTo is empty by then, so no focus moves.
    m_hold.release(fadeOut);
    m_model.clear();
    m_rootView.clear();
    if (reactivate && m_returnTo) {
        bool done = false;
        if (m_returnWindow) {
            const auto windows = m_inputs.workspace.windows();
            // The window may have closed since show, and window ids can be used again, so it must
            // still be listed under the same process before it is activated.
            const bool owned = std::any_of(windows.begin(), windows.end(), [&](const WindowInfo& window) {
                return window.id == *m_returnWindow && window.processIdentifier == m_returnTo->processIdentifier;
            });
            done = owned && m_inputs.workspace.activateWindow(*m_returnWindow);
        }
        // When the window is gone or refuses, the app as a whole is brought forward instead.
        if (!done)
            m_inputs.workspace.activateApplication(m_returnTo->processIdentifier);
    }
    m_returnTo.reset();
    m_returnWindow.reset();
}
