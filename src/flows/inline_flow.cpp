/*
 * Joins the current editor session to the overlays, cards and prediction controller that show its
 * results. setParts stores these parts and turns their signals into calls here; it has to come
 * before sessionChanged, which does nothing without overlays and otherwise passes on the session's
 * changes. The assistant decides which session and target are current, so callbacks compare with
 * it before using a session they captured. Offsets come in two spaces, the session's text and the
 * live field, and the mapRange functions convert between them.
 */
#include "flows/inline_flow.h"

#include "capture/accessibility_source.h"
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "platform/operating_system.h"
#include "review/update_required.h"

namespace {
// The app's name as the cards and reports show it: its desktop entry id without one.
QString shownName(const RunningApplication& app)
{
    return app.localizedName.isEmpty() ? app.bundleIdentifier : app.localizedName;
}
}  // namespace

// The pointer is taken from m_inputs, not from the moved-from parameter, so m_inputs has to be
// declared before m_assistant.
InlineFlow::InlineFlow(InlineFlowInputs inputs) : m_inputs(std::move(inputs)), m_assistant(&m_inputs.assistant)
{
}

InlineFlow::~InlineFlow()
{
    // The lambdas capture this object, but their context objects are the session and the parts.
    // Those can live on, and Qt would then keep the connections after this object is gone, so they
    // are cut here.
    QObject::disconnect(m_sessionChanges);
    for (const QMetaObject::Connection& connection : m_partsConnections)
        QObject::disconnect(connection);
}

void InlineFlow::setParts(InlineOverlays* overlays, InlineCards* cards, PredictionController* predictions)
{
    // Emptying the member while the old connections are cut leaves it for the new parts alone.
    // Without the cut, setting the same parts twice would answer each request twice.
    for (const QMetaObject::Connection& connection : std::exchange(m_partsConnections, {}))
        QObject::disconnect(connection);
    m_overlays = overlays;
    m_cards = cards;
    m_predictions = predictions;
    if (overlays == nullptr)
        return;
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::openIssueRequested, overlays,
                                                  [this](const InlineIssue& issue, const QRectF& rect) { openIssue(issue, rect); }));
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::openIssuesRequested, overlays,
                                                  [this](const QRectF& badge) { openIssues(badge); }));
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::reportProblemRequested, overlays,
                                                  [this](const QRectF& badge) { reportProblem(badge); }));
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::signInCardRequested, overlays,
                                                  [this](const QRectF& badge, bool ended, bool ownKey) {
                                                      showSignInCard(badge, ended, ownKey);
                                                  }));
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::updateCardRequested, overlays,
                                                  [this](const QRectF& badge) { showUpdateCard(badge); }));
    m_partsConnections.push_back(QObject::connect(
        overlays, &InlineOverlays::rewriteRequested, overlays,
        [this](const PillSelection& selection, bool translate) { openRewrite(selection, translate); }));
    m_partsConnections.push_back(QObject::connect(overlays, &InlineOverlays::askAboutSelectionRequested, overlays,
                                                  [this](const PillSelection& selection) { askAboutSelection(selection); }));
    m_partsConnections.push_back(QObject::connect(
        overlays, &InlineOverlays::chatSummaryRequested, overlays,
        [this](const AXElement& field, const QRectF& badge) { summarizeChat(field, badge); }));
    if (cards == nullptr)
        return;
    m_partsConnections.push_back(
        QObject::connect(cards, &InlineCards::stepMarkRequested, cards, [this](int step) { stepMark(step); }));
    m_partsConnections.push_back(QObject::connect(cards, &InlineCards::signInLaterChosen, cards, [this] {
        if (m_overlays)
            m_overlays->signInLater();
    }));
}

void InlineFlow::openIssue(const InlineIssue& issue, const QRectF& rect)
{
    EditorSession* session = m_assistant->session();
    if (!m_cards || session == nullptr)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    m_cards->openForMark(issue.id, *session, rect);
}

void InlineFlow::openIssues(const QRectF& badge)
{
    EditorSession* session = m_assistant->session();
    if (!m_cards || session == nullptr)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    m_cards->openIssues(*session, badge);
}

