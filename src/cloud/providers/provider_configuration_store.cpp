/*
 * Keeps the provider settings in one JSON file with a copy in memory. Each change follows the same
 * path: currentOrFail() hands out a copy, the method edits it, and commit() writes the file before
 * it replaces m_value, so a failed step leaves both as they were. The conversion functions define
 * the file format and throw on a malformed one, which load() answers by moving the file aside and
 * starting from the defaults. A file that merely could not be opened or read leaves the store
 * without a value, and changes then fail instead of overwriting it.
 */
#include "cloud/providers/provider_configuration_store.h"

#include "cloud/providers/custom_provider_validation.h"
#include "cloud/providers/provider_registry.h"
#include "common/bounded_file.h"
#include "common/json_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

using Store = ProviderConfigurationStore;

// ---- JSON ----------------------------------------------------------------------------------------

constexpr auto selectionJson = json::record<Store::Selection>(json::field("providerID", &Store::Selection::providerID),
                                                              json::field("modelID", &Store::Selection::modelID));

void to_json(Json& json, const Store::Selection& selection)
{
    selectionJson.encode(json, selection);
}
void from_json(const Json& json, Store::Selection& selection)
{
    selectionJson.decode(json, selection);
}

// The case name is the only key: {"key": {}} or {"environment": {"variableName": "NAME"}}. The
// reader below depends on this shape.
void to_json(Json& json, const Store::ActiveCredentialSource& source)
{
    json = Json::object();
    if (source.kind == Store::ActiveCredentialSource::Kind::key) {
        json["key"] = Json::object();
    } else {
        Json environment = Json::object();
        environment["variableName"] = source.variableName;
        json["environment"] = std::move(environment);
    }
}

void from_json(const Json& json, Store::ActiveCredentialSource& source)
{
    const std::string kind = json::oneKeyCase(json, {"key", "environment"});
    const Json& payload = json.at(kind);
    if (!payload.is_object())
        throw JsonDecodeError::typeMismatch(kind, "Dictionary");
    if (kind == "key")
        source = Store::ActiveCredentialSource::key();
    else
        source = Store::ActiveCredentialSource::environment(json::required<QString>(payload, "variableName"));
}

// Field names and forms must match from_json() below, or a saved file would no longer load as it
// was.
void to_json(Json& json, const Store::Persisted& persisted)
{
    json = Json::object();
    json::putOptional(json, "selection", persisted.selection);
    json["customProviders"] = persisted.customProviders;
    Json sources = Json::object();
    for (auto it = persisted.activeSources.cbegin(); it != persisted.activeSources.cend(); ++it)
        sources[json::toStd(it.key())] = it.value();
    json["activeSources"] = std::move(sources);
    json::putOptional(json, "account", persisted.account);
    json::putOptional(json, "accountEnded", persisted.accountEnded);
    // Stored as a number of seconds from the reference date; the key is left out when there is no
    // pause.
    if (persisted.inlinePausedUntil)
        json["inlinePausedUntil"] = json::secondsSinceReferenceDate(*persisted.inlinePausedUntil);
    json::putOptional(json, "inlinePausedLimit", persisted.inlinePausedLimit);
}

