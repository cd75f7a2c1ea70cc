// The manual check of the Write editor model, and what the user does with its rows: accept,
// skip and the problem reports.

#include "common/clock.h"
#include "common/logging.h"
#include "drafts/markdown.h"
#include "model/check_size_limits.h"
#include "model/check_targets.h"
#include "model/content_blocks.h"
#include "review/suggestion_diff.h"
#include "write/write_editor_model.h"

#include <QLocale>

#include <cmath>

PARLAVENT_DECLARE_LOGGER(lcManualInput)

namespace {
// In estimated reply tokens, as compared in check().
constexpr double takesLongerAbove = 2048;

// A fix keeps the formatting only if the original and the replacement yield equal marker ranges.
bool changesFormatting(const Suggestion& suggestion)
{
    return Markdown::markerRanges(suggestion.original) != Markdown::markerRanges(suggestion.replacement);
}

// Unicode's object replacement character, which holds an image's place in the text.
constexpr char16_t draftImageCharacter = 0xFFFC;
}  // namespace

void ManualInputViewModel::runCheck(std::optional<Range> range)
{
    // A new check takes the place of the one under way. Without a range, check() uses
    // rangeToCheck().
    m_checks.restart([this, range](std::stop_token token) { return check(range, token); });
}

void ManualInputViewModel::cancelCheck()
{
    // With the number raised, a reply that still arrives fails the id test in check() and is
    // dropped.
    ++m_currentRequestID;
    Q_EMIT changed();
    m_checks.cancelAll();
    m_awaitingReply = false;
    m_editsSinceSent.clear();
}

QCoro::Task<> ManualInputViewModel::check(std::optional<Range> range, std::stop_token token)
{
    // The check this one replaced no longer waits for a reply.
    m_awaitingReply = false;
    m_editsSinceSent.clear();
    // Leaves before the fields below are reset, so a text without words keeps the rows and status
    // of the last check.
    if (!textToCheckHoldsWords())
        co_return;
    const qsizetype length = textLength();
    Range checked = range.value_or(rangeToCheck());
    // Fits the range to the text, location first because the length depends on it: in a text of
    // 100, a range at 90 of length 30 becomes 10 long, and one at 120 becomes an empty range at
    // 100.
    checked.location = std::clamp<qsizetype>(checked.location, 0, length);
    checked.length = std::clamp<qsizetype>(checked.length, 0, length - checked.location);
    const qint64 id = ++m_currentRequestID;

    assign(m_failureDetail, std::optional<QString>());
    assign(m_elapsed, std::optional<std::chrono::milliseconds>());
    assign(m_editedRanges, {});
    assign(m_arrival, std::optional<DraftArrival>());
    assign(m_hasChecked, true);
    assign(m_leftOutCount, qint64(0));
    assign(m_reportAnswer, std::optional<SuggestionReport::Answer>());
    assign(m_reportedMissed, false);
    // A copy of the text as sent. The request, the size limit and the estimate all use it,
    // whatever the user types meanwhile.
    assign(m_checkedText, textIn(checked));
    Q_EMIT changed();

    const SuggestionSteeringContext base = profile().steeringContext();
    // Takes over the profile's settings, except that the Markdown flag comes from this draft.
    const SuggestionSteeringContext steering(base.domainProfile(), base.customInstructions(), base.replacementScope(),
                                             base.variationCount(), base.mode(), m_isMarkdown, base.language());
    assign(m_replacementScope, steering.replacementScope());
    const SuggestionRequest request{m_checkedText, steering};
    const QString language = checkLanguage();
    const bool whole = steering.replacementScope() == ReplacementScope::wholeSelection;

    // A text over the limit ends here as a failure with its own detail, and no request is made.
    if (const auto limit = CheckTargets::sizeLimit(m_checkedText, whole, steering.variationCount(), false, language)) {
        clearRows();
        assign(m_failureDetail, std::optional<QString>(CheckSources::selectUpToDetail(*limit)));
        assign(m_displayState, SuggestionsDisplayState::failure(CheckSources::tooLongTitle()));
        co_return;
    }

    const CheckTargets targets(m_checkedText, whole, false);
    const double estimate = estimatedReplyTokens(m_checkedText, targets, steering.mode(), steering.variationCount(),
                                                             charsPerToken(language));
    // The comparison is strict: an estimate of 2047 gives exactly 2048 and doesn't count as long,
    // while 2047.5 does.
    assign(m_takesLonger, estimate + 1 > takesLongerAbove);
    assign(m_displayState, SuggestionsDisplayState::loading());

    // Runs beside the request, so that finding out the sources doesn't hold it up. With `always`
    // false, an answer that comes after a newer check has begun is ignored.
    m_sourceReads.start([this, id](std::stop_token) { return refreshSources(id, false); });
    const auto started = m_services.clock->uptime();
    // Opens the span in which edits matter to the reply. The list is emptied right before the
    // request, so that it holds no edit already contained in the sent text.
    m_awaitingReply = true;
    m_editsSinceSent.clear();

    const CheckOutcome outcome = co_await m_services.requestSuggestions(request, token);
    // This must come before the fields below are touched: once another check has started,
    // m_awaitingReply and the collected edits belong to that one.
    if (token.stop_requested() || id != m_currentRequestID)
        co_return;
    m_awaitingReply = false;
    // Takes the edits and leaves the member empty in one step.
    const std::vector<TextChange> edits = std::exchange(m_editsSinceSent, {});
    assign(m_elapsed, std::optional(m_services.clock->uptime() - started));

    if (const auto* failed = std::get_if<CheckOutcome::Failed>(&outcome.value)) {
        clearRows();
        assign(m_failureDetail, failed->detail);
        assign(m_displayState, SuggestionsDisplayState::failure(failed->title));
        co_return;
    }
    const auto& answer = std::get<CheckOutcome::Suggestions>(outcome.value);
    // Set before dropFormattingSuggestions(), which adds its own count on top: 2 left out by the
    // reply and 1 here make 3.
    assign(m_leftOutCount, answer.leftOut);
    assign(m_reportAnswer, answer.answer);
    std::vector<Suggestion> kept = dropFormattingSuggestions(answer.list, checked.location);
    // The reply is in the coordinates of the text as sent: carry it through the edits made
    // since, and mark stale what an edit touched.
    std::vector<bool> stale(kept.size(), false);
    // Each edit is applied to the range the one before it gave. Where an edit can't be carried
    // through, the range stays as it was and the row is marked stale instead of removed.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        for (const TextChange& edit : edits) {
            const auto moved = carriedRange(edit, kept[i].range);
            if (!moved) {
                stale[i] = true;
                break;
            }
            kept[i].range = *moved;
        }
    }
    showSuggestions(kept);
    // Has to follow showSuggestions(), which makes the row ids and empties the stale set. Both
    // lists have the same order, so index i means the same row in each.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (stale[i])
            m_staleRowIDs.insert(m_rowIDs[i]);
    assign(m_displayState,
           kept.empty() ? SuggestionsDisplayState::empty(m_checkedText.size()) : SuggestionsDisplayState::ready());
    Q_EMIT changed();
    if (m_services.markSawSuggestion)
        m_services.markSawSuggestion();
    // Counts the reply's whole list, so the number can be higher than the rows shown.
    qCInfo(lcManualInput).noquote()
        << QStringLiteral("Manual input detection complete: %1 suggestion(s)").arg(answer.list.size());
    // Reads the sources again now that the reply is in. With `always` true, the result is stored
    // even if another check has started since.
    co_await refreshSources(id, true);
}

