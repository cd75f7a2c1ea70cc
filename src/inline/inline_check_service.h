#pragma once
// What one paragraph's check asks of the AI services: the check itself, and the providers, whose
// selected one names the source in a failure and frees an own key from the service's languages.
// The app answers from the cloud operations; doubled by `SettableInlineChecks`.

#include "model/inline_check.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>

#include <stop_token>

class InlineCheckService {
public:
    virtual ~InlineCheckService() = default;
    // Fails with the service's error (a `CloudCheckError` where it is one of ours), or with
    // `Cancelled` once the token asks to stop.
    virtual QCoro::Task<InlineCheckReply> inlineCheck(InlineCheckRequest request, std::stop_token token) = 0;
    // Every provider with its connection and selection. Never fails.
    virtual QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() = 0;
};
