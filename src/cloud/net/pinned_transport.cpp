/*
 * Sends one HTTP/1.1 request straight to a numeric address that has passed vetting, and hands back
 * the reply either whole or as a stream of lines. Both public calls first decide between the
 * proxied transports and a direct connection. The direct road resolves and vets the host, tries
 * its addresses in order until one opens, writes the request, reads the head and then feeds the
 * body to an incremental decoder. The connection object owns the socket and the deadline's task,
 * so whoever holds it keeps the exchange alive; the streamed form moves it into the line
 * generator.
 */
#include "cloud/net/pinned_transport.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/http1_codec.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/net/signal_wait.h"
#include "cloud/net/transport_error.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/task_scope.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>

PARLAVENT_LOGGER(lcPinnedTransport, "PinnedTransport")

namespace {

using namespace std::chrono;

// One connection to one vetted address, with the deadline that covers the whole exchange.
class Connection {
public:
    // The deadline is a point on the clock's uptime scale, not a duration, so connections made one
    // after another can share it. The clock is held by reference and must outlive the connection.
    Connection(Clock& clock, milliseconds deadline) : m_clock(clock), m_deadline(deadline), m_watch(lcPinnedTransport) {}
    ~Connection()
    {
        // The socket is null when open was not called. An abort drops unsent data and closes at
        // once, where an orderly disconnect would wait for pending writes.
        if (m_socket)
            m_socket->abort();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Must run before write or receive, which use the socket created here without a check. Returns
    // once the TCP connection stands or, with a server name, once the TLS handshake is complete.
    QCoro::Task<> open(QString address, quint16 port, std::optional<QString> tlsServerName, QList<QSslCertificate> extraTrusted,
                       std::stop_token token)
    {
        m_socket = std::make_unique<QSslSocket>();
        m_socket->setProxy(QNetworkProxy::NoProxy);
        // The socket reads ahead only as far as one receive takes: the cap counts what was taken,
        // so a fast peer never piles up more than the cap and this much.
        m_socket->setReadBufferSize(receiveSize);
        // Started after the socket exists, because the deadline's task aborts it, and before
        // connecting, so that the connect and the handshake count against the deadline.
        watchDeadline();
        if (tlsServerName) {
            // The extra certificates are added to the default configuration's, not put in their
            // place. All of this has to be set before the connect call, which starts the handshake
            // with it.
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setAllowedNextProtocols({QByteArrayLiteral("http/1.1")});
            if (!extraTrusted.isEmpty())
                configuration.addCaCertificates(extraTrusted);
            m_socket->setSslConfiguration(configuration);
            // The server name for SNI and for checking the certificate; the TCP connection
            // goes to the numeric address, so the name is never looked up again.
            m_socket->setPeerVerifyName(*tlsServerName);
            m_socket->connectToHostEncrypted(address, port);
        } else {
            m_socket->connectToHost(address, port);
        }
        // From here on an unconnected socket means an attempt that ended, not one that has yet to
        // begin; throwIfFailed relies on the difference.
        m_openingStarted = true;
        const bool tls = tlsServerName.has_value();
        // For https a bare TCP connection is not enough: the loop waits for encryption, so the
        // request cannot go out before the handshake is done.
        while (!(tls ? m_socket->isEncrypted() : m_socket->state() == QAbstractSocket::ConnectedState)) {
            throwIfFailed(true);
            co_await changed(token);
        }
    }

    QCoro::Task<> write(QByteArray bytes, std::stop_token token)
    {
        m_socket->write(bytes);
        // An empty write buffer ends the wait; it does not mean the server has read the request.
        // Passing true makes a close by the server during the write a failure instead of an end of
        // stream.
        while (m_socket->bytesToWrite() > 0) {
            throwIfFailed(true);
            co_await changed(token);
        }
    }

    static constexpr qint64 receiveSize = 65'536;

    // At most receiveSize bytes, and whether the server has ended its stream.
    QCoro::Task<std::pair<QByteArray, bool>> receive(std::stop_token token)
    {
        for (;;) {
            // Buffered bytes come before any look at closure or errors, so data that arrived just
            // ahead of the server's close is still delivered.
            if (m_socket->bytesAvailable() > 0) {
                QByteArray bytes = m_socket->read(receiveSize);
                // The end is reported together with bytes only if the buffer is now empty;
                // otherwise the flag stays false and the next call returns the remainder.
                co_return std::pair{bytes, remoteClosed() && m_socket->bytesAvailable() == 0};
            }
            if (remoteClosed()) {
                // A connection aborted at the deadline looks closed too. Checking first keeps it,
                // or a broken connection, from passing as the normal end of the reply.
                throwIfFailed(false);
                co_return std::pair{QByteArray(), true};
            }
            throwIfFailed(false);
            co_await changed(token);
        }
    }

private:
    bool remoteClosed() const
    {
        return m_socket->state() == QAbstractSocket::UnconnectedState || m_socket->state() == QAbstractSocket::ClosingState;
    }

    void throwIfFailed(bool opening) const
    {
        // The time-out is tested first because the abort leaves an unconnected socket, which the
        // checks below could report as something else. `opening` is true through connect and
        // write, false while reading.
        if (m_timedOut)
            throw TransportError(TransportError::Kind::timedOut, int(QAbstractSocket::SocketTimeoutError),
                                 QStringLiteral("timed out"));
        const auto error = m_socket->error();
        // Qt reports this value for a socket that has met no error. While opening, an unconnected
        // socket is still a failure then, or the caller would go on waiting for a connection that
        // has ended.
        if (error == QAbstractSocket::UnknownSocketError) {
            if (opening && m_socket->state() == QAbstractSocket::UnconnectedState && m_openingStarted)
                throw TransportError(TransportError::Kind::connectionFailed, -1, QStringLiteral("connection ended"));
            return;
        }
        if (error == QAbstractSocket::RemoteHostClosedError && !opening)
            return;  // the end of the server's stream, not a failure
        const bool tls = error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError
            || error == QAbstractSocket::SslInvalidUserDataError;
        // TLS errors keep their own kind in either phase. A server closing the connection gives
        // connectionFailed while opening, but has already returned above while reading; other
        // errors while reading give broken.
        throw TransportError(tls           ? TransportError::Kind::tls
                                 : opening ? TransportError::Kind::connectionFailed
                                           : TransportError::Kind::broken,
                             int(error), m_socket->errorString());
    }

    // Waits until the socket reports anything (data, progress, a state change, an error).
    QCoro::Task<> changed(std::stop_token token)
    {
        // A wake-up does not say which signal fired, so the callers loop and read the socket's
        // state again. sslErrors only wakes them: nothing here ignores the errors, so the
        // handshake still fails.
        return anySignal(m_socket.get(), std::move(token), &QAbstractSocket::stateChanged, &QAbstractSocket::errorOccurred,
                         &QIODevice::readyRead, &QIODevice::bytesWritten, &QSslSocket::encrypted, &QSslSocket::sslErrors);
    }

    // At the deadline the connection is aborted, which ends whatever step is waiting.
    void watchDeadline()
    {
        // Each connection gets what remains of the shared time: with a deadline at 95,000 and an
        // uptime of 35,000 the sleep is 60,000 ms; at an uptime of 96,000 it is 0, not -1,000.
        const milliseconds left = std::max(milliseconds(0), m_deadline - m_clock.uptime());
        m_watch.restart([this, left](std::stop_token token) { return abortAtDeadline(left, token); });
    }

    QCoro::Task<> abortAtDeadline(milliseconds left, std::stop_token token)
    {
        co_await m_clock.sleep(left, token);
        // A cancelled watch leaves here, so the flag below is set only when the time has really
        // run out.
        throwIfCancelled(token);
        // Set before the abort, whose signals may wake a waiting step that must already find the
        // flag.
        m_timedOut = true;
        m_socket->abort();
    }

    Clock& m_clock;
    milliseconds m_deadline;
    std::unique_ptr<QSslSocket> m_socket;
    bool m_openingStarted = false;
    bool m_timedOut = false;
    TaskScope m_watch;  // last: the deadline's task uses the fields above
};

struct Opened {
    std::unique_ptr<Connection> connection;
    HttpRequest request;
};

HttpResponse responseRecord(const QUrl& url, qint64 status, const HttpHeaders& headers)
{
    // The status is narrowed to int below, so a number that would not fit is refused first.
    if (status < 0 || status > std::numeric_limits<int>::max())
        throw CloudAdapterError::network();
    HttpResponse response;
    response.url = url;
    response.status = int(status);
    response.httpVersion = QStringLiteral("HTTP/1.1");
    response.headers = headers;
    return response;
}

// Returns the addresses without judging them; the caller has to vet them. A failure of the
// resolver is kept by lookUp and thrown again by the resolve call at the end.
QCoro::Task<QStringList> resolveOffMainThread(ProviderDestinationValidator::Resolver resolve, QUrl url)
{
    // lookUp runs the resolver on the name-lookup threads; its replaying resolver then answers.
    const ProviderDestinationValidator base{std::move(resolve), {}, false};
    auto lookingUp = ProviderDestinationValidator::lookUp(url, base);
    const ProviderDestinationValidator once = co_await std::move(lookingUp);
    co_return once.resolve(url.host());
}

// Returns a connection on which the request has already been written, so the caller goes straight
// on to reading.
QCoro::Task<std::unique_ptr<Connection>> connectPinned(const PinnedTransport& transport, const HttpRequest& request,
                                                       std::stop_token token)
{
    const QUrl url = request.url;
    if (url.host().isEmpty())
        throw ProviderRegistryError::unsafeDestination();
    auto resolving = resolveOffMainThread(transport.resolve, url);
    const QStringList addresses = co_await std::move(resolving);
    throwIfCancelled(token);
    // The whole list is vetted before the first connection, so one refused address stops the
    // request even if an earlier one would have answered. An empty list is refused too, which
    // gives the loop below at least one address.
    ProviderDestinationValidator::vetAddresses(addresses, url, transport.allowsPrivate);

    const bool tls = url.scheme().toLower() == u"https";
    const QByteArray bytes = HTTP1::serializeRequest(request);

    // The pointer is null by default and must be set before the transport is used.
    Clock& clock = *transport.clock;
    // The interval is in seconds: 2.5 becomes 2,500 ms, while zero or a negative value selects the
    // default of 90,000 ms.
    const milliseconds interval =
        request.timeoutInterval > 0 ? milliseconds(qint64(request.timeoutInterval * 1000)) : PinnedTransport::defaultDeadline;
    // Taken after the look-up, so resolving the name does not use up the time. All addresses share
    // this one deadline.
    const milliseconds deadline = clock.uptime() + interval;

    std::exception_ptr lastError = std::make_exception_ptr(CloudAdapterError::network());
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        // Out of time: the failure of the previous address is reported, or the general network
        // error set above if none was tried.
        if (clock.uptime() >= deadline)
            std::rethrow_exception(lastError);
        const int explicitPort = url.port();
        // QUrl gives -1 for an absent port, which falls back to 443 or 80; an explicit 8443 is
        // kept.
        const quint16 port = explicitPort >= 0 && explicitPort <= 65535 ? quint16(explicitPort) : (tls ? 443 : 80);
        auto connection = std::make_unique<Connection>(clock, deadline);
        const std::optional<QString> serverName = tls ? std::optional(url.host()) : std::nullopt;
        try {
            auto opening = connection->open(addresses[i], port, serverName, transport.extraTrustedCertificates, token);
            co_await std::move(opening);
        } catch (const Cancelled&) {
            throw;
        } catch (...) {
            // A stop request can surface as some other error; checking the token keeps it from
            // being taken for a bad address and starting the next attempt.
            throwIfCancelled(token);
            if (i == addresses.size() - 1)
                throw;
            lastError = std::current_exception();
            continue;
        }
        // Outside the try block on purpose of order: once a connection has opened, a failed write
        // ends the request and no further address is sent a second copy.
        auto writing = connection->write(bytes, token);
        co_await std::move(writing);
        co_return connection;
    }
    std::rethrow_exception(lastError);
}

// The destination steps shared by both forms; true when the request goes through the proxy.
QCoro::Task<bool> takesProxiedRoad(const PinnedTransport& transport, const HttpRequest& request)
{
    // Checked before the proxy question, so the URL's rules hold on both roads.
    if (request.url.isEmpty() || !ProviderDestinationValidator::isAllowedURL(request.url))
        throw ProviderRegistryError::unsafeDestination();
    if (!transport.proxied || !transport.proxied(request.url))
        co_return false;
    // The proxy test is fixed to true because that answer is already known: a name that does not
    // resolve here then passes, as the proxy will resolve it. Addresses that do resolve are still
    // vetted.
    const ProviderDestinationValidator base{transport.resolve, [](const QUrl&) { return true; }, transport.allowsPrivate};
    auto lookingUp = ProviderDestinationValidator::lookUp(request.url, base);
    const ProviderDestinationValidator once = co_await std::move(lookingUp);
    once.validate(request.url);
    co_return true;
}

// What reading the head leaves for the body: the head's `rest` holds body bytes that came in with
// it, and `closed` tells whether more can follow.
struct ReadHead {
    HTTP1::Head head;
    qint64 received = 0;  // raw bytes so far, the head's included
    bool closed = false;
};

// Receives until the final response head is complete (the raw bytes capped as every buffer is).
QCoro::Task<ReadHead> readHead(Connection& connection, std::stop_token token)
{
    QByteArray buffer;
    for (;;) {
        auto [bytes, closed] = co_await connection.receive(token);
        buffer += bytes;
        if (buffer.size() > PinnedTransport::sizeCap)
            throw CloudAdapterError::network();
        if (auto head = HTTP1::parseResponseHead(buffer, closed))
            co_return ReadHead{std::move(*head), buffer.size(), closed};
        // The parser has just seen everything the server will send, so a head still incomplete now
        // stays incomplete.
        if (closed)
            throw CloudAdapterError::network();
    }
}

// The generator takes the connection by value: it lives in the coroutine's frame and closes when
// the stream ends or is dropped halfway.
LineStream bodyLines(std::unique_ptr<Connection> connection, QByteArray rest, BodyDecoder decoder, std::stop_token token)
{
    // Counts the raw bytes after the head, starting with those received along with it.
    qint64 received = rest.size();
    if (received > PinnedTransport::sizeCap)
        throw CloudAdapterError::network();
    LineSplitter splitter;
    LinePacing pacing;
    QByteArray piece = std::move(rest);
    // A close already seen while reading the head need not be passed in, since receive reports it
    // again. The first pass only decodes `rest`, which may hold the entire body.
    bool closed = false;
    for (;;) {
        auto [bytes, done] = HTTP1::streamBody(piece, closed, decoder);
        QStringList lines = splitter.feed(bytes);
        for (QString& line : lines) {
            co_yield std::move(line);
            co_await pacing.afterLine();
        }
        if (done) {
            // Text after the last line break would otherwise be lost when the body ends.
            if (auto last = splitter.finish())
                co_yield std::move(*last);
            co_return;
        }
        std::tie(piece, closed) = co_await connection->receive(token);
        received += piece.size();
        if (received > PinnedTransport::sizeCap)
            throw CloudAdapterError::network();
    }
}

}  // namespace