// `customProviders` and `activeSources` must be present, even if empty. An exception from here
// makes load() set the whole file aside.
void from_json(const Json& json, Store::Persisted& persisted)
{
    if (!json.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    persisted.selection = json::optional<Store::Selection>(json, "selection");
    persisted.customProviders = json::required<std::vector<CustomProviderDefinition>>(json, "customProviders");
    if (!json.contains("activeSources"))
        throw JsonDecodeError::keyNotFound("activeSources");
    const Json& sources = json.at("activeSources");
    if (!sources.is_object())
        throw JsonDecodeError::typeMismatch("activeSources", "Dictionary");
    persisted.activeSources.clear();
    // One bad entry is dropped, not the whole file.
    for (const auto& [providerID, value] : sources.items()) {
        try {
            // A null entry is passed over like an absent one.
            if (!value.is_null())
                persisted.activeSources.insert(json::fromStd(providerID), value.get<Store::ActiveCredentialSource>());
        } catch (const std::exception&) {
        }
    }
    persisted.account = json::optional<AccountSummary>(json, "account");
    persisted.accountEnded = json::optional<bool>(json, "accountEnded");
    const auto pausedUntil = json::optional<double>(json, "inlinePausedUntil");
    persisted.inlinePausedUntil = pausedUntil ? std::optional(json::dateFromReferenceSeconds(*pausedUntil)) : std::nullopt;
    persisted.inlinePausedLimit = json::optional<qint64>(json, "inlinePausedLimit");
}

// update() relies on this to decide whether to write: a field missing here could change without
// ever reaching the file.
bool operator==(const Store::Persisted& a, const Store::Persisted& b)
{
    return a.selection == b.selection && a.customProviders == b.customProviders && a.activeSources == b.activeSources
        && a.account == b.account && a.accountEnded == b.accountEnded && a.inlinePausedUntil == b.inlinePausedUntil
        && a.inlinePausedLimit == b.inlinePausedLimit;
}

// ---- Account recording ------------------------------------------------------------------------

void Store::Persisted::accountNeedsRecording(const AccountSummary& newAccount)
{
    // Compared with the old account, so this must come before `account` is replaced. A first
    // account that is already paid counts as becoming paid.
    const bool becamePaid = newAccount.tier == AccountTier::paid && (!account || account->tier != AccountTier::paid);
    // The pause remembers the limit it began under: with 100 stored, a new limit of 500 ends it,
    // while 100 or less does not. Without credits in the new account nothing has risen.
    const bool limitRose = inlinePausedLimit && newAccount.credits && *inlinePausedLimit < newAccount.credits->limit;
    AccountSummary recorded = newAccount;
    // The later agreement wins, so a summary that lacks it or carries an older one cannot undo it.
    // A missing value counts as empty text, which sorts before any other.
    if (account && account->chatAgreed) {
        const QString own = recorded.chatAgreed.value_or(QString());
        // Year-month-day texts compare in time order.
        if (own < *account->chatAgreed)
            recorded.chatAgreed = account->chatAgreed;
    }
    account = std::move(recorded);
    // Both pause fields go together, as the limit has meaning only for the pause it belongs to.
    if (becamePaid || limitRose) {
        inlinePausedUntil.reset();
        inlinePausedLimit.reset();
    }
}

// ---- Store ------------------------------------------------------------------------------------------

Store::ProviderConfigurationStore(const QString& folder) : m_filePath(QDir(folder).filePath(fileName))
{
    m_value = load();
}

QString Store::liveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Providers");
}

// An earlier load may have been refused, so it is tried again here until one succeeds; after that
// the file is not read again by this method.
std::optional<Store::Persisted> Store::current()
{
    if (!m_value)
        m_value = load();
    return m_value;
}

// Three outcomes: the parsed settings, the defaults when there is no file or an unusable one was
// moved aside, or none when the file could not be opened or read.
std::optional<Store::Persisted> Store::load() const
{
    const bounded_file::Read file = bounded_file::read(m_filePath, sizeLimit);
    using bounded_file::Refusal;
    if (file.refusal == Refusal::missing)
        return Persisted::defaults();
    // A file that may be read later is kept as it is, and no change is written over it.
    if (file.refusal == Refusal::unopenable || file.refusal == Refusal::readFailed)
        return std::nullopt;
    try {
        // Any other refusal, such as a file over the limit, skips the parse and falls through to
        // the same place as a parse error.
        if (file)
            return json::parse(file.bytes).get<Persisted>();
    } catch (const std::exception&) {
    }
    // Kept for a person to look at, whatever stands there (a FIFO, a folder, a file too large);
    // the next write starts from the defaults.
    QString aside = m_filePath;
    // Swaps the last four characters, which presumes a name ending in "json": "name.json" becomes
    // "name.unreadable.json".
    aside.replace(aside.size() - 4, 4, QStringLiteral("unreadable.json"));
    // QFile::rename() does not overwrite, so an older file set aside has to go first; only the
    // latest is kept.
    QFile::remove(aside);
    QFile::rename(m_filePath, aside);
    return Persisted::defaults();
}

void Store::save(const Persisted& value, const QString& filePath)
{
    // Checked against the limit load() reads with, before the existing file is touched.
    const QByteArray data = json::serialize(Json(value));
    if (data.size() > sizeLimit)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the old settings whole.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
    // Restricted to the owner before any data is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size() || !file.commit())
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
}

// Returns a copy, so callers can edit it freely; nothing counts until commit().
Store::Persisted Store::currentOrFail()
{
    auto value = current();
    if (!value)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
    return std::move(*value);
}

