#pragma once
// The observers that the feature starting a check passes down the check call: one for groups of
// streamed suggestions, one for the tone reading. Producers (the adapters) read them once when a
// request starts: a streamed reply is asked for only with a suggestion observer, a tone reading
// only with a tone observer. For one check: groups in reply order, then at most one tone reading,
// all on the main thread and all before the check call returns.

#include "common/async.h"
#include "model/suggestion.h"
#include "model/tone_reading.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct CheckObservers {
    // Takes one non-empty group of finished suggestions.
    std::function<void(const std::vector<Suggestion>& group)> suggestions;
    std::function<void(const ToneReading& reading)> tone;

    bool hasSuggestionObserver() const { return bool(suggestions); }
    bool hasToneObserver() const { return bool(tone); }
};

// Runs one check call with the observers bound. Once the call has returned or failed the binding
// is gone: a group or reading handed on after that reaches no observer.
template <typename T, typename Check> QCoro::Task<T> bindCheckObservers(CheckObservers observers, Check check)
{
    const auto bound = std::make_shared<bool>(true);
    CheckObservers guarded;
    if (observers.suggestions)
        guarded.suggestions = [bound, observe = std::move(observers.suggestions)](const std::vector<Suggestion>& group) {
            if (*bound)
                observe(group);
        };
    if (observers.tone)
        guarded.tone = [bound, observe = std::move(observers.tone)](const ToneReading& reading) {
            if (*bound)
                observe(reading);
        };
    struct Unbind {
        std::shared_ptr<bool> bound;
        ~Unbind() { *bound = false; }
    } unbind{bound};
    co_return co_await check(std::as_const(guarded));
}

// What one producer keeps while a request streams: the observers it read when the request
// started and every group delivered so far.
class SuggestionDelivery {
public:
    explicit SuggestionDelivery(CheckObservers observers) : m_observers(std::move(observers)) {}

    // Whether to ask for a streamed reply.
    bool streams() const { return m_observers.hasSuggestionObserver(); }
    // Appends a non-empty group to the delivered list and hands it to the observer on the main
    // thread, waiting for it to return. An empty group, or one after finish(), is not delivered.
    QCoro::Task<> deliver(std::vector<Suggestion> group);
    // After the last group: hands on the tone reading, if any. Nothing is delivered afterwards.
    QCoro::Task<> finish(std::optional<ToneReading> reading);

    // Every delivered suggestion, in delivery order.
    const std::vector<Suggestion>& delivered() const { return m_delivered; }
    bool hasDelivered() const { return !m_delivered.empty(); }

private:
    CheckObservers m_observers;
    std::vector<Suggestion> m_delivered;
    bool m_finished = false;
};
