// The streaming intake of a review: groups of fixes as a check sends them, the placeholders still
// vacant, the read line, and the loading state of a whole-selection check.
#include "review/announcer.h"
#include "review/suggestions_view_model.h"
#include "ui/typography.h"

#include <QPointer>

namespace {

// The screen-reader text of a finished stream: how many, and where the first one is.
QString readyAnnouncement(qsizetype count, ReplacementScope scope)
{
    if (scope == ReplacementScope::wholeSelection)
        return inflectedText(SuggestionsViewModel::tr("^[%1 proposal](inflect: true) ready. Proposal 1 of %1.", nullptr, int(count)).arg(count));
    return inflectedText(SuggestionsViewModel::tr("^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.", nullptr, int(count)).arg(count));
}

}  // namespace

// The first batch of a stream switches the display to ready and announces the progress; later
// batches only add rows and ask for a new layout. An empty batch changes nothing, so it does not
// count as the first.
void SuggestionsViewModel::receive(const std::vector<Suggestion>& batch)
{
    if (batch.empty())
        return;
    // Read before the flag is set on the next line, or no batch would ever count as the first.
    const bool wasArriving = m_stream.isArriving();
    m_stream.setArriving(true);
    m_stream.arrive(batch);
    m_rows.append(batch, m_accepting.acceptedEdits());
    if (wasArriving) {
        Q_EMIT layoutChanged();
        return;
    }
    setDisplayState(SuggestionsDisplayState::ready());
    QPointer<SuggestionsViewModel> self(this);
    m_services.announcer->post(tr("1 so far. Checking the rest\u2026"), [self] { return self && self->m_stream.isArriving(); });
}

void SuggestionsViewModel::streamEnded(qint64 leftOutCount, std::optional<SuggestionReport::Answer> reportAnswer)
{
    m_stream.setArriving(false);
    m_status.setLeftOutCount(leftOutCount);
    m_reports.setReportAnswer(reportAnswer);
    // A sentence check shows a single placeholder while it runs (see placeholderCount), so one is
    // cleared; a whole-selection check clears as many as are still missing.
    m_stream.clearPlaceholders(m_replacementScope == ReplacementScope::wholeSelection ? m_stream.missing() : 1);
    if (m_rows.isEmpty()) {
        Q_EMIT emptied();
        return;
    }
    Q_EMIT layoutChanged();
    QPointer<SuggestionsViewModel> self(this);
    // The condition turns false if another stream has started by the time it is asked, or if the
    // view model is gone.
    m_services.announcer->post(readyAnnouncement(m_rows.count(), m_replacementScope),
                               [self] { return self && !self->m_stream.isArriving(); });
}

void SuggestionsViewModel::streamBrokeOff(const QString& message, const std::optional<QString>& detail)
{
    m_stream.setArriving(false);
    // With no rows to keep, the break becomes a failure of the whole review. Otherwise the rows
    // stay and the stream is only marked as broken off.
    if (m_rows.isEmpty()) {
        fail(message, detail);
        return;
    }
    if (m_autoCheckOffer == AutoCheckOffer::asking)
        setAutoCheckOffer(std::nullopt);
    m_stream.setBrokeOff(true);
    if (m_replacementScope == ReplacementScope::wholeSelection)
        m_stream.clearPlaceholders(m_stream.missing());
    Q_EMIT layoutChanged();
    m_services.announcer->post(CheckSources::failedTitle());
}

void SuggestionsViewModel::stopArriving()
{
    m_stream.setArriving(false);
    // Sent after the arriving flag is cleared, so receivers already see the stream as stopped.
    Q_EMIT arrivalStopped();
    m_stream.clearPlaceholders(m_stream.missing());
}

bool SuggestionsViewModel::isLoadingProposals() const
{
    return m_status.displayState().isLoading() && m_replacementScope == ReplacementScope::wholeSelection && m_checkedText;
}

std::optional<double> SuggestionsViewModel::readFraction() const
{
    // The empty-text test also keeps the division below from dividing by zero.
    if (!m_stream.isArriving() || m_replacementScope != ReplacementScope::sentence || !m_checkedText || m_checkedText->isEmpty())
        return std::nullopt;
    // A read end of 150 in a text of 600 units gives 0.25; an end past the text is capped at 1.
    return std::min(1.0, double(m_stream.readEnd()) / double(m_checkedText->size()));
}
