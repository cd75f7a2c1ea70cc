#pragma once
// Small pieces both own-key adapters share: the 2xx test, the blank-text test, the models listing, and the sending of a request,
// whole or streamed.

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/http_message.h"
#include "cloud/net/transport_types.h"
#include "cloud/providers/provider_auth_header.h"
#include "cloud/providers/provider_stream.h"
#include "model/suggestion_request.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QMap>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>
#include <stop_token>

namespace adapter_support {

// The endpoint `word` under a provider's base URL: the base path without its trailing slashes
// and without `endpointSuffix` (a base given as the endpoint itself), then `versionSuffix` when
// set and the path lacks it, then "/" and `word`; no fragment. An invalid base or result gives
// the base path joined with `word` as it stands.
QUrl endpointUnder(const QUrl& base, const QString& word, QLatin1String endpointSuffix,
                   QLatin1String versionSuffix = QLatin1String());
inline bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}
// The text with only white space and line breaks is nothing to check.
bool isBlank(const QString& text);

// The models listing a key check sends: GET `url`, 15 s to answer, a custom service's own headers
// (none for a built-in provider), then the key.
HttpRequest modelsListing(const QUrl& url, const QMap<QString, QString>& headers, const QString& key, CustomAuthStyle auth);

// A reply that does not stream: awaited, handed to `onDelta` whole, once, and returned.
QCoro::Task<QString> deliverWhole(QCoro::Task<QString> reply, OnDelta onDelta);

// An adapter's logging category, as PARLAVENT_LOGGER defines it.
using LogCategory = const QLoggingCategory& (*)();

// Sends one request and returns the whole reply. A failure is logged under `label` ("… request
// cancelled" at debug level for a cancellation, else "… transport error: …") and becomes network.
QCoro::Task<std::pair<QByteArray, HttpResponse>> performRequest(const DataTransport& transport, HttpRequest request,
                                                                std::stop_token token, LogCategory category, QByteArray label);

// A streaming request's outcome: the text of an event stream (its pieces already handed to
// onDelta), or any other reply gathered whole for the adapter to judge.
struct StreamingOutcome {
    std::optional<QString> streamedText;
    QByteArray body;
    HttpResponse response;
};

// Sends a streaming request. A failure to send is logged under `label` ("… transport error: …",
// not for a cancellation) and becomes network.
QCoro::Task<StreamingOutcome> sendStreaming(const StreamTransport& transport, HttpRequest request, OnDelta onDelta,
                                            std::stop_token token, LogCategory category, QByteArray label);

}  // namespace adapter_support
