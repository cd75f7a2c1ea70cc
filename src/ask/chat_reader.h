#pragma once
// A reader of one chat app's accessibility tree: which app it serves, whether the focused element
// shows an open chat, and the visible conversation. Readers hold no state; a walk's budget
// travels with the nodes.

#include "ask/ax_chat_node.h"
#include "model/chat_read.h"

#include <QStringList>

#include <optional>

class ChatReader {
public:
    virtual ~ChatReader() = default;

    virtual ChatSite site() const = 0;
    // The app ids the reader serves: the apps' own and those of their Linux desktop entries.
    virtual QStringList bundleIDs() const = 0;
    virtual bool isChatOpen(const AXChatNode& focused) const = 0;
    // The chat as shown, or none when its messages cannot be found.
    virtual std::optional<ChatRead> read(const AXChatNode& focused) const = 0;
};
