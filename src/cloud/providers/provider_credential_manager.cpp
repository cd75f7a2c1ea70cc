/*
 * Moves a provider's credential between the secret store and the process environment while the
 * provider configuration records which of the two is in use. saveKey and removeCredential share
 * one order: remember the old item, change the secret store, then record the source through
 * setSourceRestoringOnFailure, which undoes the store change if recording fails. useEnvironment
 * records the source first and deletes the stored key afterwards. hasCredential and secret get the
 * source from their caller and turn it into a summary or the credential itself.
 */
#include "cloud/providers/provider_credential_manager.h"

#include "common/icu_text.h"
#include "model/cloud_check_error.h"

namespace {

[[noreturn]] void unsupported()
{
    throw ProviderRegistryError(ProviderRegistryError::Kind::unsupportedMethod);
}

// Trims for the test only: a key with spaces around it passes and keeps them, since saveKey stores
// the text it was given.
bool isBlankKey(const QString& text)
{
    return icu_text::trimmed(text).isEmpty();
}

const QString storedKeyLabel = QStringLiteral("API key");

// The name of a provider's key in a keyring manager.
QString keyItemLabel(const CloudProviderDescriptor& provider)
{
    return QStringLiteral("Parlavent: %1 key").arg(provider.name.isEmpty() ? provider.id : provider.name);
}

}  // namespace

std::optional<QString> ProviderCredentialManager::usableVariable(const QString& name, const QString& providerID) const
{
    // Ownership is tested before the lookup, so OPENAI_API_KEY yields nothing for the provider
    // "anthropic" even when it is set.
    if (!ProviderRegistry::mayUseEnvironmentVariable(name, providerID))
        return std::nullopt;
    // Calling an empty std::function would throw; without an environment function every variable
    // counts as unset.
    const auto value = m_environment ? m_environment(name) : std::nullopt;
    if (!value || isBlankKey(*value))
        return std::nullopt;
    return value;
}

QCoro::Task<KeyCheck::Outcome> ProviderCredentialManager::saveKey(ResolvedProvider provider, QString key,
                                                                  std::vector<AuthenticationMethod> methods, Verification verify)
{
    const bool offersKey = std::any_of(methods.begin(), methods.end(), [](const AuthenticationMethod& method) {
        return std::holds_alternative<AuthenticationMethod::ApiKey>(method.method);
    });
    // Both tests come before verify, so the provider is never asked about a blank key.
    if (!offersKey || isBlankKey(key))
        unsupported();

    auto verifying = verify(key);
    const KeyCheck::Outcome outcome = co_await std::move(verifying);
    // Only a refusal stops here. Any other outcome still stores the key and is returned, so the
    // caller can tell how the check went.
    if (outcome == KeyCheck::Outcome::refused)
        throw CloudCheckError(CloudCheckError::Case::invalidKey);

    const QString providerID = provider.descriptor.id;
    // Has to run before the save below, which replaces the item that a rollback would need.
    auto remembering = previousCredential(providerID);
    const std::optional<StoredCredential> previous = co_await std::move(remembering);
    auto saving =
        m_store.save(stored_credential::encode(StoredKeyCredential{key}), providerID, keyItemLabel(provider.descriptor));
    co_await std::move(saving);
    auto recording = setSourceRestoringOnFailure(Source::key(), previous, provider.descriptor);
    co_await std::move(recording);
    co_return outcome;
}

QCoro::Task<ConnectionSummary> ProviderCredentialManager::useEnvironment(ResolvedProvider provider, QString variableName,
                                                                         std::vector<AuthenticationMethod> methods)
{
    const bool offered = std::any_of(methods.begin(), methods.end(), [&](const AuthenticationMethod& method) {
        const auto* environment = std::get_if<AuthenticationMethod::Environment>(&method.method);
        return environment
            && std::find(environment->variableNames.begin(), environment->variableNames.end(), variableName)
            != environment->variableNames.end();
    });
    if (!offered)
        unsupported();
    // The value only has to exist and be non-blank; it is not kept, because secret reads the
    // variable again on each call.
    const auto value = m_environment ? m_environment(variableName) : std::nullopt;
    if (!value || isBlankKey(*value))
        unsupported();

    const QString providerID = provider.descriptor.id;
    // If this throws, the stored key is still there and the old source keeps working. Deleting
    // first would lose a key that nothing here remembers.
    m_configuration->setActiveSource(Source::environment(variableName), providerID);
    try {
        auto removing = m_store.remove(providerID);
        co_await std::move(removing);
    } catch (const CloudAPIKeyStore::StoreError&) {
        // The key stays in the secret store, and no source refers to it.
    }
    co_return ConnectionSummary{true, CloudCredentialSource::environment, variableName};
}

