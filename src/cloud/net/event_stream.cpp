#include "cloud/net/event_stream.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/transport_types.h"

#include <QChar>

#include <cstdint>
#include <cstring>
#include <utility>

static_assert(ServerSentEventAccumulator::dataCap == size_t(replySizeCap));

void ServerSentEventAccumulator::dataTooLarge()
{
    throw CloudAdapterError::network();
}

std::optional<ServerSentEvent> ServerSentEventAccumulator::accumulateServerSentEvent(QByteArrayView utf8Line)
{
    std::optional<ServerSentEvent> event;
    accumulate(utf8Line, [&](QByteArrayView name, QByteArrayView payload) {
        event = ServerSentEvent{QString::fromUtf8(name), payload.toByteArray()};
    });
    return event;
}

std::optional<ServerSentEvent> ServerSentEventAccumulator::accumulateServerSentEvent(QStringView line)
{
    return accumulateServerSentEvent(QByteArrayView(line.toUtf8()));
}

void EventStreamParser::PendingLine::reserve(size_t size)
{
    size_t capacity = std::max<size_t>(m_capacity, 256);
    while (capacity < size)
        capacity *= 2;
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_size > 0)
        std::memcpy(bytes.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bytes);
    m_capacity = capacity;
}

void EventStreamParser::PendingLine::append(const char* from, size_t size)
{
    if (m_capacity - m_size < size)
        reserve(m_size + size);
    char* const to = m_bytes.get() + m_size;
    m_size += size;
    if (size >= 16) {
        std::memcpy(to, from, size);
        return;
    }
    // The usual append here is the end or the start of a line cut by a piece's edges: a few bytes,
    // copied as two words that overlap in the middle, as memcpy would after its call.
    const auto copyEnds = [&]<typename Word>(Word) {
        Word first, last;
        std::memcpy(&first, from, sizeof(Word));
        std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
        std::memcpy(to, &first, sizeof(Word));
        std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
    };
    if (size >= 8)
        copyEnds(uint64_t());
    else if (size >= 4)
        copyEnds(uint32_t());
    else if (size >= 2)
        copyEnds(uint16_t());
    else if (size == 1)
        *to = *from;
}

void EventStreamParser::feedPiece(QByteArrayView bytes, const OnEvent& onEvent)
{
    byte_scan::clearUpperVectorHalves();
    const char* const at = bytes.data();
    const char* const end = at + bytes.size();
    const char* lineFeed = byte_scan::findAny<'\n'>(at, at, end);
    if (lineFeed == end)
        m_pending.append(at, size_t(end - at));
    else
        feedLines(at, lineFeed, end, onEvent);
}

// `lineFeed` is the first line feed in [at, end).
void EventStreamParser::feedLines(const char* at, const char* lineFeed, const char* end, const OnEvent& onEvent)
{
    byte_scan::clearUpperVectorHalves();
    const char* const readable = at;
    while (true) {
        if (m_pending.isEmpty()) {
            line(QByteArrayView(at, lineFeed), onEvent);
        } else {
            m_pending.append(at, size_t(lineFeed - at));
            line(m_pending.view(), onEvent);
            m_pending.clear();
        }
        at = lineFeed + 1;
        if (at == end)
            return;
        lineFeed = byte_scan::findAny<'\n'>(readable, at, end);
        if (lineFeed == end) {
            m_pending.append(at, size_t(end - at));
            return;
        }
    }
}

void EventStreamParser::line(QByteArrayView line, const OnEvent& onEvent)
{
    if (line.endsWith('\r'))
        line.chop(1);
    m_accumulator.accumulate(line, onEvent);
}

