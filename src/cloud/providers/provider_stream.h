#pragma once
// Streaming replies of the own-key providers: the streaming form of a request, the reading of
// OpenAI-style chat-completion chunks and Anthropic-style message events into text, and the
// gathering of a reply that did not stream.

#include "cloud/net/http_message.h"
#include "cloud/net/transport_types.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

// Awaited once per piece of reply text, in order, before the next line is read.
using OnDelta = std::function<QCoro::Task<>(QString)>;

// A copy of the request asking for a stream: a JSON-object body gains "stream": true, and
// "Accept" is "text/event-stream".
HttpRequest streamingRequest(HttpRequest request);

// Reads the events of a streamed reply, hands every text piece to `onDelta` and returns the whole
// text. Throws CloudAdapterError: unexpectedStatus for an error event, declined for a refusal or
// content filter, malformedResponse for a reply cut at the token limit, network for a reply that
// broke off, a failed line stream or a cancelled call.
QCoro::Task<QString> readProviderEventStream(LineStream lines, OnDelta onDelta, std::stop_token token = {});

// The text, unless the recorded finish reason makes the reply a failure.
QString checkFinishReason(QString text, const std::optional<QString>& reason);
