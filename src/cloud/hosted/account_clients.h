#pragma once
// Three small clients of the account: which clients it has used ("me/devices"), the report that
// checking as the user types was switched on ("events"), and the daily upload of the inline
// probes' results ("telemetry/probes").

#include "cloud/hosted/auto_check_source.h"
#include "cloud/hosted/hosted_call.h"
#include "model/app_probe_results.h"

#include <QStringList>

namespace DevicesClient {
HttpRequest request(const HostedCall& call);
// The client names, in the answer's order. Throws the destination check's error or
// CloudAdapterError (network, unexpectedStatus, invalidKey, malformedResponse).
QCoro::Task<QStringList> devices(HostedCall call, std::stop_token token = {});
}  // namespace DevicesClient

namespace EventsClient {
HttpRequest autoCheckOnRequest(AutoCheckSource source, const HostedCall& call);
// Fails only with CloudAdapterError::invalidKey; every other failure is dropped quietly.
QCoro::Task<> autoCheckOn(AutoCheckSource source, HostedCall call, std::stop_token token = {});
}  // namespace EventsClient

namespace ProbesClient {
enum class Outcome { sent, refused, later };
HttpRequest request(const std::vector<AppResultLine>& lines, const HostedCall& call);
// Fails only with CloudAdapterError::invalidKey; any other failure keeps the lines for later.
QCoro::Task<Outcome> send(std::vector<AppResultLine> lines, HostedCall call, std::stop_token token = {});
}  // namespace ProbesClient
