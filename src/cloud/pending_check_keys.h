#pragma once
// One idempotency key per pending check request, so a request sent again reuses its key. Main
// thread only, like every operation that uses it, so it needs no lock.

#include "model/suggestion_request.h"

#include <QUuid>

#include <utility>
#include <vector>

class PendingCheckKeys {
public:
    static constexpr std::size_t capacity = 8;
    // The key of an equal pending request, else a new one (the oldest pair falls off past 8).
    QUuid key(const SuggestionRequest& request);
    // Forgets the keys of every equal request.
    void release(const SuggestionRequest& request);

private:
    std::vector<std::pair<SuggestionRequest, QUuid>> m_keys;  // newest first
};