void InlineFlow::sessionChanged()
{
    EditorSession* session = m_assistant->session();
    if (m_overlays == nullptr)
        return;
    // The old session's connection and composition watch go before the parts follow the new one,
    // so that neither can refresh them with the old session's state meanwhile.
    QObject::disconnect(m_sessionChanges);
    m_compositions.reset();
    if (m_cards)
        m_cards->follow(session);
    m_overlays->follow(session);
    if (session == nullptr) {
        if (m_predictions)
            m_predictions->hide(false);
        return;
    }
    // The session is the context object, so the connection ends with it and the captured pointer
    // is not used later. The comparison covers the time between the assistant's switch to another
    // session and the call of sessionChanged that cuts this connection.
    m_sessionChanges = QObject::connect(session, &EditorSession::changed, session, [this, session] {
        if (m_assistant->session() != session)
            return;
        // The cards first: a card that closes on this change lets a pill that waited for it show in
        // the overlays' refresh that follows.
        if (m_cards)
            m_cards->refresh(session->visibleIssues(), *session);
        m_overlays->refresh(*session);
        if (m_predictions)
            m_predictions->update(predictionField(*session));
    });
    // Composition is part of what predictionField reports, so a change of it updates the
    // predictions alone. The watch is kept in m_compositions until the next sessionChanged resets
    // it.
    if (Accessibility* accessibility = m_inputs.accessibility.accessibility())
        m_compositions = accessibility->watchComposition([this, session] {
            if (m_assistant->session() == session && m_predictions)
                m_predictions->update(predictionField(*session));
        });
    m_overlays->refresh(*session);
    if (m_predictions)
        m_predictions->update(predictionField(*session));
}

// Reads everything at the moment of the call, so callers build a new one for each update. Missing
// parts become plain values: no target gives an empty appID, no accessibility gives composing as
// false.
PredictionField InlineFlow::predictionField(EditorSession& session) const
{
    Accessibility* accessibility = m_inputs.accessibility.accessibility();
    const auto& target = m_assistant->target();
    const UpdateRequired& updateRequired = m_inputs.updateRequired;
    return PredictionField{
        .session = &session,
        .text = session.text(),
        .caret = session.caret(),
        .appID = target ? target->app.bundleIdentifier : QString(),
        .oversized = session.isOversized(),
        .clientRefused = updateRequired.isOutdated(),
        .composing = accessibility != nullptr && axMarkedTextInProgress(*accessibility, session.element()),
    };
}

std::optional<EditorGeometry::CaretSpot> InlineFlow::caretSpot(qint64 location, const QString& text) const
{
    EditorSession* session = m_assistant->session();
    return session ? session->geometry().caretSpot(location, text) : std::nullopt;
}

// Reads the selection from the field itself rather than from the session's caret(), then maps it
// into the session's text. A selection gives its start: where the mapping changes nothing,
// location 5 with length 3 returns 5. None means no session, no accessibility or no readable
// range.
std::optional<qint64> InlineFlow::liveCaret() const
{
    EditorSession* session = m_assistant->session();
    Accessibility* accessibility = m_inputs.accessibility.accessibility();
    if (session == nullptr || accessibility == nullptr)
        return std::nullopt;
    const auto live =
        axRangeValue(accessibility->copyAttribute(session->element(), AXAttribute::selectedTextRange).toOptional());
    if (!live)
        return std::nullopt;
    const TextSpace space = session->chromiumTextMap();
    return mapRangeFromLive(*live, space.text, space.editorIndex).location;
}

bool InlineFlow::composing() const
{
    EditorSession* session = m_assistant->session();
    Accessibility* accessibility = m_inputs.accessibility.accessibility();
    return session != nullptr && accessibility != nullptr && axMarkedTextInProgress(*accessibility, session->element());
}

// Inserts `text` by replacing zero units at `location`. False does not prove that nothing was
// written: it also comes back when the write succeeded but the session changed during it.
QCoro::Task<bool> InlineFlow::writePrediction(qint64 location, QString text)
{
    EditorSession* session = m_assistant->session();
    AccessibilityWriter* writer = m_inputs.accessibility.writer();
    Accessibility* accessibility = m_inputs.accessibility.accessibility();
    if (session == nullptr || writer == nullptr || accessibility == nullptr)
        co_return false;
    // Copied before the await, since the session may be gone when the coroutine resumes. After it,
    // `session` may be used only if the assistant still returns the same one, which the test below
    // checks.
    const AXElement element = session->element();
    const WriteResult result = co_await writer->replace(location, 0, QString(), text, element);
    if (result.kind() != WriteResult::Kind::success || m_assistant->session() != session)
        co_return false;
    // The caret after the inserted text, in the field's own offsets.
    const TextSpace space = session->chromiumTextMap();
    // Four units inserted at 10 put the caret at 14 in the session's text, which is then mapped to
    // the field. True speaks for the text only; whether the caret could be set is not part of the
    // result.
    const AXRange caret = mapRangeToLive(AXRange{location + text.size(), 0}, space.editorIndex);
    accessibility->setAttribute(element, AXAttribute::selectedTextRange, caret);
    co_return true;
}

