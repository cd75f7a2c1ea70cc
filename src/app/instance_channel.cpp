/*
 * Passes one-line requests between processes over a local socket. On the running side, adopt wraps
 * a listening descriptor in a QLocalServer, acceptPending takes the connections, and lines that
 * InstanceRequest::decode recognises leave as the requested signal. On the other side, send
 * encodes a request and tries to connect until its deadline. encode and decode share the words
 * below, and a newline ends a message. Both sides check the peer's user before any message is read
 * or written.
 */
#include "app/instance_channel.h"

#include "app/instance_socket.h"
#include "common/logging.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

PARLAVENT_LOGGER(lcChannel, "InstanceChannel")

namespace {
// The blank at the end of the last two belongs to the word: decode takes what follows it as the
// argument, so "service translate" gives "translate".
const QByteArray reopenWord = "reopen";
const QByteArray openWord = "open ";
const QByteArray serviceWord = "service ";
}  // namespace

QByteArray InstanceRequest::encode() const
{
    switch (kind) {
    case Kind::reopen: return reopenWord + '\n';
    case Kind::openUrl: return openWord + argument.toUtf8() + '\n';
    case Kind::service: return serviceWord + argument.toUtf8() + '\n';
    }
    return {};
}

std::optional<InstanceRequest> InstanceRequest::decode(const QByteArray& line)
{
    // The whole line must match, so "reopen now" falls through to no request.
    if (line == reopenWord)
        return InstanceRequest{Kind::reopen, {}};
    if (line.startsWith(openWord)) {
        const QString url = QString::fromUtf8(line.mid(openWord.size()));
        if (url.isEmpty() || url.contains(u'\n') || url.contains(u'\r'))
            return std::nullopt;
        return InstanceRequest{Kind::openUrl, url};
    }
    if (line.startsWith(serviceWord)) {
        const QString name = QString::fromUtf8(line.mid(serviceWord.size()));
        if (name == u"translate" || name == u"pronounce")
            return InstanceRequest{Kind::service, name};
    }
    return std::nullopt;
}

InstanceRequest InstanceRequest::fromArguments(const QStringList& arguments)
{
    // Skips the program's name. The first argument recognised decides and unknown ones are passed
    // over; when none fits, the launch counts as a plain reopen.
    for (const auto& argument : arguments.mid(1)) {
        if (argument == u"--translate-selection")
            return {Kind::service, QStringLiteral("translate")};
        if (argument == u"--pronounce-selection")
            return {Kind::service, QStringLiteral("pronounce")};
        if (argument.startsWith(QLatin1String("parlavent:"), Qt::CaseInsensitive))
            return {Kind::openUrl, argument};
    }
    return {Kind::reopen, {}};
}

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent) : QObject(parent), m_socketPath(std::move(socketPath)) {}

InstanceChannel::~InstanceChannel()
{
    close();
}

QString InstanceChannel::defaultSocketPath()
{
    return instanceSocketPath();
}

bool InstanceChannel::listen()
{
    if (m_server)
        return true;
    // A failed listen arrives in adopt as -1, which its first check turns into false.
    return adopt(listenForLaterInstances(m_socketPath));
}

bool InstanceChannel::adopt(int listening)
{
    if (m_server || listening < 0)
        return false;
    m_server = new QLocalServer(this);
    // Connections made before it was taken over wait on the socket and are accepted as new ones.
    if (!m_server->listen(qintptr(listening))) {
        qCWarning(lcChannel) << "listen: cannot take the socket over:" << m_server->errorString();
        delete m_server;
        // Null again, or the check at the top would turn a later listen or adopt away.
        m_server = nullptr;
        ::close(listening);
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptPending);
    return true;
}

void InstanceChannel::acceptPending()
{
    if (!m_server)
        return;
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(int(socket->socketDescriptor()))) {
            qCWarning(lcChannel) << "receive: refused a connection of another user";
            socket->abort();
            // The disconnected handler below is not connected yet for a refused socket, so it is
            // deleted here.
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Runs at readyRead. Several lines that arrive together are decoded in turn, and an
        // unfinished one stays buffered until its newline comes.
        const auto read = [this, socket] {
            while (socket->canReadLine()) {
                QByteArray line = socket->readLine(maxMessageSize);
                // canReadLine promised a newline, so a piece without one was cut at the limit. The
                // limit includes the newline: 4095 bytes of text still pass, as in send.
                if (!line.endsWith('\n')) {
                    qCInfo(lcChannel) << "receive: dropped an overlong message";
                    socket->abort();
                    return;
                }
                line.chop(1);
                if (const auto request = InstanceRequest::decode(line))
                    Q_EMIT requested(*request);
                else
                    qCInfo(lcChannel) << "receive: dropped a message of" << line.size() << "bytes";
            }
            // What is left has no newline yet. Without this limit, a peer that does not end its
            // line would make the buffer grow on and on.
            if (socket->bytesAvailable() > maxMessageSize) {
                qCInfo(lcChannel) << "receive: dropped an overlong message";
                socket->abort();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
    }
}

void InstanceChannel::close()
{
    if (!m_server)
        return;
    m_server->close();
    // Accepted sockets are children of the server and are deleted with it.
    delete m_server;
    m_server = nullptr;
}

bool InstanceChannel::send(const InstanceRequest& request, int timeoutMs) const
{
    const QByteArray message = request.encode();
    if (message.size() > maxMessageSize)
        return false;
    // One deadline covers connecting, writing and the pauses between attempts. With a timeout of 0
    // it has already passed, and nothing is tried.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        // At least 1 ms, since the time left may have reached 0 after the loop's check.
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            // A socket another user listens on is not this user's instance: it hears nothing.
            if (!peerIsThisUser(int(socket.socketDescriptor()))) {
                qCWarning(lcChannel) << "send: the socket is another user's; nothing sent";
                return false;
            }
            socket.write(message);
            const bool written = socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(100);
            // waitForBytesWritten also returns false when nothing was left to write, so an empty
            // buffer counts as success. No answer is read back: a request the other end drops
            // still counts as sent.
            return written || socket.bytesToWrite() == 0;
        }
        QThread::msleep(50);  // the running instance may not listen yet
    }
    return false;
}
