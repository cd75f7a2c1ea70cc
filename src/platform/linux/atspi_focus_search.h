#pragma once
// The walk for the focused element below an element (see focusedBelow in atspi_objects.h), asked
// without waiting. GTK 4 keeps no record of its elements on our side, so each element of a window
// costs a round trip to the app: a walk of a window takes hundreds of milliseconds at each switch
// back to the app. Here each element's children are asked over a D-Bus connection of the port's
// own, their states all at once, and every answer comes through Qt's event loop: the main thread
// stays free while the app answers. The walk visits the elements in the order the synchronous walk
// does, within the same bounds, and keeps the first focused element of each rank as it does.

#include "platform/linux/atspi_objects.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QDBusMessage;

class AtSpiFocusSearch final : public QObject {
    Q_OBJECT
public:
    // An element by its app's bus name and its object's path.
    struct Node {
        QString bus;
        QString path;
        friend bool operator==(const Node&, const Node&) = default;
    };
    // The first focused element met of each rank, and how many elements the walk visited.
    struct Progress {
        std::array<std::optional<Node>, atspi_objects::focusRankCount> firsts;
        int visited = 0;
        bool found() const { return firsts[0].has_value(); }
    };
    // A walk on from `progress` (an earlier walk's). The search belongs to `owner`: gone with it,
    // it tells nothing. Connect to its signals, then walk.
    AtSpiFocusSearch(const QDBusConnection& connection, QObject* owner, int timeoutMs, Progress progress);

    // Walks below the root and tells `finished` once, on the main thread (maybe before this
    // returns); the search then goes.
    void walk(const Node& root);

    // What the app answered, read with the care any outside input needs; malformed is none.
    static std::optional<std::vector<Node>> childrenOf(const QDBusMessage& reply);
    static std::optional<std::array<quint32, 2>> statesOf(const QDBusMessage& reply);
    static std::optional<QStringList> interfacesOf(const QDBusMessage& reply);

Q_SIGNALS:
    void finished(const AtSpiFocusSearch::Progress& progress);
    // An app's answer ran out of time: the walk ends there with what it found.
    void timedOut(const QString& bus);

private:
    struct Child {
        Node node;
        int rank = -1;  // not focused
    };
    struct Frame {
        std::vector<Child> children;
        std::size_t next = 0;
        int depth = 0;
    };

    void visit(const Node& node, int depth);
    void rankChildren(std::vector<Child> children, int depth);
    void advance();
    void finish();
    // Sends the call and hands its answer on; an answer that ran out of time ends the walk.
    void ask(const Node& node, const QString& method, std::function<void(const QDBusMessage&)> then);

    QDBusConnection m_connection;
    int m_timeoutMs;
    Progress m_progress;
    std::vector<Frame> m_stack;
    bool m_finished = false;
};
