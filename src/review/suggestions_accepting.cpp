// Accepting a review's fixes: writing one back (or copying it where the text was read by copying),
// skipping, accepting all with its timed undo, and the rows that went stale or failed to write.
#include "common/clock.h"
#include "common/logging.h"
#include "review/announcer.h"
#include "review/suggestions_view_model.h"
#include "ui/typography.h"

PARLAVENT_DECLARE_LOGGER(lcSuggestionsViewModel)

WriteResult SuggestionsViewModel::copyFixedText(const Suggestion& suggestion)
{
    return m_writeBack.copyFixedText(suggestion, m_mixedNote.has_value());
}

WriteResult SuggestionsViewModel::write(const Suggestion& fix)
{
    return m_writeBack.write(fix, m_selectedTextRange, m_mixedNote.has_value());
}

void SuggestionsViewModel::removeRow(qsizetype index)
{
    const QUuid id = m_rowIDs[std::size_t(index)];
    m_suggestions.erase(m_suggestions.begin() + index);
    m_rowIDs.erase(m_rowIDs.begin() + index);
    m_staleRowIDs.remove(id);
    m_writeErrorRowIDs.remove(id);
    ++m_removals;
    Q_EMIT changed();
}

void SuggestionsViewModel::endUndoWindow()
{
    m_undo.close();
}

void SuggestionsViewModel::callOnEmptyWhenDone()
{
    if (m_suggestions.empty() && !m_stream.isArriving() && m_onEmpty)
        m_onEmpty();
}

void SuggestionsViewModel::accept(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    const Suggestion fix = m_suggestions[std::size_t(index)];
    const QUuid id = m_rowIDs[std::size_t(index)];
    const WriteResult result = write(fix);
    switch (result.kind()) {
    case WriteResult::Kind::stale: {
        QSet<QUuid> stale = m_staleRowIDs;
        stale.insert(id);
        assign(m_staleRowIDs, stale);
        m_services.announcer->post(ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt}.message());
        qCInfo(lcSuggestionsViewModel, "Suggestions popup: accept refused stale at offset %lld",
               static_cast<long long>(fix.range.location));
        return;
    }
    case WriteResult::Kind::writeError: {
        QSet<QUuid> failed = m_writeErrorRowIDs;
        failed.insert(id);
        assign(m_writeErrorRowIDs, failed);
        m_services.announcer->post(writeProblem().message());
        if (m_writeBack.clipboardText())
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: copy failed, the clipboard was not taken");
        else
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: write error AXError %d", int(codeOf(result.error())));
        return;
    }
    case WriteResult::Kind::success: break;
    }
    const qint64 start = fix.range.location;
    const qint64 end = start + fix.range.length;
    const qint64 delta = fix.replacement.size() - fix.original.size();
    removeRow(index);
    if (m_selectedTextRange)
        assign(m_selectedTextRange,
               std::optional<SuggestionRange>({m_selectedTextRange->location, m_selectedTextRange->length + delta}));
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        Suggestion& other = m_suggestions[i];
        if (other.range.location < end) {
            if (other.range.location + other.range.length > start && i < m_rowIDs.size())
                m_staleRowIDs.insert(m_rowIDs[i]);
        } else {
            other.range.location += delta;
        }
    }
    Q_EMIT changed();
    if (m_writeBack.clipboardText() && m_mixedNote && m_selectionStart)
        assign(m_selectedTextRange, std::optional<SuggestionRange>({*m_selectionStart + start, fix.original.size()}));
    m_acceptedEdits.push_back({start, end, delta});
    assign(m_hasAccepted, true);
    m_profileAnswers.setAnswers({});
    if (!m_isAcceptingAll)
        endUndoWindow();
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: accepted suggestion, %lld remaining",
           static_cast<long long>(m_suggestions.size()));
    if (m_stream.isArriving() && m_replacementScope == ReplacementScope::wholeSelection)
        stopArriving();
    if (!m_isAcceptingAll)
        callOnEmptyWhenDone();
}

void SuggestionsViewModel::skip(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    endUndoWindow();
    removeRow(index);
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: skipped suggestion, %lld remaining",
           static_cast<long long>(m_suggestions.size()));
    callOnEmptyWhenDone();
}

