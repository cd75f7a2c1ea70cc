#include "support/cloud/providers/test_http_server.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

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

TestHttpServer::TestHttpServer(bool tls, QObject* parent) : QObject(parent)
{
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(testIdentity().certificate);
        configuration.setPrivateKey(testIdentity().key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuration.setAllowedNextProtocols({QByteArrayLiteral("http/1.1")});
        server->setSslConfiguration(configuration);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    m_server->listen(QHostAddress::LocalHost, 0);
}

TestHttpServer::~TestHttpServer() = default;

quint16 TestHttpServer::port() const
{
    return m_server->serverPort();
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
    m_quiet = true;
}

void TestHttpServer::serve(QTcpSocket* socket)
{
    ++m_connections;
    socket->setParent(this);
    if (auto* tls = qobject_cast<QSslSocket*>(socket))
        m_protocols.append(tls->sslConfiguration().nextNegotiatedProtocol());
    auto received = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    auto scriptDone = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, scriptDone] {
        if (!*scriptDone)
            ++m_clientClosed;
        socket->deleteLater();
    });
    connect(socket, &QIODevice::readyRead, this, [this, socket, received, answered, scriptDone] {
        *received += socket->readAll();
        if (*answered)
            return;
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray& line : received->left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (received->size() < headEnd + 4 + length)
            return;
        *answered = true;
        m_requests.append(*received);
        if (m_quiet || !m_chooser)
            return;
        const Script script = m_chooser(*received);
        // Play the steps one after another, each after its pause.
        auto play = std::make_shared<std::function<void(qsizetype)>>();
        QPointer<QTcpSocket> guard(socket);
        *play = [guard, script, play, scriptDone](qsizetype index) {
            if (!guard)
                return;
            if (index >= script.size()) {
                *scriptDone = true;
                guard->disconnectFromHost();
                return;
            }
            const Step& step = script[index];
            QTimer::singleShot(step.pauseBefore, guard, [guard, step, index, play, scriptDone] {
                if (!guard)
                    return;
                if (step.close) {
                    *scriptDone = true;
                    guard->disconnectFromHost();
                    return;
                }
                guard->write(step.bytes);
                (*play)(index + 1);
            });
        };
        (*play)(0);
    });
}
