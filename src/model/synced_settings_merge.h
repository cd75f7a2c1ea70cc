#pragma once
// Merging the synced settings (writing profiles and a few other settings that travel between the
// user's computers as one JSON object). Changes made here win; changes made elsewhere are taken
// wherever nothing changed here. Profiles are matched by identifier and merged key by key; a
// profile renamed here that clashes with another name gets the device label appended.

#include "common/json_value.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// Settings and profile objects are JSONValue objects.
using SyncedSettings = JSONValue;

// Three-way merge with the copy both sides last agreed on.
SyncedSettings mergeSyncedSettings(const SyncedSettings& base, const SyncedSettings& local, const SyncedSettings& remote,
                                   const QString& deviceLabel);

struct MergeWithoutBaseResult {
    SyncedSettings settings;
    // Identity of each local profile that matched a remote one -> that remote profile's identity.
    QMap<QString, QString> matchedIdentities;
};

// First sync of this computer with this account: no agreed base.
MergeWithoutBaseResult mergeSyncedSettingsWithoutBase(const SyncedSettings& local, const SyncedSettings& remote,
                                                      const QString& deviceLabel);

JSONValue mergeProfiles(const std::optional<JSONValue>& base, const JSONValue& local, const JSONValue& remote);

// The objects of the "profiles" array, in order; elements that are not objects are skipped.
QList<JSONValue> profilesArray(const SyncedSettings& settings);

// By identity; of several objects with one identity the first stays.
QHash<QString, JSONValue> profilesByID(const QList<JSONValue>& profiles);

QList<JSONValue> dedupeProfileNames(const QList<JSONValue>& profiles, const QSet<QString>& localNames,
                                    const QString& deviceLabel);

// The lower-cased "id" text; empty when "id" is not a string.
QString profileIdentity(const JSONValue& profile);
// The "name" without horizontal white space at the ends, lower-cased; none when not a string.
std::optional<QString> normalisedProfileName(const JSONValue& profile);
