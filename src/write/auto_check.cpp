/*
 * Follows a draft's text, has its changed paragraphs checked one at a time and turns the answers
 * into placed issues and cards. An edit goes through follow, which carries and prunes stored
 * answers, and then schedule, which replaces the running pass with a delayed one. The pass picks
 * paragraphs and stores their answers in m_results under the paragraph's text, with positions
 * relative to the paragraph. refreshMarks derives the shown issues from m_results, so code that
 * changes the results calls it afterwards. Back-off and superseded keys are shared with other
 * checks through SharedInlineChecks.
 */
#include "write/auto_check.h"

#include "common/async.h"
#include "common/clock.h"
#include "common/logging.h"
#include "drafts/markdown.h"
#include "inline/shared_inline_checks.h"
#include "model/check_targets.h"
#include "model/language_names.h"
#include "model/language_tags.h"
#include "write/draft_check_service.h"

PARLAVENT_LOGGER(lcDraftTypingMarks, "DraftTypingMarks")

// ---- Cards ----

void AutoCheckCards::setIssues(const std::vector<InlineIssue>& issues)
{
    if (issues == m_issues)
        return;
    m_issues = issues;
    if (m_focusedID
        && std::none_of(m_issues.begin(), m_issues.end(), [&](const auto& issue) { return issue.id == *m_focusedID; }))
        m_focusedID.reset();
    Q_EMIT changed();
}

void AutoCheckCards::setFocusedID(const std::optional<QUuid>& id)
{
    if (id == m_focusedID)
        return;
    m_focusedID = id;
    Q_EMIT changed();
}

void AutoCheckCards::setSources(const CheckSources& sources)
{
    if (sources == m_sources)
        return;
    m_sources = sources;
    Q_EMIT changed();
}

void AutoCheckCards::addToDictionary(const InlineIssue& issue)
{
    const auto at = std::find_if(m_issues.begin(), m_issues.end(), [&](const auto& shown) { return shown.id == issue.id; });
    // Taken before the signal, because the dictionary's change may remove the issue while the
    // owner handles it. An issue not in the list gets the index one past the end.
    const qsizetype index = at - m_issues.begin();
    m_addAnswer.reset();
    Q_EMIT addToDictionaryRequested(issue);
    // Reads the answer and clears it in one step; with no answer, or one other than added, an
    // earlier Undo line stays as it is.
    if (std::exchange(m_addAnswer, std::nullopt) != DictionaryStore::AddOutcome::added)
        return;
    m_added = Added{issue.original, index};
    Q_EMIT changed();
}

void AutoCheckCards::undoAdd()
{
    const auto added = std::exchange(m_added, std::nullopt);
    if (!added)
        return;
    Q_EMIT undoAddRequested(added->word);
    Q_EMIT changed();
}

// ---- The engine ----

namespace {
constexpr qsizetype checkLanguagesSent = 10;

QString skipPairKey(const InlineIssue& issue)
{
    return EditorSession::skipKey(issue);
}
}  // namespace

