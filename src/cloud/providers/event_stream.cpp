/*
 * Cuts a streamed reply into usable units, however the network splits its bytes. EventStreamParser
 * gathers lines and hands them to its accumulator, which reports events; StreamSplitter finds the
 * outer array in JSON text and emits the text of an element as soon as it is complete. Both keep
 * unfinished input between feed calls, so one instance must get the pieces of one stream in order.
 * The splitter does not validate JSON: it follows only depth, strings and escapes.
 */
#include "cloud/providers/event_stream.h"

#include <QChar>

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

std::optional<ServerSentEvent> ServerSentEventAccumulator::accumulateServerSentEvent(QByteArrayView utf8Line)
{
    std::optional<ServerSentEvent> event;
    accumulate(utf8Line, [&](QByteArrayView name, QByteArrayView payload) {
        // Both views are copied, so the returned event does not depend on the buffers they point
        // into.
        event = ServerSentEvent{QString::fromUtf8(name), payload.toByteArray()};
    });
    return event;
}

std::optional<ServerSentEvent> ServerSentEventAccumulator::accumulateServerSentEvent(QStringView line)
{
    return accumulateServerSentEvent(QByteArrayView(line.toUtf8()));
}

// A line that lies wholly in this piece is passed on without copying; one begun earlier is joined
// in m_pending. For "da" and then "ta: x\n", the first call stores "da" and the second passes
// "data: x". A last line without '\n' waits for more input.
void EventStreamParser::feed(QByteArrayView bytes, const OnEvent& onEvent)
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, '\n', size_t(size - start));
        if (!found) {
            if (m_pending.capacity() < 1024)
                m_pending.reserve(1024);
            m_pending.append(data + start, size - start);
            return;
        }
        const qsizetype end = static_cast<const char*>(found) - data;
        if (m_pending.isEmpty()) {
            line(QByteArrayView(data + start, end - start), onEvent);
        } else {
            m_pending.append(data + start, end - start);
            line(m_pending, onEvent);
            // resize(0) keeps the allocated memory for the next split line, where clear() would
            // give it up.
            m_pending.resize(0);
        }
        start = end + 1;
    }
}

void EventStreamParser::line(QByteArrayView line, const OnEvent& onEvent)
{
    // The '\r' of a "\r\n" ending may have come in an earlier piece, so it is cut only once the
    // line is whole.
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
    // The lead byte gives the character's length. A stray continuation byte (0x80 to 0xBF) gets 1
    // and counts as no white space.
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1)
        return 0;
    if (at + length > size)
        return -1;
    const QString decoded = QString::fromUtf8(data + at, length);
    const QChar first = decoded.isEmpty() ? QChar() : decoded.front();
    // A no-break space, bytes C2 A0, decodes to one QChar that is a space, so the result is 2.
    return decoded.size() == 1 && first.isSpace() ? length : 0;
}

// The index of the first double quote or backslash at or after `at`, or `size`.
qsizetype quoteOrBackslash(const char* data, qsizetype at, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // Each matching byte sets one mask bit, the first byte the lowest, so the trailing zeros give
    // the offset: a quote at byte 5 makes the mask 0x20 and the result at + 5. Fewer than 16
    // remaining bytes go to the plain loop, so no read passes `size`.
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        if (mask)
            return at + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; at < size; ++at)
        if (data[at] == '"' || data[at] == '\\')
            return at;
    return size;
}

