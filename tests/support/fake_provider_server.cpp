/*
 * Answers HTTP requests on a local port with queued replies, so that clients run over real
 * sockets. accept() gathers a connection's bytes until one whole request is there, records it,
 * takes the next reply and writes its head; writePieces() then sends the body and closes. Requests
 * are read on Qt signals, so the event loop must turn before a client gets its answer. A
 * connection serves one request.
 */
#include "support/fake_provider_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

// Cuts the body anew, whatever pieces it had: ten bytes at size 4 become 4, 4 and 2. The size must
// be above zero, since the loop advances by it.
FakeReply& FakeReply::splitEvery(qsizetype size)
{
    const QByteArray whole = body();
    pieces.clear();
    for (qsizetype at = 0; at < whole.size(); at += size)
        pieces.append(whole.mid(at, size));
    return *this;
}

QByteArray FakeReply::body() const
{
    QByteArray whole;
    for (const QByteArray& piece : pieces)
        whole += piece;
    return whole;
}

FakeProviderServer::FakeProviderServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeProviderServer::accept);
}

QUrl FakeProviderServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

namespace {

void writePieces(QTcpSocket* socket, std::shared_ptr<FakeReply> reply, qsizetype index)
{
    // Bytes still waiting in the socket are sent before it closes.
    if (index >= reply->pieces.size()) {
        socket->disconnectFromHost();
        return;
    }
    auto next = [socket, reply, index] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(reply->pieces[index]);
        socket->flush();
        writePieces(socket, reply, index + 1);
    };
    // The socket is the timer's context, so deleting it drops the pending piece.
    if (reply->pieceDelayMs > 0)
        QTimer::singleShot(reply->pieceDelayMs, socket, next);
    else
        next();
}

} // namespace

void FakeProviderServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            ReceivedRequest request;
            const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
            const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
            request.method = start.value(0);
            request.path = start.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                // Only the first colon splits, so a Host value keeps its port.
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            // The body may come later than the head: with headEnd at 60 and a length of 10, 74
            // bytes are needed, and a shorter buffer waits for the next readyRead.
            if (buffer->size() < headEnd + 4 + length)
                return;
            request.body = buffer->mid(headEnd + 4, length);
            buffer->clear();
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            m_requests.append(request);
            // A copy, as delayed pieces are still read from it after the queue has dropped its
            // own.
            auto reply = std::make_shared<FakeReply>(m_replies.empty() ? FakeReply{500, {}, {"{}"}} : m_replies.front());
            if (!m_replies.empty())
                m_replies.pop_front();
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply->status) + " Reply\r\nConnection: close\r\n";
            for (const auto& [name, value] : reply->headers)
                head += name + ": " + value + "\r\n";
            if (reply->contentLength && !reply->cutOff)
                head += "Content-Length: " + QByteArray::number(reply->body().size()) + "\r\n";
            socket->write(head + "\r\n");
            writePieces(socket, reply, 0);
        });
    }
}
