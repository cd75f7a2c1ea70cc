#pragma once
// A small HTTP server on 127.0.0.1 for transport tests, plain or TLS (QSslServer with a
// certificate made at test time). Each connection's request is recorded; the reply is a script
// of steps played in order: bytes to write, pauses, and an early close.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class TestHttpServer : public QObject {
    Q_OBJECT
public:
    struct Step {
        QByteArray bytes;
        std::chrono::milliseconds pauseBefore{0};
        bool close = false;  // close the connection instead of writing
        bool endless = false;  // write the bytes again whenever they have gone out, until the client closes
    };
    using Script = QList<Step>;

    // A certificate for `serverName` (and its key), made once per process with openssl.
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
    };
    static const Identity& testIdentity();
    static QString testServerName() { return QStringLiteral("test.parlavent.example"); }

    explicit TestHttpServer(bool tls = false, QObject* parent = nullptr);
    ~TestHttpServer() override;

    quint16 port() const;
    // Listens on this port of 127.0.0.1 instead of the one it chose; false when it is taken.
    bool listenOn(quint16 port);
    // The reply played to every later connection; `chooser` picks one per request instead.
    void reply(Script script);
    void reply(std::function<Script(const QByteArray& request)> chooser);
    // Accepts connections but never answers (for time-outs while reading).
    void stayQuiet();

    QList<QByteArray> requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    // Connections that ended before their reply script did (the client closed them).
    int clientClosedCount() const { return m_clientClosed; }
    // The application protocol each TLS connection agreed on.
    QList<QByteArray> negotiatedProtocols() const { return m_protocols; }
    // The server name (SNI) each TLS client sent in its handshake; none when it sent none.
    QList<std::optional<QString>> serverNames() const { return m_serverNames; }

    static Script whole(const QByteArray& response) { return {Step{response}}; }

private:
    void serve(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> m_server;
    std::function<Script(const QByteArray&)> m_chooser;
    bool m_quiet = false;
    QList<QByteArray> m_requests;
    int m_connections = 0;
    int m_clientClosed = 0;
    QList<QByteArray> m_protocols;
    QList<std::optional<QString>> m_serverNames;
};