// Trims Unicode white space and line breaks at both ends.
QByteArray trimmedElement(const QByteArray& element)
{
    qsizetype begin = 0;
    qsizetype end = element.size();
    while (begin < end && isAsciiSpace(element[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(element[end - 1]))
        --end;
    // Decoding is needed only when an end byte left after the ASCII trim belongs to a non-ASCII
    // character.
    if (begin < end && ((element[begin] & 0x80) || (element[end - 1] & 0x80)))
        return QString::fromUtf8(element.constData() + begin, end - begin).trimmed().toUtf8();
    return element.sliced(begin, end - begin);
}

} // namespace

// Depth 1 means directly inside the outer array; text before its '[' and after its ']' is ignored.
// In `x[{"a":1}, "b", 2]` the object is emitted at its '}', the string at its closing quote and
// the 2 at the ']'. The commas after the first two find m_element empty and emit nothing.
template <typename Emit>
void StreamSplitter::walk(QByteArrayView piece, Emit&& emit)
{
    const char* data = piece.data();
    const qsizetype size = piece.size();
    qsizetype i = 0;
    qsizetype run = -1; // start of the bytes of this piece not yet copied into the element
    auto take = [&](qsizetype at) {
        if (run < 0)
            run = at;
    };
    auto flush = [&](qsizetype end) {
        if (run >= 0) {
            m_element.append(data + run, end - run);
            run = -1;
        }
    };
    auto emitElement = [&] {
        if (!m_element.isEmpty())
            emit(m_element);
        m_element.clear();
    };

    while (i < size && !m_closed) {
        if (!m_started) {
            const void* open = std::memchr(data + i, '[', size_t(size - i));
            if (!open)
                return;
            i = static_cast<const char*>(open) - data + 1;
            m_started = true;
            m_depth = 1;
            continue;
        }
        if (m_inString) {
            take(i);
            // The byte after a backslash is passed over unread, even when it opens the next piece,
            // so \" does not end the string.
            if (m_escaped) {
                m_escaped = false;
                ++i;
                continue;
            }
            i = quoteOrBackslash(data, i, size);
            if (i == size)
                continue;
            if (data[i] == '\\') {
                m_escaped = true;
                ++i;
                continue;
            }
            m_inString = false;
            ++i;
            if (m_depth == 1) {
                flush(i);
                emitElement();
            }
            continue;
        }
        const char ch = data[i];
        const int before = m_depth;
        // Numbers, true, false and null have no closing mark of their own, so the separator ends
        // them and white space before it is trimmed off.
        if (before == 1 && (ch == ',' || ch == ']')) {
            flush(i);
            m_element = trimmedElement(m_element);
            emitElement();
            if (ch == ']')
                m_closed = true;
            ++i;
            continue;
        }
        if (before == 1 && run < 0 && m_element.isEmpty()) {
            const qsizetype space = spaceLength(data, i, size);
            if (space < 0) {
                // The piece ends inside a character that may be white space: decide with the next.
                m_heldBack = QByteArray(data + i, size - i);
                return;
            }
            if (space > 0) {
                i += space;
                continue;
            }
        }
        take(i);
        ++i;
        if (ch == '"') {
            m_inString = true;
        } else if (ch == '[' || ch == '{') {
            ++m_depth;
        } else if (ch == ']' || ch == '}') {
            --m_depth;
            // Depth is falling from 2 to 1, so a nested object or array is complete. A ']' at
            // depth 1 was handled above.
            if (before == 2) {
                flush(i);
                emitElement();
            }
        }
    }
    // The piece may be gone after this call, so the start of an unfinished element is copied into
    // m_element.
    flush(i);
}

QList<QByteArray> StreamSplitter::feed(QByteArrayView utf8Piece)
{
    QList<QByteArray> elements;
    QByteArray joined;
    if (!m_heldBack.isEmpty() && !utf8Piece.isEmpty()) {
        // The held-back bytes must come first to complete their character. The view then points
        // into `joined`, which therefore has to live until walk returns.
        joined = std::exchange(m_heldBack, {});
        joined.append(utf8Piece);
        utf8Piece = joined;
    }
    walk(utf8Piece, [&](const QByteArray& element) { elements.append(element); });
    return elements;
}

QList<QString> StreamSplitter::feed(QStringView piece)
{
    QList<QString> elements;
    if (piece.isEmpty())
        return elements;
    const QByteArray utf8 = std::exchange(m_heldBack, {}) + piece.toUtf8();
    walk(utf8, [&](const QByteArray& element) { elements.append(QString::fromUtf8(element)); });
    return elements;
}
