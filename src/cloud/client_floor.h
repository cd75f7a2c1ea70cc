#pragma once
// The client floor: the hosted service refused this version of the app, for the rest of the
// process. Main thread only, like every operation that uses it.

#include <QObject>
#include <QString>

#include <optional>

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
