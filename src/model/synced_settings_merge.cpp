/*
 * Merges settings held as JSON objects, either three-way against an agreed base or two-way on a
 * first sync. Both routes settle the ordinary keys first, then build one profile list, with the
 * remote profiles ahead of those found only here, and note the identities whose names come from
 * this side. The list and that set go to dedupeProfileNames, which changes names only for the
 * noted identities. Settings that are not objects count as empty ones.
 */
#include "model/synced_settings_merge.h"

#include "common/icu_text.h"
#include "model/writing_profile.h"

#include <algorithm>

namespace {

const std::string profilesKey = "profiles";

using OptionalValue = std::optional<JSONValue>;

// Local changes win; remote changes fill in where nothing changed here; a deletion here wins.
OptionalValue mergeKey(const OptionalValue& local, const OptionalValue& base, const OptionalValue& remote)
{
    // With base 1, local 1 and remote 2 give 2, while local 3 and remote 2 give 3. If local is
    // still 1 and remote has no value, the result is none, which carries the remote deletion over.
    if (local && base)
        return *local == *base ? remote : local;
    if (local)
        return local;
    // None makes the callers leave the key out, even if the remote value has changed since the
    // base.
    if (base)
        return std::nullopt;
    return remote;
}

// Keys of the objects in first-seen order: remote, then local, then base.
std::vector<std::string> unionOfKeys(std::initializer_list<const JSONValue*> objects)
{
    std::vector<std::string> keys;
    for (const JSONValue* object : objects)
        for (const auto& key : object->keys())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
    return keys;
}

JSONValue asObject(const JSONValue& value)
{
    return value.isObject() ? value : JSONValue::object();
}

OptionalValue nameOf(const JSONValue& profile)
{
    return profile.value("name");
}

JSONValue arrayOf(const QList<JSONValue>& profiles)
{
    JSONValue array = JSONValue::array();
    for (const auto& profile : profiles)
        array.append(profile);
    return array;
}

// Same name, writing context, variation count and instructions (missing counts as null).
bool looksLikeSameProfile(const JSONValue& local, const JSONValue& remote)
{
    const auto localName = normalisedProfileName(local);
    const auto remoteName = normalisedProfileName(remote);
    // Profiles without a text name never look alike, so two nameless ones are not paired by their
    // other keys.
    if (!localName || !remoteName || *localName != *remoteName)
        return false;
    for (const char* key : {"context", "variationCount", "customInstructions"})
        if (local.value(key).value_or(JSONValue()) != remote.value(key).value_or(JSONValue()))
            return false;
    return true;
}

}  // namespace

QString profileIdentity(const JSONValue& profile)
{
    const auto id = profile.value("id");
    const auto text = id ? id->toString() : std::nullopt;
    // Ids that differ only in letter case give one identity. Profiles without a text id share the
    // empty identity.
    return text ? icu_text::lowercasedRoot(*text) : QString();
}

std::optional<QString> normalisedProfileName(const JSONValue& profile)
{
    const auto name = nameOf(profile);
    const auto text = name ? name->toString() : std::nullopt;
    if (!text)
        return std::nullopt;
    // " Work " becomes "work". A name of blanks gives an empty string, which is still a name,
    // unlike a missing one.
    return icu_text::lowercasedRoot(icu_text::trimmedHorizontally(*text));
}

QList<JSONValue> profilesArray(const SyncedSettings& settings)
{
    QList<JSONValue> profiles;
    const auto array = settings.value(profilesKey);
    if (!array || !array->isArray())
        return profiles;
    for (std::size_t i = 0; i < array->size(); ++i) {
        JSONValue element = array->at(i);
        if (element.isObject())
            profiles.append(std::move(element));
    }
    return profiles;
}

QHash<QString, JSONValue> profilesByID(const QList<JSONValue>& profiles)
{
    QHash<QString, JSONValue> byID;
    for (const auto& profile : profiles) {
        const QString identity = profileIdentity(profile);
        // QHash::insert replaces an existing value, so this test is what keeps the first profile.
        if (!byID.contains(identity))
            byID.insert(identity, profile);
    }
    return byID;
}

