#pragma once
// The account's copies of the profile sync set and the personal dictionary, as their sync engines
// reach them. Each request may throw AccountSyncError.

#include "cloud/hosted/dictionary_client.h"
#include "cloud/hosted/profile_sync_client.h"

#include <QCoro/QCoroTask>

#include <optional>

class ProfileSyncRemote {
public:
    virtual ~ProfileSyncRemote() = default;
    // The signed-in account's email; none when signed out.
    virtual QCoro::Task<std::optional<QString>> account() = 0;
    // The account's set and its revision.
    virtual QCoro::Task<std::pair<JSONValue, qint64>> pull() = 0;
    // Writes the set on condition that the account is still at `rev`.
    virtual QCoro::Task<ProfileSyncPush> push(JSONValue set, qint64 rev) = 0;
};

class DictionarySyncRemote {
public:
    virtual ~DictionarySyncRemote() = default;
    // The signed-in account's email; none when signed out.
    virtual QCoro::Task<std::optional<QString>> account() = 0;
    // The account's words, or unchanged when it is still at `knownRev`.
    virtual QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev) = 0;
    virtual QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove) = 0;
};