// The card of the previous or next underline, against its first line.
void InlineFlow::stepMark(int step)
{
    EditorSession* session = m_assistant->session();
    if (session == nullptr || !m_cards || !m_cards->markID())
        return;
    const std::vector<InlineIssue> issues = session->visibleIssues();
    const auto at = std::ranges::find(issues, *m_cards->markID(), &InlineIssue::id);
    if (at == issues.end())
        return;
    // Signed, so that a step before the first mark shows as -1 and not as a huge index. There is
    // no wrapping: with three issues, index 2 and step 1 give 3, and the card stays where it is.
    const qsizetype target = qsizetype(at - issues.begin()) + step;
    if (target < 0 || target >= qsizetype(issues.size()))
        return;
    const QUuid id = issues[std::size_t(target)].id;
    // The card needs a rectangle, which comes from the marks the overlays hold. The first spot
    // with the id wins; if there is none, the open card stays as it is.
    for (const InlineOverlays::MarkSpot& spot : m_overlays->marked())
        if (spot.id == id) {
            m_cards->openForMark(id, *session, spot.rect);
            return;
        }
}

void InlineFlow::reportProblem(const QRectF& badge)
{
    if (m_assistant == nullptr || !m_assistant->target())
        return;
    const InlineAssistant::Target& target = *m_assistant->target();
    const OperatingSystemTexts system = currentOperatingSystemTexts();
    AppProblemReport report;
    report.app = target.app.bundleIdentifier;
    report.appVersion = target.version == u"?" ? QStringLiteral("unknown") : reportableToken(target.version);
    report.os = system.os;
    report.osBuild = system.osBuild;
    report.tested = false;  // no app is known to be tested yet
    report.tier = m_assistant->probe().tier;
    if (m_assistant->probe().failure)
        report.failure = nameOf(*m_assistant->probe().failure);
    if (AccessibilityWriter* writer = m_inputs.accessibility.writer()) {
        // The last write may have gone to another app, so its route enters the report only when
        // the process is the same.
        const auto& route = writer->lastWriteRoute();
        if (route && route->processIdentifier == target.app.processIdentifier)
            report.route = route->route;
    }
    m_inputs.problemReports.show(report, shownName(target.app), target.app, badge);
}

void InlineFlow::summarizeChat(const AXElement& field, const QRectF& badge)
{
    if (m_inputs.askCards == nullptr)
        return;
    // Needs neither session nor target: the field comes with the request, and without a target
    // both app texts are empty.
    const auto& target = m_assistant->target();
    m_inputs.askCards->summarizeChat(target ? shownName(target->app) : QString(),
                                     target ? target->app.bundleIdentifier : QString(), field, badge);
}

void InlineFlow::showSignInCard(const QRectF& badge, bool ended, bool ownKey)
{
    if (!m_cards)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    m_cards->showSignInCard(badge, ended, ownKey);
}

void InlineFlow::showUpdateCard(const QRectF& badge)
{
    if (!m_cards)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    m_cards->showUpdateCard(badge);
}

void InlineFlow::askAboutSelection(const PillSelection& selection)
{
    EditorSession* session = m_assistant->session();
    Accessibility* accessibility = m_inputs.accessibility.accessibility();
    if (session == nullptr || accessibility == nullptr || m_inputs.askCards == nullptr)
        return;
    const AXElement element = session->element();
    // The selection's range counts in the session's text, but the card is given the field's
    // element, so the range is mapped to the field's own offsets to match it.
    const TextSpace space = session->chromiumTextMap();
    const AXRange live = mapRangeToLive(AXRange{selection.range.location, selection.range.length}, space.editorIndex);
    // The answer goes below the text only where the field lets its selection be set.
    const bool canInsert =
        accessibility->isAttributeSettable(element, AXAttribute::selectedTextRange).toOptional().value_or(false);
    const auto& target = m_assistant->target();
    m_inputs.askCards->askAboutOwnText(selection.text, canInsert, element, live, selection.anchor,
                                       target ? target->app.bundleIdentifier : QString());
}

void InlineFlow::openRewrite(const PillSelection& selection, bool translate)
{
    EditorSession* session = m_assistant->session();
    const auto& target = m_assistant->target();
    if (session == nullptr || !m_cards || !target)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    const QString appName = shownName(target->app);
    using Kind = InlineRewriteCardModel::Kind;
    // The range is handed over unmapped, in the offsets of the session's text, unlike the live
    // range that askAboutSelection passes.
    m_cards->openRewrite(m_inputs.rewriteCards.make(translate ? Kind::translate : Kind::rewrite, selection.range,
                                                    selection.text, appName, selection.language),
                         session->element(), selection.anchor);
}
