/*
 * Finds the reader for an app id and runs its walks over the accessibility tree, each from a fresh
 * start node with its own budget. The open-chat check answers on the calling thread, while the
 * full read can be moved to the thread pool and handed back to a coroutine. Both use the same
 * readers, built once.
 */
#include "ask/chat_readers.h"

#include "ask/native_chat_readers.h"
#include "ask/web_chat_readers.h"
#include "common/async.h"

#include <QThreadPool>

const std::vector<std::unique_ptr<ChatReader>>& ChatReaders::all()
{
    // Built on first use and kept until exit, so the raw reader pointers handed out stay valid.
    static const std::vector<std::unique_ptr<ChatReader>> readers = [] {
        std::vector<std::unique_ptr<ChatReader>> made;
        made.push_back(std::make_unique<SlackReader>());
        made.push_back(std::make_unique<WhatsAppReader>());
        made.push_back(std::make_unique<ZaloReader>());
        made.push_back(std::make_unique<TelegramReader>());
        return made;
    }();
    return readers;
}

const ChatReader* ChatReaders::reader(const QString& bundleID)
{
    for (const auto& reader : all())
        if (reader->bundleIDs().contains(bundleID))
            return reader.get();
    return nullptr;
}

const ChatReader* ChatReaders::openChat(ChatTree& tree, const Clock& clock, const QString& bundleID, const AXElement& focused)
{
    const ChatReader* found = reader(bundleID);
    if (!found)
        return nullptr;
    const ChatTreeElement element = tree.elementOf(focused);
    if (element.isNull())
        return nullptr;
    return found->isChatOpen(AXChatNode(tree, element, clock, walkBudget, walkTime)) ? found : nullptr;
}

std::optional<ChatRead> ChatReaders::readHere(ChatTree& tree, const Clock& clock, const ChatReader& reader,
                                              const ChatTreeElement& focused)
{
    if (focused.isNull())
        return std::nullopt;
    std::optional<ChatRead> read = reader.read(AXChatNode(tree, focused, clock, walkBudget, walkTime));
    if (!read || read->loaded().isEmpty())
        return std::nullopt;
    return read;
}

QCoro::Task<std::optional<ChatRead>> ChatReaders::read(ChatTree& tree, const Clock& clock, const ChatReader& reader,
                                                       ChatTreeElement focused)
{
    // Shared with the worker, so the result and the event outlive this coroutine if it is
    // destroyed while the walk still runs.
    auto read = std::make_shared<std::optional<ChatRead>>();
    auto done = std::make_shared<AsyncEvent>();
    QThreadPool::globalInstance()->start([&tree, &clock, &reader, focused, read, done] {
        *read = readHere(tree, clock, reader, focused);
        // Posted only after the result is written, and run on the application object's thread, so
        // the event is not set from the worker and the waiter finds a finished value.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done] { done->set(); }, Qt::QueuedConnection);
    });
    co_await done->wait({});
    co_return std::move(*read);
}
