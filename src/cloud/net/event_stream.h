#pragma once
// Incremental readers of streamed replies:
// - ServerSentEventAccumulator gathers server-sent-event lines into events (name, payload bytes).
// - EventStreamParser cuts raw body bytes into lines and feeds them to an accumulator, for callers
//   that read the body themselves.
// - StreamSplitter hands out each top-level element of a JSON array as soon as it is complete,
//   whatever pieces the array text arrives in.
// None of them decodes JSON, does input or output, or locks; each stream owns its own instances.
// They work on UTF-8: every character they look at is ASCII, and UTF-8 never hides an ASCII byte
// inside a longer sequence, so a piece may end anywhere, even inside a character.

#include "common/byte_scan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

struct ServerSentEvent {
    QString name;  // empty when the event named none
    QByteArray payload;  // the data values joined by line feeds, UTF-8
    friend bool operator==(const ServerSentEvent&, const ServerSentEvent&) = default;
};

class ServerSentEventAccumulator {
public:
    // One line without its terminator; an empty line dispatches the gathered event (also when
    // nothing was gathered). Nothing is stripped: a lone carriage return is not an empty line.
    std::optional<ServerSentEvent> accumulateServerSentEvent(QStringView line);
    std::optional<ServerSentEvent> accumulateServerSentEvent(QByteArrayView utf8Line);
    // An event's data is held whole until its empty line: beyond this many bytes the stream
    // fails as CloudAdapterError::network, as a reply held whole does.
    static constexpr size_t dataCap = 8'388'608;

    // The same, handing the event to `onEvent` without copying it (the views are valid only
    // during the call). Returns whether an event was dispatched.
    template <typename OnEvent> bool accumulate(QByteArrayView utf8Line, OnEvent&& onEvent);

private:
    [[noreturn]] static void dataTooLarge();

    // The buffers are std::string: appending a short piece to one costs far less than to a
    // QByteArray, and they keep their capacity from event to event.
    std::string m_event;
    std::string m_data;
    bool m_hasData = false;
};

class EventStreamParser {
public:
    using OnEvent = std::function<void(QByteArrayView name, QByteArrayView payload)>;
    // Feeds raw body bytes; every event they complete goes to `onEvent`, in order. Lines end at
    // a line feed, with one carriage return before it removed.
    void feed(QByteArrayView bytes, const OnEvent& onEvent);

private:
    // The start of a line that the bytes so far have not ended. Read in small pieces, most pieces
    // only lengthen it, so appending them copies 16-byte blocks while looking for a line feed, and
    // the short ends of lines are copied without a library call.
    class PendingLine {
    public:
        void append(const char* from, size_t size);
        // When `bytes` hold no line feed, appends them and returns -1; otherwise appends nothing
        // and returns where the first line feed is. Needs room() >= bytes.size() >= 16.
        qsizetype appendUnlessLineFeed(QByteArrayView bytes);
        size_t room() const { return m_capacity - m_size; }
        QByteArrayView view() const { return QByteArrayView(m_bytes.get(), qsizetype(m_size)); }
        bool isEmpty() const { return m_size == 0; }
        void clear() { m_size = 0; }

    private:
        void reserve(size_t size);
        std::unique_ptr<char[]> m_bytes;
        size_t m_size = 0;
        size_t m_capacity = 0;
    };

    void feedPiece(QByteArrayView bytes, const OnEvent& onEvent);
    void feedLines(const char* at, const char* lineFeed, const char* end, const OnEvent& onEvent);
    void line(QByteArrayView line, const OnEvent& onEvent);
    ServerSentEventAccumulator m_accumulator;
    PendingLine m_pending;
};

