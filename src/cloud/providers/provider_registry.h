#pragma once
// Which AI services the app can talk to and how each authenticates: the parts that need no
// catalog value types (the hosted id, the environment-variable rules).

#include "cloud/providers/provider_registry_error.h"

#include <QHash>
#include <QString>

#include <optional>

namespace ProviderRegistry {

inline const QString hostedProviderID = QStringLiteral("parlavent");

// A variable owned by a built-in provider may serve only that provider; any other may serve all.
bool mayUseEnvironmentVariable(const QString& name, const QString& providerID);

} // namespace ProviderRegistry

// "OPENAI_API_KEY" -> "openai", "ANTHROPIC_API_KEY" -> "anthropic".
const QHash<QString, QString>& environmentVariableOwners();
// The variable's value in this process's environment, read anew on every call.
std::optional<QString> processEnvironmentValue(const QString& name);
