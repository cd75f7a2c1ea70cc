#pragma once
// The AI-provider fakes' server on 127.0.0.1, a TestHttpServer that records each request and
// answers with the next queued reply, written in the given pieces (so a reply can be split at any
// byte), optionally slowly, and optionally cut off before its end. Each reply closes the
// connection.

#include "support/cloud/providers/test_http_server.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <deque>

struct FakeReply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QList<QByteArray> pieces;  // the body, in the pieces it is written in
    int pieceDelayMs = 0;  // pause before each piece
    int headDelayMs = 0;  // pause before the status line (a slow first byte)
    bool cutOff = false;  // close after the pieces without a Content-Length (a broken stream)
    bool contentLength = true;  // send Content-Length (not for streams)
    bool endless = false;  // write the last piece again and again, until the client closes

    // The body cut into pieces of `size` bytes.
    FakeReply& splitEvery(qsizetype size);
    QByteArray body() const;
};

struct ReceivedRequest {
    QByteArray method;
    QByteArray path;  // with the query
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

class FakeProviderServer : public QObject {
public:
    FakeProviderServer();

    QUrl url(const QString& path = QString()) const;
    void enqueue(FakeReply reply) { m_replies.push_back(std::move(reply)); }
    const QList<ReceivedRequest>& requests() const { return m_requests; }

    // The parts of a whole request as the test server received it.
    static ReceivedRequest parse(const QByteArray& received);
    // The script that writes a reply (head, then the pieces); the connection closes after it.
    static TestHttpServer::Script script(const FakeReply& reply);

private:
    TestHttpServer::Script answer(const QByteArray& request);
    TestHttpServer m_server;
    std::deque<FakeReply> m_replies;
    QList<ReceivedRequest> m_requests;
};
