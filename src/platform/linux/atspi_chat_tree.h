#pragma once
// The chat tree over AT-SPI, through a small D-Bus client of its own on the accessibility bus:
// libatspi belongs to the main loop, while chat reads walk on a worker thread. Every call waits at
// most the messaging timeout; a failed or late call answers nothing.

#include "platform/chat_tree.h"

#include <QDBusConnection>
#include <QMutex>

#include <optional>

class AtSpiChatTree final : public ChatTree {
public:
    AtSpiChatTree() = default;
    ~AtSpiChatTree() override;

    ChatTreeElement elementOf(const AXElement& element) override;
    std::optional<QString> attribute(const ChatTreeElement& element, Attribute attribute) override;
    QStringList domClassList(const ChatTreeElement& element) override;
    QList<ChatTreeElement> children(const ChatTreeElement& element, qsizetype limit) override;
    std::optional<ChatTreeElement> parent(const ChatTreeElement& element) override;

private:
    // The connection to the accessibility bus, made on first use; none when there is no bus.
    std::optional<QDBusConnection> bus();
    std::optional<QList<QVariant>> call(const ChatTreeElement& element, const QString& interface, const QString& method,
                                        const QList<QVariant>& arguments = {});
    std::optional<QVariant> property(const ChatTreeElement& element, const QString& name);
    std::optional<QString> objectAttribute(const ChatTreeElement& element, const QString& name);
    std::optional<QString> role(const ChatTreeElement& element);

    QMutex m_mutex;
    bool m_connected = false;
    QString m_connectionName;
};
