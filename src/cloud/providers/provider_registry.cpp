/*
 * Answers which providers and models are built in, which models a provider offers and how it can
 * be given a credential. The catalogs are fixed tables, while custom definitions are passed in by
 * the caller and consulted only when the built-in data has no match. Lists of methods go through
 * usableMethods, which looks at the environment on each call, so the answer follows the variables'
 * current values. mayUseEnvironmentVariable reserves certain variable names for one provider;
 * ProviderCredentialManager applies the same rule when it reads a variable.
 */
#include "cloud/providers/provider_registry.h"

#include "common/icu_text.h"

#include <QProcessEnvironment>

// Searches the built-in models only, so a custom model's id comes back unchanged, whereas
// "gpt-4o-mini" gives "GPT-4o mini".
QString modelDisplayName(const QString& modelID)
{
    for (const CloudModelDescriptor& model : builtInModelCatalog())
        if (model.id == modelID)
            return model.name;
    return modelID;
}

// Keep this in step with the variables named in the ProviderRegistry constructor: a name missing
// here counts as free, and any custom definition could then use it.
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
    // Tells an unset variable (none) from one set to an empty text, which is returned as an empty
    // string.
    if (!environment.contains(name))
        return std::nullopt;
    return environment.value(name);
}

// The hosted provider has neither a key page nor an entry in integrations, so
// authenticationMethods finds no built-in method for it.
const std::vector<CloudProviderDescriptor>& builtInProviderCatalog()
{
    static const std::vector<CloudProviderDescriptor> catalog{
        {.id = ProviderRegistry::hostedProviderID,
         .adapterID = QStringLiteral("parlavent"),
         .name = QStringLiteral("Parlavent Engine"),
         .apiKeyURL = std::nullopt},
        {.id = QStringLiteral("openai"),
         .adapterID = QStringLiteral("openai"),
         .name = QStringLiteral("OpenAI"),
         .apiKeyURL = QUrl(QStringLiteral("https://platform.openai.com/api-keys"))},
        {.id = QStringLiteral("anthropic"),
         .adapterID = QStringLiteral("anthropic"),
         .name = QStringLiteral("Anthropic"),
         .apiKeyURL = QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"))},
    };
    return catalog;
}

// Each providerID must equal an id in builtInProviderCatalog, since models selects by that text
// alone.
const std::vector<CloudModelDescriptor>& builtInModelCatalog()
{
    static const std::vector<CloudModelDescriptor> catalog{
        {.id = ProviderRegistry::hostedProviderID,
         .providerID = ProviderRegistry::hostedProviderID,
         .name = QStringLiteral("Parlavent Engine"),
         .enabled = true},
        {.id = QStringLiteral("gpt-4o-mini"),
         .providerID = QStringLiteral("openai"),
         .name = QStringLiteral("GPT-4o mini"),
         .enabled = true},
        {.id = QStringLiteral("claude-haiku-5-5"),
         .providerID = QStringLiteral("anthropic"),
         .name = QStringLiteral("Claude Haiku 5.5"),
         .enabled = true},
    };
    return catalog;
}

// In the body, `environment` names the parameter, which has already been moved from; the member
// holds the function.
ProviderRegistry::ProviderRegistry(bool ownKeysEnabled, Environment environment)
    : environment(std::move(environment)), ownKeysEnabled(ownKeysEnabled)
{
    const auto methods = [](const QString& label, const QString& variable) {
        return std::vector<AuthenticationMethod>{{AuthenticationMethod::ApiKey{label}},
                                                 {AuthenticationMethod::Environment{{variable}}}};
    };
    integrations[QStringLiteral("openai")] = methods(QStringLiteral("OpenAI API key"), QStringLiteral("OPENAI_API_KEY"));
    integrations[QStringLiteral("anthropic")] = methods(QStringLiteral("Anthropic API key"), QStringLiteral("ANTHROPIC_API_KEY"));
}

ProviderRegistry ProviderRegistry::live()
{
    // The flag does not affect integrations, which the constructor fills either way.
    return ProviderRegistry(false, processEnvironmentValue);
}

std::vector<AuthenticationMethod>
ProviderRegistry::authenticationMethods(const CloudProviderDescriptor& descriptor,
                                        const std::vector<CustomProviderDefinition>& definitions) const
{
    // A built-in id wins: a custom definition with the id "openai" cannot change the methods
    // offered for it.
    if (const auto found = integrations.find(descriptor.id); found != integrations.end())
        return usableMethods(found->second);
    const auto definition = std::find_if(definitions.begin(), definitions.end(),
                                         [&](const CustomProviderDefinition& d) { return d.id == descriptor.id; });
    if (definition == definitions.end())
        return {};
    std::vector<AuthenticationMethod> methods{{AuthenticationMethod::ApiKey{}}};
    // A definition "my-service" that names OPENAI_API_KEY is offered the key method only, because
    // that variable belongs to "openai".
    if (definition->environmentVariable && mayUseEnvironmentVariable(*definition->environmentVariable, descriptor.id))
        methods.push_back({AuthenticationMethod::Environment{{*definition->environmentVariable}}});
    return usableMethods(methods);
}

// Keeps the order of the methods and passes key methods through untouched. With OPENAI_API_KEY
// unset or blank, "openai" is left with its key method alone.
std::vector<AuthenticationMethod> ProviderRegistry::usableMethods(const std::vector<AuthenticationMethod>& methods) const
{
    std::vector<AuthenticationMethod> usable;
    for (const AuthenticationMethod& method : methods) {
        const auto* variables = std::get_if<AuthenticationMethod::Environment>(&method.method);
        if (!variables) {
            usable.push_back(method);
            continue;
        }
        AuthenticationMethod::Environment kept;
        for (const QString& name : variables->variableNames) {
            const auto value = environment ? environment(name) : std::nullopt;
            if (value && !icu_text::trimmed(*value).isEmpty())
                kept.variableNames.push_back(name);
        }
        // An environment method with no names left is dropped, so callers never get one without a
        // variable to choose.
        if (!kept.variableNames.empty())
            usable.push_back({std::move(kept)});
    }
    return usable;
}

std::vector<CloudModelDescriptor> ProviderRegistry::models(const QString& providerID,
                                                           const std::vector<CustomProviderDefinition>& definitions)
{
    std::vector<CloudModelDescriptor> models;
    for (const CloudModelDescriptor& model : builtInModelCatalog())
        if (model.providerID == providerID)
            models.push_back(model);
    // One built-in model is enough to end the search; custom models are not added to a built-in
    // provider's list.
    if (!models.empty())
        return models;
    const auto definition = std::find_if(definitions.begin(), definitions.end(),
                                         [&](const CustomProviderDefinition& d) { return d.id == providerID; });
    if (definition == definitions.end())
        return {};
    // Custom models are marked enabled throughout and keep the order of their definition.
    for (const CustomModel& model : definition->models)
        models.push_back({model.id, providerID, model.name, true});
    return models;
}

bool ProviderRegistry::mayUseEnvironmentVariable(const QString& name, const QString& providerID)
{
    const auto owner = environmentVariableOwners().find(name);
    // Names without an owner are open to every provider. A listed one needs an exact match:
    // OPENAI_API_KEY is allowed for "openai" and refused for "OpenAI".
    return owner == environmentVariableOwners().end() || *owner == providerID;
}
