#include "model/check_observers.h"

QCoro::Task<> SuggestionDelivery::deliver(std::vector<Suggestion> group)
{
    if (group.empty() || m_finished || !m_observers.suggestions)
        co_return;
    m_delivered.insert(m_delivered.end(), group.begin(), group.end());
    // Producers run on the main thread's loop; the observer must run there in any case.
    co_await resumeOnMainThread();
    m_observers.suggestions(group);
}

QCoro::Task<> SuggestionDelivery::finish(std::optional<ToneReading> reading)
{
    if (m_finished)
        co_return;
    m_finished = true;
    co_await ToneReading::deliver(std::move(reading), m_observers);
}