QCoro::Task<> ManualInputViewModel::refreshSources(qint64 requestID, bool always)
{
    if (!m_services.currentSources)
        co_return;
    const CheckSources sources = co_await m_services.currentSources();
    if (always || requestID == m_currentRequestID)
        assign(m_sources, sources);
}

std::vector<Suggestion> ManualInputViewModel::dropFormattingSuggestions(const std::vector<Suggestion>& suggestions, qint64 offset)
{
    std::vector<Suggestion> kept;
    for (Suggestion suggestion : suggestions) {
        if (m_isMarkdown) {
            // In Markdown, a fix that alters markers is left out but counted, so the user can be
            // told about it.
            if (changesFormatting(suggestion)) {
                assign(m_leftOutCount, m_leftOutCount + 1);
                continue;
            }
        } else if (suggestion.original.contains(QChar(draftImageCharacter))
                   || suggestion.replacement.contains(QChar(draftImageCharacter))) {
            // In plain text, a fix that touches an image's placeholder is dropped without being
            // counted.
            continue;
        }
        // Moves the range from the checked part to the whole text: with a check that began at 40,
        // a fix at 5 ends up at 45.
        suggestion.range.location += offset;
        kept.push_back(std::move(suggestion));
    }
    return kept;
}

void ManualInputViewModel::showSuggestions(const std::vector<Suggestion>& kept)
{
    std::vector<QUuid> ids;
    QHash<QUuid, std::vector<Range>> spans;
    for (const Suggestion& suggestion : kept) {
        const QUuid id = QUuid::createUuid();
        ids.push_back(id);
        // The changed runs of the original: the diff's spans of its second text.
        spans.insert(id, SuggestionDiff::cardDiffRuns(suggestion.replacement, suggestion.original).changed);
    }
    // Suggestions and ids are parallel lists and must change together. The spans are keyed by id,
    // so they don't depend on a row's position.
    m_suggestions = kept;
    m_rowIDs = ids;
    m_rowSpans = spans;
    m_staleRowIDs.clear();
    // An open report may belong to a row whose id has just been replaced, so it is closed.
    setReporter(nullptr);
    Q_EMIT changed();
}

