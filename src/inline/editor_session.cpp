// Following the field: the notifications it sends, the reads of its text and caret, a selection
// that settles, the hold while one of our own writes is under way, the refresh loop and the end.

#include "inline/editor_session.h"

#include "capture/marked_keystroke.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/inline_writing_context.h"
#include "model/language_tags.h"
#include "platform/secure_event_input.h"

#include <algorithm>

PARLAVENT_LOGGER(lcInlineAssistant, "InlineAssistant")

EditorSession::EditorSession(AXElement element, ParagraphMemory& memory, EditorSessionServices services)
    : m_element(std::move(element)), m_services(std::move(services)), m_memory(memory),
      m_geometry(m_services.accessibility, m_element, &m_services.shared.controlsMet), m_checkingShows(lcInlineAssistant),
      m_selectionTimer(lcInlineAssistant), m_poll(lcInlineAssistant), m_pending(lcInlineAssistant), m_pass(lcInlineAssistant)
{
    // Places that a slow app answered later are drawn once per turn of the event loop, however
    // many answers came in it; the fonts read for them share one read of the text.
    connect(&m_geometry, &EditorGeometry::placesArrived, this, [this] {
        if (std::exchange(m_placesQueued, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_placesQueued = false;
                const AXReadBatch batch(m_services.accessibility);
                notifyChange();
            },
            Qt::QueuedConnection);
    });
}

EditorSession::~EditorSession() = default;

bool EditorSession::secureInputOn() const
{
    return m_services.secureInput.isEnabled();
}

SuggestionSteeringContext EditorSession::steeringNow() const
{
    return inlineSteering(m_services.context.profileSteering());
}

QStringList EditorSession::languagesNow() const
{
    return normalizedLanguageTags(m_services.context.offeredLanguages(), offeredLanguagesSent);
}

bool EditorSession::registerWith(AXObserver& observer)
{
    m_observer = &observer;
    for (const QString& name : {AXNotification::valueChanged, AXNotification::selectedTextChanged}) {
        if (observer.addNotification(m_element, name) != AXError::success) {
            unregister();
            return false;
        }
        m_registered.emplace_back(m_element, name);
    }
    if (observer.addNotification(m_element, AXNotification::uiElementDestroyed) == AXError::success)
        m_registered.emplace_back(m_element, AXNotification::uiElementDestroyed);
    if (const auto window = axElementAttribute(m_services.accessibility, m_element, AXAttribute::window)) {
        for (const QString& name : {AXNotification::windowMoved, AXNotification::windowResized})
            if (observer.addNotification(*window, name) == AXError::success)
                m_registered.emplace_back(*window, name);
    }
    return true;
}

void EditorSession::unregister()
{
    if (m_observer == nullptr)
        return;
    for (const auto& [element, name] : m_registered)
        m_observer->removeNotification(element, name);
    m_registered.clear();
}

void EditorSession::attach(const std::optional<QString>& previousText)
{
    attachText(previousText);
    routeForRecalled();
}

void EditorSession::attachText(const std::optional<QString>& previousText, bool typed)
{
    Accessibility& ax = m_services.accessibility;
    {
        // Count, value and caret in one read: AT-SPI counts and converts offsets by reading the
        // whole text anyway.
        AXReadBatch batch(ax);
        const auto count = axIntAttribute(ax, m_element, AXAttribute::numberOfCharacters);
        m_isOversized = count && *count > oversizedAbove;
        m_unread = secureInputOn();
        m_text =
            !m_unread && !m_isOversized ? axStringAttribute(ax, m_element, AXAttribute::value).value_or(QString()) : QString();
        m_isOversized = m_isOversized || m_text.size() > oversizedAbove;
        readCaret();
    }
    // Words selected before the session began (while the assistant probed the field) told it nothing.
    awaitSettling();
    recallAnswers();
    m_baseline = baselineParagraphs(m_text, previousText).subtract(m_checked);
    if (typed && takeCaretParagraphAsTyped())
        scheduleCheck();
    m_poll.restart([this](std::stop_token token) { return refreshLoop(token); });
    qCInfo(lcInlineAssistant).noquote() << QStringLiteral("Editor attached: %1 units, %2 paragraphs already there%3")
                                               .arg(m_text.size())
                                               .arg(m_baseline.size())
                                               .arg(previousText ? QStringLiteral(", rebuilt") : QString());
}

// The paragraph that a collapsed caret ends was typed, not already there. A caret elsewhere (at
// the start, as an editor leaves it after loading a file) typed nothing: the baseline stands.
bool EditorSession::takeCaretParagraphAsTyped()
{
    if (!m_caret || m_caret->length != 0)
        return false;
    const auto typed = paragraphAt(m_caret->location, paragraphs());
    return typed && m_caret->location >= typed->range.location + typed->text.size() && m_baseline.remove(typed->text);
}

std::optional<AXRange> EditorSession::readSelectedRange()
{
    const auto range =
        axRangeValue(m_services.accessibility.copyAttribute(m_element, AXAttribute::selectedTextRange).toOptional());
    if (!range)
        return std::nullopt;
    return mapRangeFromLive(*range, m_text, chromiumTextMap().editorIndex);
}

void EditorSession::readCaret()
{
    m_caret = readSelectedRange();
}

