#pragma once
// The provider configuration file "provider-configuration.json": which source runs checks, the
// user's own compatible services, where each own-key provider's credential comes from, the last
// account seen and the inline pause after used-up credits. The one owner of that file: it keeps a
// cached copy, writes every change atomically (owner-only) under a 256 KiB limit, and sets a
// damaged file aside as provider-configuration.unreadable.json, starting again from the defaults
// (so is one past the limit, and anything not a regular file).
// Operations are synchronous on the main thread, so each read, change and write is one step that
// no other caller can interleave. No key ever goes into the file.

#include "cloud/net/provider_destination_validator.h"
#include "common/json.h"
#include "model/account_values.h"
#include "model/custom_provider.h"
#include "model/provider_catalog.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class ProviderConfigurationError : public std::exception {
public:
    // invalidSelection: the model is not an enabled model of the provider;
    // persistenceFailure: the file could not be read or a change could not be written.
    enum class Kind { invalidSelection, persistenceFailure };
    explicit ProviderConfigurationError(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override
    {
        return m_kind == Kind::invalidSelection ? "invalidSelection" : "persistenceFailure";
    }
    friend bool operator==(const ProviderConfigurationError& a, const ProviderConfigurationError& b)
    {
        return a.m_kind == b.m_kind;
    }

private:
    Kind m_kind;
};

class ProviderConfigurationStore {
public:
    struct Selection {
        QString providerID;
        QString modelID;
        friend bool operator==(const Selection&, const Selection&) = default;
    };

    // Where a provider's credential comes from: the key kept in the secret store for it, or an
    // environment variable of this process. JSON: {"key": {}} or {"environment": {"variableName": …}}.
    struct ActiveCredentialSource {
        enum class Kind { environment, key };
        Kind kind = Kind::key;
        QString variableName;  // environment only

        static ActiveCredentialSource key() { return {Kind::key, {}}; }
        static ActiveCredentialSource environment(QString name) { return {Kind::environment, std::move(name)}; }
        friend bool operator==(const ActiveCredentialSource&, const ActiveCredentialSource&) = default;
    };

    struct Persisted {
        std::optional<Selection> selection;
        std::vector<CustomProviderDefinition> customProviders;  // in the order first saved
        QMap<QString, ActiveCredentialSource> activeSources;  // provider id -> source
        std::optional<AccountSummary> account;
        std::optional<bool> accountEnded;
        std::optional<QDateTime> inlinePausedUntil;
        std::optional<qint64> inlinePausedLimit;

        static Persisted defaults() { return {}; }
        // Records a newly read account: keeps the later chat-summary agreement, and lifts the
        // inline pause when the account became paid or its daily limit rose above the paused one.
        void accountNeedsRecording(const AccountSummary& newAccount);

        friend bool operator==(const Persisted& a, const Persisted& b);
    };

    static constexpr qsizetype sizeLimit = 262'144;
    static inline const QString fileName = QStringLiteral("provider-configuration.json");

    // Loads the file once; never fails (an unreadable file leaves the cache empty).
    explicit ProviderConfigurationStore(const QString& folder);
    // "Providers" in the app's data folder.
    static QString liveFolder();

    const QString& filePath() const { return m_filePath; }

    // The cached content, loading the file again while the cache is empty; none when the file
    // exists but cannot be read.
    std::optional<Persisted> current();

    // Each change throws ProviderConfigurationError::persistenceFailure when the file cannot be
    // read or written; a failed change leaves the cache and the file as they were.
    // Throws invalidSelection (before the file is consulted) unless `models` offers `modelID` enabled.
    void select(const CloudProviderDescriptor& provider, const QString& modelID, const std::vector<CloudModelDescriptor>& models);
    // Writes only when the change altered the content.
    void update(const std::function<void(Persisted&)>& change);
    // Sets (or, with none, removes) the provider's source; always writes.
    void setActiveSource(const std::optional<ActiveCredentialSource>& source, const QString& providerID);
    // Removes the selection when it names the provider; otherwise writes nothing.
    void clearSelection(const QString& providerID);
    // How a definition is saved: in place of a stored one of the same id or appended, or only
    // appended (a new service must not take over a stored one, with its key).
    enum class SaveMode { addOrReplace, addOnly };
    // Validates the definition (its failures pass through unchanged), replaces the definition of
    // the same id where it stands or appends it, and sets its source. With addOnly, an id that a
    // stored definition already has throws ProviderRegistryError::providerExists.
    void saveCustomProvider(const CustomProviderDefinition& definition, const std::optional<ActiveCredentialSource>& source,
                            const ProviderDestinationValidator& validator, SaveMode mode = SaveMode::addOrReplace);
    // Removes the definitions of that id, its source and a selection naming it; always writes.
    void removeCustomProvider(const QString& providerID);
    // Rewrites the file as the defaults with the stored account kept, and returns the ids of the
    // custom providers it held; none when the file could not be read or written. Never throws.
    std::optional<QStringList> resetKeepingAccount();

    // Reads the file: the defaults when there is none, none when it cannot be opened or read for
    // now; an undecodable file, one too large and anything not a regular file is set aside and
    // gives the defaults.
    std::optional<Persisted> load() const;
    // Throws when the content cannot be encoded, is too large or cannot be written.
    static void save(const Persisted& value, const QString& filePath);

private:
    Persisted currentOrFail();
    void commit(const Persisted& value);

    QString m_filePath;
    std::optional<Persisted> m_value;
};

void to_json(Json& json, const ProviderConfigurationStore::Selection& selection);
void from_json(const Json& json, ProviderConfigurationStore::Selection& selection);
void to_json(Json& json, const ProviderConfigurationStore::ActiveCredentialSource& source);
void from_json(const Json& json, ProviderConfigurationStore::ActiveCredentialSource& source);
void to_json(Json& json, const ProviderConfigurationStore::Persisted& persisted);
void from_json(const Json& json, ProviderConfigurationStore::Persisted& persisted);
