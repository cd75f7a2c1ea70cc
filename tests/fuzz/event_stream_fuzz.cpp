// The event-stream parser and the array splitter must read the same events and elements whatever
// pieces the bytes arrive in, and never fail.
#include "cloud/net/event_stream.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Read {
    QList<QByteArray> events;
    QList<QByteArray> elements;  // from the events' payloads
    QList<QByteArray> fromBytes;  // from the raw bytes (kept apart: the two interleave by piece size)
    bool closed = false;
};

Read readInPieces(QByteArrayView bytes, size_t piece)
{
    Read read;
    EventStreamParser parser;
    StreamSplitter splitter;
    StreamSplitter direct;
    const EventStreamParser::OnEvent onEvent = [&](QByteArrayView name, QByteArrayView payload) {
        read.events.append(name.toByteArray() + '\0' + payload.toByteArray());
        read.elements += splitter.feed(payload);
    };
    for (qsizetype at = 0; at < bytes.size(); at += qsizetype(piece)) {
        const QByteArrayView part = bytes.sliced(at, std::min<qsizetype>(qsizetype(piece), bytes.size() - at));
        parser.feed(part, onEvent);
        read.fromBytes += direct.feed(part);
    }
    read.closed = direct.closed();
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64;  // one byte to several 16-byte blocks
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const Read whole = readInPieces(bytes, bytes.size() + 1);
    const Read pieces = readInPieces(bytes, piece);
    if (whole.events != pieces.events || whole.elements != pieces.elements || whole.fromBytes != pieces.fromBytes
        || whole.closed != pieces.closed)
        std::abort();
    // The text entry must agree with the byte entry on valid text.
    const QString text = QString::fromUtf8(bytes);
    StreamSplitter textSplitter;
    StreamSplitter byteSplitter;
    const QList<QString> viaText = textSplitter.feed(QStringView(text));
    const QList<QByteArray> viaBytes = byteSplitter.feed(QByteArrayView(text.toUtf8()));
    if (viaText.size() != viaBytes.size())
        std::abort();
    return 0;
}
