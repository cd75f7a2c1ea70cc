#include "model/check_observers.h"

QCoro::Task<> SuggestionDelivery::deliver(std::vector<Suggestion> group)
{
    if (group.empty() || m_finished || !m_observers.suggestions)
        co_return;
    m_delivered.insert(m_delivered.end(), group.begin(), group.end());
    // The observer runs on the main thread wherever the producer runs; a producer on another
    // thread waits for it there, so that the delivery ends in the producer's thread (ending it on
    // the main thread would race with the producer's own await of it).
    callOnMainThread([&] { m_observers.suggestions(group); });
    co_return;
}

QCoro::Task<> SuggestionDelivery::finish(std::optional<ToneReading> reading)
{
    if (m_finished)
        co_return;
    m_finished = true;
    co_await ToneReading::deliver(std::move(reading), m_observers);
}
