#pragma once
// One request to the hosted service and its resends, the loop every hosted client runs: send an
// attempt; a reply the client reads itself goes back to it; any other reply is a refusal, resent
// while the service's temporary refusals allow it (HostedResends, the same key unless the rules
// renew it) and otherwise ending the exchange with the error the rules give it. The clients
// differ only in their Rules.

#include "cloud/hosted/hosted_call.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

// The reply of one attempt: its head, and its body still to read (a line-stream transport) or
// whole (a data transport).
struct HostedReply {
    HttpResponse response;
    std::optional<LineStream> lines;
    QByteArray body;

    // The body, gathered from its lines when it came as a stream; CloudAdapterError::network when
    // they break off.
    QCoro::Task<QByteArray> wholeBody();
};

class HostedExchange {
public:
    // A refusal that no resend survives.
    struct Refused {
        const HttpResponse& response;
        const QByteArray& body;
        std::optional<QString> code;  // the body's "error" text
        std::optional<HostedRefusal> refusal;  // the body read as a HostedRefusal (feature refusals)
    };

    // How a refusal that ends the exchange becomes an error.
    enum class Refusals {
        // Ask and Translate: the body read as a HostedRefusal (its code only when the whole refusal
        // decodes), logged as "<client> refused: <status> <code>"; an `invalidKeyStatuses` status is
        // CloudAdapterError::invalidKey, the outdated client its CloudAdapterError, anything else
        // the client's own error (`refused`).
        feature,
        // The check clients: the body's "error" text; the client's own error when `refused` gives
        // one, else hostedStatusError.
        status,
    };

    // Sends one attempt; none when the transport failed (the failure is logged).
    using Send = std::function<QCoro::Task<std::optional<HostedReply>>(HttpRequest, std::stop_token)>;
    // Builds one attempt for the current idempotency key.
    using Request = std::function<HttpRequest(const QUuid& key)>;

    struct Rules {
        const char* client = "";  // names the client in log lines ("Ask")
        hosted_request::LogCategory category = nullptr;
        // The replies the client reads itself; every other reply is a refusal.
        bool (*accepts)(const HttpResponse&) = isSuccess;
        // Which refusal codes renew the key (once per exchange); none: the key never changes.
        HostedResends::Renews renews;
        // The in-progress wait reads "Retry-After" as whole seconds only.
        bool wholeSecondWaits = false;
        Refusals refusals = Refusals::status;
        // Feature refusals: the statuses that refuse the account token.
        std::vector<int> invalidKeyStatuses;
        // The client's errors: the service was not reached or a refusal's body was lost; the
        // in-flight refusals outlasted their resends (with the last wait asked for); a refusal.
        std::function<std::exception_ptr()> network = [] { return std::make_exception_ptr(CloudAdapterError::network()); };
        std::function<std::exception_ptr(std::chrono::milliseconds)> busy = [](std::chrono::milliseconds delay) {
            return std::make_exception_ptr(CloudAdapterError::busy(delay));
        };
        std::function<std::exception_ptr(const Refused&)> refused;
        // How attempts go out: none sends them through the call's line-stream transport, logging a
        // cancellation as `cancelledLine` at debug level when one is given.
        Send send;
        const char* cancelledLine = nullptr;
    };

    // A 2xx reply.
    static bool isSuccess(const HttpResponse& response);

    HostedExchange(const HostedCall& call, Rules rules);

    // Sends the attempts `request` builds until the rules accept a reply (given back) or a refusal
    // ends the exchange (its error thrown). `key` holds the key of the last attempt. A cancelled
    // wait throws Cancelled.
    QCoro::Task<HostedReply> run(Request request, QUuid& key, std::stop_token token);

    // The whole road of a client whose reply may come as an event stream (Ask, Translate): the
    // endpoint vetted, the attempts sent as `run` does, and the accepted reply read by
    // `stream(response, lines)` when it is an event stream, else by `whole(response, body)`. A
    // refused endpoint or a body that breaks off is the rules' network error.
    template <typename Result, typename Stream, typename Whole>
    QCoro::Task<Result> read(QUrl endpoint, Request request, QUuid& key, std::stop_token token, Stream stream, Whole whole);

private:
    std::exception_ptr ending(const Refused& refused) const;

    const HostedCall& m_call;
    Rules m_rules;
};

template <typename Result, typename Stream, typename Whole>
QCoro::Task<Result> HostedExchange::read(QUrl endpoint, Request request, QUuid& key, std::stop_token token, Stream stream,
                                         Whole whole)
{
    try {
        co_await m_call.validate(endpoint);
    } catch (...) {
        std::rethrow_exception(m_rules.network());
    }
    HostedReply reply = co_await run(std::move(request), key, token);
    if (hosted_request::isEventStream(reply.response)) {
        LineStream lines = std::move(*reply.lines);
        co_return co_await stream(reply.response, std::move(lines));
    }
    QByteArray body;
    try {
        body = co_await reply.wholeBody();
    } catch (const CloudAdapterError&) {
        std::rethrow_exception(m_rules.network());
    }
    co_return whole(reply.response, body);
}
