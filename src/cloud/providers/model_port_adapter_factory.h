#pragma once
// Turns a provider id, a key and a model name into a check adapter: OpenAI's or Anthropic's own
// adapter (non-streaming requests on the redirect-refusing session, streams on the same-origin
// line stream, one shared token-field memory), or the hosted check adapter, whose key is the
// account's access token. User-defined services are built by cloud operations itself.

#include "cloud/providers/prompt_port.h"
#include "common/clock.h"
#include "model/provider_catalog.h"

#include <functional>
#include <memory>

// Builds the hosted check adapter for an access token (it brings its own transport and
// destination check).
using HostedCheckAdapterMaker = std::function<std::unique_ptr<ModelPort>(const QString& accessToken)>;

// A new adapter on every call. Throws ProviderRegistryError::unknownProvider for any id but
// "openai", "anthropic" and the hosted id (and for the hosted id when no maker is given).
std::unique_ptr<ModelPort> makeModelPortAdapter(const CloudProvider& provider, const QString& key, const QString& model,
                                                const HostedCheckAdapterMaker& hostedCheckAdapter, Clock& clock);
