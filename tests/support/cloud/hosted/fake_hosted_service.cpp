/*
 * Takes each raw request through one path: parse, record, common checks, then an answer from the
 * path's queue, its exact route, a prefix route or a 404. Queues, routes, the request log and the
 * spending set are keyed by the same string, the path without "/v1/" and without its query. A 2xx
 * reply on a spending path stores its idempotency key, which the checks then refuse on later
 * requests. The static builders shape the replies used here and in the routes.
 */
#include "support/cloud/hosted/fake_hosted_service.h"

#include <QRegularExpression>

namespace {

// Matched exactly. Membership turns on the idempotency and body checks, the credit count of routed
// replies and the storing of answered keys.
const QSet<QString> spendingPaths{QStringLiteral("check"), QStringLiteral("rewrite"), QStringLiteral("ask"),
                                  QStringLiteral("translate")};

}  // namespace

FakeHostedService::FakeHostedService()
{
    m_server.reply([this](const QByteArray& request) { return answer(request); });
}

QUrl FakeHostedService::baseURL() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/v1").arg(m_server.port()));
}

HostedCall FakeHostedService::call(const QString& token, Clock& clock, CreditsReport::Sink credits) const
{
    // Only the clock's address is stored, so the clock must outlive the returned call.
    return HostedCall{.token = token,
                      .baseURL = baseURL(),
                      .destinations = ProviderDestinationValidator::live().withAllowsPrivate(true),
                      .clock = &clock,
                      .credits = std::move(credits)};
}

QList<ReceivedRequest> FakeHostedService::requests(const QString& path) const
{
    QList<ReceivedRequest> found;
    for (const auto& [at, request] : m_requests)
        if (path.isEmpty() || at == path)
            found.append(request);
    return found;
}

Json FakeHostedService::jsonBody(const ReceivedRequest& request)
{
    // With exceptions off, a malformed body yields a discarded value instead of throwing, so
    // callers test is_discarded() or is_object().
    return Json::parse(request.body.begin(), request.body.end(), nullptr, false);
}

FakeReply FakeHostedService::json(int status, const Json& body, QList<QPair<QByteArray, QByteArray>> headers)
{
    headers.prepend({"Content-Type", "application/json"});
    return FakeReply{status, std::move(headers), {json::serialize(body)}};
}

FakeReply FakeHostedService::refusal(int status, const QByteArray& code, const QByteArray& retryAfter)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    // Tests for null, not empty: an empty but non-null value still sends the header.
    if (!retryAfter.isNull())
        headers.append({"Retry-After", retryAfter});
    return json(status, code.isEmpty() ? Json::object() : Json{{"error", code.toStdString()}}, std::move(headers));
}

QByteArray FakeHostedService::event(const QByteArray& name, const QByteArray& data)
{
    QByteArray text;
    if (!name.isEmpty())
        text += "event: " + name + "\n";
    // Data "a\nb" gives two data lines; empty data still gives one, because split returns a single
    // empty item.
    for (const QByteArray& line : data.split('\n'))
        text += "data: " + line + "\n";
    return text + "\n";
}

FakeReply FakeHostedService::events(const QList<QByteArray>& events, QByteArray contentType)
{
    FakeReply reply{200, {{"Content-Type", contentType}, {"X-Request-Id", "req_stream-1"}}, events};
    reply.contentLength = false;
    return reply;
}

FakeReply FakeHostedService::endlessEvents(QList<QByteArray> head, const QByteArray& repeated)
{
    head.append(repeated);
    FakeReply reply = events(head);
    reply.endless = true;
    return reply;
}

Json FakeHostedService::creditsEcho() const
{
    Json day{{"used", credits.used}, {"limit", credits.limit}};
    if (credits.resetsAt)
        day["resetsAt"] = json::isoDate(*credits.resetsAt);
    return day;
}

std::optional<FakeReply> FakeHostedService::refuse(const QString& path, const ReceivedRequest& request) const
{
    // An unidentified client is refused as outdated, as the service refuses an old version.
    if (!request.headers.value("parlavent-client").startsWith("linux; v=")
        || !request.headers.value("user-agent").startsWith("Parlavent-Linux/"))
        return json(400, {{"error", "client_outdated"}, {"message", "Please update Parlavent."}});
    // The language list is the one path answered without an account token.
    if (path != QLatin1String("languages")) {
        const QByteArray authorization = request.headers.value("authorization");
        if (!authorization.startsWith("Bearer ") || !m_tokens.contains(QString::fromUtf8(authorization.mid(7))))
            return refusal(401, "invalid_token");
    }
    if (spendingPaths.contains(path)) {
        static const QRegularExpression lowerUuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        const QString key = QString::fromUtf8(request.headers.value("idempotency-key"));
        if (!lowerUuid.match(key).hasMatch())
            return refusal(400, "idempotency_key_required");
        // Holds only keys whose reply was 2xx, so a retry with the same key after a refusal
        // passes.
        if (m_answeredKeys.contains(key))
            return refusal(409, "already_answered");
        // The content type must match exactly; a charset parameter is refused too.
        if (request.headers.value("content-type") != "application/json" || jsonBody(request).is_discarded())
            return refusal(400, "bad_request");
    }
    return std::nullopt;
}

std::optional<FakeHostedService::Route> FakeHostedService::prefixRoute(const QString& path) const
{
    // QHash has no fixed order, so registered prefixes should not nest. The added slash keeps
    // "drafts" from matching "draftsold".
    for (auto it = m_prefixRoutes.cbegin(); it != m_prefixRoutes.cend(); ++it)
        if (path == it.key() || path.startsWith(it.key() + u'/'))
            return it.value();
    return std::nullopt;
}

TestHttpServer::Script FakeHostedService::answer(const QByteArray& received)
{
    const ReceivedRequest request = FakeProviderServer::parse(received);
    QString path = QString::fromUtf8(request.path);
    // "/v1/drafts?trash=true" becomes "drafts" after both cuts; request.path keeps the query for
    // routes that read it.
    path = path.left(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'));
    if (!path.startsWith(QLatin1String("/v1/")))
        return FakeProviderServer::script(refusal(404, "not_found"));
    path = path.mid(4);
    // Recorded before the checks, so tests also see refused requests, though not those outside
    // "/v1/".
    m_requests.append({path, request});

    // A refusal here leaves the queue untouched, so the scripted reply waits for the next request
    // that passes.
    std::optional<FakeReply> reply = refuse(path, request);
    if (!reply) {
        auto queue = m_queues.find(path);
        if (queue != m_queues.end() && !queue->empty()) {
            reply = std::move(queue->front());
            queue->pop_front();
        } else if (const auto route = m_routes.constFind(path); route != m_routes.cend()) {
            // Raised before the route runs: from 0 used, the first echo says 1. Queued replies do
            // not count.
            if (spendingPaths.contains(path))
                ++credits.used;  // the echo of this reply counts it
            reply = (*route)(request);
        } else if (const auto under = prefixRoute(path)) {
            reply = (*under)(request);
        } else {
            reply = refusal(404, "not_found");
        }
    }
    // Only the status decides, so a scripted 200 uses up its key even when its stream is cut
    // short.
    if (reply->status >= 200 && reply->status <= 299 && spendingPaths.contains(path))
        m_answeredKeys.insert(QString::fromUtf8(request.headers.value("idempotency-key")));
    return FakeProviderServer::script(*reply);
}
