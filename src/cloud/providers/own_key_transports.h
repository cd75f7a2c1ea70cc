#pragma once
// The transports an own-key adapter is given. Built-in providers stream through the same-origin
// line stream; a user-defined provider gets a destination check, a data transport and a stream
// transport bound to its own destination validator (the pinned transport).

#include "cloud/net/pinned_transport.h"
#include "cloud/net/provider_destination_validator.h"
#include "cloud/net/transport_types.h"

#include <functional>

// Checks a URL before anything is sent: resolves its host once, then validates with that answer.
using DestinationCheck = std::function<QCoro::Task<>(QUrl url)>;

StreamTransport sameOriginStreamTransport();
DestinationCheck destinationCheck(ProviderDestinationValidator validator);
// The pinned transport of a validator, whose proxied road uses the hosted session and the
// same-origin line stream.
PinnedTransport pinnedTransport(const ProviderDestinationValidator& validator, Clock& clock);
DataTransport pinnedDataTransport(ProviderDestinationValidator validator, Clock& clock);
StreamTransport pinnedStreamTransport(ProviderDestinationValidator validator, Clock& clock);
