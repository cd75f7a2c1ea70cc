/*
 * Builds the closures through which own-key adapters reach the network. pinnedTransport() turns a
 * destination validator into a transport, and the data and stream factories each wrap one in a
 * closure that starts a coroutine per request.
 */
#include "cloud/providers/own_key_transports.h"

#include "cloud/net/redirect_safe_transports.h"

namespace {

// Both parameters are taken by value, because the coroutine frame must own them while the lookup
// is suspended.
QCoro::Task<> checkDestination(ProviderDestinationValidator validator, QUrl url)
{
    auto lookingUp = ProviderDestinationValidator::lookUp(url, validator);
    const ProviderDestinationValidator once = co_await std::move(lookingUp);
    once.validate(url);
}

// The transport is copied into the frame: the request may outlive the closure that started it.
QCoro::Task<std::pair<QByteArray, HttpResponse>> sendData(PinnedTransport transport, HttpRequest request, std::stop_token token)
{
    auto sending = transport.data(std::move(request), std::move(token));
    co_return co_await std::move(sending);
}

QCoro::Task<StreamedReply> sendStream(PinnedTransport transport, HttpRequest request, std::stop_token token)
{
    auto sending = transport.bytes(std::move(request), std::move(token));
    co_return co_await std::move(sending);
}

}  // namespace

StreamTransport sameOriginStreamTransport()
{
    return
        [](HttpRequest request, std::stop_token token) { return redirectSafeLineStream(std::move(request), std::move(token)); };
}

DestinationCheck destinationCheck(ProviderDestinationValidator validator)
{
    return [validator](QUrl url) { return checkDestination(validator, std::move(url)); };
}

PinnedTransport pinnedTransport(const ProviderDestinationValidator& validator, Clock& clock)
{
    PinnedTransport transport;
    // Only the address is kept: the clock must outlive this transport and each closure or request
    // that holds a copy of it.
    transport.clock = &clock;
    // Lookup, proxy and private-address rules come from the validator, so that connecting follows
    // the same rules as checking.
    transport.resolve = validator.resolve;
    transport.proxied = validator.proxied;
    transport.allowsPrivate = validator.allowsPrivate;
    transport.viaProxy = [](HttpRequest request, std::stop_token token) {
        return hostedSessionData(std::move(request), std::move(token));
    };
    transport.viaProxyLines = sameOriginStreamTransport();
    return transport;
}

DataTransport pinnedDataTransport(ProviderDestinationValidator validator, Clock& clock)
{
    // The transport is built once, when the closure is made; sendData() then receives its own copy
    // for each request.
    return [transport = pinnedTransport(validator, clock)](HttpRequest request, std::stop_token token) {
        return sendData(transport, std::move(request), std::move(token));
    };
}

StreamTransport pinnedStreamTransport(ProviderDestinationValidator validator, Clock& clock)
{
    return [transport = pinnedTransport(validator, clock)](HttpRequest request, std::stop_token token) {
        return sendStream(transport, std::move(request), std::move(token));
    };
}
