#pragma once
// The default transports over Qt's network access, for requests that carry a key or an account
// token: none of them lets a redirect lead the request to another server.
// - redirectSafeLineStream, redirectSafeData: follow a redirect only within the first request's
//   origin (same scheme, host and port); one shared session, 90 seconds for a whole transfer.
// - hostedSessionData: the hosted session, which follows no redirect at all.
// - redirectRefusingData: the built-in providers' session, which follows no redirect either.
// A refused redirect returns the 3xx reply itself. No cookies, credentials or caches are kept;
// the system proxy settings are honoured. A request's time-out interval ends a transfer in which
// no bytes moved for that long; it and the whole-transfer limit fail with TransportError timedOut.
// A header field that would break its line is refused before sending
// (ProviderRegistryError::unsafeDestination); a body beyond replySizeCap, whole or streamed (read
// or still buffered), fails with CloudAdapterError::network. Bodies are asked for as they are (identity),
// and a reply framed as the pinned codec would refuse it (HTTP1::bodyFraming), or a success that
// Qt could not read whole, fails with CloudAdapterError::network too.

#include "cloud/net/transport_types.h"

#include <optional>

// The redirect decision of one request: follow only a proposed URL of the request's own origin.
class OpenAIRedirectSafeTransport {
public:
    explicit OpenAIRedirectSafeTransport(QUrl origin) : m_origin(std::move(origin)) {}
    const QUrl& origin() const { return m_origin; }
    bool follows(const std::optional<QUrl>& proposed) const;

private:
    QUrl m_origin;
};

QCoro::Task<StreamedReply> redirectSafeLineStream(HttpRequest request, std::stop_token token = {});
QCoro::Task<std::pair<QByteArray, HttpResponse>> redirectSafeData(HttpRequest request, std::stop_token token = {});
QCoro::Task<std::pair<QByteArray, HttpResponse>> hostedSessionData(HttpRequest request, std::stop_token token = {});
QCoro::Task<std::pair<QByteArray, HttpResponse>> redirectRefusingData(HttpRequest request, std::stop_token token = {});

// "X-Request-Id" when its whole value matches ^[A-Za-z0-9._:-]{1,128}$.
std::optional<QString> requestIDHeader(const HttpResponse& response);
