#pragma once
// The rules a user-defined service must meet before it is saved: a valid id that is not taken,
// a name, 1 to 100 distinct models, a safe destination, harmless extra headers and, when it
// names one, an environment variable that looks like a key and may serve it.

#include "cloud/net/provider_destination_validator.h"
#include "model/custom_provider.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>

// Throws ProviderRegistryError::invalidCustomProvider for a broken rule (no detail of which), or
// passes on the failure of validating the base address (unsafeDestination, the resolver's error).
void validateCustomProviderDefinition(const CustomProviderDefinition& definition, const QSet<QString>& takenIDs,
                                      const ProviderDestinationValidator::Resolver& resolve,
                                      const ProviderDestinationValidator::ProxyTest& proxied);

// A header whose name or value looks like it carries a credential.
bool looksLikeSecretHeader(const QString& name, const QString& value);

// Rules of a user-defined service's definition: at most 32 headers, names unique without regard
// to case, not reserved, of 1 to 64 letters, digits and "-", values of at most 1024 UTF-8 bytes
// without line breaks, nothing that looks like a secret.
bool areAcceptableCustomHeaders(const QList<QPair<QString, QString>>& headers);
// A variable named like "^[A-Z_][A-Z0-9_]{0,127}$", ending in "_KEY" or "_TOKEN", that the
// provider may use.
bool isAcceptableEnvironmentVariable(const QString& name, const QString& providerID);

// Header names a user-defined service may not set, and environment variables that usually hold
// another service's credential.
const QStringList& reservedHeaderNames();
const QStringList& foreignServiceVariables();
