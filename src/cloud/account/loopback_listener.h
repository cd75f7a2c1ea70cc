#pragma once
// The small HTTP/1 listener behind a browser sign-in's redirect address: bound to one loopback
// address on a port the system chooses, it reads each request up to its blank line, hands the
// header block to the session's handler, answers with a bare 302 or 400 and closes the
// connection. It stops accepting after its first redirect, and when the attempt ends (close()).
// Any local user can connect to it: a connection gets a few seconds to send its request, and only
// a few wait at once (a new one pushes out the one heard from least recently), so idle ones can
// neither hold the app's descriptors nor keep the browser out. It knows nothing of OAuth. Runs on
// the main thread's event loop.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

class QTcpServer;
class QTcpSocket;

// The handler's answer to one request.
struct LoopbackReply {
    enum class Kind { redirect, badRequest };
    Kind kind = Kind::badRequest;
    QUrl location;  // redirect only

    static LoopbackReply redirect(QUrl location) { return {Kind::redirect, std::move(location)}; }
    static LoopbackReply badRequest() { return {}; }
    // The exact bytes sent for the reply.
    QByteArray bytes() const;
    friend bool operator==(const LoopbackReply& a, const LoopbackReply& b)
    {
        return a.kind == b.kind && (a.kind == Kind::badRequest || a.location == b.location);
    }
};

// (request header block, expected Host value) -> reply; must answer at once, and must not end
// the listener while it answers (start further work on a later turn of the event loop).
using LoopbackRequestHandler = std::function<LoopbackReply(const QString& request, const QString& expectedHost)>;

// What the session keeps of an open listener.
class LoopbackListening {
public:
    virtual ~LoopbackListening() = default;
    virtual QString redirectURI() const = 0;
    // Stops accepting connections; idempotent.
    virtual void close() = 0;
};

// Opens a listener for a handler; throws when it cannot.
using LoopbackListen = std::function<QCoro::Task<std::unique_ptr<LoopbackListening>>(LoopbackRequestHandler)>;

// What a listener allows the connections it has not answered yet.
struct LoopbackLimits {
    std::chrono::milliseconds requestTime{5000};  // from connecting to the request's blank line
    int waiting = 8;  // connections at once
};

class LoopbackListener final : public QObject, public LoopbackListening {
    Q_OBJECT
public:
    static constexpr qsizetype headerLimit = 8192;

    // Binds `host` ("127.0.0.1", "::1") on a free port; `literal` is its URL form ("[::1]").
    // Throws AccountSignInError::network when it cannot listen.
    static std::unique_ptr<LoopbackListener> open(const QString& host, const QString& literal, LoopbackRequestHandler onRequest,
                                                  LoopbackLimits limits = {});
    // The live way to listen: IPv4 loopback, else IPv6 loopback (the second failure is thrown).
    static QCoro::Task<std::unique_ptr<LoopbackListening>> listen(LoopbackRequestHandler onRequest);

    ~LoopbackListener() override;

    QString redirectURI() const override { return m_redirectURI; }
    QString expectedHost() const { return m_expectedHost; }
    quint16 port() const { return m_port; }
    bool isListening() const;
    void close() override;

private:
    LoopbackListener(LoopbackRequestHandler onRequest, LoopbackLimits limits);
    void accept();
    struct Connection {
        QTcpSocket* socket = nullptr;
        QByteArray buffer;
        quint64 heardAt = 0;  // the listener's count of arrivals when this connection was last heard from
        bool answered = false;
    };
    using Waiting = std::list<std::shared_ptr<Connection>>;
    void read(Connection& connection);
    void deliver(Connection& connection, const std::optional<QString>& request);
    void stopWaiting(Connection& connection);
    // Closes a connection without an answer.
    void drop(const std::shared_ptr<Connection>& connection);
    void dropBeyondLimit();

    LoopbackRequestHandler m_onRequest;
    LoopbackLimits m_limits;
    Waiting m_waiting;  // unanswered connections
    quint64 m_arrivals = 0;  // connections and reads so far
    std::unique_ptr<QTcpServer> m_server;
    QString m_redirectURI;
    QString m_expectedHost;
    quint16 m_port = 0;
};
