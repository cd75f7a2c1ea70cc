/*
 * Runs the attempts of one hosted request in a loop until a reply is accepted or an error is
 * thrown. Each pass builds a new request from the current key and sends it; a refusal's body is
 * read in full before HostedResends decides, because the error code is in it. The resend counts
 * last for one run, while the key belongs to the caller and may be replaced between passes.
 */
#include "cloud/hosted/hosted_exchange.h"

#include <algorithm>

namespace {

// Takes the transport by value so that the coroutine frame owns it while the send is suspended.
QCoro::Task<std::optional<HostedReply>> sendStreamed(StreamTransport transport, HttpRequest request, std::stop_token token,
                                                     hosted_request::LogCategory category, const char* client,
                                                     const char* cancelledLine)
{
    std::optional<StreamedReply> reply =
        co_await hosted_request::send(transport, std::move(request), token, category, client, cancelledLine);
    if (!reply)
        co_return std::nullopt;
    co_return HostedReply{.response = std::move(reply->response), .lines = std::move(reply->lines), .body = {}};
}

}  // namespace

// A stream can be gathered only once: its lines are moved out and `body` is not filled from them.
QCoro::Task<QByteArray> HostedReply::wholeBody()
{
    if (!lines)
        co_return body;
    LineStream stream = std::move(*lines);
    lines.reset();
    co_return co_await collectLineStream(std::move(stream));
}

bool HostedExchange::isSuccess(const HttpResponse& response)
{
    return response.status >= 200 && response.status <= 299;
}

// Keeps a reference to `call`, which must therefore outlive the exchange.
HostedExchange::HostedExchange(const HostedCall& call, Rules rules) : m_call(call), m_rules(std::move(rules))
{
    // The default sender copies what it needs instead of capturing `this`, so it does not depend
    // on where the exchange object lives.
    if (!m_rules.send)
        m_rules.send = [transport = call.stream, category = m_rules.category, client = m_rules.client,
                        cancelledLine = m_rules.cancelledLine](HttpRequest request, std::stop_token token) {
            return sendStreamed(transport, std::move(request), token, category, client, cancelledLine);
        };
}

QCoro::Task<HostedReply> HostedExchange::run(Request request, QUuid& key, std::stop_token token)
{
    HostedResends resends(m_rules.renews, m_rules.wholeSecondWaits);
    for (;;) {
        // Arguments of awaited calls are named: g++ 12 mishandles temporaries across the suspension.
        HttpRequest attempt = request(key);
        std::optional<HostedReply> reply = co_await m_rules.send(std::move(attempt), token);
        // The sender has already logged the failure, so only the client's error is raised here.
        if (!reply)
            std::rethrow_exception(m_rules.network());
        if (m_rules.accepts(reply->response))
            co_return std::move(*reply);

        QByteArray body;
        try {
            body = co_await reply->wholeBody();
        } catch (const CloudAdapterError&) {
            std::rethrow_exception(m_rules.network());
        }
        std::optional<HostedRefusal> refusal;
        std::optional<QString> code;
        if (m_rules.refusals == Refusals::feature) {
            refusal = HostedRefusal::decode(body);
            code = refusal ? std::optional(refusal->error) : std::nullopt;
        } else {
            code = refusalCode(body);
        }
        const HttpResponse& response = reply->response;
        // May suspend for a wait and may replace `key` in place, which the next pass then gives to
        // the request builder. The call's clock is dereferenced here and must be set.
        const HostedResends::Decision next = co_await resends.decide(response, body, code, key, *m_call.clock, token);
        if (next.outcome == HostedResends::Outcome::resend)
            continue;
        if (next.outcome == HostedResends::Outcome::inFlightExhausted)
            std::rethrow_exception(m_rules.busy(next.inFlightDelay));
        // Refused borrows the response and body of this pass, so an error built from it must copy
        // whatever it keeps.
        std::rethrow_exception(ending(Refused{.response = response, .body = body, .code = code, .refusal = refusal}));
    }
}

std::exception_ptr HostedExchange::ending(const Refused& refused) const
{
    const int status = refused.response.status;
    if (m_rules.refusals == Refusals::status) {
        // A null result means the client has no error of its own for this refusal, and the shared
        // status table decides.
        if (m_rules.refused)
            if (std::exception_ptr own = m_rules.refused(refused))
                return own;
        return std::make_exception_ptr(hostedStatusError(refused.response, refused.body, refused.code, m_call.clock->now(),
                                                         m_rules.category, m_rules.client));
    }
    qCInfo(m_rules.category, "%s refused: %ld %s", m_rules.client, long(status),
           HostedRefusal::logCode(refused.refusal).constData());
    if (std::ranges::find(m_rules.invalidKeyStatuses, status) != m_rules.invalidKeyStatuses.end())
        return std::make_exception_ptr(CloudAdapterError(CloudAdapterError::Kind::invalidKey));
    if (auto outdated = CloudAdapterError::fromHTTPStatus(status, refused.body))
        return std::make_exception_ptr(*outdated);
    // Called without a test and rethrown by run(), so feature rules must supply `refused` and it
    // must return a non-null error.
    return m_rules.refused(refused);
}
