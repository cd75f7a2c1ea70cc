#pragma once
// The transport of user-defined services: it resolves the host once, vets every address, and
// connects (TLS for https, with the host as server name and ALPN "http/1.1", never through a
// proxy) to a vetted numeric address, speaking its own HTTP/1.1. One request per connection.
// When the system proxy settings send the URL through a proxy, the destination is vetted the same
// way and the request goes through the ordinary proxied transports instead.

#include "cloud/net/provider_destination_validator.h"
#include "cloud/net/transport_types.h"
#include "common/clock.h"

#include <QSslCertificate>

class PinnedTransport {
public:
    ProviderDestinationValidator::Resolver resolve;
    ProviderDestinationValidator::ProxyTest proxied;
    DataTransport viaProxy;
    StreamTransport viaProxyLines;
    bool allowsPrivate = false;
    Clock* clock = nullptr;  // times the deadline
    // Certificates trusted besides the system's (a test's own authority).
    QList<QSslCertificate> extraTrustedCertificates;

    // Every buffer the transport grows stops here.
    static constexpr qsizetype sizeCap = replySizeCap;
    static constexpr std::chrono::milliseconds defaultDeadline{90'000};

    QCoro::Task<std::pair<QByteArray, HttpResponse>> data(HttpRequest request, std::stop_token token = {}) const;
    QCoro::Task<StreamedReply> bytes(HttpRequest request, std::stop_token token = {}) const;
};