namespace {

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The length of the white-space character at `at`, 0 when it is none, -1 when the piece ends
// inside it.
qsizetype spaceLength(const char* data, qsizetype at, qsizetype size)
{
    const unsigned char lead = static_cast<unsigned char>(data[at]);
    if (lead < 0x80)
        return isAsciiSpace(char(lead)) ? 1 : 0;
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1)
        return 0;
    if (at + length > size)
        return -1;
    const QString decoded = QString::fromUtf8(data + at, length);
    const QChar first = decoded.isEmpty() ? QChar() : decoded.front();
    return decoded.size() == 1 && first.isSpace() ? length : 0;
}

// Bit i of the result is the XOR of bits 0 to i of `bits`.
uint64_t prefixXor(uint64_t bits)
{
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

// Which bytes of a span of 64 are backslashes, quotes and brackets (bit i: byte i of the span).
struct SpanMasks {
    uint64_t backslashes = 0;
    uint64_t quotes = 0;
    uint64_t brackets = 0;
};

// The masks of the 64 bytes at `from`, compared 16 bytes at a time or, with AVX2, 32.
struct BlocksOf16 {
    static SpanMasks read(const char* from)
    {
        SpanMasks masks;
        for (unsigned block = 0; block < 4; ++block) {
            const char* const bytes = from + 16 * block;
            masks.backslashes |= uint64_t(byte_scan::blockMask<'\\'>(bytes)) << (16 * block);
            masks.quotes |= uint64_t(byte_scan::blockMask<'"'>(bytes)) << (16 * block);
            masks.brackets |= uint64_t(byte_scan::bracketMask(bytes)) << (16 * block);
        }
        return masks;
    }
};

#if defined(__x86_64__) || defined(__i386__)
struct BlocksOf32 {
    static __attribute__((target("avx2"))) SpanMasks read(const char* from)
    {
        const auto both = [](unsigned low, unsigned high) { return uint64_t(low) | uint64_t(high) << 32; };
        return {both(byte_scan::avx2::blockMask<'\\'>(from), byte_scan::avx2::blockMask<'\\'>(from + 32)),
                both(byte_scan::avx2::blockMask<'"'>(from), byte_scan::avx2::blockMask<'"'>(from + 32)),
                both(byte_scan::avx2::bracketMask(from), byte_scan::avx2::bracketMask(from + 32))};
    }
};
#endif

// Where the walk stands: the depth of arrays and objects, and whether the next byte is inside a
// string or escaped.
struct Nesting {
    int depth;
    bool inString;
    bool escaped;
};

// Where a crossing stopped, and the nesting there: returned by value, so that the walk's nesting
// stays in registers (a crossing ends every few dozen bytes).
struct Crossed {
    const char* at;
    Nesting nesting;
};

// Inside a nested array or object, crosses 64 bytes at once instead of stopping at every quote:
// the span's backslashes mark the bytes they escape, its other quotes, by a running XOR, mark the
// bytes that lie inside strings, and only the brackets outside strings change the depth. Escapes
// are worked out before the strings because in JSON they occur only inside strings; a span where
// a backslash then falls outside every string is left to the byte-exact path, which reads it as it
// reads any other stray byte. The last span of a piece is the end of the 64 bytes before `end`,
// when there are that many from `readable` on. Returns where it stopped: before the bracket that
// brings the depth back to 1, before such a span, or at the end.
template <typename Blocks> Crossed crossNested(Nesting now, const char* readable, const char* at, const char* end)
{
    // Span by span pays only where a block's bytes are compared at once.
    if constexpr (!byte_scan::comparesBlocks)
        return {at, now};
    while (at < end) {
        const unsigned width = end - at >= 64 ? 64 : unsigned(end - at);
        if (width < 64 && end - readable < 64)
            break;
        SpanMasks masks = Blocks::read(width == 64 ? at : end - 64);
        if (width < 64) {  // bit 0 becomes `at`
            masks.backslashes >>= 64 - width;
            masks.quotes >>= 64 - width;
            masks.brackets >>= 64 - width;
        }
        // Bit i set: byte i is escaped (bit 0 by a backslash that ended the span before).
        uint64_t escaped = now.escaped ? 1 : 0;
        bool escapesNext = false;
        for (uint64_t rest = masks.backslashes; rest; rest &= rest - 1) {
            const unsigned i = unsigned(__builtin_ctzll(rest));
            if ((escaped >> i) & 1)
                continue;
            if (i + 1 == width)
                escapesNext = true;
            else
                escaped |= uint64_t(2) << i;
        }
        // Bit i set: byte i lies inside a string (an opening quote counts as inside, a closing one not).
        const uint64_t inStrings = prefixXor(masks.quotes & ~escaped) ^ (now.inString ? ~uint64_t(0) : 0);
        if (masks.backslashes & ~inStrings)
            break;
        for (uint64_t rest = masks.brackets & ~inStrings; rest; rest &= rest - 1) {
            const unsigned i = unsigned(__builtin_ctzll(rest));
            const int depth = now.depth + (at[i] == '[' || at[i] == '{' ? 1 : -1);
            if (depth == 1)  // the byte-exact path reads that bracket
                return {at + i, {now.depth, false, false}};
            now.depth = depth;
        }
        now.inString = (inStrings >> (width - 1)) & 1;
        now.escaped = escapesNext;
        at += width;
    }
    return {at, now};
}

// Trims ASCII white space at both ends; Unicode white space too when an end is not ASCII (then
// the result lives in `storage`).
QByteArrayView trimmedElement(QByteArrayView element, QByteArray& storage)
{
    while (!element.isEmpty() && isAsciiSpace(element.front()))
        element = element.sliced(1);
    while (!element.isEmpty() && isAsciiSpace(element.back()))
        element.chop(1);
    if (!element.isEmpty() && ((element.front() & 0x80) || (element.back() & 0x80))) {
        storage = QString::fromUtf8(element).trimmed().toUtf8();
        return storage;
    }
    return element;
}

}  // namespace

