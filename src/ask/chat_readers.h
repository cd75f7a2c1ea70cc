#pragma once
// The chat readers the app knows, found by the chat app's id, and the two walks a chat summary
// makes: whether the focused element shows an open chat (on the main thread, for the badge), and
// the reading of the visible conversation (off the main thread, so that a slow app never blocks
// the interface). Each walk has a budget of 3000 listed children and 2 seconds.

#include "ask/chat_reader.h"
#include "common/clock.h"
#include "platform/chat_tree.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class ChatReaders {
public:
    static constexpr qint64 walkBudget = 3000;
    static constexpr std::chrono::milliseconds walkTime{2000};

    // Slack, WhatsApp, Zalo, Telegram, in that order.
    static const std::vector<std::unique_ptr<ChatReader>>& all();
    // The first reader that serves the app id (exact), or none.
    static const ChatReader* reader(const QString& bundleID);
    // The app's reader when the focused element shows an open chat; none otherwise.
    static const ChatReader* openChat(ChatTree& tree, const Clock& clock, const QString& bundleID, const AXElement& focused);
    // The chat as shown, cleaned; none when the reader finds no message. Walks on the calling
    // thread.
    static std::optional<ChatRead> readHere(ChatTree& tree, const Clock& clock, const ChatReader& reader,
                                            const ChatTreeElement& focused);
    // readHere on a worker thread. The tree and the clock must outlive the read.
    static QCoro::Task<std::optional<ChatRead>> read(ChatTree& tree, const Clock& clock, const ChatReader& reader,
                                                     ChatTreeElement focused);
};
