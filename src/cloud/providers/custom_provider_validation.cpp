#include "cloud/providers/custom_provider_validation.h"

#include "cloud/providers/provider_registry_error.h"
#include "common/icu_text.h"
#include "model/provider_catalog.h"

namespace {

[[noreturn]] void refuse()
{
    throw ProviderRegistryError(ProviderRegistryError::Kind::invalidCustomProvider);
}

qsizetype utf8Size(const QString& text) { return text.toUtf8().size(); }

} // namespace

void validateCustomProviderDefinition(const CustomProviderDefinition& definition, const QSet<QString>& takenIDs,
                                      const ProviderDestinationValidator::Resolver& resolve,
                                      const ProviderDestinationValidator::ProxyTest& proxied)
{
    if (!CloudProviderDescriptor::isValidID(definition.id) || takenIDs.contains(definition.id))
        refuse();
    if (icu_text::trimmed(definition.name).isEmpty() || utf8Size(definition.name) > 80)
        refuse();
    if (definition.models.empty() || definition.models.size() > 100)
        refuse();

    ProviderDestinationValidator validator;
    validator.resolve = resolve;
    validator.proxied = proxied;
    validator.allowsPrivate = definition.isPrivate();
    validator.validate(definition.baseURL);

    QSet<QString> modelIDs;
    for (const CustomModel& model : definition.models) {
        if (modelIDs.contains(model.id))
            refuse();
        modelIDs.insert(model.id);
    }
    for (const CustomModel& model : definition.models)
        if (model.id.isEmpty() || model.name.isEmpty() || utf8Size(model.id) > 128 || utf8Size(model.name) > 128)
            refuse();

    QList<QPair<QString, QString>> headers;
    for (auto it = definition.headers.cbegin(); it != definition.headers.cend(); ++it)
        headers.append({it.key(), it.value()});
    if (!areAcceptableCustomHeaders(headers))
        refuse();
    if (definition.environmentVariable && !isAcceptableEnvironmentVariable(*definition.environmentVariable, definition.id))
        refuse();
}
