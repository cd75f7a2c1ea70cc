#pragma once
// The as-you-type check of one paragraph through the hosted service: small (at most 2000 UTF-16
// units), short-lived (25 s), never streamed, naming the earlier checks it supersedes. Survives
// the service's temporary refusals with the same key, replaces its key once when the service calls
// it reused (or answered, for a forced check), and maps other refusals to CloudAdapterError.
// Built anew for each check.

#include "cloud/hosted/hosted_exchange.h"
#include "model/inline_check.h"

class InlineCheckAdapter {
public:
    explicit InlineCheckAdapter(HostedCall call) : m_call(std::move(call)) {}

    static constexpr qsizetype textLimit = 2000;

    QCoro::Task<InlineCheckReply> check(InlineCheckRequest request, std::stop_token token = {});

    static HttpRequest request(const InlineCheckRequest& request, const QUuid& key, const HostedCall& call);
    // A 2xx body: the edits or the reason for skipping; CloudAdapterError::malformedResponse when
    // it cannot be read.
    static InlineCheckReply readReply(const QByteArray& body, const HttpResponse& response, const CreditsReport::Sink& credits);

private:
    QCoro::Task<std::optional<HostedReply>> send(HttpRequest attempt, std::stop_token token);

    HostedCall m_call;
};
