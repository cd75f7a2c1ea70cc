#pragma once
// The HTTP/1.1 wire codec of the pinned transport: pure functions over byte buffers. Every
// request asks for an unencoded body and a connection that closes after the response; a response
// head ends only at CR LF CR LF. Refusals are CloudAdapterError::network (a malformed or cut-off
// response, a Content-Length beyond 64 bits, or lengths that disagree) and
// ProviderRegistryError::unsafeDestination (a header that would split the request). A head is
// read in one pass, its size and number of fields capped.
// A body in a coding other than identity (which every request asks for) is refused too.
// A chunked body is strict about its framing: a size line needs a size before any extension, and
// each chunk's data must be followed by CR LF.

#include "cloud/net/http_message.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>

// State of the incremental body decoder; the body reader keeps it between pieces.
struct BodyDecoder {
    bool isChunked = false;
    std::optional<qint64> remaining;  // bytes of a sized body still expected; none: until close
    QByteArray buffer;  // chunked framing received but not decoded yet
    qint64 chunkState = 0;  // n >= 1: chunk bytes expected; 0: size line; -2: CR LF
};

namespace HTTP1 {

struct Head {
    qint64 status = 0;
    HttpHeaders headers;  // names as the server wrote them; a repeated exact name keeps the last
    QByteArray rest;  // every byte after the blank line that ends the head
};

struct Body {
    qint64 status = 0;
    HttpHeaders headers;
    QByteArray body;
};

// A chunk larger than this can never be a real body; refusing it keeps size arithmetic safe.
inline constexpr qint64 largestChunkSize = qint64(1) << 40;
// A response head (its interim heads included) beyond either limit is refused: no real server
// sends one, and reading it would only cost time.
inline constexpr qsizetype largestHeadSize = 262'144;
inline constexpr qsizetype mostHeaderFields = 1'000;

QByteArray serializeRequest(const HttpRequest& request);
std::optional<Head> parseResponseHead(QByteArrayView buffer, bool closed);
// The whole-buffer forms: the same decoding as streamBody over one piece; none while incomplete.
std::optional<Body> readBody(QByteArrayView buffer, bool closed);
std::optional<QByteArray> decodeChunked(QByteArrayView bytes, bool closed);
BodyDecoder bodyFraming(qint64 status, const HttpHeaders& headers);
std::pair<QByteArray, bool> streamBody(QByteArrayView piece, bool closed, BodyDecoder& decoder);
// The value of the first field whose lower-cased name equals `name` (given in lower case).
std::optional<QString> headerValue(QStringView name, const HttpHeaders& headers);

}  // namespace HTTP1
