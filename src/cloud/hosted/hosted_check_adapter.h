#pragma once
// One check or rewrite of a text through the hosted service: the hosted ModelPort. It decides
// locally whether there is anything to send and whether it fits, vets the endpoint, posts the
// request with an idempotency key, survives the service's temporary refusals by waiting and
// resending (the same key), renews the key once when the service calls it used, and maps every
// other refusal to CloudAdapterError. A streamed reply shows each suggestion as its element
// completes. Built anew for each check.

#include "cloud/hosted/hosted_call.h"
#include "cloud/net/model_port.h"

#include <QUuid>

#include <optional>

class HostedCheckAdapter final : public ModelPort {
public:
    // `checkKey`: the key that cloud operations keeps for an equal pending check (none: a fresh
    // one per call).
    explicit HostedCheckAdapter(HostedCall call, std::optional<QUuid> checkKey = std::nullopt)
        : m_call(std::move(call)), m_checkKey(checkKey)
    {
    }

    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                std::stop_token token = {}) override;

    // The size of a check as the service's limit counts it, and that limit (UTF-16 units).
    static constexpr qsizetype sizeLimit = 32000;
    static constexpr qsizetype toneParagraphLength = 1075;
    // The request body (the JSON object the service reads).
    static Json body(const SuggestionRequest& request, bool asksTone, bool streams);
    // Reads a streamed reply: each element's suggestions go to the observer as it completes.
    static QCoro::Task<SuggestionResponse> readStream(HttpResponse response, LineStream lines, SuggestionRequest request,
                                                      CheckObservers observers, CreditsReport::Sink credits,
                                                      std::stop_token token);

private:
    QCoro::Task<SuggestionResponse> readPlain(const HttpResponse& response, LineStream lines, const SuggestionRequest& request,
                                              const CheckObservers& observers);

    HostedCall m_call;
    std::optional<QUuid> m_checkKey;
};
