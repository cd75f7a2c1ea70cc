#pragma once
// The report-a-problem panel: one per process, opened from the badge menu beside the badge over
// the app in which inline checking runs. It registers as the report form overlay (opening it
// closes every other overlay, and any other overlay closes it) and takes the keyboard focus for
// its note field (X11 has no other way to give it keys). Closing it by the user's hand, or 2 s
// after a sent report, hands the focus back to the reported app's window; another app becoming
// active closes it without that. Main thread only.

#include "cards/report_problem_model.h"
#include "common/task_scope.h"
#include "platform/workspace.h"
#include "review/floating_card.h"
#include "review/suggestions_panel.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <functional>
#include <optional>

class ProblemReportWindow final : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        Workspace& workspace;
        qint64 ownProcessId = 0;
        // Registers the panel as the report form overlay with its close action (closing every
        // overlay registered before); gives the function that takes the entry out again. The
        // shared registry's unless told.
        Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::reportForm);
        ProblemReportModel::Services reports;  // `sends` is the window's own when none is given
        std::function<QList<PanelScreen>()> screens = [] { return desktopPanelScreens(); };
    };

    static constexpr qreal badgeGap = 6;
    static constexpr qreal edgeInset = 8;

    explicit ProblemReportWindow(Inputs inputs, QObject* parent = nullptr);
    ~ProblemReportWindow() override;

    // Opens the panel for the report (without a note) beside the badge (screen coordinates).
    void show(const AppProblemReport& report, const QString& appName, const RunningApplication& returnTo, const QRectF& badge);
    // Closes the panel; `reactivate` gives the reported app the focus back.
    void close(bool reactivate);

    SuggestionsPanel* panel() const { return m_hold.panel; }
    ProblemReportModel* model() const { return m_model; }
    QQuickItem* rootView() const { return m_rootView; }

    // The panel's top-left corner for its size beside the badge, inside `area`.
    static QPointF origin(QSizeF size, const QRectF& badge, const QRectF& area);
    // The visible frame of the first screen that meets the badge, else of the first screen, else
    // the badge itself.
    static QRectF area(const QRectF& badge, const QList<PanelScreen>& screens);

private:
    void activeWindowChanged();

    Inputs m_inputs;
    TaskScope m_sends;
    FloatingCardHold m_hold;
    QPointer<ProblemReportModel> m_model;
    QPointer<QQuickItem> m_rootView;
    std::optional<RunningApplication> m_returnTo;
    std::optional<quint64> m_returnWindow;
};