JSONValue mergeProfiles(const std::optional<JSONValue>& base, const JSONValue& local, const JSONValue& remote)
{
    // With no base, each local key counts as added here, so the local value wins wherever both
    // sides have the key.
    const JSONValue baseObject = base ? asObject(*base) : JSONValue::object();
    JSONValue merged = JSONValue::object();
    for (const auto& key : unionOfKeys({&remote, &local, &baseObject})) {
        if (const auto value = mergeKey(local.value(key), baseObject.value(key), remote.value(key)))
            merged.insert(key, *value);
    }
    // The sides may spell one identity in different letter case. The remote spelling is kept
    // whichever value the key rule chose.
    if (const auto remoteID = remote.value("id"))
        merged.insert("id", *remoteID);
    return merged;
}

SyncedSettings mergeSyncedSettings(const SyncedSettings& base, const SyncedSettings& local, const SyncedSettings& remote,
                                   const QString& deviceLabel)
{
    const JSONValue baseObject = asObject(base);
    const JSONValue localObject = asObject(local);
    const JSONValue remoteObject = asObject(remote);

    SyncedSettings result = JSONValue::object();
    for (const auto& key : unionOfKeys({&remoteObject, &localObject, &baseObject})) {
        // The key rule would take the whole array from one side and lose edits made to different
        // profiles, so profiles are merged one by one below.
        if (key == profilesKey)
            continue;
        if (const auto value = mergeKey(localObject.value(key), baseObject.value(key), remoteObject.value(key)))
            result.insert(key, *value);
    }

    const auto baseByID = profilesByID(profilesArray(baseObject));
    const QList<JSONValue> localProfiles = profilesArray(localObject);
    const auto localByID = profilesByID(localProfiles);
    const QList<JSONValue> remoteProfiles = profilesArray(remoteObject);

    QList<JSONValue> merged;
    QSet<QString> localNames;
    QSet<QString> remoteIdentities;
    for (const auto& remoteProfile : remoteProfiles) {
        const QString identity = profileIdentity(remoteProfile);
        remoteIdentities.insert(identity);
        const auto inBase = baseByID.constFind(identity);
        const auto inLocal = localByID.constFind(identity);
        const bool hasBase = inBase != baseByID.constEnd();
        const bool hasLocal = inLocal != localByID.constEnd();
        if (hasBase && hasLocal) {
            merged.append(mergeProfiles(*inBase, *inLocal, remoteProfile));
            // Only a rename made here marks the name as local. Otherwise the merged name is the
            // remote one and must not be altered in a clash.
            if (nameOf(*inLocal) != nameOf(*inBase))
                localNames.insert(identity);
        } else if (hasBase) {
            // Deleted here: gone unless it was changed elsewhere since.
            if (!(remoteProfile == *inBase))
                merged.append(remoteProfile);
        } else if (hasLocal) {
            // Both sides have the profile but the base does not, so local values win key by key
            // and remote ones fill the gaps.
            merged.append(mergeProfiles(std::nullopt, *inLocal, remoteProfile));
            if (nameOf(*inLocal) != nameOf(remoteProfile))
                localNames.insert(identity);
        } else {
            merged.append(remoteProfile);
        }
    }

    // The second pass handles profiles the remote side lacks. Of several with one identity only
    // the first is considered, as in profilesByID.
    QSet<QString> localOnlyTaken;
    for (const auto& localProfile : localProfiles) {
        const QString identity = profileIdentity(localProfile);
        if (remoteIdentities.contains(identity) || localOnlyTaken.contains(identity))
            continue;
        localOnlyTaken.insert(identity);
        const auto inBase = baseByID.constFind(identity);
        if (inBase != baseByID.constEnd()) {
            // Deleted elsewhere: gone unless it was changed here since.
            if (localProfile == *inBase)
                continue;
            merged.append(localProfile);
            // The profile may have been kept for a change to another key, so its name counts as
            // local only if the name itself changed.
            if (nameOf(localProfile) != nameOf(*inBase))
                localNames.insert(identity);
        } else {
            merged.append(localProfile);
            localNames.insert(identity);
        }
    }

    // Deletions on both sides can cancel everything out: with A and B in the base, A deleted here
    // and B deleted elsewhere, nothing is left. The local list, here B, is then kept, so the
    // result is empty only if the local list is.
    if (merged.isEmpty())
        merged = localProfiles;
    result.insert(profilesKey, arrayOf(dedupeProfileNames(merged, localNames, deviceLabel)));
    return result;
}