void SuggestionsViewModel::skipRow(const QUuid& id)
{
    setReporter(nullptr);
    const auto found = std::find(m_rowIDs.begin(), m_rowIDs.end(), id);
    if (found != m_rowIDs.end())
        skip(found - m_rowIDs.begin());
}

bool SuggestionsViewModel::isStale(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

ReviewCardProblem SuggestionsViewModel::writeProblem() const
{
    // Fixes of a selection that could not be written go to the clipboard instead.
    if (m_writeBack.clipboardText())
        return {ReviewCardProblem::Kind::notCopied, std::nullopt};
    return {ReviewCardProblem::Kind::writeRefused, m_targetAppName};
}

bool SuggestionsViewModel::hadWriteError(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_writeErrorRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

qsizetype SuggestionsViewModel::acceptableCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < qsizetype(m_suggestions.size()); ++i)
        if (!isStale(i))
            ++count;
    return count;
}

bool SuggestionsViewModel::offersAcceptAll() const
{
    return m_replacementScope == ReplacementScope::sentence && !m_stream.isArriving() && m_displayState.isReady()
        && !m_reports.reporter() && !(m_writeBack.clipboardText() && m_mixedNote) && acceptableCount() >= 2;
}

void SuggestionsViewModel::acceptAll()
{
    AcceptedAll::Before before{
        m_suggestions, m_rowIDs,      m_selectedTextRange, m_writeBack.clipboardText(), m_acceptedEdits,
        m_hasAccepted, m_staleRowIDs, m_writeErrorRowIDs,  m_profileAnswers.answers(),  m_profileAnswers.comparisonBase()};
    m_isAcceptingAll = true;
    std::vector<Suggestion> fixes;
    qsizetype i = 0;
    while (i < qsizetype(m_suggestions.size())) {
        if (i < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(i)])) {
            ++i;
            continue;
        }
        const std::size_t count = m_suggestions.size();
        const Suggestion fix = m_suggestions[std::size_t(i)];
        accept(i);
        if (m_suggestions.size() == count)
            break;
        fixes.push_back(fix);
    }
    m_isAcceptingAll = false;
    if (fixes.empty())
        return;
    const qsizetype written = qsizetype(fixes.size());
    m_undo.open(AcceptedAll{std::move(fixes), std::move(before)});
    m_services.announcer->post(inflectedText(tr("^[%1 fix](inflect: true) accepted", nullptr, int(written)).arg(written)));
}

void SuggestionsViewModel::undoAcceptAll()
{
    if (!m_undo.acceptedAll())
        return;
    const AcceptedAll record = *m_undo.acceptedAll();
    endUndoWindow();
    for (auto fix = record.fixes.rbegin(); fix != record.fixes.rend(); ++fix) {
        Suggestion reverse = *fix;
        reverse.range.length = fix->replacement.size();
        reverse.original = fix->replacement;
        reverse.replacement = fix->original;
        if (write(reverse).kind() != WriteResult::Kind::success) {
            qCInfo(lcSuggestionsViewModel, "Suggestions popup: undo stopped, the text changed since Accept all");
            if (m_onEmpty)
                m_onEmpty();
            return;
        }
        if (m_selectedTextRange)
            assign(
                m_selectedTextRange,
                std::optional<SuggestionRange>({m_selectedTextRange->location,
                                                m_selectedTextRange->length + fix->original.size() - fix->replacement.size()}));
    }
    const AcceptedAll::Before& before = record.before;
    assign(m_suggestions, before.suggestions);
    assign(m_rowIDs, before.rowIDs);
    assign(m_selectedTextRange, before.selectedTextRange);
    m_writeBack.setClipboardText(before.clipboardText);
    assign(m_acceptedEdits, before.acceptedEdits);
    assign(m_hasAccepted, before.hasAccepted);
    assign(m_staleRowIDs, before.staleRowIDs);
    assign(m_writeErrorRowIDs, before.writeErrorRowIDs);
    m_profileAnswers.setAnswers(before.answers);
    m_profileAnswers.setComparisonBase(before.comparisonBase);
    m_writeBack.copyAgain();
}
