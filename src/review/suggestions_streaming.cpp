// The streaming intake of a review: groups of fixes as a check sends them, the placeholders still
// vacant, the read line, and the loading state of a whole-selection check.
#include "common/clock.h"
#include "review/announcer.h"
#include "review/suggestions_view_model.h"
#include "ui/typography.h"

#include <QPointer>

namespace {

// The screen-reader text of a finished stream: how many, and where the first one is.
QString readyAnnouncement(qsizetype count, ReplacementScope scope)
{
    if (scope == ReplacementScope::wholeSelection)
        return inflectedText(SuggestionsViewModel::tr("^[%1 proposal](inflect: true) ready. Proposal 1 of %1.").arg(count));
    return inflectedText(SuggestionsViewModel::tr("^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.").arg(count));
}

}  // namespace

void SuggestionsViewModel::receive(const std::vector<Suggestion>& batch)
{
    if (batch.empty())
        return;
    const bool wasArriving = m_isArriving;
    assign(m_isArriving, true);
    assign(m_arrivedCount, m_arrivedCount + qint64(batch.size()));
    // Appended in place: one pass over the batch, each suggestion moved past the accepted fixes.
    for (Suggestion suggestion : batch) {
        m_readEnd = std::max(m_readEnd, suggestion.range.location + suggestion.range.length);
        qint64 location = suggestion.range.location;
        const qint64 length = suggestion.range.length;
        bool stale = false;
        for (const AcceptedEdit& edit : m_acceptedEdits) {
            if (location >= edit.end)
                location += edit.delta;
            else if (edit.location < location + length)
                stale = true;
        }
        suggestion.range.location = location;
        const QUuid id = QUuid::createUuid();
        m_suggestions.push_back(std::move(suggestion));
        m_rowIDs.push_back(id);
        if (stale)
            m_staleRowIDs.insert(id);
    }
    Q_EMIT changed();
    if (wasArriving) {
        layoutChanged();
        return;
    }
    setDisplayState(SuggestionsDisplayState::ready());
    QPointer<SuggestionsViewModel> self(this);
    m_services.announcer->post(tr("1 so far. Checking the rest\u2026"), [self] { return self && self->m_isArriving; });
}

void SuggestionsViewModel::streamEnded(qint64 leftOutCount, std::optional<SuggestionReport::Answer> reportAnswer)
{
    assign(m_isArriving, false);
    assign(m_leftOutCount, leftOutCount);
    assign(m_reportAnswer, reportAnswer);
    clearPlaceholders(m_replacementScope == ReplacementScope::wholeSelection ? m_expected - m_arrivedCount : 1);
    if (m_suggestions.empty()) {
        if (m_onEmpty)
            m_onEmpty();
        return;
    }
    layoutChanged();
    QPointer<SuggestionsViewModel> self(this);
    m_services.announcer->post(readyAnnouncement(qsizetype(m_suggestions.size()), m_replacementScope),
                               [self] { return self && !self->m_isArriving; });
}

void SuggestionsViewModel::streamBrokeOff(const QString& message, const std::optional<QString>& detail)
{
    assign(m_isArriving, false);
    if (m_suggestions.empty()) {
        fail(message, detail);
        return;
    }
    if (m_autoCheckOffer == AutoCheckOffer::asking)
        setAutoCheckOffer(std::nullopt);
    assign(m_brokeOff, true);
    if (m_replacementScope == ReplacementScope::wholeSelection)
        clearPlaceholders(m_expected - m_arrivedCount);
    layoutChanged();
    m_services.announcer->post(CheckSources::failedTitle());
}

void SuggestionsViewModel::stopArriving()
{
    assign(m_isArriving, false);
    if (m_onStopArriving)
        m_onStopArriving();
    clearPlaceholders(m_expected - m_arrivedCount);
}

void SuggestionsViewModel::clearPlaceholders(qint64 count)
{
    if (count <= 0)
        return;
    assign(m_vacant, count);
    // Each timer clears whatever is vacant when it fires; a later call does not cancel it.
    const auto wait = std::chrono::milliseconds(160 + 50 * (count - 1));
    m_timers.start([this, wait](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock->sleep(wait, token);
        throwIfCancelled(token);
        if (m_vacant >= 1) {
            assign(m_vacant, qint64(0));
            layoutChanged();
        }
    });
}

bool SuggestionsViewModel::isLoadingProposals() const
{
    return m_displayState.isLoading() && m_replacementScope == ReplacementScope::wholeSelection && m_checkedText;
}

std::optional<double> SuggestionsViewModel::readFraction() const
{
    if (!m_isArriving || m_replacementScope != ReplacementScope::sentence || !m_checkedText || m_checkedText->isEmpty())
        return std::nullopt;
    return std::min(1.0, double(m_readEnd) / double(m_checkedText->size()));
}
