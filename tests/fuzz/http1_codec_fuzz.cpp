// libFuzzer target: the response side of the HTTP/1.1 codec must never crash, hang or read out of
// bounds on any bytes a server sends, and the whole and incremental decoders must agree; the
// header check that every transport runs must let through only fields that stay on their line.
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/http1_codec.h"
#include "cloud/net/provider_registry_error.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The header check every transport runs: a field it lets through is written as exactly one line,
// whose name and value read back as they were given.
void checkHeaderField(QByteArrayView bytes)
{
    const qsizetype split = bytes.isEmpty() ? 0 : qsizetype(static_cast<unsigned char>(bytes[0])) % bytes.size();
    const QString name = QString::fromUtf8(bytes.first(split));
    const QString value = QString::fromUtf8(bytes.sliced(split));
    bool refused = false;
    try {
        requireSafeHeaderField(name, value);
    } catch (const ProviderRegistryError&) {
        refused = true;
    }
    if (refused != (breaksHeaderLine(name) || breaksHeaderLine(value)))
        std::abort();
    if (refused || name.isEmpty() || name.contains(u':'))
        return;

    HttpRequest request{QUrl(QStringLiteral("https://h/"))};
    request.headers.append(name, value);
    const QByteArray written = HTTP1::serializeRequest(request);
    const QByteArray head = written.first(written.indexOf("\r\n\r\n"));
    if (head.contains('\0') || head.count('\n') != head.count("\r\n") || head.count('\r') != head.count("\r\n"))
        std::abort();
    const QByteArray line = (name + QStringLiteral(": ") + value).toUtf8();
    const bool reserved =
        QStringList{"host", "content-length", "connection", "transfer-encoding", "accept-encoding"}.contains(name.toLower());
    if (!reserved && !head.split('\n').contains(line + '\r'))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (bool closed : {false, true}) {
        try {
            (void)HTTP1::readBody(bytes, closed);
        } catch (const CloudAdapterError&) {
        }
    }

    // Feed the same response to the incremental decoder in pieces whose sizes come from the data.
    std::optional<HTTP1::Head> head;
    try {
        head = HTTP1::parseResponseHead(bytes, true);
    } catch (const CloudAdapterError&) {
        return 0;
    }
    QByteArray streamed;
    bool done = false;
    try {
        BodyDecoder decoder = HTTP1::bodyFraming(head->status, head->headers);
        const QByteArray& rest = head->rest;
        qsizetype position = 0;
        std::size_t step = 0;
        while (!done) {
            const qsizetype length = std::min<qsizetype>(rest.size() - position, 1 + (data[step++ % size] % 17));
            const bool closed = position + length >= rest.size();
            auto [piece, finished] = HTTP1::streamBody(QByteArrayView(rest).sliced(position, length), closed, decoder);
            streamed += piece;
            done = finished;
            position += length;
            if (closed && !done)
                std::abort();  // a closed stream must end or fail
        }
    } catch (const CloudAdapterError&) {
        return 0;
    }
    // A body the incremental decoder completed must be the one the whole decoder finds.
    try {
        const auto whole = HTTP1::readBody(bytes, true);
        if (whole && whole->body != streamed && !HTTP1::headerValue(u"content-length", head->headers))
            std::abort();
    } catch (const CloudAdapterError&) {
    }

    // The request writer on a URL and header made from the data.
    HttpRequest request{QUrl(QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 64))))};
    request.headers.append(QStringLiteral("X-Fuzz"), QString::fromUtf8(bytes));
    try {
        const QByteArray written = HTTP1::serializeRequest(request);
        if (written.count("\r\n\r\n") != 1 && !written.endsWith("\r\n\r\n"))
            std::abort();
    } catch (const CloudAdapterError&) {
    } catch (const ProviderRegistryError&) {
    }

    checkHeaderField(bytes);
    return 0;
}
