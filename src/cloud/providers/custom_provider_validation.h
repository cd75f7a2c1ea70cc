#pragma once
// The rules a user-defined service must meet before it is saved: a valid id that is not taken,
// a name, 1 to 100 distinct models, a safe destination, harmless extra headers and, when it
// names one, an environment variable that looks like a key and may serve it.

#include "cloud/providers/provider_destination_validator.h"
#include "model/custom_provider.h"

#include <QSet>

// Throws ProviderRegistryError::invalidCustomProvider for a broken rule (no detail of which), or
// passes on the failure of validating the base address (unsafeDestination, the resolver's error).
void validateCustomProviderDefinition(const CustomProviderDefinition& definition, const QSet<QString>& takenIDs,
                                      const ProviderDestinationValidator::Resolver& resolve,
                                      const ProviderDestinationValidator::ProxyTest& proxied);