// The element being gathered is m_element (from earlier pieces) followed by this piece's bytes
// from `run` up to the current position. Bytes are copied only when the piece ends in the middle
// of an element, or when an element that began in an earlier piece is complete.
template <typename Blocks> void StreamSplitter::walk(QByteArrayView piece, ElementSink sink)
{
    const char* at = piece.data();
    const char* const end = at + piece.size();
    const char* run = at;
    QByteArray trimmedStorage;
    // The nesting lives in registers during the walk and goes back to the members when it ends
    // (and before an element goes out, should the callback throw).
    Nesting now{m_depth, m_inString, m_escaped};
    const auto keep = [&] {
        m_depth = now.depth;
        m_inString = now.inString;
        m_escaped = now.escaped;
    };
    // Hands out the element that ends just before `last` (trimmed when it is bare text) and
    // starts the next one at `next`.
    auto complete = [&](const char* last, const char* next, bool trim) {
        QByteArrayView element(run, last);
        if (!m_element.empty()) {
            m_element.append(run, size_t(last - run));
            element = QByteArrayView(m_element.data(), qsizetype(m_element.size()));
        }
        if (trim)
            element = trimmedElement(element, trimmedStorage);
        if (!element.isEmpty()) {
            keep();
            sink.call(sink.callback, element);
        }
        m_element.clear();  // keeps the buffer for the next element
        run = next;
    };

    if (at == end)
        return;
    if (!m_started) {
        const void* open = std::memchr(at, '[', size_t(end - at));
        if (!open)
            return;
        at = static_cast<const char*>(open) + 1;
        run = at;
        m_started = true;
        now.depth = 1;
    }
    while (at < end) {
        if (now.depth != 1) {
            const Crossed crossed = crossNested<Blocks>(now, piece.data(), at, end);
            at = crossed.at;
            now = crossed.nesting;
            if (at == end)
                break;
            if (now.depth == 2 && !now.inString && (*at == ']' || *at == '}')) {
                // Where a crossing stops short of the end: the bracket that closes the element.
                now.depth = 1;
                ++at;
                complete(at, at, false);
                continue;
            }
        }
        if (now.inString) {
            if (now.escaped) {
                now.escaped = false;
                ++at;
                continue;
            }
            at = byte_scan::findAny<'"', '\\'>(piece.data(), at, end);
            if (at == end)
                break;
            if (*at++ == '\\') {
                now.escaped = true;
                continue;
            }
            now.inString = false;
            if (now.depth == 1)  // the string is itself an element
                complete(at, at, false);
            continue;
        }
        if (now.depth != 1) {
            // Inside a nested array or object (or below the top level after a stray closer):
            // only strings and brackets matter until the depth is back to 1.
            at = byte_scan::findAny<'"', '[', ']', '{', '}'>(piece.data(), at, end);
            if (at == end)
                break;
            const char ch = *at++;
            if (ch == '"')
                now.inString = true;
            else if (ch == '[' || ch == '{')
                ++now.depth;
            else if (--now.depth == 1)
                complete(at, at, false);
            continue;
        }
        // Directly inside the array: between elements, or in a bare value.
        const char ch = *at;
        if (ch == ',' || ch == ']') {
            if (run == at && m_element.empty())  // nothing since the last element
                run = at + 1;
            else
                complete(at, at + 1, true);
            ++at;
            if (ch == ']') {
                m_closed = true;
                keep();
                return;
            }
            continue;
        }
        if (run == at && m_element.empty()) {
            // White space between elements never enters one.
            const qsizetype space = spaceLength(at, 0, end - at);
            if (space < 0) {
                // The piece ends inside a character that may be white space: decide with the next.
                m_heldBack = QByteArray(at, end - at);
                keep();
                return;
            }
            if (space > 0) {
                at += space;
                run = at;
                continue;
            }
        }
        ++at;
        if (ch == '"')
            now.inString = true;
        else if (ch == '[' || ch == '{')
            ++now.depth;
        else if (ch == '}')
            --now.depth;
    }
    m_element.append(run, size_t(end - run));
    keep();
}

