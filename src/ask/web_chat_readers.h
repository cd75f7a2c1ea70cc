#pragma once
// The readers of chat apps that draw their chats in a web view and expose the page's DOM (ids and
// classes) through accessibility: Slack and Zalo.

#include "ask/chat_reader.h"

class SlackReader final : public ChatReader {
public:
    // The thread pane's class prefix, accepted beside the message input's.
    static constexpr auto threadPanePrefix = "p-threads";

    ChatSite site() const override { return ChatSite::slack; }
    QStringList bundleIDs() const override;
    bool isChatOpen(const AXChatNode& focused) const override;
    std::optional<ChatRead> read(const AXChatNode& focused) const override;
};

class ZaloReader final : public ChatReader {
public:
    ChatSite site() const override { return ChatSite::zalo; }
    QStringList bundleIDs() const override;
    bool isChatOpen(const AXChatNode& focused) const override;
    std::optional<ChatRead> read(const AXChatNode& focused) const override;
};