QCoro::Task<std::pair<QByteArray, HttpResponse>> PinnedTransport::data(HttpRequest request, std::stop_token token) const
{
    auto deciding = takesProxiedRoad(*this, request);
    if (co_await std::move(deciding)) {
        // The proxied transport does the whole exchange; the deadline and the size cap applied
        // below play no part in it.
        auto sending = viaProxy(request, token);
        co_return co_await std::move(sending);
    }

    auto connecting = connectPinned(*this, request, token);
    const std::unique_ptr<Connection> connection = co_await std::move(connecting);
    auto reading = readHead(*connection, token);
    ReadHead read = co_await std::move(reading);
    HttpResponse response = responseRecord(request.url, read.head.status, read.head.headers);
    // The head is parsed once; the body goes through the incremental decoder piece by piece, so
    // no byte is decoded twice however the reply is cut up. The cap covers the whole raw reply.
    BodyDecoder decoder = HTTP1::bodyFraming(read.head.status, read.head.headers);
    // Continues from the head's count, so head and body together must stay within the cap.
    qint64 received = read.received;
    QByteArray piece = std::move(read.head.rest);
    bool closed = read.closed;
    QByteArray body;
    for (;;) {
        auto [bytes, done] = HTTP1::streamBody(piece, closed, decoder);
        body += bytes;
        if (done)
            co_return std::pair{std::move(body), std::move(response)};
        // Tested after `done`, because a close may be the proper end of a body. A close before the
        // decoder is finished means a cut-off reply, which fails instead of returning part of the
        // body.
        if (closed)
            throw CloudAdapterError::network();
        std::tie(piece, closed) = co_await connection->receive(token);
        received += piece.size();
        if (received > sizeCap)
            throw CloudAdapterError::network();
    }
}

// Returns as soon as the head is read. The connection's deadline keeps running while the lines are
// consumed, so it limits the full length of the stream, not just the wait for the head.
QCoro::Task<StreamedReply> PinnedTransport::bytes(HttpRequest request, std::stop_token token) const
{
    auto deciding = takesProxiedRoad(*this, request);
    if (co_await std::move(deciding)) {
        auto sending = viaProxyLines(request, token);
        co_return co_await std::move(sending);
    }

    auto connecting = connectPinned(*this, request, token);
    std::unique_ptr<Connection> connection = co_await std::move(connecting);
    auto reading = readHead(*connection, token);
    ReadHead read = co_await std::move(reading);
    HttpResponse response = responseRecord(request.url, read.head.status, read.head.headers);
    BodyDecoder decoder = HTTP1::bodyFraming(read.head.status, read.head.headers);
    co_return StreamedReply{bodyLines(std::move(connection), std::move(read.head.rest), std::move(decoder), token),
                            std::move(response)};
}
