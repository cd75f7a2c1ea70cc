/*
 * Judges a user-defined service's definition rule by rule and throws at the first broken one. Id,
 * name and model count are tested before the base address, since the destination validator may
 * have to call the resolver; models, headers and the environment variable follow. The header and
 * variable rules are plain predicates that can be used alone, and only the main function turns
 * their false into an exception.
 */
#include "cloud/providers/custom_provider_validation.h"

#include "cloud/net/http_message.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/providers/provider_registry.h"
#include "common/icu_text.h"
#include "model/provider_catalog.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void refuse()
{
    throw ProviderRegistryError(ProviderRegistryError::Kind::invalidCustomProvider);
}

// Limits count encoded bytes, not characters: 41 letters "é" take 82 bytes and break a limit of
// 80.
qsizetype utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

}  // namespace

void validateCustomProviderDefinition(const CustomProviderDefinition& definition, const QSet<QString>& takenIDs,
                                      const ProviderDestinationValidator::Resolver& resolve,
                                      const ProviderDestinationValidator::ProxyTest& proxied)
{
    if (!CloudProviderDescriptor::isValidID(definition.id) || takenIDs.contains(definition.id))
        refuse();
    // Trimming serves only the test for a blank name; the limit counts the name as given, outer
    // spaces included.
    if (icu_text::trimmed(definition.name).isEmpty() || utf8Size(definition.name) > 80)
        refuse();
    if (definition.models.empty() || definition.models.size() > 100)
        refuse();

    // An unsafe address is reported ahead of a fault in the models, headers or variable, because
    // validate() throws before those are looked at.
    ProviderDestinationValidator validator;
    validator.resolve = resolve;
    validator.proxied = proxied;
    validator.allowsPrivate = definition.isPrivate();
    validator.validate(definition.baseURL);

    // Ids are compared exactly, so two that differ only in case count as distinct models.
    QSet<QString> modelIDs;
    for (const CustomModel& model : definition.models) {
        if (modelIDs.contains(model.id))
            refuse();
        modelIDs.insert(model.id);
    }
    for (const CustomModel& model : definition.models)
        if (model.id.isEmpty() || model.name.isEmpty() || utf8Size(model.id) > 128 || utf8Size(model.name) > 128)
            refuse();

    // Keys spelled "X-Team" and "x-team" can both be present here; the list check compares them in
    // lower case and refuses the pair.
    QList<QPair<QString, QString>> headers;
    for (auto it = definition.headers.cbegin(); it != definition.headers.cend(); ++it)
        headers.append({it.key(), it.value()});
    if (!areAcceptableCustomHeaders(headers))
        refuse();
    if (definition.environmentVariable && !isAcceptableEnvironmentVariable(*definition.environmentVariable, definition.id))
        refuse();
}

bool looksLikeSecretHeader(const QString& name, const QString& value)
{
    // The words match anywhere in the name, so "X-Author" counts through "auth", while the value
    // prefixes below match only at the start.
    const QString lowerName = name.toLower();
    for (const char* word : {"key", "token", "secret", "auth"})
        if (lowerName.contains(QLatin1String(word)))
            return true;
    const QString lowerValue = value.toLower();
    for (const char* prefix : {"bearer ", "basic ", "sk-"})
        if (lowerValue.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

const QStringList& reservedHeaderNames()
{
    // Entries must stay in lower case: the header check lowers a name before looking it up here.
    static const QStringList names{
        "authorization", "proxy-authorization", "x-api-key",    "api-key", "cookie",           "set-cookie",
        "connection",    "content-length",      "content-type", "host",    "proxy-connection", "te",
        "trailer",       "transfer-encoding",   "upgrade",
    };
    return names;
}

const QStringList& foreignServiceVariables()
{
    static const QStringList names{
        "AWS_SECRET_ACCESS_KEY", "AWS_SESSION_TOKEN", "GH_TOKEN",       "GITHUB_TOKEN", "GITLAB_TOKEN", "NPM_TOKEN",
        "SLACK_BOT_TOKEN",       "STRIPE_SECRET_KEY", "STRIPE_API_KEY",
    };
    return names;
}

bool areAcceptableCustomHeaders(const QList<QPair<QString, QString>>& headers)
{
    static const QRegularExpression nameShape(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]{1,64}")));
    if (headers.size() > 32)
        return false;
    QSet<QString> seen;
    for (const auto& [name, value] : headers) {
        const QString lower = name.toLower();
        if (seen.contains(lower) || reservedHeaderNames().contains(lower) || !nameShape.match(name).hasMatch())
            return false;
        seen.insert(lower);
        if (value.toUtf8().size() > 1024 || breaksHeaderLine(value) || looksLikeSecretHeader(name, value))
            return false;
    }
    return true;
}

bool isAcceptableEnvironmentVariable(const QString& name, const QString& providerID)
{
    // One leading character plus up to 127 more gives 128 at most, and a digit cannot come first.
    // The registry is asked only once shape and ending both fit.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z_][A-Z0-9_]{0,127}")));
    return shape.match(name).hasMatch() && (name.endsWith(QLatin1String("_KEY")) || name.endsWith(QLatin1String("_TOKEN")))
        && ProviderRegistry::mayUseEnvironmentVariable(name, providerID);
}
