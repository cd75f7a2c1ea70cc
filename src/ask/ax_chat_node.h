#pragma once
// One element of a chat app's accessibility tree as the chat readers walk it. Every node reached
// from a start node shares the start node's budget: listing children is charged against a count
// of listed entries and a deadline, so a huge or unresponsive tree can neither stall nor flood a
// walk. Attribute reads and parents are not charged. Runs on the thread that walks.

#include "common/clock.h"
#include "platform/chat_tree.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AXChatNode {
public:
    struct Budget {
        qint64 left = 0;  // child entries that may still be listed; may go below zero
        std::chrono::milliseconds until{0};  // the walk's deadline, on the continuous clock
        const Clock* clock = nullptr;
    };

    // A node with a budget of its own: `left` entries until `clock`'s now plus `time`.
    AXChatNode(ChatTree& tree, ChatTreeElement element, const Clock& clock, qint64 left, std::chrono::milliseconds time);
    // The same element with another budget.
    AXChatNode(const AXChatNode& node, std::shared_ptr<Budget> budget);

    const ChatTreeElement& element() const { return m_element; }
    const std::shared_ptr<Budget>& budget() const { return m_budget; }
    ChatTree& tree() const { return *m_tree; }

    // The attribute reads; absent when the read fails or the element has none.
    std::optional<QString> role() const { return attribute(ChatTree::Attribute::role); }
    std::optional<QString> identifier() const { return attribute(ChatTree::Attribute::identifier); }
    std::optional<QString> domIdentifier() const { return attribute(ChatTree::Attribute::domIdentifier); }
    std::optional<QString> value() const { return attribute(ChatTree::Attribute::value); }
    std::optional<QString> title() const { return attribute(ChatTree::Attribute::title); }
    std::optional<QString> description() const { return attribute(ChatTree::Attribute::description); }
    std::optional<QString> roleDescription() const { return attribute(ChatTree::Attribute::roleDescription); }
    QStringList domClasses() const { return m_tree->domClassList(m_element); }
    bool hasClass(const QString& name) const { return domClasses().contains(name); }
    bool domIdentifierStartsWith(const QString& prefix) const;

    // The children in the tree's order, no more than the budget has left; none once the budget
    // is spent or the deadline passed. Listing costs the number of children, and one for a leaf.
    QList<AXChatNode> children() const;
    // Up to `limit` ancestors, nearest first, without the node itself.
    QList<AXChatNode> ancestors(int limit) const;
    // The first node below, level by level down to `depth` levels, that passes `test`; the node
    // itself is never tested.
    std::optional<AXChatNode> firstDescendant(int depth, const std::function<bool(const AXChatNode&)>& test) const;
    // The first child's value when it has one, else the node's own.
    std::optional<QString> shownText() const;

private:
    AXChatNode(ChatTree* tree, ChatTreeElement element, std::shared_ptr<Budget> budget);
    std::optional<QString> attribute(ChatTree::Attribute attribute) const { return m_tree->attribute(m_element, attribute); }

    ChatTree* m_tree;
    ChatTreeElement m_element;
    std::shared_ptr<Budget> m_budget;
};