// Memory follows the disk: m_value changes only after the save succeeded. Other exceptions, such
// as one from serialising, are turned into the store's own error.
void Store::commit(const Persisted& value)
{
    try {
        save(value, m_filePath);
    } catch (const std::exception&) {
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure);
    }
    m_value = value;
}

void Store::select(const CloudProviderDescriptor& provider, const QString& modelID,
                   const std::vector<CloudModelDescriptor>& models)
{
    // The model must be in the given list and enabled; otherwise the old selection stays.
    const bool offered = std::any_of(models.begin(), models.end(),
                                     [&](const CloudModelDescriptor& model) { return model.id == modelID && model.enabled; });
    if (!offered)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::invalidSelection);
    Persisted value = currentOrFail();
    value.selection = Selection{provider.id, modelID};
    commit(value);
}

void Store::update(const std::function<void(Persisted&)>& change)
{
    Persisted value = currentOrFail();
    change(value);
    // m_value is certain to be set here, because currentOrFail() has just succeeded. An unchanged
    // value costs no write.
    if (value == *m_value)
        return;
    commit(value);
}

// No source means the provider's entry is removed.
void Store::setActiveSource(const std::optional<ActiveCredentialSource>& source, const QString& providerID)
{
    Persisted value = currentOrFail();
    if (source)
        value.activeSources.insert(providerID, *source);
    else
        value.activeSources.remove(providerID);
    commit(value);
}

// A selection of another provider is left alone, without a write.
void Store::clearSelection(const QString& providerID)
{
    Persisted value = currentOrFail();
    if (!value.selection || value.selection->providerID != providerID)
        return;
    value.selection.reset();
    commit(value);
}

void Store::saveCustomProvider(const CustomProviderDefinition& definition, const std::optional<ActiveCredentialSource>& source,
                               const ProviderDestinationValidator& validator, SaveMode mode)
{
    Persisted value = currentOrFail();
    // Only addOnly refuses an id that is already saved; otherwise the definition replaces the one
    // with that id.
    if (mode == SaveMode::addOnly && std::any_of(value.customProviders.begin(), value.customProviders.end(),
                                                 [&](const CustomProviderDefinition& d) { return d.id == definition.id; }))
        throw ProviderRegistryError(ProviderRegistryError::Kind::providerExists);
    // The definition's own id is left out of the custom ones, or saving an edited provider would
    // collide with itself. Built-in ids are always taken.
    QSet<QString> taken;
    for (const CloudProviderDescriptor& builtIn : builtInProviderCatalog())
        taken.insert(builtIn.id);
    for (const CustomProviderDefinition& other : value.customProviders)
        if (other.id != definition.id)
            taken.insert(other.id);
    // Runs before the copy is edited, so a rejected definition changes nothing.
    validateCustomProviderDefinition(definition, taken, validator.resolve, validator.proxied);

    const auto existing = std::find_if(value.customProviders.begin(), value.customProviders.end(),
                                       [&](const CustomProviderDefinition& d) { return d.id == definition.id; });
    // Replacing in place keeps the provider's position in the list.
    if (existing != value.customProviders.end())
        *existing = definition;
    else
        value.customProviders.push_back(definition);
    // The source is replaced along with the definition: passing none drops the one saved before.
    if (source)
        value.activeSources.insert(definition.id, *source);
    else
        value.activeSources.remove(definition.id);
    commit(value);
}

// Definition, source and selection go in one commit, so the file never selects a provider that was
// just removed.
void Store::removeCustomProvider(const QString& providerID)
{
    Persisted value = currentOrFail();
    std::erase_if(value.customProviders, [&](const CustomProviderDefinition& d) { return d.id == providerID; });
    value.activeSources.remove(providerID);
    if (value.selection && value.selection->providerID == providerID)
        value.selection.reset();
    commit(value);
}

// Reads the file afresh instead of using m_value, and gives none when it cannot be read or
// written; m_value is then unchanged.
std::optional<QStringList> Store::resetKeepingAccount()
{
    const auto loaded = load();
    if (!loaded)
        return std::nullopt;
    Persisted reset = Persisted::defaults();
    // Only the account summary is carried over; the pause, the selection and the sources return to
    // their defaults.
    reset.account = loaded->account;
    try {
        save(reset, m_filePath);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    m_value = reset;
    // The ids come from the loaded value, because after the reset the store no longer knows them.
    QStringList ids;
    for (const CustomProviderDefinition& definition : loaded->customProviders)
        ids.append(definition.id);
    return ids;
}
