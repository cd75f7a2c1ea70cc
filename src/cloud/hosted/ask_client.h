#pragma once
// The hosted service's Ask: one AskRequest to "ask", answered as server-sent events (the kind,
// then pieces of text, then "done") or as one JSON object. Resends the same request (same key)
// while the service is still working on it or another request of the account is in flight;
// maps every other refusal to AskError, or to CloudAdapterError for a refused token or client.

#include "cloud/hosted/hosted_call.h"
#include "model/ask_error.h"
#include "model/ask_event.h"
#include "model/ask_request.h"

#include <functional>

namespace AskClient {

using Refusal = HostedRefusal;

// Called on the main thread for each event of a streamed answer, in order; reading goes on when
// it returns.
using OnEvent = std::function<void(const AskEvent&)>;

// Throws AskError, CloudAdapterError invalidKey or clientOutdated, or Cancelled from a wait.
QCoro::Task<AskAnswer> ask(AskRequest request, QUuid key, OnEvent onEvent, HostedCall call, std::stop_token token = {});

// One attempt's request.
HttpRequest request(const AskRequest& request, const QString& token, const QUuid& key, const QUrl& endpoint);
// A refusal's error: `retryAfterSeconds` is the header read as a whole number of seconds.
AskError refusalError(int status, const std::optional<Refusal>& refusal, std::optional<qint64> retryAfterSeconds);

}  // namespace AskClient
