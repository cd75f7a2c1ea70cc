/*
 * Two thin adapters let the sync engines reach the account through their abstract remotes by
 * forwarding the requests to a CloudOperations that the adapter holds by value. They keep no other
 * state and handle no errors, so a failure thrown by a request reaches the engine that awaits it.
 * The methods are plain functions that hand back the operations' own task, with no coroutine frame
 * of their own, and set and word lists are moved through.
 */
#pragma once
// The account's profile sync set and dictionary through the cloud operations' sync requests.

#include "cloud/cloud_operations.h"
#include "profiles/account_sync_remotes.h"

class CloudProfileRemote final : public ProfileSyncRemote {
public:
    explicit CloudProfileRemote(CloudOperations operations) : m_operations(std::move(operations)) {}

    QCoro::Task<std::optional<QString>> account() override { return m_operations.syncAccount(); }
    QCoro::Task<std::pair<JSONValue, qint64>> pull() override { return m_operations.pullProfiles(); }
    QCoro::Task<ProfileSyncPush> push(JSONValue set, qint64 rev) override
    {
        return m_operations.pushProfiles(std::move(set), rev);
    }

private:
    const CloudOperations m_operations;
};

class CloudDictionaryRemote final : public DictionarySyncRemote {
public:
    explicit CloudDictionaryRemote(CloudOperations operations) : m_operations(std::move(operations)) {}

    QCoro::Task<std::optional<QString>> account() override { return m_operations.syncAccount(); }
    QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev) override { return m_operations.pullDictionary(knownRev); }
    QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove) override
    {
        return m_operations.pushDictionary(std::move(add), std::move(remove));
    }

private:
    const CloudOperations m_operations;
};