MergeWithoutBaseResult mergeSyncedSettingsWithoutBase(const SyncedSettings& local, const SyncedSettings& remote,
                                                      const QString& deviceLabel)
{
    const JSONValue localObject = asObject(local);
    MergeWithoutBaseResult result;
    result.settings = asObject(remote);
    for (const auto& key : localObject.keys()) {
        if (key == profilesKey)
            continue;
        const auto remoteValue = result.settings.value(key);
        // Without a base nobody can tell which side changed a value, so the remote one stays, the
        // reverse of the three-way rule. Local values only fill keys that are missing or null
        // there.
        if (!remoteValue || remoteValue->isNull())
            result.settings.insert(key, *localObject.value(key));
    }

    const QList<JSONValue> remoteProfiles = profilesArray(result.settings);
    QList<JSONValue> merged = remoteProfiles;
    QSet<QString> localNames;
    for (const auto& localProfile : profilesArray(localObject)) {
        const QString identity = profileIdentity(localProfile);
        // The search covers the remote list and not the growing merged one, so local profiles are
        // never matched with each other. The first remote profile that passes either test is
        // taken.
        const auto match = std::find_if(remoteProfiles.begin(), remoteProfiles.end(), [&](const JSONValue& remoteProfile) {
            return profileIdentity(remoteProfile) == identity || looksLikeSameProfile(localProfile, remoteProfile);
        });
        if (match != remoteProfiles.end()) {
            // The remote profile stays as it is; the local one leaves only this entry, which links
            // its identity to the one that replaces it.
            result.matchedIdentities.insert(identity, profileIdentity(*match));
        } else {
            merged.append(localProfile);
            localNames.insert(identity);
        }
    }
    result.settings.insert(profilesKey, arrayOf(dedupeProfileNames(merged, localNames, deviceLabel)));
    return result;
}

QList<JSONValue> dedupeProfileNames(const QList<JSONValue>& profiles, const QSet<QString>& localNames, const QString& deviceLabel)
{
    // Names that are not local are reserved before any renaming, so a local profile gives way even
    // when it comes earlier in the list.
    QSet<QString> taken;
    for (const auto& profile : profiles) {
        if (localNames.contains(profileIdentity(profile)))
            continue;
        if (const auto name = normalisedProfileName(profile))
            taken.insert(*name);
    }

    const auto normalised = [](const QString& name) { return icu_text::lowercasedRoot(icu_text::trimmedHorizontally(name)); };
    const auto withAppended = [](const QString& name, const QString& appended) {
        // The name is shortened rather than the appended part, so the label stays readable. For "
        // (Mac)", 6 units, the name keeps at most nameLimit - 6.
        const QString base =
            clipUTF16(icu_text::trimmedHorizontally(name), std::max<qsizetype>(0, WritingProfile::nameLimit - appended.size()));
        return base + appended;
    };

    QList<JSONValue> result;
    result.reserve(profiles.size());
    for (JSONValue profile : profiles) {
        const auto nameValue = nameOf(profile);
        const auto name = nameValue ? nameValue->toString() : std::nullopt;
        if (localNames.contains(profileIdentity(profile)) && name) {
            QString candidate = *name;
            // With "Work" taken and the label "Mac", the tries are "Work (Mac)", then "Work (Mac)
            // 2". Each starts from the original name, so labels do not pile up.
            for (qint64 k = 1; taken.contains(normalised(candidate)); ++k) {
                const QString appended = QStringLiteral(" (") + deviceLabel + QStringLiteral(")")
                    + (k == 1 ? QString() : QStringLiteral(" ") + QString::number(k));
                candidate = withAppended(*name, appended);
            }
            // Reserving the result makes later local profiles avoid it too; of two with the same
            // free name, the first keeps it.
            taken.insert(normalised(candidate));
            profile.insert("name", candidate);
        }
        result.append(std::move(profile));
    }
    return result;
}
