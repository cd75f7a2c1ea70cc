/*
 * Counts a check's fixes as they arrive and clears leftover placeholders after a delay; start
 * resets the counts, so it comes before the first arrive of a check.
 */
#include "review/review_stream.h"

#include "common/clock.h"
#include "common/logging.h"

PARLAVENT_DECLARE_LOGGER(lcSuggestionsViewModel)

ReviewStream::ReviewStream(Clock* clock, QObject* parent) : QObject(parent), m_clock(clock), m_timers(lcSuggestionsViewModel) {}

ReviewStream::~ReviewStream() = default;

void ReviewStream::start(qint64 expected)
{
    assign(m_expected, expected);
    assign(m_vacant, qint64(0));
    assign(m_isArriving, false);
    assign(m_arrivedCount, qint64(0));
    assign(m_readEnd, qint64(0));
    assign(m_brokeOff, false);
}

void ReviewStream::arrive(const std::vector<Suggestion>& batch)
{
    assign(m_arrivedCount, m_arrivedCount + qint64(batch.size()));
    // A running maximum, so the order within a batch does not matter: ends at 40 and 25 leave 40,
    // and a later batch cannot move it back.
    for (const Suggestion& suggestion : batch)
        m_readEnd = std::max(m_readEnd, suggestion.range.location + suggestion.range.length);
}

void ReviewStream::clearPlaceholders(qint64 count)
{
    if (count <= 0)
        return;
    assign(m_vacant, count);
    // Each timer clears whatever is vacant when it fires; a later call does not cancel it.
    const auto wait = std::chrono::milliseconds(160 + 50 * (count - 1));
    // One placeholder waits 160 ms, three wait 260 ms. The token is tested after the sleep so that
    // a cancelled timer stops before it touches the fields.
    m_timers.start([this, wait](std::stop_token token) -> QCoro::Task<> {
        co_await m_clock->sleep(wait, token);
        throwIfCancelled(token);
        if (m_vacant >= 1) {
            assign(m_vacant, qint64(0));
            Q_EMIT layoutChanged();
        }
    });
}
