#pragma once
// The shapes of the transports the AI-provider adapters are given: a data transport returns the
// whole body with the response; a stream transport returns the response as soon as its head is
// read, and the body as a stream of text lines (one per line feed, a carriage return before it
// removed, invalid UTF-8 replaced) that ends with the body or with the error that stopped it.
// Dropping the stream stops the transfer.

#include "cloud/net/http_message.h"

#include <QByteArray>
#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <stop_token>
#include <utility>

using LineStream = QCoro::AsyncGenerator<QString>;

// The most any transport takes of one reply's body, whole or streamed (a stream counts every byte
// it has delivered or still buffers, since it never waits for its consumer). Beyond it the reply
// fails as CloudAdapterError::network.
inline constexpr qsizetype replySizeCap = 8'388'608;

struct StreamedReply {
    LineStream lines;
    HttpResponse response;
};

using DataTransport = std::function<QCoro::Task<std::pair<QByteArray, HttpResponse>>(HttpRequest, std::stop_token)>;
using StreamTransport = std::function<QCoro::Task<StreamedReply>(HttpRequest, std::stop_token)>;

// Every line of the stream joined by line feeds, as UTF-8. Any failure, and a body beyond
// replySizeCap, becomes CloudAdapterError::network.
QCoro::Task<QByteArray> collectLineStream(LineStream lines);

// A line stream hands each line to its consumer by resuming it, and the consumer asks for the next
// one by resuming the stream: without a break, every line of one read would nest both once more on
// the stack, and a reply of many short lines would overflow it. A stream awaits afterLine() after
// each line it yields; after every run of lines that resumes it from the event loop, on a fresh
// stack.
class LinePacing {
public:
    static constexpr int run = 32;

    class Turn {
    public:
        explicit Turn(bool due) : m_due(due) {}
        bool await_ready() const noexcept { return !m_due; }
        bool await_suspend(std::coroutine_handle<> stream);
        void await_resume() const noexcept {}

    private:
        bool m_due;
        // Expires with the stream's frame: a stream dropped while it waits is never resumed.
        std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    };

    Turn afterLine() { return Turn(++m_since % run == 0); }

private:
    int m_since = 0;
};

// Splits decoded body bytes into lines at line feeds; bytes after the last one stay pending.
class LineSplitter {
public:
    // Appends bytes and returns the lines they complete. Pending bytes beyond replySizeCap (a line
    // that never ends) throw CloudAdapterError::network.
    QStringList feed(QByteArrayView bytes);
    // The bytes after the last line feed, as a last line (none when there are none).
    std::optional<QString> finish();

private:
    QByteArray m_pending;
};
