#pragma once
// The reads a chat summary makes of another app's accessibility tree: an element's string
// attributes, its DOM class list, its children and its parent. Apart from `elementOf`, every read
// may run on a worker thread and ends within the element's messaging timeout; a failed or late
// read answers nothing (the attribute absent, no parent, no children), so a walk never stalls.

#include "platform/accessibility.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One element of another app's tree: the app's name on the accessibility bus and the element's
// object path.
struct ChatTreeElement {
    QString bus;
    QString path;

    bool isNull() const { return path.isEmpty(); }
    friend bool operator==(const ChatTreeElement&, const ChatTreeElement&) = default;
};

class ChatTree {
public:
    // The attributes that chat readers test, by their names of the accessibility port ("AXRole",
    // "AXIdentifier", "AXDOMIdentifier", "AXValue", "AXTitle", "AXDescription",
    // "AXRoleDescription"). The DOM identifier and class list come from a web view's object
    // attributes "id" and "class".
    enum class Attribute { role, identifier, domIdentifier, value, title, description, roleDescription };

    // How long one read of an element may take.
    static constexpr int messagingTimeoutMs = 500;

    virtual ~ChatTree() = default;

    // Main thread: the element of this tree behind an element of the accessibility port; null
    // when there is none.
    virtual ChatTreeElement elementOf(const AXElement& element) = 0;

    virtual std::optional<QString> attribute(const ChatTreeElement& element, Attribute attribute) = 0;
    // Empty when the element has none or the read fails.
    virtual QStringList domClassList(const ChatTreeElement& element) = 0;
    // The first children in the tree's order, at most `limit`; empty when the read fails.
    virtual QList<ChatTreeElement> children(const ChatTreeElement& element, qsizetype limit) = 0;
    virtual std::optional<ChatTreeElement> parent(const ChatTreeElement& element) = 0;
};