void EditorSession::textChanged()
{
    if (secureInputOn()) {
        m_unread = true;
        return;
    }
    Accessibility& ax = m_services.accessibility;
    // One snapshot of the field for the read and for the refresh that follows it (a slow app
    // answers each read in turn, and AT-SPI reads the whole text for every offset it converts).
    AXReadBatch batch(ax);
    const auto count = axIntAttribute(ax, m_element, AXAttribute::numberOfCharacters);
    if (count && *count > oversizedAbove) {
        if (std::exchange(m_isOversized, true))
            return;
        m_text.clear();
        m_results.clear();
        m_checked.clear();
        m_failed.clear();
        m_paragraphLanguages.clear();
        m_settledSelection.reset();
        m_geometry.forgetPlaces();
        notifyChange();
        return;
    }
    const std::optional<QString> read = axValueText(ax, m_element);
    if (!read)
        return;
    if (*read == m_text) {
        // A change this session read already, before any other: the app told the field's focus
        // only after the user had typed in it (a busy word processor's new paragraph).
        if (m_userEdits == 0 && takeCaretParagraphAsTyped())
            scheduleCheck();
        return;
    }
    const QString newText = *read;
    if (!m_isAccepting) {
        if (!m_written || foldTypography(newText) != foldTypography(*m_written))
            ++m_userEdits;
        m_written.reset();
    }
    const bool wasOversized = std::exchange(m_isOversized, newText.size() > oversizedAbove);
    const auto span = InlineIssue::changedSpan(m_text, newText);
    const bool replacedWhole =
        !m_text.isEmpty() && span && span->location == 0 && span->removed == m_text.size() && span->inserted == newText.size();
    if (span) {
        carryIssues(*span, newText);
        m_geometry.textEdited(m_text, span->location, span->removed, QStringView(newText).mid(span->location, span->inserted));
    }
    m_typedAt = span && !m_isAccepting ? std::optional(span->location + span->inserted) : std::nullopt;
    m_text = newText;
    trimToParagraphs();
    if (wasOversized || replacedWhole || m_unread)
        m_baseline = paragraphTexts(paragraphs());
    m_unread = false;
    recallAnswers();
    readCaret();
    routeForRecalled();
    m_settledSelection.reset();
    scheduleCheck();
    notifyChange();
}

void EditorSession::selectionChanged()
{
    const std::optional<AXRange> before = m_caret;
    readCaret();
    // The caret event after a typed key names the place the text change read already: nothing
    // moved, and a redraw would only ask the app for every rectangle again.
    if (m_caret && m_caret->length == 0 && m_caret == before && !m_settledSelection)
        return;
    m_settledSelection.reset();
    m_selectionTimer.cancelAll();
    notifyChange();
    awaitSettling();
}

void EditorSession::awaitSettling()
{
    if (!m_caret || m_caret->length < 1)
        return;
    m_selectionTimer.start([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock.sleep(selectionSettles, token);
        throwIfCancelled(token);
        settleSelection();
    });
}

void EditorSession::resumeSelection(SuggestionRange range, QStringView words)
{
    if (!m_caret || m_caret->location != range.location || m_caret->length != range.length || range.length <= 0
        || range.location + range.length > m_text.size() || QStringView(m_text).mid(range.location, range.length) != words
        || !tier2())
        return;
    m_settledSelection = range;
    notifyChange();
}

void EditorSession::settleSelection()
{
    if (m_held) {
        m_heldWork.selection = true;
        return;
    }
    const auto range = readSelectedRange();
    if (!range || range->length <= 0 || range->location + range->length > m_text.size() || !tier2())
        return;
    m_settledSelection = SuggestionRange{range->location, range->length};
    notifyChange();
}

void EditorSession::notifyChange()
{
    if (m_held) {
        m_heldWork.change = true;
        return;
    }
    // What a change redraws reads the field through one snapshot, within one pass's budget.
    AXReadBatch batch(m_services.accessibility);
    m_geometry.beginPass(m_services.clock);
    Q_EMIT changed();
    m_geometry.endPass();
}

void EditorSession::setHeld(bool held)
{
    if (std::exchange(m_held, held) == held || held)
        return;
    const HeldWork work = std::exchange(m_heldWork, {});
    if (work.selection)
        settleSelection();
    if (work.check)
        checkPass(false);
    if (work.change)
        Q_EMIT changed();
}

QCoro::Task<> EditorSession::refreshLoop(std::stop_token token)
{
    for (;;) {
        co_await m_services.clock.sleep(refreshEvery, token);
        throwIfCancelled(token);
        // An app that lets its calls run out of time (hung, or stopped) is left alone until it is
        // heard from again: what was drawn over it stays, as the app itself does.
        if (!m_services.accessibility.isAnswering(m_element)) {
            m_missedAnswers = true;
            continue;
        }
        // The reads of changes it told meanwhile may have been refused: the field is read again.
        if (std::exchange(m_missedAnswers, false)) {
            textChanged();
            selectionChanged();
        }
        if (std::exchange(m_passPutOff, false))
            scheduleCheck();
        // A scroll or a move that no event told shows in the frame or the first kept word.
        if (!m_geometry.stillInPlace(m_text))
            m_geometry.forgetPlaces();
        notifyChange();
    }
}

void EditorSession::detach()
{
    cancelPass();
    abandonInFlight();
    m_pending.cancelAll();
    m_selectionTimer.cancelAll();
    m_poll.cancelAll();
    unregister();
}