QString ManualInputViewModel::statusText() const
{
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state))
        return failure->message;
    if (m_displayState.isReady())
        return tr("Suggestions ready");
    if (m_displayState.isLoading())
        return m_sources.cloud ? tr("Checking with %1").arg(m_sources.cloud->provider) : tr("Checking text…");
    // Tells a reply whose fixes were left out from one that found nothing.
    return m_leftOutCount >= 1 ? tr("No fixes to show") : tr("No issues found");
}

std::optional<QString> ManualInputViewModel::detailText() const
{
    // A detail stored by check() comes first; otherwise the text is looked up from the failure's
    // title.
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state))
        return m_failureDetail ? m_failureDetail : CheckSources::failureText(failure->message);
    if (m_displayState.isReady())
        return std::nullopt;
    if (m_displayState.isLoading())
        return takesLongerText(m_sources.cloud, m_takesLonger);
    // std::get throws on any other state, so the states handled above have to return first.
    const auto& empty = std::get<SuggestionsDisplayState::Empty>(m_displayState.state);
    if (m_leftOutCount == 0)
        return checkedSummary(empty.inputUnitCount, m_sources.cloud ? std::optional(m_sources.cloud->provider) : std::nullopt);
    // The count is passed twice: as an int, for tr() to choose the plural form, and as text in the
    // user's number format.
    return tr("Left out %1 suggestions that changed the formatting.", nullptr, int(m_leftOutCount)).arg(QLocale().toString(m_leftOutCount));
}

std::optional<QString> ManualInputViewModel::leftOutText() const
{
    if (m_leftOutCount == 0)
        return std::nullopt;
    if (m_leftOutCount == 1)
        return tr("Left out 1 more that changed the formatting.");
    return tr("Left out %1 more that changed the formatting.", nullptr, int(m_leftOutCount)).arg(QLocale().toString(m_leftOutCount));
}

// ---- Rows ----

bool ManualInputViewModel::isStale(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

void ManualInputViewModel::removeRow(qsizetype index)
{
    // The index must be valid in both lists; accept() and skip() test it first. The id is copied
    // because the entry is erased before its last use.
    const QUuid id = m_rowIDs[std::size_t(index)];
    m_suggestions.erase(m_suggestions.begin() + index);
    m_rowIDs.erase(m_rowIDs.begin() + index);
    m_rowSpans.remove(id);
    m_staleRowIDs.remove(id);
    ++m_removals;
    // Once the last row is gone the display turns to the empty state, here with the length of the
    // whole text and not of the checked part.
    if (m_suggestions.empty())
        m_displayState = SuggestionsDisplayState::empty(textLength());
    Q_EMIT changed();
}

void ManualInputViewModel::accept(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    const Suggestion suggestion = m_suggestions[std::size_t(index)];
    const QUuid id = m_rowIDs[std::size_t(index)];
    const qint64 location = suggestion.range.location;
    const QString text = this->text();
    // If the text no longer reads as the fix expects, applying it would overwrite something else.
    // The row stays and is marked stale.
    if (!textAtRangeReads(text, suggestion.range, suggestion.original)) {
        m_staleRowIDs.insert(id);
        Q_EMIT changed();
        qCInfo(lcManualInput).noquote() << QStringLiteral("Manual input: accept refused stale at offset %1").arg(location);
        return;
    }
    const Range range{location, suggestion.range.length};
    // Raised only around the text change, to mark it as the model's own and not the user's.
    m_isApplyingInternalPatch = true;
    // The replaceText callback goes first. If it is unset or returns false, the whole text is set
    // again from the copy taken above.
    if (!replaceText || !replaceText(range, suggestion.replacement))
        setText(QString(text).replace(range.location, range.length, suggestion.replacement));
    m_isApplyingInternalPatch = false;

    const qint64 end = range.end();
    // Replacing “alot” with “a lot” gives 1, so a row at 50 further on moves to 51.
    const qint64 delta = suggestion.replacement.size() - suggestion.original.size();
    // Removed before the loop, so that the accepted row isn't compared with itself and marked
    // stale.
    removeRow(index);
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        SuggestionRange& other = m_suggestions[i].range;
        // With 10 to 14 replaced, a row starting at 14 shifts, one from 12 to 16 overlaps and
        // becomes stale, and one from 5 to 10 stays as it is.
        if (other.location >= end)
            other.location += delta;
        else if (location < other.location + other.length)
            m_staleRowIDs.insert(m_rowIDs[i]);
    }
    std::vector<Range> edited;
    // The same three cases for the edited ranges, except that one overlapping the accepted fix is
    // dropped.
    for (const Range& other : m_editedRanges) {
        if (other.location >= end)
            edited.push_back({other.location + delta, other.length});
        else if (location >= other.end())
            edited.push_back(other);
    }
    m_editedRanges = edited;
    Q_EMIT changed();
    qCInfo(lcManualInput).noquote()
        << QStringLiteral("Manual input: accepted suggestion, %1 remaining").arg(m_suggestions.size());
}

