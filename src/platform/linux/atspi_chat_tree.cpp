/*
 * Reads the elements of a chat through plain D-Bus calls, each element being a bus name and an
 * object path. The readers build on call(), which gets the tree's own connection from bus(),
 * blocks for at most messagingTimeoutMs and turns any failure into nullopt. Replies are then
 * unpacked by referenceOf() and argumentOf(), while role() hands the numeric role to axRoleName()
 * with facts fetched on demand. The mutex guards only the opening and lookup of the connection,
 * not the calls made over it.
 */
#include "platform/linux/atspi_chat_tree.h"

#include "platform/linux/accessibility_bus.h"
#include "platform/linux/atspi_attributes.h"
#include "platform/linux/atspi_objects.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");
// An app's own root element: the application, whose parent (the desktop) is no part of a chat.
const QString applicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// An object reference, "(so)".
std::optional<ChatTreeElement> referenceOf(const QDBusArgument& argument)
{
    // The structure is read to its end before the null test, so a null reference still moves a
    // surrounding array on to its next entry.
    QString bus;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> bus >> path;
    argument.endStructure();
    if (bus.isEmpty() || path.path().isEmpty() || path.path() == nullPath)
        return std::nullopt;
    return ChatTreeElement{bus, path.path()};
}

// Takes off one variant layer if there is one, so that a property's value and a method's direct
// result can both be decoded the same way.
QDBusArgument argumentOf(QVariant value)
{
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.value<QDBusArgument>();
}

}  // namespace

