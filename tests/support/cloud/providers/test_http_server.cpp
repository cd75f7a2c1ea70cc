/*
 * Listens on a loopback port, gathers one request from each connection and plays a script back
 * with timers on the event loop. In TLS mode the server name is noted from the first record before
 * QSslServer does the handshake. Plain or TLS, a ready connection goes to serve(), which records
 * the request, asks the chooser for a script and walks through its steps. A chooser has to be set
 * before a request is complete, or that connection stays open without an answer.
 */
#include "support/cloud/providers/test_http_server.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/socket.h>

// The first call runs the openssl command, waiting up to 60 seconds, and later calls return the
// same identity. The files are read into memory inside the lambda because the temporary directory
// is deleted when it returns.
const TestHttpServer::Identity& TestHttpServer::testIdentity()
{
    static const Identity identity = [] {
        QTemporaryDir dir;
        const QString key = dir.filePath("key.pem"), cert = dir.filePath("cert.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj",
                       "/CN=" + testServerName(), "-addext", "subjectAltName=DNS:" + testServerName()});
        openssl.waitForFinished(60000);
        QFile certFile(cert), keyFile(key);
        certFile.open(QIODevice::ReadOnly);
        keyFile.open(QIODevice::ReadOnly);
        return Identity{QSslCertificate(certFile.readAll(), QSsl::Pem), QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem)};
    }();
    return identity;
}

namespace {

// The server name (SNI) of a TLS ClientHello record: none when the record holds none; `complete`
// is false while the record has not arrived whole.
std::optional<QString> clientHelloServerName(QByteArrayView bytes, bool& complete)
{
    // Gives -1 past the end, which equals no byte value, so checks on missing bytes fail instead
    // of reading out of range.
    const auto at = [&](qsizetype i) { return i < bytes.size() ? int(static_cast<unsigned char>(bytes[i])) : -1; };
    // Reads big-endian: the bytes 1 and 2 make 258. Missing bytes count as 0.
    const auto number = [&](qsizetype i, int width) {
        int value = 0;
        for (int k = 0; k < width; ++k)
            value = value * 256 + std::max(at(i + k), 0);
        return value;
    };
    complete = true;
    if (bytes.size() >= 1 && at(0) != 0x16)
        return std::nullopt;  // not a handshake record
    // The record head is 5 bytes, its last two the length of what follows: a length of 512 needs
    // 517 bytes in all.
    if (bytes.size() < 5 || bytes.size() < 5 + number(3, 2)) {
        complete = false;
        return std::nullopt;
    }
    const qsizetype end = 5 + number(3, 2);
    qsizetype p = 5;
    if (at(p) != 0x01)
        return std::nullopt;  // not a ClientHello
    // This brings p to 43, the length byte of the session id. Each field after it is skipped by
    // its own length: a 32-byte session id moves p to 76.
    p += 4 + 2 + 32;  // handshake head, version, random
    p += 1 + number(p, 1);  // session id
    p += 2 + number(p, 2);  // cipher suites
    p += 1 + number(p, 1);  // compression methods
    // Capped at the end of the record, so a larger stated length cannot lead the loop beyond it.
    const qsizetype extensionsEnd = std::min(end, p + 2 + number(p, 2));
    p += 2;
    while (p + 4 <= extensionsEnd) {
        const int type = number(p, 2), length = number(p + 2, 2);
        p += 4;
        // Type 0 is the server_name extension: two bytes of list length, a name type where 0 means
        // a host name, two bytes of name length, and the name from p + 5.
        if (type == 0 && p + 5 <= extensionsEnd && at(p + 2) == 0) {
            const int nameLength = number(p + 3, 2);
            if (p + 5 + nameLength <= extensionsEnd)
                return QString::fromLatin1(bytes.sliced(p + 5, nameLength));
        }
        p += length;
    }
    return std::nullopt;
}

// A TLS server that reads the server name a client sends before the handshake starts: it peeks
// at the first record without taking it off the socket, then hands the socket to QSslServer.
class ServerNameRecordingSslServer final : public QSslServer {
public:
    std::function<void(std::optional<QString>)> onServerName;

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* notifier = new QSocketNotifier(handle, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier, handle] {
            // Room for the record head and the largest length two bytes can state.
            QByteArray peeked(5 + 65'536, Qt::Uninitialized);
            // MSG_PEEK leaves the bytes in the socket, where the TLS handshake must still find
            // them.
            const auto count = ::recv(int(handle), peeked.data(), size_t(peeked.size()), MSG_PEEK);
            bool complete = true;
            std::optional<QString> name;
            // On a close or an error the name stays empty and complete stays true, so the socket
            // is still handed on.
            if (count > 0)
                name = clientHelloServerName(QByteArrayView(peeked.constData(), qsizetype(count)), complete);
            if (!complete)
                return;  // the rest of the record is on its way
            // Switched off before QSslServer takes over, so that two readers do not watch one
            // descriptor. It is deleted later because its own signal is still running.
            notifier->setEnabled(false);
            notifier->deleteLater();
            if (onServerName)
                onServerName(name);
            QSslServer::incomingConnection(handle);
        });
    }
};

}  // namespace

