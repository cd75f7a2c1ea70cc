#include "cloud/providers/provider_registry.h"

#include <QProcessEnvironment>

const QHash<QString, QString>& environmentVariableOwners()
{
    static const QHash<QString, QString> owners{
        {QStringLiteral("OPENAI_API_KEY"), QStringLiteral("openai")},
        {QStringLiteral("ANTHROPIC_API_KEY"), QStringLiteral("anthropic")},
    };
    return owners;
}

std::optional<QString> processEnvironmentValue(const QString& name)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(name))
        return std::nullopt;
    return environment.value(name);
}

namespace ProviderRegistry {

bool mayUseEnvironmentVariable(const QString& name, const QString& providerID)
{
    const auto owner = environmentVariableOwners().find(name);
    return owner == environmentVariableOwners().end() || *owner == providerID;
}

} // namespace ProviderRegistry