// Each walk is built as a whole (flatten), so that the crossing and its compares are built into it
// for that processor: a piece starts a crossing at every element, and a call to it cost as much
// as a span.
__attribute__((flatten)) void StreamSplitter::walkBy16(QByteArrayView piece, ElementSink sink)
{
    walk<BlocksOf16>(piece, sink);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"), flatten)) void StreamSplitter::walkBy32(QByteArrayView piece, ElementSink sink)
{
    walk<BlocksOf32>(piece, sink);
}
#else
void StreamSplitter::walkBy32(QByteArrayView piece, ElementSink sink)
{
    walkBy16(piece, sink);
}
#endif

void StreamSplitter::feedTo(QByteArrayView utf8Piece, ElementSink sink)
{
    byte_scan::clearUpperVectorHalves();
    QByteArray joined;
    if (!m_heldBack.isEmpty() && !utf8Piece.isEmpty()) {
        joined = std::exchange(m_heldBack, {});
        joined.append(utf8Piece);
        utf8Piece = joined;
    }
    if (m_closed)
        return;
#if defined(__x86_64__) || defined(__i386__)
    if (byte_scan::avx2::hasAvx2()) {
        walkBy32(utf8Piece, sink);
        return;
    }
#endif
    walkBy16(utf8Piece, sink);
}

QList<QByteArray> StreamSplitter::feed(QByteArrayView utf8Piece)
{
    QList<QByteArray> elements;
    feed(utf8Piece, [&](QByteArrayView element) { elements.append(element.toByteArray()); });
    return elements;
}

QList<QString> StreamSplitter::feed(QStringView piece)
{
    QList<QString> elements;
    if (!piece.isEmpty())
        feed(QByteArrayView(piece.toUtf8()), [&](QByteArrayView element) { elements.append(QString::fromUtf8(element)); });
    return elements;
}
