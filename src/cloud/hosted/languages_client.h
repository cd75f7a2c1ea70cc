#pragma once
// The languages the hosted check offers ("languages"; no account token), and the feedback
// endpoint's address and refusal body, which cloud operations uses when it posts a report.

#include "cloud/hosted/hosted_call.h"

#include <QStringList>

namespace LanguagesClient {

HttpRequest request(const HostedCall& call);
// The offered tags, lower-cased and cleaned, never empty; else CloudAdapterError::malformedResponse.
QStringList readReply(const QByteArray& body);
// Throws the destination check's error, or CloudAdapterError network, unexpectedStatus or
// malformedResponse.
QCoro::Task<QStringList> fetch(HostedCall call, std::stop_token token = {});

}  // namespace LanguagesClient

namespace ReportClient {

QUrl endpointURL(const HostedCall& call);
const QLoggingCategory& logger();
// The refusal of a report: its "error" code ("feedback_disabled": feedback is off), when any.
struct Refusal {
    std::optional<QString> error;
};
std::optional<Refusal> decodeRefusal(QByteArrayView body);

}  // namespace ReportClient
