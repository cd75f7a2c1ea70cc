/*
 * Speaks just enough HTTP over a QTcpSocket to talk to the fake servers. send() connects, writes
 * the request and reads until the head is whole, then hands on a Connection with the body bytes
 * that came along. Both transports start from it and call readMore() for the rest: one joins the
 * pieces, the other feeds them to a LineSplitter inside a generator.
 */
#include "support/cloud/providers/loopback_transport.h"

#include "cloud/net/transport_error.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroAsyncGenerator>
#include <QTcpSocket>

#include <memory>

namespace {

struct Connection {
    // Shared, so the socket lives as long as a copy of the Connection does, across the coroutines
    // it passes through.
    std::shared_ptr<QTcpSocket> socket;
    HttpResponse response;
    // Body bytes that arrived in the same reads as the head; they must be used before reading on.
    QByteArray bodyStart;
    // Stays -1 when the reply names no length; the body then runs until the close.
    qsizetype contentLength = -1;
};

QCoro::Task<Connection> send(HttpRequest request)
{
    Connection connection;
    connection.socket = std::make_shared<QTcpSocket>();
    QTcpSocket* socket = connection.socket.get();
    if (!co_await qCoro(socket).connectToHost(request.url.host(), quint16(request.url.port(80))))
        throw TransportError(TransportError::Kind::connectionFailed, socket->error(), socket->errorString());
    QByteArray head = (request.method.isEmpty() ? QByteArray("GET") : request.method.toLatin1()) + ' '
        + request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& field : request.headers.fields())
        head += field.first.toLatin1() + ": " + field.second.toUtf8() + "\r\n";
    if (request.body)
        head += "Content-Length: " + QByteArray::number(request.body->size()) + "\r\n";
    socket->write(head + "\r\n" + request.body.value_or(QByteArray()));
    QByteArray buffer;
    qsizetype headEnd = -1;
    // The whole buffer is searched after each read, so an end of head split between two reads is
    // still found.
    while ((headEnd = buffer.indexOf("\r\n\r\n")) < 0) {
        if (!co_await qCoro(socket).waitForReadyRead(std::chrono::seconds(10)))
            throw TransportError(TransportError::Kind::broken, socket->error(), socket->errorString());
        buffer += socket->readAll();
    }
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    connection.response.url = request.url;
    // "HTTP/1.1 429 Reply" gives 429; a line without a number gives 0.
    connection.response.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            connection.response.headers.append(QString::fromLatin1(lines[i].left(colon).trimmed()),
                                               QString::fromUtf8(lines[i].mid(colon + 1).trimmed()));
    }
    if (auto length = connection.response.header(u"Content-Length"))
        connection.contentLength = length->toLongLong();
    connection.bodyStart = buffer.mid(headEnd + 4);
    co_return connection;
}

// Reads on until the body is complete; false when nothing more will come.
QCoro::Task<bool> readMore(Connection& connection, QByteArray& into, qsizetype received)
{
    if (connection.contentLength >= 0 && received >= connection.contentLength)
        co_return false;
    QTcpSocket* socket = connection.socket.get();
    // Bytes already buffered are taken without waiting, as no new signal may come for them.
    if (socket->bytesAvailable() == 0 && !co_await qCoro(socket).waitForReadyRead(std::chrono::seconds(10)))
        co_return false;
    into = socket->readAll();
    // An empty read on an open connection still returns true, so callers must accept an empty
    // piece and ask again.
    co_return !into.isEmpty() || socket->state() == QAbstractSocket::ConnectedState;
}

// Takes the Connection by value, so the generator owns the socket and dropping the stream lets it
// go.
LineStream linesOf(Connection connection)
{
    LineSplitter splitter;
    QByteArray piece = connection.bodyStart;
    qsizetype received = piece.size();
    for (;;) {
        for (QString line : splitter.feed(piece))
            co_yield line;
        if (!co_await readMore(connection, piece, received))
            break;
        received += piece.size();
    }
    // Asked only after the body has ended, since the splitter can still give a last line.
    if (auto last = splitter.finish()) {
        QString line = *last;
        co_yield line;
    }
}

}  // namespace

DataTransport loopbackDataTransport()
{
    return [](HttpRequest request, std::stop_token) -> QCoro::Task<std::pair<QByteArray, HttpResponse>> {
        Connection connection = co_await send(std::move(request));
        QByteArray body = connection.bodyStart;
        QByteArray piece;
        // The body began with bodyStart, so its size is the count of bytes received so far.
        while (co_await readMore(connection, piece, body.size()))
            body += piece;
        co_return std::pair{body, connection.response};
    };
}

StreamTransport loopbackStreamTransport()
{
    return [](HttpRequest request, std::stop_token) -> QCoro::Task<StreamedReply> {
        Connection connection = co_await send(std::move(request));
        // Copied out first, because the next line moves the connection into the generator.
        HttpResponse response = connection.response;
        co_return StreamedReply{linesOf(std::move(connection)), response};
    };
}