// Inline, so that a piece that ends no line, the usual case when a stream is read in small
// pieces, costs the caller no call.
inline void EventStreamParser::feed(QByteArrayView bytes, const OnEvent& onEvent)
{
    if (bytes.size() >= 16 && m_pending.room() >= size_t(bytes.size())) {
        const qsizetype lineFeed = m_pending.appendUnlessLineFeed(bytes);
        if (lineFeed >= 0)
            feedLines(bytes.data(), bytes.data() + lineFeed, bytes.data() + bytes.size(), onEvent);
        return;
    }
    feedPiece(bytes, onEvent);
}

inline qsizetype EventStreamParser::PendingLine::appendUnlessLineFeed(QByteArrayView bytes)
{
    // The copy counts only when no line feed turns up.
    const qsizetype lineFeed = byte_scan::copyUnlessLineFeed(m_bytes.get() + m_size, bytes.data(), size_t(bytes.size()));
    if (lineFeed < 0)
        m_size += size_t(bytes.size());
    return lineFeed;
}

class StreamSplitter {
public:
    // Hands each element this piece completed to `onElement`, in order, as its JSON text (UTF-8;
    // the view is valid only during the call). No copy of the element is made for the caller.
    template <typename OnElement> void feed(QByteArrayView utf8Piece, OnElement&& onElement);
    // The same, as a list.
    QList<QString> feed(QStringView piece);
    QList<QByteArray> feed(QByteArrayView utf8Piece);

    bool started() const { return m_started; }
    bool closed() const { return m_closed; }

private:
    // A reference to the caller's element callback: no copy, no allocation.
    struct ElementSink {
        void* callback;
        void (*call)(void* callback, QByteArrayView element);
    };
    void feedTo(QByteArrayView utf8Piece, ElementSink sink);
    // The walk, built once for each width of compares, each with its span crossing built in.
    template <typename Blocks> void walk(QByteArrayView piece, ElementSink sink);
    void walkBy16(QByteArrayView piece, ElementSink sink);
    void walkBy32(QByteArrayView piece, ElementSink sink);

    bool m_started = false;
    bool m_closed = false;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    std::string m_element;  // the part of the element that earlier pieces brought
    QByteArray m_heldBack;  // the start of a character split by the piece's end
};

template <typename OnElement> void StreamSplitter::feed(QByteArrayView utf8Piece, OnElement&& onElement)
{
    using Callback = std::remove_reference_t<OnElement>;
    feedTo(utf8Piece,
           ElementSink{const_cast<void*>(static_cast<const void*>(std::addressof(onElement))),
                       [](void* callback, QByteArrayView element) { (*static_cast<Callback*>(callback))(element); }});
}

template <typename OnEvent> bool ServerSentEventAccumulator::accumulate(QByteArrayView line, OnEvent&& onEvent)
{
    if (line.isEmpty()) {
        onEvent(QByteArrayView(m_event.data(), qsizetype(m_event.size())),
                QByteArrayView(m_data.data(), qsizetype(m_data.size())));
        m_event.clear();
        m_data.clear();
        m_hasData = false;
        return true;
    }
    const auto startsWith = [&](std::string_view prefix) {
        return size_t(line.size()) >= prefix.size() && std::memcmp(line.data(), prefix.data(), prefix.size()) == 0;
    };
    // Nearly every line is a data line: know it by its start before searching for the colon.
    qsizetype colon = 4;
    if (!startsWith("data:")) {
        const void* found = std::memchr(line.data(), ':', size_t(line.size()));
        colon = found ? static_cast<const char*>(found) - line.data() : line.size();
    }
    const std::string_view field(line.data(), size_t(colon));
    QByteArrayView value = colon < line.size() ? line.sliced(colon + 1) : QByteArrayView();
    if (value.startsWith(' '))
        value = value.sliced(1);
    if (field == "data") {
        if (m_data.size() + size_t(value.size()) >= dataCap)
            dataTooLarge();
        if (m_hasData)
            m_data.push_back('\n');
        m_data.append(value.data(), size_t(value.size()));
        m_hasData = true;
    } else if (field == "event") {
        m_event.assign(value.data(), size_t(value.size()));
    }
    return false;
}
