/*
 * Builds and sends three kinds of small account request through the HostedCall the caller
 * supplies. Each send checks the destination before the request, with its bearer token, goes out,
 * and then sorts the reply by status. A 401 becomes CloudAdapterError::invalidKey in all three,
 * the error on which withAccountToken tries once more with a renewed token. Other failures differ
 * by client: the device list throws, the event is dropped, and the probe upload returns an
 * Outcome.
 */
#include "cloud/hosted/account_clients.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcDevicesClient, "DevicesClient")
PARLAVENT_LOGGER(lcEventsClient, "EventsClient")
PARLAVENT_LOGGER(lcProbesClient, "ProbesClient")

namespace {

constexpr double accountClientsTimeout = 20;

// A request of these clients: the identification headers, then the bearer token.
HttpRequest accountRequest(const QUrl& url, const QString& method, const QString& token, std::optional<QByteArray> body)
{
    // The token and key arguments are left empty here, and the Authorization header is set
    // afterwards.
    HttpRequest request = hosted_request::make(url, method, std::nullopt, std::nullopt, std::move(body), accountClientsTimeout);
    request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    return request;
}

}  // namespace

namespace DevicesClient {

HttpRequest request(const HostedCall& call)
{
    HttpRequest get =
        accountRequest(call.endpoint(QStringLiteral("me/devices")), QStringLiteral("GET"), call.token, std::nullopt);
    get.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
    return get;
}

QCoro::Task<QStringList> devices(HostedCall call, std::stop_token token)
{
    HttpRequest get = request(call);
    // The check reads the URL from the request, so it has to come before the request is moved into
    // the fetch.
    co_await call.validate(get.url);
    const auto [body, response] = co_await hosted_request::fetchData(call, std::move(get), token, lcDevicesClient, "Devices");
    qCInfo(lcDevicesClient, "Devices: %ld", long(response.status));
    if (response.status == 401)
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
    if (response.status < 200 || response.status > 299)
        throw CloudAdapterError(CloudAdapterError::Kind::unexpectedStatus);
    const Json answer = json::parseOrDiscarded(body);
    QStringList clients;
    try {
        const auto list = answer.is_object() ? answer.find("devices") : answer.end();
        // For an answer that is not an object `list` is only the end iterator, so the tests must
        // run in this order before it is dereferenced. Throwing the decoder's own error type sends
        // this case to the same handler as a bad device entry.
        if (!answer.is_object() || list == answer.end() || !list->is_array())
            throw JsonDecodeError::keyNotFound("devices");
        // One entry without a readable "client" fails the whole list, while an empty array gives
        // an empty list.
        for (const Json& device : *list)
            clients.append(json::required<QString>(device, "client"));
    } catch (const JsonDecodeError&) {
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    }
    co_return clients;
}

}  // namespace DevicesClient

namespace EventsClient {

HttpRequest autoCheckOnRequest(AutoCheckSource source, const HostedCall& call)
{
    // Written as text: "event" first, "source" last, no white space.
    const QByteArray body = R"({"event":"auto_check_on","source":")" + json::rawValue(source).toUtf8() + "\"}";
    return accountRequest(call.endpoint(QStringLiteral("events")), QStringLiteral("POST"), call.token, body);
}

QCoro::Task<> autoCheckOn(AutoCheckSource source, HostedCall call, std::stop_token token)
{
    HttpRequest post = autoCheckOnRequest(source, call);
    std::pair<QByteArray, HttpResponse> reply;
    try {
        // The destination check sits inside the try, so a refused destination also ends quietly
        // and nothing is sent.
        co_await call.validate(post.url);
        reply = co_await call.data(std::move(post), token);
    } catch (...) {
        co_return;
    }
    const int status = reply.second.status;
    qCInfo(lcEventsClient, "Event auto_check_on from %s: %ld", qUtf8Printable(json::rawValue(source)), long(status));
    // This throw must stay outside the try above, whose catch-all would swallow it and keep the
    // caller from renewing the token.
    if (status == 401)
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
}

}  // namespace EventsClient

namespace ProbesClient {

HttpRequest request(const std::vector<AppResultLine>& lines, const HostedCall& call)
{
    return accountRequest(call.endpoint(QStringLiteral("telemetry/probes")), QStringLiteral("POST"), call.token,
                          AppResults::uploadBody(lines));
}

QCoro::Task<Outcome> send(std::vector<AppResultLine> lines, HostedCall call, std::stop_token token)
{
    std::pair<QByteArray, HttpResponse> reply;
    try {
        // Building the request is inside the try as well, so a failure there also returns `later`
        // instead of reaching the caller.
        HttpRequest post = request(lines, call);
        co_await call.validate(post.url);
        reply = co_await call.data(std::move(post), token);
    } catch (...) {
        co_return Outcome::later;
    }
    const int status = reply.second.status;
    qCInfo(lcProbesClient, "App results: %ld line(s), %ld", long(lines.size()), long(status));
    if (status >= 200 && status <= 299)
        co_return Outcome::sent;
    if (status == 401)
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
    // These statuses may pass with time, so they are picked out before the general 4xx rule below,
    // which would otherwise refuse 408 and 429.
    if (status == 408 || status == 429 || status >= 500)
        co_return Outcome::later;
    // What remains of 4xx, such as 400, is refused for good; a status outside that range, such as
    // 302, means later.
    co_return status >= 400 && status <= 499 ? Outcome::refused : Outcome::later;
}

}  // namespace ProbesClient
