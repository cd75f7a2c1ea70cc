#pragma once
// The inline road: the field the assistant follows, the overlays drawn over it, the card open on
// it and the prediction at its caret. Every step reaches the followed session through the
// assistant, so a session that has ended answers nothing. The parts (overlays, cards,
// predictions) are made when a field is first followed and go while none is (`InlineParts`); the
// flow is told each time. Main thread only.

#include "ask/ask_cards.h"
#include "cards/inline_cards.h"
#include "cards/report_problem_window.h"
#include "cards/rewrite_card_factory.h"
#include "overlays/inline_overlays.h"
#include "overlays/prediction_controller.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>

#include <optional>
#include <vector>

class AccessibilitySource;
class EditorSession;
class InlineAssistant;
class UpdateRequired;

struct InlineFlowInputs {
    InlineAssistant& assistant;
    // The accessibility port and the writer; none until they are made.
    AccessibilitySource& accessibility;
    const UpdateRequired& updateRequired;
    const RewriteCardFactory& rewriteCards;
    // The badge menu's report-a-problem panel.
    ProblemReportWindow& problemReports;
    // The rewrite pill's Ask card about the field's selection, near the pill; not offered while none.
    AskCards* askCards = nullptr;
};

class InlineFlow {
public:
    explicit InlineFlow(InlineFlowInputs inputs);
    ~InlineFlow();
    InlineFlow(const InlineFlow&) = delete;
    InlineFlow& operator=(const InlineFlow&) = delete;

    // The parts as they are made (the cards and predictions may be missing); none once they go.
    // The overlays' clicks on an underline or the badge, and the pill's actions, open the cards
    // from then on; the cards' keys step between underlines, and their sign-in card's "Not Now"
    // reaches the badge.
    void setParts(InlineOverlays* overlays, InlineCards* cards, PredictionController* predictions);

    // The assistant's session changed: the parts follow the new one (none: they hide), redraw on
    // every change it reports.
    void sessionChanged();
    // The card of a clicked underline's issue and the issues card from the badge. A prediction
    // gives its keys back first: both take Escape, and the desktop grants one key to one tap.
    void openIssue(const InlineIssue& issue, const QRectF& rect);
    void openIssues(const QRectF& badge);
    // The card of the previous (-1) or next (+1) underline, against its first line.
    void stepMark(int step);
    // The rewrite pill's actions on the followed field's selection.
    void openRewrite(const PillSelection& selection, bool translate);
    void askAboutSelection(const PillSelection& selection);
    // The badge menu's "Report a Problem…": the followed app's report, beside the badge.
    void reportProblem(const QRectF& badge);
    // The badge menu's "Summarize This Chat": the summary card of the chat in `field`, near the badge.
    void summarizeChat(const AXElement& field, const QRectF& badge);
    // The badge's sign-in card and the update card of a refused version, by the badge.
    void showSignInCard(const QRectF& badge, bool ended, bool ownKey);
    void showUpdateCard(const QRectF& badge);

    // The prediction's reach into the followed field: the caret's spot on screen, the caret the
    // field has now (its own offsets mapped to the session's), and the accepted text written at
    // `location` with the caret after it.
    std::optional<EditorGeometry::CaretSpot> caretSpot(qint64 location, const QString& text) const;
    std::optional<qint64> liveCaret() const;
    bool composing() const;
    QCoro::Task<bool> writePrediction(qint64 location, QString text);
    PredictionField predictionField(EditorSession& session) const;

private:
    InlineFlowInputs m_inputs;
    InlineAssistant* m_assistant;
    InlineOverlays* m_overlays = nullptr;
    InlineCards* m_cards = nullptr;
    PredictionController* m_predictions = nullptr;
    // The followed session's `changed`, redrawing the parts.
    QMetaObject::Connection m_sessionChanges;
    // An input method's composition that the field's text does not show: the prediction is asked
    // again when one begins or ends.
    Accessibility::CompositionWatch m_compositions;
    std::vector<QMetaObject::Connection> m_partsConnections;
};