AtSpiChatTree::~AtSpiChatTree()
{
    // The connection is held by Qt under its name, not by this object, so it has to be released by
    // that name.
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

std::optional<QDBusConnection> AtSpiChatTree::bus()
{
    QMutexLocker lock(&m_mutex);
    // m_connected records that a connection was attempted, not that it succeeded. An empty address
    // leaves it false and the next call asks for the address again; after an attempt, later calls
    // only look the connection up by name.
    if (!m_connected) {
        const QString address = accessibility_bus::address(QDBusConnection::sessionBus(), messagingTimeoutMs);
        if (address.isEmpty())
            return std::nullopt;
        // The random part gives each tree a connection of its own, so one tree's destructor cannot
        // close the connection of another.
        m_connectionName = QStringLiteral("parlavent-chat-tree-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_connected = true;
        QDBusConnection::connectToBus(address, m_connectionName);
    }
    const QDBusConnection connection(m_connectionName);
    return connection.isConnected() ? std::optional(connection) : std::nullopt;
}

std::optional<QList<QVariant>> AtSpiChatTree::call(const ChatTreeElement& element, const QString& interface,
                                                   const QString& method, const QList<QVariant>& arguments)
{
    if (element.isNull())
        return std::nullopt;
    const std::optional<QDBusConnection> connection = bus();
    if (!connection)
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(element.bus, element.path, interface, method);
    message.setArguments(arguments);
    // The lock taken in bus() is already released here, so a slow app does not hold up other
    // threads at the mutex.
    const QDBusMessage reply = connection->call(message, QDBus::Block, messagingTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    // An empty list means that the method succeeded without results, which is why callers test for
    // emptiness as well as for nullopt.
    return reply.arguments();
}

std::optional<QVariant> AtSpiChatTree::property(const ChatTreeElement& element, const QString& name)
{
    // The call goes to the Properties interface; the interface that owns the property travels as
    // the first argument of Get.
    const auto reply = call(element, propertiesInterface, QStringLiteral("Get"), {accessibleInterface, name});
    if (!reply || reply->isEmpty())
        return std::nullopt;
    return reply->front().value<QDBusVariant>().variant();
}

std::optional<QString> AtSpiChatTree::objectAttribute(const ChatTreeElement& element, const QString& name)
{
    // The app sends its whole attribute map for each name asked, so every lookup costs a full
    // round trip. An attribute present with an empty value is returned as an empty string, a
    // missing one as nullopt.
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetAttributes"));
    if (!reply || reply->isEmpty())
        return std::nullopt;
    QMap<QString, QString> attributes;
    argumentOf(reply->front()) >> attributes;
    const auto found = attributes.constFind(name);
    return found == attributes.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<QString> AtSpiChatTree::role(const ChatTreeElement& element)
{
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetRole"));
    if (!reply || reply->isEmpty())
        return std::nullopt;
    const auto role = AtspiRole(reply->front().toUInt());
    // Chat readers look for message lists, a role the rest of the port does not name.
    if (role == ATSPI_ROLE_LIST || role == ATSPI_ROLE_LIST_BOX)
        return QStringLiteral("AXList");
    // The element asked over the tree's connection. A chat is read here, never written in: its
    // documents stay web areas, its blocks groups.
    class Facts final : public AtSpiRoleFacts {
    public:
        Facts(AtSpiChatTree& tree, const ChatTreeElement& element) : m_tree(tree), m_element(element) {}
        bool hasState(AtspiStateType state) override
        {
            // The states are fetched at the first question and kept for the life of this object,
            // which is one role() call. The list is created before the request, so after a failed
            // reply it stays empty, every state reads as false and the app is not asked again.
            if (!m_states) {
                m_states.emplace();
                if (const auto stateReply = m_tree.call(m_element, accessibleInterface, QStringLiteral("GetState"));
                    stateReply && !stateReply->isEmpty())
                    argumentOf(stateReply->front()) >> *m_states;
            }
            // States arrive as a bit set in 32-bit words: state 40 is word 1, bit 8. A state
            // beyond the words received counts as not set.
            const int word = int(state) / 32;
            return word < m_states->size() && ((*m_states)[word] >> (int(state) % 32) & 1u) != 0;
        }
        bool isTopLevel() override
        {
            const std::optional<ChatTreeElement> up = m_tree.parent(m_element);
            // The application root itself has no parent here, so it is not top-level.
            if (!up)
                return false;
            const auto upRole = m_tree.call(*up, accessibleInterface, QStringLiteral("GetRole"));
            return upRole && !upRole->isEmpty() && AtspiRole(upRole->front().toUInt()) == ATSPI_ROLE_APPLICATION;
        }
        // Makes axRoleName() answer web area even for a document that is editable and focusable.
        bool isPage() override { return true; }
        bool isBlockOfDocument() override { return false; }

    private:
        AtSpiChatTree& m_tree;
        const ChatTreeElement& m_element;
        std::optional<QList<uint>> m_states;
    } facts(*this, element);
    return axRoleName(role, facts);
}

ChatTreeElement AtSpiChatTree::elementOf(const AXElement& element)
{
    // An element without an AT-SPI object gives a default-constructed result.
    AtspiAccessible* object = atspi_objects::nativeOf(element);
    if (object == nullptr)
        return {};
    return {atspi_objects::busOf(object), atspi_objects::objectPathOf(object)};
}

std::optional<QString> AtSpiChatTree::attribute(const ChatTreeElement& element, Attribute attribute)
{
    // Both helpers check the type instead of converting, so a reply of another type counts as no
    // answer and not as an empty or converted string.
    const auto text = [](const std::optional<QVariant>& value) -> std::optional<QString> {
        if (!value || value->typeId() != QMetaType::QString)
            return std::nullopt;
        return value->toString();
    };
    const auto first = [](const std::optional<QList<QVariant>>& reply) -> std::optional<QString> {
        if (!reply || reply->isEmpty() || reply->front().typeId() != QMetaType::QString)
            return std::nullopt;
        return reply->front().toString();
    };
    switch (attribute) {
    case Attribute::role: return role(element);
    case Attribute::identifier: return text(property(element, QStringLiteral("AccessibleId")));
    case Attribute::domIdentifier: return objectAttribute(element, QStringLiteral("id"));
    // The end offset -1 asks for the text up to its end. An element without the Text interface
    // answers with an error, which becomes nullopt.
    case Attribute::value: return first(call(element, textInterface, QStringLiteral("GetText"), {0, -1}));
    case Attribute::title: return text(property(element, QStringLiteral("Name")));
    case Attribute::description: return text(property(element, QStringLiteral("Description")));
    case Attribute::roleDescription: return first(call(element, accessibleInterface, QStringLiteral("GetRoleName")));
    }
    return std::nullopt;
}

QStringList AtSpiChatTree::domClassList(const ChatTreeElement& element)
{
    const std::optional<QString> classes = objectAttribute(element, QStringLiteral("class"));
    // Splitting on runs of whitespace and skipping empty parts turns " a  b " into "a" and "b".
    return classes ? classes->split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts) : QStringList();
}

QList<ChatTreeElement> AtSpiChatTree::children(const ChatTreeElement& element, qsizetype limit)
{
    QList<ChatTreeElement> found;
    // Returns before the app is asked anything.
    if (limit <= 0)
        return found;
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetChildren"));
    if (!reply || reply->isEmpty())
        return found;
    // An app may answer with any number of children: only the first `limit` are decoded.
    const QDBusArgument list = argumentOf(reply->front());
    // The list is const because QDBusArgument picks its reading overloads on const objects; the
    // others are for writing.
    list.beginArray();
    // Null references are skipped without counting towards the limit: with a limit of 2, the
    // replies null, A, B, C yield A and B.
    while (!list.atEnd() && found.size() < limit)
        if (const std::optional<ChatTreeElement> child = referenceOf(list))
            found << *child;
    list.endArray();
    return found;
}

std::optional<ChatTreeElement> AtSpiChatTree::parent(const ChatTreeElement& element)
{
    // Ends a climb at the application without a call, whichever app the element belongs to.
    if (element.path == applicationPath)
        return std::nullopt;
    const std::optional<QVariant> value = property(element, QStringLiteral("Parent"));
    if (!value)
        return std::nullopt;
    return referenceOf(argumentOf(*value));
}
