#pragma once
// Our own hosted service on 127.0.0.1, speaking the hosted API's wire format under "/v1": bearer
// account tokens, the identification headers, idempotency keys (a key already answered is
// refused), credits echoed on successful replies, error bodies with their codes, Retry-After,
// and server-sent events. Each path answers first from its queue of scripted replies (refusals,
// cut-off streams, slow starts), then from its route, the service's own answer. Every request is
// recorded.

#include "cloud/hosted/hosted_call.h"
#include "common/json.h"
#include "support/cloud/providers/fake_provider_server.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <functional>

class FakeHostedService : public QObject {
public:
    using Route = std::function<FakeReply(const ReceivedRequest& request)>;

    FakeHostedService();

    QUrl baseURL() const;
    // A call to this service with `token`: its base address, the real transports, a destination
    // validator that allows this machine, `clock` for the waits and `credits` as the echo's sink.
    HostedCall call(const QString& token, Clock& clock, CreditsReport::Sink credits = {}) const;

    // The account tokens the service accepts; any other bearer credential is refused with 401.
    void acceptToken(const QString& token) { m_tokens.insert(token); }
    void revokeToken(const QString& token) { m_tokens.remove(token); }
    // Today's credits, echoed by every successful reply of a credit-spending path.
    HostedCredits credits{.used = 0, .limit = 50, .resetsAt = std::nullopt};

    // The next request to `path` (relative to /v1, without the query) gets `reply`.
    void enqueue(const QString& path, FakeReply reply) { m_queues[path].push_back(std::move(reply)); }
    // The service's own answer on `path` once a request passes the common checks.
    void route(const QString& path, Route route) { m_routes[path] = std::move(route); }
    // The answer on `prefix` and every path below it ("drafts", "drafts/<id>", …) that has no
    // route of its own.
    void routeUnder(const QString& prefix, Route route) { m_prefixRoutes[prefix] = std::move(route); }

    // Answers one whole request as received (for a server that shares its origin with another).
    TestHttpServer::Script answer(const QByteArray& received);

    // The requests to `path`, or all requests, in arrival order.
    QList<ReceivedRequest> requests(const QString& path = {}) const;
    static Json jsonBody(const ReceivedRequest& request);

    // Reply builders.
    static FakeReply json(int status, const Json& body, QList<QPair<QByteArray, QByteArray>> headers = {});
    static FakeReply refusal(int status, const QByteArray& code, const QByteArray& retryAfter = {});
    // One event of a stream: "event: name" (when given), one data line per line of `data`, a blank line.
    static QByteArray event(const QByteArray& name, const QByteArray& data);
    static FakeReply events(const QList<QByteArray>& events, QByteArray contentType = "text/event-stream");
    // A stream that never ends: `head` once, then `repeated` until the client closes.
    static FakeReply endlessEvents(QList<QByteArray> head, const QByteArray& repeated);
    // The credits echo object of the current credits.
    Json creditsEcho() const;

private:
    std::optional<FakeReply> refuse(const QString& path, const ReceivedRequest& request) const;
    std::optional<Route> prefixRoute(const QString& path) const;

    TestHttpServer m_server;
    QSet<QString> m_tokens;
    QSet<QString> m_answeredKeys;
    QHash<QString, std::deque<FakeReply>> m_queues;
    QHash<QString, Route> m_routes;
    QHash<QString, Route> m_prefixRoutes;
    QList<QPair<QString, ReceivedRequest>> m_requests;
};