QCoro::Task<> ProviderCredentialManager::removeCredential(CloudProviderDescriptor provider)
{
    const QString providerID = provider.id;
    auto remembering = previousCredential(providerID);
    const std::optional<StoredCredential> previous = co_await std::move(remembering);
    auto removing = m_store.remove(providerID);
    co_await std::move(removing);
    // No source means the provider's entry is removed. If that cannot be written, the deleted key
    // is saved again, so the entry still on file does not point at a missing item.
    auto recording = setSourceRestoringOnFailure(std::nullopt, previous, provider);
    co_await std::move(recording);
}

QCoro::Task<std::optional<ConnectionSummary>> ProviderCredentialManager::hasCredential(CloudProviderDescriptor provider,
                                                                                       std::optional<Source> source)
{
    // Without a source the provider is not connected, even if a key is still stored, as after a
    // failed deletion in useEnvironment.
    if (!source)
        co_return std::nullopt;
    if (source->kind == Source::Kind::key) {
        auto looking = m_store.contains(provider.id);
        if (co_await std::move(looking))
            co_return ConnectionSummary{true, CloudCredentialSource::key, storedKeyLabel};
        co_return std::nullopt;
    }
    // The same test as in secret, so a variable reported as connected here also yields a
    // credential there while its value stays unchanged.
    if (!usableVariable(source->variableName, provider.id))
        co_return std::nullopt;
    co_return ConnectionSummary{true, CloudCredentialSource::environment, source->variableName};
}

QCoro::Task<QString> ProviderCredentialManager::secret(ResolvedProvider provider, std::optional<Source> source)
{
    if (!source)
        unsupported();
    const QString providerID = provider.descriptor.id;
    if (source->kind == Source::Kind::key) {
        auto reading = m_store.readCredential(providerID);
        const std::optional<StoredCredential> credential = co_await std::move(reading);
        // A null pointer covers two cases: no item at all, and an item holding another kind of
        // credential than a key.
        const auto* stored = credential ? std::get_if<StoredKeyCredential>(&*credential) : nullptr;
        if (!stored)
            unsupported();
        co_return stored->key;
    }
    const auto value = usableVariable(source->variableName, providerID);
    if (!value)
        unsupported();
    // A value of "abc" followed by a line break is handed out as "abc".
    co_return icu_text::trimmed(*value).toString();
}

QCoro::Task<> ProviderCredentialManager::setSourceRestoringOnFailure(std::optional<Source> source,
                                                                     std::optional<StoredCredential> previous,
                                                                     CloudProviderDescriptor provider)
{
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
    // rollback runs after the handler has ended.
    std::exception_ptr failure;
    try {
        m_configuration->setActiveSource(source, provider.id);
    } catch (const ProviderConfigurationError&) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    try {
        auto restoring = restoreCredential(std::move(previous), std::move(provider));
        co_await std::move(restoring);
    } catch (...) {
        // The configuration's failure is the one the caller needs.
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<StoredCredential>> ProviderCredentialManager::previousCredential(QString providerID)
{
    // Reads the raw bytes so that two failures stay apart: a failed read leaves through the
    // exception, while bytes that do not decode lead to the deletion below.
    auto reading = m_store.read(providerID);
    const std::optional<QByteArray> data = co_await std::move(reading);
    if (!data)
        co_return std::nullopt;
    try {
        co_return stored_credential::decode(*data);
    } catch (const std::exception&) {
    }
    auto removing = m_store.remove(providerID);
    co_await std::move(removing);
    co_return std::nullopt;
}

QCoro::Task<> ProviderCredentialManager::restoreCredential(std::optional<StoredCredential> previous,
                                                           CloudProviderDescriptor provider)
{
    // No previous item means the store was empty before the change, so undoing a save is a
    // removal.
    if (previous) {
        auto saving = m_store.save(stored_credential::encode(*previous), provider.id, keyItemLabel(provider));
        co_await std::move(saving);
    } else {
        auto removing = m_store.remove(provider.id);
        co_await std::move(removing);
    }
}
