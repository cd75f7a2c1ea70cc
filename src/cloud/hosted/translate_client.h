#pragma once
// The hosted service's translations and explanations ("translate"). A translation streams one
// complete variation per event, each handed to the caller as it arrives; an explanation is one
// JSON answer. Resends after the service's temporary refusals (the same key), replays once with a
// fresh key when the key was already used, and maps other refusals to TranslateError, or to
// CloudAdapterError for a refused token or client.

#include "cloud/hosted/hosted_call.h"
#include "model/translation.h"

#include <functional>

namespace TranslateClient {

using Refusal = HostedRefusal;

// Called on the main thread with each arrived variation; reading goes on when it returns.
using OnArrival = std::function<void(const QString& text)>;

// Throws TranslateError, CloudAdapterError invalidKey or clientOutdated, or Cancelled from a wait.
QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, OnArrival onArrival, HostedCall call,
                                         std::stop_token token = {});

TranslateError refusalError(int status, const std::optional<Refusal>& refusal);
// A plain JSON answer; TranslateError::failed when it cannot be read or holds nothing.
TranslationResult readReply(const QByteArray& body, const HttpResponse& response, const CreditsReport::Sink& credits);

}  // namespace TranslateClient
