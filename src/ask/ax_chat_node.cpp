/*
 * Walks a chat app's accessibility tree through small nodes that hold a tree pointer, an element
 * and a shared budget. Listing children draws on that budget, and the searches built on it simply
 * see no further children once it is spent. Ancestors and attribute reads go straight to the tree.
 */
#include "ask/ax_chat_node.h"

#include <algorithm>

AXChatNode::AXChatNode(ChatTree& tree, ChatTreeElement element, const Clock& clock, qint64 left, std::chrono::milliseconds time)
    : AXChatNode(&tree, std::move(element), std::make_shared<Budget>(Budget{left, clock.uptime() + time, &clock}))
{
}

AXChatNode::AXChatNode(const AXChatNode& node, std::shared_ptr<Budget> budget)
    : AXChatNode(node.m_tree, node.m_element, std::move(budget))
{
}

AXChatNode::AXChatNode(ChatTree* tree, ChatTreeElement element, std::shared_ptr<Budget> budget)
    : m_tree(tree), m_element(std::move(element)), m_budget(std::move(budget))
{
}

bool AXChatNode::domIdentifierStartsWith(const QString& prefix) const
{
    const std::optional<QString> id = domIdentifier();
    return id && id->startsWith(prefix);
}

QList<AXChatNode> AXChatNode::children() const
{
    if (m_budget->left <= 0 || (m_budget->clock && m_budget->clock->uptime() > m_budget->until))
        return {};
    const QList<ChatTreeElement> listed = m_tree->children(m_element, m_budget->left);
    // A leaf still costs one, so long runs of childless elements use up the budget too: with 10
    // left, a leaf leaves 9 and four children leave 6.
    m_budget->left -= std::max<qint64>(listed.size(), 1);
    QList<AXChatNode> nodes;
    nodes.reserve(listed.size());
    for (const ChatTreeElement& child : listed)
        nodes.append(AXChatNode(m_tree, child, m_budget));
    return nodes;
}

QList<AXChatNode> AXChatNode::ancestors(int limit) const
{
    QList<AXChatNode> found;
    std::optional<ChatTreeElement> parent = limit > 0 ? m_tree->parent(m_element) : std::nullopt;
    while (parent) {
        found.append(AXChatNode(m_tree, *parent, m_budget));
        // The limit is checked before the next parent is asked for, so the walk ends even if the
        // tree reports a cycle.
        parent = found.size() < limit ? m_tree->parent(*parent) : std::nullopt;
    }
    return found;
}

std::optional<AXChatNode> AXChatNode::firstDescendant(int depth, const std::function<bool(const AXChatNode&)>& test) const
{
    QList<AXChatNode> level{*this};
    for (int reached = 1; reached <= depth; ++reached) {
        QList<AXChatNode> next;
        for (const AXChatNode& node : level)
            next.append(node.children());
        // The whole level is listed before any of it is tested, so a nearer match wins over a
        // deeper one.
        for (const AXChatNode& node : next)
            if (test(node))
                return node;
        if (next.isEmpty())
            return std::nullopt;
        level = std::move(next);
    }
    return std::nullopt;
}

std::optional<QString> AXChatNode::shownText() const
{
    const QList<AXChatNode> listed = children();
    if (!listed.isEmpty())
        if (const std::optional<QString> first = listed.front().value())
            return first;
    return value();
}
