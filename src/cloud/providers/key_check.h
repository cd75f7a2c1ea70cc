#pragma once
// Before a key is saved, the provider is asked to list its models with it. Only a refusal keeps
// the key out; a key that could not be checked is saved all the same. Never fails: every failure
// becomes an outcome. Logs statuses and error names only, never the key.

#include "cloud/net/http_message.h"
#include "cloud/net/provider_destination_validator.h"
#include "cloud/net/transport_types.h"
#include "common/clock.h"
#include "model/custom_provider.h"

#include <QByteArrayView>
#include <QMap>

#include <exception>
#include <functional>
#include <optional>
#include <variant>

struct ResolvedProvider;

namespace KeyCheck {

enum class Outcome { accepted, refused, unverified };

// Where the key is checked: a user-defined service, or OpenAI or Anthropic themselves.
struct Custom {
    QUrl baseURL;
    QMap<QString, QString> headers;
    CustomAuthStyle auth = CustomAuthStyle::bearer;
    CustomWireFormat format = CustomWireFormat::openai;
    bool privateNetwork = false;
    friend bool operator==(const Custom&, const Custom&) = default;
};
struct OpenAI {
    friend bool operator==(const OpenAI&, const OpenAI&) = default;
};
struct Anthropic {
    friend bool operator==(const Anthropic&, const Anthropic&) = default;
};
using Destination = std::variant<Custom, OpenAI, Anthropic>;

// A provider with a base address is checked as a custom service; "openai" and "anthropic"
// without one at their own APIs; any other provider is not checked (none).
std::optional<Destination> destination(const ResolvedProvider& provider);

// The models listing: GET, 15 seconds, the key in the provider's header (none for an empty key).
HttpRequest request(const Destination& destination, const QString& key);

// How the listing is sent: built-in providers on the hosted session (no redirect followed),
// custom services on the pinned transport of their validator.
struct Transports {
    DataTransport builtIn;
    std::function<DataTransport(ProviderDestinationValidator)> custom;
    static Transports live(Clock& clock);
};

// Sends the listing and judges the reply. Never fails. `validator` is the live validator; a
// custom destination uses it with the destination's private-network mark.
QCoro::Task<Outcome> check(Destination destination, QString key, ProviderDestinationValidator validator, Transports transports,
                           std::stop_token token = {});

// The verdict on a reply; no response means the reply was not an HTTP answer.
Outcome judge(QByteArrayView body, const std::optional<HttpResponse>& response);
// The verdict when the transport failed.
Outcome noAnswer(const std::exception_ptr& error);
// A 401/403 that names a region or permission problem of the account rather than the key.
bool noVerdictError(QByteArrayView body);

}  // namespace KeyCheck
