/*
 * Receives the browser's sign-in callback on a loopback port. accept() takes pending connections,
 * read() gathers bytes up to the blank line, and deliver() passes the header text to the handler
 * and writes its reply. A redirect reply stops the listening; a bad request leaves it open for
 * another try. Incoming data, a disconnect and the timer can all reach one connection, so its
 * answered flag ensures a single outcome, and m_waiting lists those still without one.
 */
#include "cloud/account/loopback_listener.h"

#include "model/account_values.h"

#include <QHostAddress>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

QByteArray LoopbackReply::bytes() const
{
    if (kind == Kind::badRequest)
        return QByteArrayLiteral(
            "HTTP/1.1 400 Bad Request\r\nCache-Control: no-store\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // The fully encoded form keeps the header line plain ASCII. The zero length and "Connection:
    // close" match deliver(), which sends no body and then disconnects.
    return QByteArrayLiteral("HTTP/1.1 302 Found\r\nLocation: ") + location.toString(QUrl::FullyEncoded).toUtf8()
        + QByteArrayLiteral(
               "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

LoopbackListener::LoopbackListener(LoopbackRequestHandler onRequest, LoopbackLimits limits)
    : m_onRequest(std::move(onRequest)), m_limits(limits), m_server(std::make_unique<QTcpServer>())
{
}

LoopbackListener::~LoopbackListener()
{
    close();
}

std::unique_ptr<LoopbackListener> LoopbackListener::open(const QString& host, const QString& literal,
                                                         LoopbackRequestHandler onRequest, LoopbackLimits limits)
{
    std::unique_ptr<LoopbackListener> listener(new LoopbackListener(std::move(onRequest), limits));
    QTcpServer& server = *listener->m_server;
    if (!server.listen(QHostAddress(host), 0) || server.serverPort() == 0)
        throw AccountSignInError(AccountSignInError::Kind::network);
    listener->m_port = server.serverPort();
    listener->m_expectedHost = literal + u':' + QString::number(listener->m_port);
    listener->m_redirectURI = QStringLiteral("http://") + listener->m_expectedHost + QStringLiteral("/callback");
    connect(&server, &QTcpServer::newConnection, listener.get(), &LoopbackListener::accept);
    return listener;
}

QCoro::Task<std::unique_ptr<LoopbackListening>> LoopbackListener::listen(LoopbackRequestHandler onRequest)
{
    try {
        // The handler is copied here, not moved, because the IPv6 try below needs it if this one
        // fails. A failure of that second try reaches the caller.
        co_return open(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), onRequest);
    } catch (const AccountSignInError&) {
    }
    co_return open(QStringLiteral("::1"), QStringLiteral("[::1]"), std::move(onRequest));
}

bool LoopbackListener::isListening() const
{
    return m_server->isListening();
}

void LoopbackListener::close()
{
    // Cut off first, so that no further newConnection calls accept(). Sockets already accepted are
    // not closed with the server, and a reply still being written can go out.
    m_server->disconnect(this);
    m_server->close();
}

void LoopbackListener::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // The two socket handlers share ownership of this record, so it stays valid after
        // stopWaiting() has taken it off the list. The timer holds it only weakly and does not
        // prolong its life.
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        connection->heardAt = ++m_arrivals;
        m_waiting.push_back(connection);
        const std::weak_ptr<Connection> weak = connection;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { read(*connection); });
        // A connection that ends before its blank line gets the bad request too (sent to a closed
        // connection); the listener stays open.
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
            if (!connection->answered)
                deliver(*connection, std::nullopt);
            connection->socket->deleteLater();
        });
        QTimer::singleShot(m_limits.requestTime, socket, [this, weak] {
            if (const auto late = weak.lock(); late && !late->answered)
                drop(late);
        });
        // What the peer sent with its connection is read now: a request that came whole is
        // answered before any crowd of idle connections behind it can push it out.
        if (socket->waitForReadyRead(0) && !connection->answered)
            read(*connection);
        if (!m_server->isListening())
            return;  // the redirect was given: the listener stopped, and the pending rest with it
    }
    dropBeyondLimit();
}

void LoopbackListener::read(Connection& connection)
{
    QTcpSocket* socket = connection.socket;
    while (socket->bytesAvailable() > 0 && !connection.answered) {
        // Fresh data renews the rank, so dropBeyondLimit() turns to quieter connections first.
        connection.heardAt = ++m_arrivals;
        connection.buffer.append(socket->read(headerLimit));
        // The whole buffer is searched, so a blank line split across two reads is still found.
        // This comes before the size check: a header that ends in the very read that reaches the
        // limit is accepted.
        const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
        if (end >= 0) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // decode() converts lazily; the assignment to QString runs it. With auto here,
            // hasError() below would be asked before anything was decoded.
            const QString request = utf8.decode(connection.buffer.left(end));
            deliver(connection, utf8.hasError() ? std::nullopt : std::optional(request));
        } else if (connection.buffer.size() >= headerLimit) {
            deliver(connection, std::nullopt);
        }
    }
}

void LoopbackListener::stopWaiting(Connection& connection)
{
    connection.answered = true;
    m_waiting.remove_if([&connection](const std::shared_ptr<Connection>& waiting) { return waiting.get() == &connection; });
}

void LoopbackListener::drop(const std::shared_ptr<Connection>& connection)
{
    stopWaiting(*connection);
    QTcpSocket* socket = connection->socket;
    // Detached before abort(), which would otherwise run the disconnected handler. As that handler
    // normally schedules the deletion, it is done here instead.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void LoopbackListener::dropBeyondLimit()
{
    // At least one connection may wait, even with a limit of 0. With a limit of 4 and six waiting,
    // the two with the lowest heardAt go.
    while (qsizetype(m_waiting.size()) > qMax(1, m_limits.waiting)) {
        const auto idlest = std::min_element(m_waiting.begin(), m_waiting.end(), [](const auto& a, const auto& b) {
            return a->heardAt < b->heardAt;
        });
        const std::shared_ptr<Connection> idle = *idlest;  // drop() takes it off the list
        drop(idle);
    }
}

void LoopbackListener::deliver(Connection& connection, const std::optional<QString>& request)
{
    // Marked answered before anything is written: disconnectFromHost() can lead to the
    // disconnected handler, which would otherwise deliver a second time.
    stopWaiting(connection);
    QTcpSocket* socket = connection.socket;
    const LoopbackReply reply = request ? m_onRequest(*request, m_expectedHost) : LoopbackReply::badRequest();
    socket->write(reply.bytes());
    socket->disconnectFromHost();  // once the reply has been written
    if (reply.kind == LoopbackReply::Kind::redirect)
        close();
}