TestHttpServer::TestHttpServer(bool tls, QObject* parent) : QObject(parent)
{
    if (tls) {
        auto server = std::make_unique<ServerNameRecordingSslServer>();
        server->onServerName = [this](std::optional<QString> name) { m_serverNames.append(std::move(name)); };
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(testIdentity().certificate);
        configuration.setPrivateKey(testIdentity().key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        // Offers only the protocol that serve() can speak.
        configuration.setAllowedNextProtocols({QByteArrayLiteral("http/1.1")});
        server->setSslConfiguration(configuration);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server->listen(QHostAddress::LocalHost, 0);
}

TestHttpServer::~TestHttpServer() = default;

quint16 TestHttpServer::port() const
{
    return m_server->serverPort();
}

// Closing comes first because a listening server cannot listen again. Connections already being
// served go on.
bool TestHttpServer::listenOn(quint16 port)
{
    m_server->close();
    return m_server->listen(QHostAddress::LocalHost, port);
}

void TestHttpServer::reply(Script script)
{
    m_chooser = [script](const QByteArray&) { return script; };
}

void TestHttpServer::reply(std::function<Script(const QByteArray&)> chooser)
{
    m_chooser = std::move(chooser);
}

void TestHttpServer::stayQuiet()
{
    // Requests are still recorded, as serve() looks at this only after storing them.
    m_quiet = true;
}

void TestHttpServer::serve(QTcpSocket* socket)
{
    ++m_connections;
    // The socket came as a child of the listener; the new parent keeps it independent of that
    // object.
    socket->setParent(this);
    if (auto* tls = qobject_cast<QSslSocket*>(socket))
        m_protocols.append(tls->sslConfiguration().nextNegotiatedProtocol());
    // The handlers below outlive this call, so they share their state through these pointers.
    auto received = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    auto scriptDone = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, scriptDone] {
        // A disconnect before the script is done counts as the client's doing, including on a
        // connection that was never answered.
        if (!*scriptDone)
            ++m_clientClosed;
        socket->deleteLater();
    });
    connect(socket, &QIODevice::readyRead, this, [this, socket, received, answered, scriptDone] {
        *received += socket->readAll();
        // One connection gets one reply; later bytes are read but start nothing.
        if (*answered)
            return;
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray& line : received->left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // With the head ending at 100 and a length of 20, the request is whole at 124 bytes.
        if (received->size() < headEnd + 4 + length)
            return;
        *answered = true;
        m_requests.append(*received);
        if (m_quiet || !m_chooser)
            return;
        const Script script = m_chooser(*received);
        // Play the steps one after another, each after its pause.
        auto play = std::make_shared<std::function<void(qsizetype)>>();
        // The socket may be deleted during a pause, so each step checks this pointer before using
        // it.
        QPointer<QTcpSocket> guard(socket);
        *play = [guard, script, play, scriptDone](qsizetype index) {
            if (!guard)
                return;
            if (index >= script.size()) {
                *scriptDone = true;
                // The flag is set before disconnecting, so the disconnected handler does not count
                // this as a client close. Bytes still waiting are sent first.
                guard->disconnectFromHost();
                return;
            }
            const Step& step = script[index];
            // With the socket as context, the timer does not fire once the socket is gone.
            QTimer::singleShot(step.pauseBefore, guard, [guard, step, index, play, scriptDone] {
                if (!guard)
                    return;
                if (step.close) {
                    *scriptDone = true;
                    guard->disconnectFromHost();
                    return;
                }
                guard->write(step.bytes);
                if (step.endless) {
                    // Writes another copy only when less than one is waiting, which keeps the send
                    // buffer from growing without limit. The script is never marked done, so the
                    // client's close is counted.
                    QObject::connect(guard, &QIODevice::bytesWritten, guard, [guard, bytes = step.bytes] {
                        if (guard && guard->bytesToWrite() < bytes.size())
                            guard->write(bytes);
                    });
                    return;
                }
                (*play)(index + 1);
            });
        };
        (*play)(0);
    });
}
