/*
 * Turns queued replies into scripts for the TestHttpServer. The constructor installs answer() as
 * the chooser, which parses and records the request, takes the front reply off the queue and lets
 * script() render it. Replies are therefore used in the order they were enqueued, one for each
 * request.
 */
#include "support/cloud/providers/fake_provider_server.h"

// Joins the pieces first, so earlier cuts do not matter: 10 bytes with size 4 become pieces of 4,
// 4 and 2. The size must be above zero, or the loop would not advance.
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
    m_server.reply([this](const QByteArray& request) { return answer(request); });
}

QUrl FakeProviderServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(path));
}

ReceivedRequest FakeProviderServer::parse(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    ReceivedRequest request;
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // The 4 skips the blank line after the head. Without a Content-Length the body is empty.
    request.body = received.mid(headEnd + 4, request.headers.value("content-length", "0").toLongLong());
    return request;
}

TestHttpServer::Script FakeProviderServer::script(const FakeReply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.contentLength && !reply.cutOff && !reply.endless)
        head += "Content-Length: " + QByteArray::number(reply.body().size()) + "\r\n";
    TestHttpServer::Script script{{head + "\r\n", std::chrono::milliseconds(reply.headDelayMs)}};
    for (const QByteArray& piece : reply.pieces)
        script.append({piece, std::chrono::milliseconds(reply.pieceDelayMs)});
    // With more than one step the last is a body piece; a reply without pieces would otherwise
    // repeat its head.
    if (reply.endless && script.size() > 1)
        script.last().endless = true;
    return script;
}

TestHttpServer::Script FakeProviderServer::answer(const QByteArray& received)
{
    m_requests.append(parse(received));
    // An empty queue answers with status 500, so an unexpected request gets a reply instead of
    // waiting.
    const FakeReply reply = m_replies.empty() ? FakeReply{500, {}, {"{}"}} : m_replies.front();
    if (!m_replies.empty())
        m_replies.pop_front();
    return script(reply);
}