void ManualInputViewModel::skip(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    // The text isn't changed, so the other rows' ranges still hold.
    removeRow(index);
    qCInfo(lcManualInput).noquote() << QStringLiteral("Manual input: skipped suggestion, %1 remaining").arg(m_suggestions.size());
}

// ---- Reports ----

void ManualInputViewModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    if (reporter == m_reporter)
        return;
    m_reporter = std::move(reporter);
    Q_EMIT changed();
}

std::shared_ptr<SuggestionReporter> ManualInputViewModel::newReporter(SuggestionReporter::Kind kind, std::optional<QUuid> rowID,
                                                                      SuggestionReporter::Draft draft, bool takesNote)
{
    // Needs m_reportAnswer to be set; both callers return early when it isn't.
    const bool ownKey = std::holds_alternative<SuggestionReport::OwnKeyAnswer>(*m_reportAnswer);
    auto reporter =
        std::make_shared<SuggestionReporter>(m_services.reports, m_reportSends, rowID, kind, ownKey, std::move(draft));
    reporter->setTakesNote(takesNote);
    // Passes the reporter's phase changes on as the model's own signal, so observers need to watch
    // only the model.
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, &ManualInputViewModel::changed);
    return reporter;
}

void ManualInputViewModel::startReport(qsizetype index)
{
    if (!m_reportAnswer)
        return;
    const std::vector<SuggestionRow> rows = suggestionRows(m_rowIDs, m_suggestions);
    if (index < 0 || index >= qsizetype(rows.size()))
        return;
    const SuggestionRow row = rows[std::size_t(index)];
    // Holds copies of the answer, scope and fix, because a later check resets the members while
    // the report may still be open. A fix without a category is reported as grammar.
    auto draft = [answer = *m_reportAnswer, scope = m_replacementScope, fix = row.suggestion](SuggestionReport::Reason reason) {
        return SuggestionReport{answer,
                                fix.item,
                                SuggestionReport::Surface::write,
                                SuggestionReport::Mode::check,
                                scope,
                                fix.category.value_or(SuggestionCategory::grammar),
                                reason,
                                std::nullopt};
    };
    auto reporter = newReporter(SuggestionReporter::Kind::check, row.id, std::move(draft), true);
    connect(reporter.get(), &SuggestionReporter::finished, this, [this, id = row.id] {
        setReporter(nullptr);
        // Looks the row up by id, since its index may have shifted while the report was open. If
        // the row is already gone, there is nothing to skip.
        const auto at = std::find(m_rowIDs.begin(), m_rowIDs.end(), id);
        if (at != m_rowIDs.end())
            skip(at - m_rowIDs.begin());
    });
    setReporter(std::move(reporter));
}

void ManualInputViewModel::reportMissed()
{
    if (!m_reportAnswer)
        return;
    // This report is about the text as a whole, so it has no item and no category, and its
    // reporter takes no note.
    auto draft = [answer = *m_reportAnswer, scope = m_replacementScope](SuggestionReport::Reason reason) {
        return SuggestionReport{
            answer, std::nullopt, SuggestionReport::Surface::write, SuggestionReport::Mode::check, scope, std::nullopt,
            reason, std::nullopt};
    };
    auto reporter = newReporter(SuggestionReporter::Kind::missed, std::nullopt, std::move(draft), false);
    connect(reporter.get(), &SuggestionReporter::finished, this, [this] {
        assign(m_reportedMissed, true);
        setReporter(nullptr);
    });
    setReporter(std::move(reporter));
}

void ManualInputViewModel::cancelReport()
{
    // From the note, cancelling goes one step back to the choice of reason; from any other phase
    // it closes the report.
    if (m_reporter && m_reporter->phase().kind == SuggestionReporter::Phase::Case::noting)
        m_reporter->setPhase(SuggestionReporter::Phase::of(SuggestionReporter::Phase::Case::choosing));
    else
        setReporter(nullptr);
}

bool ManualInputViewModel::canReportMissed() const
{
    // Offered once per check, as check() resets m_reportedMissed. Fixes that were left out rule it
    // out, since something was found then.
    return m_displayState.isEmpty() && m_hasChecked && m_reportAnswer && m_leftOutCount == 0 && !m_reportedMissed;
}
