#include "cloud/net/http1_codec.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/hosted_endpoint.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace HTTP1 {

namespace {

[[noreturn]] void failNetwork()
{
    throw CloudAdapterError::network();
}

bool isReservedRequestHeader(const QString& lowerName)
{
    return lowerName == u"host" || lowerName == u"content-length" || lowerName == u"connection"
        || lowerName == u"transfer-encoding" || lowerName == u"accept-encoding";
}

// A signed integer in `base` with an optional sign; none when it is not a number or does not fit.
// Takes text or raw bytes (a chunk size line is read without decoding it first).
template <typename View> std::optional<qint64> parseInteger(View text, int base)
{
    const auto unit = [&](qsizetype i) -> char16_t {
        if constexpr (std::is_same_v<View, QByteArrayView>)
            return char16_t(static_cast<unsigned char>(text[i]));
        else
            return text[i].unicode();
    };
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (unit(0) == u'+' || unit(0) == u'-') {
        negative = unit(0) == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the most negative value fits too.
    qint64 value = 0;
    const qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = unit(i);
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        if (value < (lowest + digit) / base)
            return std::nullopt;
        value = value * base - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

QString trimmedHorizontal(QStringView text)
{
    qsizetype start = 0, end = text.size();
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; };
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

// The size of a chunk from its size line: the hexadecimal number before any extension (";…").
// A line whose size part is empty (";a", or nothing at all) is malformed, not a later part's size.
qint64 chunkSize(QByteArrayView line)
{
    const qsizetype semicolon = line.indexOf(';');
    const QByteArrayView sizePart = (semicolon < 0 ? line : line.first(semicolon)).trimmed();
    const auto size = parseInteger(sizePart, 16);
    if (!size || *size < 0 || *size > largestChunkSize)
        failNetwork();
    return *size;
}

// The two bytes that end a chunk's data; anything else means the sizes and the data disagree.
void requireChunkEnd(QByteArrayView bytes)
{
    if (bytes[0] != '\r' || bytes[1] != '\n')
        failNetwork();
}

bool isSignedDigits(QStringView text)
{
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.sliced(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One length of a Content-Length list. A number too large for 64 bits is no length to read
// "until close" by: the reply would pass as complete whenever the server stops.
std::optional<qint64> lengthMember(QStringView text)
{
    const auto length = parseInteger(text, 10);
    if ((!length && isSignedDigits(text)) || (length && *length < 0))
        failNetwork();
    return length;
}

// Repeated Content-Length fields arrive joined into one list; lengths that disagree leave no way
// to tell where the body ends.
std::optional<qint64> contentLength(const HttpHeaders& headers)
{
    const auto value = headerValue(u"content-length", headers);
    if (!value || value->isEmpty())
        return std::nullopt;
    const QList<QStringView> members = QStringView(*value).split(u',');
    const auto length = lengthMember(trimmedSpacesAndTabs(members.front()));
    for (const QStringView member : members)
        if (lengthMember(trimmedSpacesAndTabs(member)) != length)
            failNetwork();
    return length;
}

// The fields of one head as they are read, each in one step: a repeated exact name replaces the
// value kept for it, and every Content-Length field, whatever its spelling, is joined into the
// first one.
class HeadFields {
public:
    void add(const QString& name, QString value)
    {
        if (++m_read > mostHeaderFields)
            failNetwork();
        if (name.compare(u"content-length", Qt::CaseInsensitive) == 0) {
            if (m_length >= 0) {
                m_fields[m_length].second += QStringLiteral(", ") + value;
                return;
            }
            m_length = m_fields.size();
        }
        const auto kept = m_byName.constFind(name);
        if (kept != m_byName.cend()) {
            m_fields[*kept].second = std::move(value);
            return;
        }
        m_byName.insert(name, m_fields.size());
        m_fields.append({name, std::move(value)});
    }

    HttpHeaders headers() const
    {
        HttpHeaders headers;
        for (const auto& [name, value] : m_fields)
            headers.append(name, value);
        return headers;
    }

private:
    QList<HttpHeaders::Field> m_fields;
    QHash<QString, qsizetype> m_byName;
    qsizetype m_length = -1;
    qsizetype m_read = 0;  // every field line, repeated names included
};

// Every request asks for the body as it is; a body in another coding cannot be read.
void requireIdentityCoding(const HttpHeaders& headers)
{
    const auto value = headerValue(u"content-encoding", headers);
    if (!value)
        return;
    for (const QStringView coding : QStringView(*value).split(u','))
        if (const QStringView name = trimmedSpacesAndTabs(coding);
            !name.isEmpty() && name.compare(u"identity", Qt::CaseInsensitive) != 0)
            failNetwork();
}

bool isChunked(const HttpHeaders& headers)
{
    const auto value = headerValue(u"transfer-encoding", headers);
    return value && value->toLower().contains(u"chunked");
}

}  // namespace

QByteArray serializeRequest(const HttpRequest& request)
{
    const QUrl& url = request.url;
    if (url.isEmpty() || !url.isValid() || url.host().isEmpty())
        failNetwork();

    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    if (url.hasQuery())
        target += u'?' + url.query(QUrl::FullyEncoded);

    const QString host = url.host(QUrl::FullyEncoded);
    QString head = (request.method.isEmpty() ? QStringLiteral("GET") : request.method) + u' ' + target
        + QStringLiteral(" HTTP/1.1\r\nHost: ") + (host.contains(u':') ? u'[' + host + u']' : host);
    if (url.port() != -1)
        head += u':' + QString::number(url.port());
    head += QStringLiteral("\r\n");

    bool hasUserAgent = false;
    for (const auto& [name, value] : request.headers.fields()) {
        const QString lower = name.toLower();
        if (isReservedRequestHeader(lower))
            continue;
        requireSafeHeaderField(name, value);
        hasUserAgent = hasUserAgent || lower == u"user-agent";
        head += name + QStringLiteral(": ") + value + QStringLiteral("\r\n");
    }
    if (!hasUserAgent)
        head += QStringLiteral("User-Agent: ") + userAgentProduct() + QStringLiteral("\r\n");

    const bool hasBody = request.body && !request.body->isEmpty();
    if (hasBody)
        head += QStringLiteral("Content-Length: ") + QString::number(request.body->size()) + QStringLiteral("\r\n");
    else if (request.method == u"POST")
        head += QStringLiteral("Content-Length: 0\r\n");
    head += QStringLiteral("Accept-Encoding: identity\r\nConnection: close\r\n\r\n");

    QByteArray bytes = head.toUtf8();
    if (hasBody)
        bytes += *request.body;
    return bytes;
}

std::optional<Head> parseResponseHead(QByteArrayView buffer, bool closed)
{
    QByteArrayView current = buffer;
    for (;;) {
        // Interim heads count towards the limit too: a flood of them is no head either.
        const qsizetype end = current.indexOf(QByteArrayView("\r\n\r\n"));
        const qsizetype before = buffer.size() - current.size();
        if ((end >= 0 && before + end > largestHeadSize) || (end < 0 && buffer.size() > largestHeadSize + 3))
            failNetwork();
        if (end < 0) {
            if (closed)
                failNetwork();
            return std::nullopt;
        }
        const QStringList lines = QString::fromUtf8(current.first(end)).split(QStringLiteral("\r\n"));

        const QString& statusLine = lines.front();
        QStringList parts;
        {
            qsizetype i = 0;
            const qsizetype n = statusLine.size();
            while (parts.size() < 2) {
                while (i < n && statusLine[i] == u' ')
                    ++i;
                if (i >= n)
                    break;
                qsizetype j = i;
                while (j < n && statusLine[j] != u' ')
                    ++j;
                parts.append(statusLine.mid(i, j - i));
                i = j;
            }
        }
        if (parts.size() < 2 || !parts[0].startsWith(QStringLiteral("HTTP/1.")))
            failNetwork();
        const auto status = parseInteger(parts[1], 10);
        if (!status)
            failNetwork();

        Head head;
        head.status = *status;
        HeadFields fields;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const qsizetype colon = line.indexOf(u':');
            if (colon < 0)
                continue;
            fields.add(line.left(colon), trimmedHorizontal(QStringView(line).mid(colon + 1)));
        }
        head.headers = fields.headers();
        current = current.sliced(end + 4);
        if (head.status >= 100 && head.status <= 199)
            continue;
        head.rest = current.toByteArray();
        return head;
    }
}

std::optional<Body> readBody(QByteArrayView buffer, bool closed)
{
    auto head = parseResponseHead(buffer, closed);
    if (!head)
        return std::nullopt;
    BodyDecoder decoder = bodyFraming(head->status, head->headers);
    auto [body, done] = streamBody(head->rest, closed, decoder);
    if (!done)
        return std::nullopt;
    return Body{head->status, std::move(head->headers), std::move(body)};
}

std::optional<QByteArray> decodeChunked(QByteArrayView bytes, bool closed)
{
    BodyDecoder decoder;
    decoder.isChunked = true;
    auto [body, done] = streamBody(bytes, closed, decoder);
    if (!done)
        return std::nullopt;
    return std::move(body);
}

BodyDecoder bodyFraming(qint64 status, const HttpHeaders& headers)
{
    BodyDecoder decoder;
    if (status == 204 || status == 304) {
        decoder.remaining = 0;
        return decoder;
    }
    requireIdentityCoding(headers);
    // Chunked framing wins over any length, which is then not read at all.
    decoder.isChunked = isChunked(headers);
    if (!decoder.isChunked)
        decoder.remaining = contentLength(headers);  // a negative length fails here
    return decoder;
}

std::pair<QByteArray, bool> streamBody(QByteArrayView piece, bool closed, BodyDecoder& decoder)
{
    QByteArray output;
    if (decoder.remaining) {
        const qint64 take = std::min<qint64>(*decoder.remaining, piece.size());
        output = piece.first(qsizetype(take)).toByteArray();
        *decoder.remaining -= take;
        if (*decoder.remaining > 0 && closed)
            failNetwork();
        return {output, *decoder.remaining == 0};
    }
    if (!decoder.isChunked) {
        output = piece.toByteArray();
        return {output, closed};
    }

    decoder.buffer += piece;
    qsizetype consumed = 0;
    const auto moreNeeded = [&]() -> std::pair<QByteArray, bool> {
        decoder.buffer.remove(0, consumed);
        if (closed)
            failNetwork();
        return {output, false};
    };
    for (;;) {
        const qsizetype available = decoder.buffer.size() - consumed;
        if (decoder.chunkState >= 1) {
            const qsizetype take = qsizetype(std::min<qint64>(decoder.chunkState, available));
            output += QByteArrayView(decoder.buffer).sliced(consumed, take);
            consumed += take;
            decoder.chunkState -= take;
            if (decoder.chunkState >= 1)
                return moreNeeded();
            decoder.chunkState = -2;
        } else if (decoder.chunkState == -2) {
            if (available < 2)
                return moreNeeded();
            requireChunkEnd(QByteArrayView(decoder.buffer).sliced(consumed, 2));
            consumed += 2;
            decoder.chunkState = 0;
        } else {
            const qsizetype lineEnd = decoder.buffer.indexOf("\r\n", consumed);
            if (lineEnd < 0)
                return moreNeeded();
            const qint64 size = chunkSize(QByteArrayView(decoder.buffer).sliced(consumed, lineEnd - consumed));
            consumed = lineEnd + 2;
            if (size == 0) {
                decoder.buffer.remove(0, consumed);
                return {output, true};
            }
            decoder.chunkState = size;
        }
    }
}

std::optional<QString> headerValue(QStringView name, const HttpHeaders& headers)
{
    for (const auto& field : headers.fields())
        if (field.first.toLower() == name)
            return field.second;
    return std::nullopt;
}

}  // namespace HTTP1
