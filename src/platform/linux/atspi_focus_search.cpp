/*
 * Searches an app's accessible tree for focused elements through asynchronous D-Bus calls, depth
 * first. visit asks for a node's children, rankChildren asks for their states and pushes them as a
 * frame on m_stack, and advance takes the next child from the top frame and visits it. Each step
 * starts from the previous one's answers, so nothing blocks. m_progress carries the visit count
 * and the first node found for each rank. The search ends through finish, which emits the result
 * and schedules the object's deletion.
 */
#include "platform/linux/atspi_focus_search.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QVariant>

#include <memory>

using namespace atspi_objects;

namespace {

const QString accessibleMethods = QStringLiteral("org.a11y.atspi.Accessible");
const QString noObject = QStringLiteral("/org/a11y/atspi/null");
const QString textMethods = QStringLiteral("org.a11y.atspi.Text");

// The state set is 64 bits in two words, low word first: state 37 is bit 5 of the second word. A
// state number past 63 counts as not held.
bool holds(const std::array<quint32, 2>& states, AtspiStateType state)
{
    const auto bit = unsigned(state);
    return bit < 64 && (states[bit / 32] >> (bit % 32) & 1U) != 0;
}

std::optional<QDBusArgument> onlyArgument(const QDBusMessage& reply, const char* signature)
{
    const QList<QVariant> arguments = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() != 1)
        return std::nullopt;
    const QVariant& argument = arguments.front();
    if (!argument.canConvert<QDBusArgument>())
        return std::nullopt;
    const auto value = argument.value<QDBusArgument>();
    // Reading with the wrong types would give empty values and not an error, so the signature is
    // settled first.
    if (value.currentSignature() != QLatin1String(signature))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<AtSpiFocusSearch::Node>> AtSpiFocusSearch::childrenOf(const QDBusMessage& reply)
{
    const auto answered = onlyArgument(reply, "a(so)");
    if (!answered)
        return std::nullopt;
    const QDBusArgument& list = *answered;  // read through the const overloads only
    std::vector<Node> children;
    list.beginArray();
    // Stops after searchNodeLimit + 1 entries, so an app that lists a huge number of children
    // cannot make this loop run on.
    for (int read = 0; !list.atEnd() && read <= searchNodeLimit; ++read) {
        QString bus;
        QDBusObjectPath path;
        list.beginStructure();
        list >> bus >> path;
        list.endStructure();
        if (!bus.isEmpty() && !path.path().isEmpty() && path.path() != noObject)
            children.push_back({bus, path.path()});
    }
    // Without it the array's reader stays, and with it the whole answer.
    list.endArray();
    return children;
}

std::optional<std::array<quint32, 2>> AtSpiFocusSearch::statesOf(const QDBusMessage& reply)
{
    const QList<QVariant> arguments = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() != 1)
        return std::nullopt;
    const QVariant& argument = arguments.front();
    QList<uint> words;
    // The array may arrive still packed or already as a list of numbers, and both forms are taken.
    // Anything but two words is refused, since holds reads exactly two.
    if (argument.canConvert<QDBusArgument>()) {
        const auto value = argument.value<QDBusArgument>();
        if (value.currentSignature() != QLatin1String("au"))
            return std::nullopt;
        words = qdbus_cast<QList<uint>>(value);
    } else if (argument.metaType() == QMetaType::fromType<QList<uint>>()) {
        words = argument.value<QList<uint>>();
    } else {
        return std::nullopt;
    }
    if (words.size() != 2)
        return std::nullopt;
    return std::array<quint32, 2>{words[0], words[1]};
}

std::optional<QStringList> AtSpiFocusSearch::interfacesOf(const QDBusMessage& reply)
{
    const QList<QVariant> arguments = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() != 1)
        return std::nullopt;
    const QVariant& argument = arguments.front();
    if (argument.metaType() != QMetaType::fromType<QStringList>())
        return std::nullopt;
    return argument.toStringList();
}

AtSpiFocusSearch::AtSpiFocusSearch(const QDBusConnection& connection, QObject* owner, int timeoutMs, Progress progress)
    : QObject(owner), m_connection(connection), m_timeoutMs(timeoutMs), m_progress(std::move(progress))
{
}

// The root is only visited, never ranked: a focus on the root itself does not enter the result.
void AtSpiFocusSearch::walk(const Node& root)
{
    visit(root, 0);
}

