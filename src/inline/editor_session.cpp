#include "inline/editor_session.h"

#include "capture/marked_keystroke.h"
#include "common/clock.h"
#include "common/logging.h"
#include "model/language_tags.h"
#include "platform/secure_event_input.h"

#include <algorithm>

PARLAVENT_LOGGER(lcInlineAssistant, "InlineAssistant")

namespace {
template <class Table> void keepOnly(Table& table, const QSet<QString>& texts)
{
    for (auto entry = table.begin(); entry != table.end();)
        entry = texts.contains(entry.key()) ? std::next(entry) : table.erase(entry);
}
}  // namespace

QSet<QString> EditorSession::paragraphTexts(QStringView text)
{
    return paragraphTexts(Paragraph::split(text));
}

QSet<QString> EditorSession::paragraphTexts(std::vector<Paragraph> paragraphs)
{
    QSet<QString> texts;
    for (Paragraph& paragraph : paragraphs)
        texts.insert(std::move(paragraph.text));
    return texts;
}

EditorSession::EditorSession(AXElement element, ParagraphMemory& memory, EditorSessionServices services)
    : m_element(std::move(element)), m_services(std::move(services)), m_memory(memory),
      m_geometry(m_services.accessibility, m_element, &m_services.shared.controlsMet), m_checkingShows(lcInlineAssistant), m_selectionTimer(lcInlineAssistant),
      m_poll(lcInlineAssistant), m_pending(lcInlineAssistant), m_pass(lcInlineAssistant)
{
    // Places that a slow app answered later are drawn once per turn of the event loop, however
    // many answers came in it.
    m_geometry.onPlacesArrived([this] {
        if (std::exchange(m_placesQueued, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_placesQueued = false;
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

SuggestionSteeringContext EditorSession::inlineSteering(const SuggestionSteeringContext& profile)
{
    return SuggestionSteeringContext(profile.domainProfile(), profile.customInstructions(), ReplacementScope::sentence, 1,
                                     SuggestionMode::check, profile.isMarkdown(), profile.language());
}

SuggestionSteeringContext EditorSession::steeringNow() const
{
    return inlineSteering(m_services.profileSteering ? m_services.profileSteering() : SuggestionSteeringContext());
}

QStringList EditorSession::languagesNow() const
{
    return normalizedLanguageTags(m_services.offeredLanguages ? m_services.offeredLanguages() : QStringList(),
                                  offeredLanguagesSent);
}

QString EditorSession::skipKey(const InlineIssue& issue)
{
    return issue.original + QChar(0x001F) + issue.replacement;
}

std::vector<InlineIssue> EditorSession::withoutSkipped(std::vector<InlineIssue> issues) const
{
    std::erase_if(issues, [&](const InlineIssue& issue) { return m_skipped.contains(skipKey(issue)); });
    return issues;
}

bool EditorSession::hasParagraph(const QString& paragraph) const
{
    const auto paragraphs = this->paragraphs();
    return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const Paragraph& each) { return each.text == paragraph; });
}

// ---- Following the field ----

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

QSet<QString> EditorSession::baselineParagraphs(QStringView text, const std::optional<QString>& previousText)
{
    const QSet<QString> now = paragraphTexts(text);
    if (!previousText)
        return now;
    const QSet<QString> before = paragraphTexts(*previousText);
    const bool allStayed = std::all_of(before.begin(), before.end(), [&](const QString& each) { return text.contains(each); });
    return allStayed ? QSet<QString>(now).intersect(before) : now;
}

void EditorSession::attach(const std::optional<QString>& previousText)
{
    attachText(previousText);
    routeForRecalled();
}

void EditorSession::attachText(const std::optional<QString>& previousText)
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
    recallAnswers();
    m_baseline = baselineParagraphs(m_text, previousText).subtract(m_checked);
    m_poll.restart([this](std::stop_token token) { return refreshLoop(token); });
    qCInfo(lcInlineAssistant).noquote() << QStringLiteral("Editor attached: %1 units, %2 paragraphs already there%3")
                                               .arg(m_text.size())
                                               .arg(m_baseline.size())
                                               .arg(previousText ? QStringLiteral(", rebuilt") : QString());
}

void EditorSession::takeAsTyped()
{
    m_baseline.clear();
    scheduleCheck();
}

void EditorSession::recallAnswers()
{
    const SuggestionSteeringContext steering = steeringNow();
    if (m_services.refreshOfferedLanguages)
        m_services.refreshOfferedLanguages();
    const QStringList languages = languagesNow();
    for (const Paragraph& paragraph : paragraphs()) {
        if (m_results.contains(paragraph.text))
            continue;
        const auto answer = m_memory.recall(paragraph.text, steering, languages);
        if (!answer)
            continue;
        m_results.insert(paragraph.text, withoutSkipped(answer->issues));
        if (answer->language)
            m_paragraphLanguages.insert(paragraph.text, *answer->language);
        else
            m_paragraphLanguages.remove(paragraph.text);
        m_checked.insert(paragraph.text);
    }
}

// Remembered issues are drawn at once (a return to the field, an undo): their rectangles need the
// route through the field's geometry, which otherwise only a pass that sends something finds.
void EditorSession::routeForRecalled()
{
    if (!m_geometry.route() && marksRun() && !allIssues().empty())
        tier2();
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
        // only after the user had typed in it (a busy word processor's new paragraph), so the
        // paragraph the caret ends was typed, not already there. A caret elsewhere (at the start,
        // as an editor leaves it after loading a file) typed nothing: the baseline stands.
        if (m_userEdits == 0 && m_caret && m_caret->length == 0) {
            const auto typed = paragraphAt(m_caret->location, paragraphs());
            if (typed && m_caret->location >= typed->range.location + typed->text.size() && m_baseline.remove(typed->text))
                scheduleCheck();
        }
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

void EditorSession::trimToParagraphs()
{
    const QSet<QString> texts = paragraphTexts(paragraphs());
    keepOnly(m_results, texts);
    keepOnly(m_paragraphLanguages, texts);
    keepOnly(m_keys, texts);
    m_checked.intersect(texts);
    m_failed.intersect(texts);
}

std::optional<EditorSession::EditedPair> EditorSession::editedParagraphs(QStringView oldText, QStringView newText,
                                                                         const InlineIssue::ChangedSpan& span)
{
    const auto holding = [](std::vector<Paragraph> paragraphs, qint64 from, qint64 to) -> std::optional<Paragraph> {
        std::optional<Paragraph> found;
        for (Paragraph& paragraph : paragraphs) {
            if (paragraph.range.location <= from && paragraph.range.location + paragraph.range.length >= to) {
                if (found)
                    return std::nullopt;
                found = std::move(paragraph);
            }
        }
        return found;
    };
    auto old = holding(m_split.paragraphs(oldText), span.location, span.location + span.removed);
    auto now = holding(m_split.edited(oldText, newText, span), span.location, span.location + span.inserted);
    if (!old || !now)
        return std::nullopt;
    return EditedPair{std::move(*old), std::move(*now)};
}

void EditorSession::carryIssues(const InlineIssue::ChangedSpan& span, const QString& newText)
{
    const auto pair = editedParagraphs(m_text, newText, span);
    if (!pair || m_results.contains(pair->now.text))
        return;
    // A paragraph that comes back (an undo in the app) takes its remembered answer instead.
    if (m_memory.recall(pair->now.text, steeringNow(), languagesNow()))
        return;
    const auto found = m_results.constFind(pair->old.text);
    if (found == m_results.cend())
        return;
    std::vector<InlineIssue> moved = *found;
    for (InlineIssue& issue : moved)
        issue.range.location += pair->old.range.location;
    std::vector<InlineIssue> carried = InlineIssue::remapped(moved, newText, span);
    for (InlineIssue& issue : carried) {
        issue.range.location -= pair->now.range.location;
        issue.readContext(pair->now.text);
    }
    m_results.insert(pair->now.text, std::move(carried));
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
    if (m_caret && m_caret->length >= 1) {
        m_selectionTimer.start([this](std::stop_token token) -> QCoro::Task<> {
            co_await m_services.clock.sleep(selectionSettles, token);
            throwIfCancelled(token);
            settleSelection();
        });
    }
}

void EditorSession::resumeSelection(SuggestionRange range, QStringView words)
{
    if (!m_caret || m_caret->location != range.location || m_caret->length != range.length || range.length <= 0
        || range.location + range.length > m_text.size()
        || QStringView(m_text).mid(range.location, range.length) != words || !tier2())
        return;
    m_settledSelection = range;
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

TextSpace EditorSession::chromiumTextMap()
{
    if (!m_spaceRead || m_spaceRead->text != m_text)
        m_spaceRead = EditorGeometry::liveTextSpace(m_services.accessibility, m_element, m_text);
    return *m_spaceRead;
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
