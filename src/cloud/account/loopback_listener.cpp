#include "cloud/account/loopback_listener.h"

#include "model/account_values.h"

#include <QHostAddress>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>

QByteArray LoopbackReply::bytes() const
{
    if (kind == Kind::badRequest)
        return QByteArrayLiteral(
            "HTTP/1.1 400 Bad Request\r\nCache-Control: no-store\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return QByteArrayLiteral("HTTP/1.1 302 Found\r\nLocation: ") + location.toString(QUrl::FullyEncoded).toUtf8()
        + QByteArrayLiteral(
               "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

LoopbackListener::LoopbackListener(LoopbackRequestHandler onRequest)
    : m_onRequest(std::move(onRequest)), m_server(std::make_unique<QTcpServer>())
{
}

LoopbackListener::~LoopbackListener()
{
    close();
}

std::unique_ptr<LoopbackListener> LoopbackListener::open(const QString& host, const QString& literal,
                                                         LoopbackRequestHandler onRequest)
{
    std::unique_ptr<LoopbackListener> listener(new LoopbackListener(std::move(onRequest)));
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
    m_server->disconnect(this);
    m_server->close();
}

void LoopbackListener::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
            while (socket->bytesAvailable() > 0 && !connection->answered) {
                connection->buffer.append(socket->read(headerLimit));
                const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
                if (end >= 0) {
                    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                    const QString request = utf8.decode(connection->buffer.left(end));
                    deliver(socket, *connection, utf8.hasError() ? std::nullopt : std::optional(request));
                } else if (connection->buffer.size() >= headerLimit) {
                    deliver(socket, *connection, std::nullopt);
                }
            }
        });
        // A connection that ends before its blank line gets the bad request too (sent to a closed
        // connection); the listener stays open.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
            if (!connection->answered)
                deliver(socket, *connection, std::nullopt);
            socket->deleteLater();
        });
    }
}

void LoopbackListener::deliver(QTcpSocket* socket, Connection& connection, const std::optional<QString>& request)
{
    connection.answered = true;
    const LoopbackReply reply = request ? m_onRequest(*request, m_expectedHost) : LoopbackReply::badRequest();
    socket->write(reply.bytes());
    socket->disconnectFromHost();  // once the reply has been written
    if (reply.kind == LoopbackReply::Kind::redirect)
        close();
}