// Sends one call without waiting and hands the answer to the continuation, unless the search has
// finished meanwhile. Error replies other than a timeout are handed on too, and the parsers turn
// them into no value.
void AtSpiFocusSearch::ask(const Node& node, const QString& method, std::function<void(const QDBusMessage&)> then)
{
    const auto call = QDBusMessage::createMethodCall(node.bus, node.path, accessibleMethods, method);
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus = node.bus, then = std::move(then)](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (m_finished)
            return;
        const QDBusMessage reply = done->reply();
        const QString error = reply.errorName();
        if (error == QDBusError::errorString(QDBusError::NoReply) || error == QDBusError::errorString(QDBusError::Timeout)) {
            Q_EMIT timedOut(bus);
            // One late answer ends the whole search: further calls to the same app could each wait
            // out the timeout as well. What was found so far is still reported.
            finish();
            return;
        }
        then(reply);
    });
}

void AtSpiFocusSearch::visit(const Node& node, int depth)
{
    // A node that lies too deep is skipped without being counted. The count goes on from the
    // Progress given to the constructor.
    if (depth > searchDepthLimit || ++m_progress.visited > searchNodeLimit) {
        advance();
        return;
    }
    ask(node, QStringLiteral("GetChildren"), [this, depth](const QDBusMessage& reply) {
        auto children = childrenOf(reply);
        if (!children || children->empty()) {
            advance();
            return;
        }
        // No more children are asked about than the walk could still visit.
        const auto room = std::size_t(std::max(0, searchNodeLimit - m_progress.visited + 1));
        if (children->size() > room)
            children->resize(room);
        std::vector<Child> ranked;
        ranked.reserve(children->size());
        // A rank of -1 means not a candidate. Such a child is still visited, as the focus may lie
        // below it.
        for (Node& child : *children)
            ranked.push_back({std::move(child), -1});
        rankChildren(std::move(ranked), depth + 1);
    });
}

// The states of all the children are asked at once, and the interfaces of those that hold the
// focus (text or not); the walk goes on below them when every answer is in.
void AtSpiFocusSearch::rankChildren(std::vector<Child> children, int depth)
{
    auto frame = std::make_shared<Frame>(Frame{std::move(children), 0, depth});
    // Counts the answers still due. It has to start above zero, which visit ensures by not coming
    // here without children.
    auto waiting = std::make_shared<std::size_t>(frame->children.size());
    const auto answered = [this, frame, waiting] {
        if (--*waiting > 0)
            return;
        m_stack.push_back(std::move(*frame));
        advance();
    };
    for (std::size_t i = 0; i < frame->children.size(); ++i) {
        ask(frame->children[i].node, QStringLiteral("GetState"), [this, frame, waiting, answered, i](const QDBusMessage& reply) {
            const auto states = statesOf(reply);
            if (!states || !holds(*states, ATSPI_STATE_FOCUSED) || holds(*states, ATSPI_STATE_DEFUNCT)) {
                answered();
                return;
            }
            // Raised before this state answer is counted off below, or the count could reach zero
            // with the interfaces still unanswered. Three children, one of them focused, make four
            // answers in total.
            ++*waiting;
            const bool showing = holds(*states, ATSPI_STATE_SHOWING);
            const bool editable = holds(*states, ATSPI_STATE_EDITABLE);
            ask(frame->children[i].node, QStringLiteral("GetInterfaces"),
                [frame, answered, i, showing, editable](const QDBusMessage& interfaces) {
                    const bool text = interfacesOf(interfaces).value_or(QStringList()).contains(textMethods);
                    frame->children[i].rank = focusRankOf(showing, text && editable, text);
                    answered();
                });
            answered();
        });
    }
}

// Moves the walk on by one node and returns; the answers to that visit call it again. Exhausted
// frames are popped, and the walk ends when the stack is empty, the wanted node is found or the
// visit limit is passed.
void AtSpiFocusSearch::advance()
{
    while (!m_stack.empty()) {
        if (m_progress.found() || m_progress.visited > searchNodeLimit)
            break;
        Frame& top = m_stack.back();
        if (top.next >= top.children.size()) {
            m_stack.pop_back();
            continue;
        }
        // Child and depth are copied because visit may call advance directly, which can pop the
        // frame they came from.
        const Child child = top.children[top.next++];
        const int depth = top.depth;
        // Recorded when the walk reaches the child and not when its answer came, so the first in
        // tree order wins for each rank.
        if (child.rank >= 0 && !m_progress.firsts[std::size_t(child.rank)])
            m_progress.firsts[std::size_t(child.rank)] = child.node;
        if (m_progress.found())
            break;
        visit(child.node, depth);
        return;
    }
    finish();
}

// Runs its body once, however many paths lead here. Answers still on their way find m_finished set
// and are dropped. Deletion waits for the event loop, so the object is still alive while finished
// is emitted.
void AtSpiFocusSearch::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_stack.clear();
    deleteLater();
    Q_EMIT finished(m_progress);
}