DraftTypingMarks::DraftTypingMarks(const QString& text, bool isSample, bool isOn, DraftTypingMarksServices services,
                                   QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_isOn(isOn), m_text(text.size() <= textLimit ? text : QString()),
      m_length(text.size()), m_pending(lcDraftTypingMarks)
{
    connect(&m_cards, &AutoCheckCards::skipRequested, this, &DraftTypingMarks::skip);
    // Runs before the baseline is set, so remembered paragraphs are in m_checked and stay out of
    // it.
    recallAnswers();
    if (isSample) {
        if (m_isOn)
            schedule(Duration(0), false);
    } else {
        m_baseline = EditorSession::paragraphTexts(m_split.paragraphs(m_text)) - m_checked;
    }
    refreshMarks();
}

DraftTypingMarks::~DraftTypingMarks() = default;

void DraftTypingMarks::setOn(bool on)
{
    if (on == m_isOn)
        return;
    m_isOn = on;
    if (on) {
        schedule(Duration(0), false);
    } else {
        cancelPending();
        m_hasPending = false;
    }
}

void DraftTypingMarks::setCaret(std::optional<SuggestionRange> caret)
{
    if (caret == m_caret)
        return;
    m_caret = caret;
    refreshMarks();
}

void DraftTypingMarks::setMarkdown(bool markdown)
{
    if (markdown == m_isMarkdown)
        return;
    m_isMarkdown = markdown;
    refreshMarks();
}

void DraftTypingMarks::cancelPending()
{
    m_pending.cancelAll();
    // The service may answer that key before it hears of the cancel: the next try sends a new one
    // and names this one as superseded.
    if (const auto inFlight = std::exchange(m_inFlight, std::nullopt)) {
        if (m_keys.value(inFlight->first) == inFlight->second)
            m_keys.remove(inFlight->first);
        m_services.shared->supersede(inFlight->second);
    }
}

void DraftTypingMarks::schedule(Duration delay, bool usePause)
{
    // A new call replaces what was pending. With usePause the delay is ignored: (0, true) waits
    // for pause, 1000 ms by default, and (0, false) starts without a wait.
    cancelPending();
    if (!m_isOn) {
        m_hasPending = false;
        return;
    }
    const qint64 generation = ++m_passes;
    const Duration wait = usePause ? pause : delay;
    m_hasPending = true;
    m_pending.start([this, generation, wait](std::stop_token token) { return waitAndPass(generation, wait, token); });
}

QCoro::Task<> DraftTypingMarks::waitAndPass(qint64 generation, Duration wait, std::stop_token token)
{
    if (wait > Duration(0))
        co_await m_services.clock->sleep(wait, token);
    throwIfCancelled(token);
    co_await pass(token);
    // If a newer schedule has raised m_passes, the flag belongs to its pass.
    if (m_passes == generation)
        m_hasPending = false;
}

SuggestionSteeringContext DraftTypingMarks::steering() const
{
    // Used both to recall and to check, so an answer is looked up under the same kind of context
    // it was remembered with.
    const SuggestionSteeringContext base = m_services.profile().steeringContext();
    return SuggestionSteeringContext(base.domainProfile(), base.customInstructions(), ReplacementScope::sentence, 1,
                                     SuggestionMode::check, base.isMarkdown(), base.language());
}

QStringList DraftTypingMarks::checkLanguages() const
{
    DraftCheckService* service = m_services.service;
    if (service)
        service->refreshOfferedLanguages();
    const QStringList offered = service ? service->offeredLanguages() : QStringList();
    return normalizedLanguageTags(offered, checkLanguagesSent);
}

QCoro::Task<> DraftTypingMarks::pass(std::stop_token token)
{
    SharedInlineChecks& shared = *m_services.shared;
    for (;;) {
        if (m_length > textLimit)
            co_return;
        const std::vector<Paragraph> picked = EditorSession::pickParagraphs(m_split.paragraphs(m_text), m_checked, m_baseline, m_failed, {}, false);
        if (picked.empty())
            co_return;
        const Duration now = m_services.clock->uptime();
        if (shared.backoffUntil && *shared.backoffUntil > now) {
            co_await m_services.clock->sleep(*shared.backoffUntil - now, token);
            continue;
        }
        const SuggestionSteeringContext context = steering();
        const QStringList languages = checkLanguages();
        // Compared for change, not for time: an elapsed back-off may still be stored here. If a
        // check sets a new one, the round stops and the loop waits it out before picking again
        // from the current state.
        const std::optional<Duration> backoff = shared.backoffUntil;
        if (m_services.service) {
            const CheckSources sources = co_await m_services.service->sources();
            throwIfCancelled(token);
            m_cards.setSources(sources);
        }
        for (const Paragraph& paragraph : picked) {
            if (token.stop_requested() || shared.backoffUntil != backoff)
                break;
            co_await checkParagraph(paragraph.text, context, languages, token);
        }
        throwIfCancelled(token);
        if (shared.backoffUntil == backoff)
            co_return;
    }
}

// The parameters are copies because the coroutine runs on after its suspension points, when the
// caller's objects may be gone. Answered and too-long texts go to m_checked and lose their key;
// failed, dropped, limited and busy ones keep it, so a retry of the same text sends the same key.
QCoro::Task<> DraftTypingMarks::checkParagraph(QString paragraph, SuggestionSteeringContext context, QStringList languages,
                                               std::stop_token token)
{
    const QStringList preferred = m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList();
    const QString language = firstLanguage(QString(), preferred).value_or(QStringLiteral("en"));
    if (CheckTargets::sizeLimit(paragraph, false, 1, false, language)) {
        // Counts as checked without a request, or later passes would pick it again.
        m_checked.insert(paragraph);
        co_return;
    }
    SharedInlineChecks& shared = *m_services.shared;
    const QUuid key = m_keys.value(paragraph, QUuid::createUuid());
    m_keys.insert(paragraph, key);
    InlineCheckRequest request;
    request.text = paragraph;
    request.steering = context;
    request.idempotencyKey = key;
    if (!languages.isEmpty())
        request.languages = std::vector<QString>(languages.begin(), languages.end());
    request.supersedes = shared.takeSuperseded();

    m_inFlight = std::pair(paragraph, key);
    const EditorSession::InlineCheckOutcome outcome = co_await m_services.service->check(std::move(request), token);
    // Comes before the fields are touched: after a cancel, m_inFlight may already describe the
    // next pass's request, which this one must not clear.
    throwIfCancelled(token);
    m_inFlight.reset();
    // Taken after the answer, so a retryAfter counts from its arrival and not from the sending.
    const Duration now = m_services.clock->uptime();
    if (const auto* answered = std::get_if<EditorSession::Answered>(&outcome)) {
        m_keys.remove(paragraph);
        m_failed.remove(paragraph);
        std::optional<ParagraphLanguage> paragraphLanguage;
        if (const auto* edits = std::get_if<InlineEditsReply>(&answered->reply)) {
            shared.lastAnswerWasEdits = true;
            if (edits->language)
                paragraphLanguage = ParagraphLanguage{edits->language, std::nullopt};
        } else if (const auto* skipped = std::get_if<InlineSkippedReply>(&answered->reply)) {
            paragraphLanguage = ParagraphLanguage{skipped->language, skipped->reason};
        } else {
            shared.lastAnswerWasEdits = false;
        }
        const std::vector<InlineIssue> issues = EditorSession::takeAnswer(answered->reply, paragraph, nullptr);
        // An answer for text no longer in the draft is not stored, since m_results is kept to live
        // paragraphs.
        if (EditorSession::paragraphTexts(m_split.paragraphs(m_text)).contains(paragraph)) {
            m_results.insert(paragraph, withoutSkipped(issues));
            m_services.memory->remember(m_results.value(paragraph), paragraphLanguage, paragraph, context, languages);
            refreshMarks();
        }
        m_checked.insert(paragraph);
    } else if (std::holds_alternative<EditorSession::Failed>(outcome)
               || std::holds_alternative<EditorSession::Dropped>(outcome)) {
        m_failed.insert(paragraph);
    } else if (std::holds_alternative<EditorSession::TooLong>(outcome)) {
        m_keys.remove(paragraph);
        m_checked.insert(paragraph);
    } else if (const auto* limited = std::get_if<EditorSession::RateLimited>(&outcome)) {
        shared.backOffAfterRateLimit(now, limited->retryAfter);
    } else if (const auto* busy = std::get_if<EditorSession::Busy>(&outcome)) {
        shared.backOffAfterBusy(now, busy->retryAfter);
    }
}

void DraftTypingMarks::textDidChange(const QString& text)
{
    // Both tests are needed: past the limit m_text is empty, so going from 25000 units to an empty
    // draft gives equal texts but different lengths.
    if (text.size() == m_length && text == m_text)
        return;
    follow(text, text.size());
}

void DraftTypingMarks::textPastLimit(qsizetype length)
{
    if (length <= textLimit)
        return;
    follow(QString(), length);
}

// Order matters: carryResults needs the old m_text, the old results and m_accepted, so it runs
// before they are replaced, pruned and reset.
void DraftTypingMarks::follow(const QString& text, qsizetype length)
{
    const qsizetype oldLength = m_length;
    // Past the limit nothing is kept (below), so nothing is carried.
    if (length <= textLimit) {
        if (const auto change = InlineIssue::changedSpan(m_text, text))
            carryResults(*change, text);
    }
    m_accepted.reset();
    m_text = length <= textLimit ? text : QString();
    m_length = length;
    // Results, keys and the checked and failed sets keep only texts still in the draft. m_baseline
    // is not cut, so a paragraph changed and then restored still counts as untouched.
    const QSet<QString> live = length <= textLimit ? EditorSession::paragraphTexts(m_split.paragraphs(text)) : QSet<QString>();
    for (auto it = m_results.begin(); it != m_results.end();)
        it = live.contains(it.key()) ? std::next(it) : m_results.erase(it);
    for (auto it = m_keys.begin(); it != m_keys.end();)
        it = live.contains(it.key()) ? std::next(it) : m_keys.erase(it);
    m_checked &= live;
    m_failed &= live;
    // Coming back under the limit, the whole text counts as untouched, as at loading; only later
    // edits make a paragraph due for a check.
    if (oldLength > textLimit)
        m_baseline = live;
    recallAnswers();
    schedule(Duration(0), true);
    refreshMarks();
}

// Keeps marks visible between an edit and the new answer. The edit must lie within exactly one
// paragraph before and after; at a spot two paragraphs share, or across them, nothing is carried.
void DraftTypingMarks::carryResults(const InlineIssue::ChangedSpan& change, const QString& newText)
{
    const auto holding = [&](QStringView text, qint64 length) {
        std::vector<Paragraph> found;
        for (const Paragraph& paragraph : Paragraph::split(text))
            if (paragraph.range.location <= change.location
                && paragraph.range.location + paragraph.range.length >= change.location + length)
                found.push_back(paragraph);
        return found;
    };
    const std::vector<Paragraph> before = holding(m_text, change.removed);
    const std::vector<Paragraph> after = holding(newText, change.inserted);
    if (before.size() != 1 || after.size() != 1)
        return;
    const Paragraph& from = before.front();
    const Paragraph& to = after.front();
    const auto stored = m_results.constFind(from.text);
    // The new text may already have results, say from an equal paragraph elsewhere; those win over
    // carried ones.
    if (stored == m_results.cend() || m_results.contains(to.text))
        return;
    std::vector<InlineIssue> issues;
    for (InlineIssue issue : *stored) {
        // Stored positions are relative to the paragraph; here they become draft positions, as
        // m_accepted and remapped use. In a paragraph starting at 100, an issue at 4 becomes 104,
        // and one returned at 107 is stored as 7. Ids are not compared below, since a placed copy
        // can have a derived id.
        issue.range.location += from.range.location;
        // The issue just accepted here is the edit itself: it never comes back, also when its
        // replacement only extends its text.
        if (m_accepted && issue.range == m_accepted->range && issue.original == m_accepted->original
            && issue.replacement == m_accepted->replacement)
            continue;
        issues.push_back(std::move(issue));
    }
    std::vector<InlineIssue> carried = InlineIssue::remapped(issues, newText, change);
    for (InlineIssue& issue : carried)
        issue.range.location -= to.range.location;
    // The new text is not added to m_checked, so it is still due for a check, whose answer
    // replaces these.
    m_results.insert(to.text, carried);
}

void DraftTypingMarks::recallAnswers()
{
    if (m_length > textLimit)
        return;
    const SuggestionSteeringContext context = steering();
    const QStringList languages = checkLanguages();
    for (const Paragraph& paragraph : m_split.paragraphs(m_text)) {
        if (m_results.contains(paragraph.text))
            continue;
        if (const auto answer = m_services.memory->recall(paragraph.text, context, languages)) {
            m_results.insert(paragraph.text, withoutSkipped(answer->issues));
            m_checked.insert(paragraph.text);
        }
    }
}

std::vector<InlineIssue> DraftTypingMarks::withoutSkipped(std::vector<InlineIssue> issues) const
{
    std::erase_if(issues, [this](const InlineIssue& issue) { return m_skipped.contains(skipPairKey(issue)); });
    return issues;
}

std::vector<InlineIssue> DraftTypingMarks::placeIssues(const Paragraph& paragraph, QHash<QString, quint64>& occurrences) const
{
    // Equal paragraphs share one result, so a copy after the first gets derived ids to stay
    // distinct. With the same text at 0 and 50, an issue at 4 is placed at 4 and 54, the second
    // with an id derived from copy number 1.
    const quint64 copy = occurrences[paragraph.text]++;
    std::vector<InlineIssue> placed;
    const auto found = m_results.constFind(paragraph.text);
    if (found == m_results.cend())
        return placed;
    for (InlineIssue issue : *found) {
        issue.range.location += paragraph.range.location;
        if (copy > 0)
            issue.id = InlineIssue::derivedID(issue.id, copy);
        placed.push_back(std::move(issue));
    }
    return placed;
}

void DraftTypingMarks::refreshMarks()
{
    if (m_services.service && m_services.service->isOutdated())
        m_results.clear();
    const DictionaryMatcher matcher = m_services.dictionary ? m_services.dictionary() : DictionaryMatcher();
    std::vector<InlineIssue> placed;
    // Counted afresh in draft order on each refresh, which keeps the copy numbers, and so the
    // derived ids, steady while the text stays the same.
    QHash<QString, quint64> occurrences;
    for (const Paragraph& paragraph : m_split.paragraphs(m_text)) {
        for (InlineIssue& issue : placeIssues(paragraph, occurrences))
            placed.push_back(std::move(issue));
    }
    std::vector<InlineIssue> kept;
    for (const InlineIssue& issue : EditorSession::dictionaryFiltered(placed, matcher, false)) {
        if (m_isMarkdown && Markdown::markerRanges(issue.original) != Markdown::markerRanges(issue.replacement))
            continue;
        if (m_accepted && issue.id == m_accepted->id)
            continue;
        kept.push_back(issue);
    }
    setAllIssues(kept);
    std::vector<InlineIssue> cards;
    for (const InlineIssue& issue : kept) {
        const qint64 start = issue.range.location;
        const qint64 end = start + issue.range.length;
        // Only a bare caret hides a card, and both ends count: for an issue from 4 to 7 the
        // positions 4, 5, 6 and 7 hide it. m_allIssues still has it.
        if (m_caret && m_caret->length == 0 && start <= m_caret->location && m_caret->location <= end)
            continue;
        cards.push_back(issue);
    }
    m_cards.setIssues(cards);
}

void DraftTypingMarks::setAllIssues(const std::vector<InlineIssue>& issues)
{
    if (issues == m_allIssues)
        return;
    m_allIssues = issues;
    Q_EMIT changed();
}

void DraftTypingMarks::skip(const InlineIssue& issue)
{
    const QString key = skipPairKey(issue);
    // m_skipped keeps later answers out through withoutSkipped; the loop clears those already
    // stored. Matching is by key and not by id, so the same correction goes in other paragraphs
    // too.
    m_skipped.insert(key);
    for (auto& issues : m_results)
        std::erase_if(issues, [&](const InlineIssue& stored) { return skipPairKey(stored) == key; });
    refreshMarks();
}

void DraftTypingMarks::didAccept(const InlineIssue& issue)
{
    m_accepted = issue;
    refreshMarks();
}

void DraftTypingMarks::dropStale(const InlineIssue& issue)
{
    // Forgotten where it was shown; the paragraph's new answer replaces the rest.
    for (auto& issues : m_results)
        std::erase_if(issues, [&](const InlineIssue& stored) { return stored.id == issue.id; });
    if (const auto paragraph = EditorSession::paragraphAt(issue.range.location, m_split.paragraphs(m_text))) {
        // Both sets must let go of the text: left in either, the paragraph would count as done or
        // as untouched and be passed over.
        m_checked.remove(paragraph->text);
        m_baseline.remove(paragraph->text);
    }
    schedule(Duration(0), true);
    refreshMarks();
}
