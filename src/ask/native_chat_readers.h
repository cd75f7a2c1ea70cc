#pragma once
// The readers of chat apps with native interfaces, whose message rows each carry one spoken-style
// text that the reader takes apart: WhatsApp (the cell's description) and Telegram (the row's
// title).

#include "ask/chat_reader.h"

class WhatsAppReader final : public ChatReader {
public:
    ChatSite site() const override { return ChatSite::whatsapp; }
    QStringList bundleIDs() const override;
    bool isChatOpen(const AXChatNode& focused) const override;
    std::optional<ChatRead> read(const AXChatNode& focused) const override;
};

class TelegramReader final : public ChatReader {
public:
    ChatSite site() const override { return ChatSite::telegram; }
    QStringList bundleIDs() const override;
    bool isChatOpen(const AXChatNode& focused) const override;
    std::optional<ChatRead> read(const AXChatNode& focused) const override;
};

// The text without bidirectional formatting characters (U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069).
QString withoutBidiFormatting(const QString& text);
