#pragma once
// The small shared objects of the cloud operations: the client floor (the hosted service refused
// this version of the app, for the rest of the process), one idempotency key per pending check
// request, and the identifiers of the latest hosted answers. They live on the main thread, like
// every operation that uses them, so they need no lock.

#include "model/suggestion_request.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

class ClientFloor : public QObject {
    Q_OBJECT
public:
    struct Refusal {
        std::optional<QString> message;  // the service's message, when it gave one
        friend bool operator==(const Refusal&, const Refusal&) = default;
    };

    const std::optional<Refusal>& state() const { return m_state; }
    // Records the first refusal and announces it once; later refusals change nothing.
    void refuse(std::optional<QString> message);

Q_SIGNALS:
    // "ParlaventClientRefused": emitted once per process, after the refusal is recorded.
    void clientRefused();

private:
    std::optional<Refusal> m_state;
};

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

class RecentRequestIDs {
public:
    static constexpr std::size_t capacity = 5;
    void record(const QString& id);
    const std::vector<QString>& ids() const { return m_ids; }  // newest first

private:
    std::vector<QString> m_ids;
};
