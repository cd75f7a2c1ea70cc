// The requests of the profile and dictionary sync engines, each run through the account-sync call.
// Each awaits on a copy of the coordinator: the engines' closures that hold it may go first.

#include "cloud/cloud_operations.h"

QCoro::Task<std::pair<JSONValue, qint64>> CloudOperations::pullProfiles() const
{
    const std::function<QCoro::Task<std::pair<JSONValue, qint64>>(HostedCall)> read = [](HostedCall call) {
        return ProfileSyncClient::pull(std::move(call));
    };
    const CloudOperations self = *this;
    co_return co_await self.syncProfiles(read);
}

QCoro::Task<ProfileSyncPush> CloudOperations::pushProfiles(JSONValue set, qint64 rev) const
{
    const std::function<QCoro::Task<ProfileSyncPush>(HostedCall)> write = [set, rev](HostedCall call) {
        return ProfileSyncClient::push(set, rev, std::move(call));
    };
    const CloudOperations self = *this;
    co_return co_await self.syncProfiles(write);
}

QCoro::Task<DictionaryPull> CloudOperations::pullDictionary(std::optional<qint64> knownRev) const
{
    const std::function<QCoro::Task<DictionaryPull>(HostedCall)> read = [knownRev](HostedCall call) {
        return DictionaryClient::pull(knownRev, std::move(call));
    };
    const CloudOperations self = *this;
    co_return co_await self.syncProfiles(read);
}

QCoro::Task<DictionaryPush> CloudOperations::pushDictionary(QStringList add, QStringList remove) const
{
    const std::function<QCoro::Task<DictionaryPush>(HostedCall)> write = [add, remove](HostedCall call) {
        return DictionaryClient::push(add, remove, std::move(call));
    };
    const CloudOperations self = *this;
    co_return co_await self.syncProfiles(write);
}

QCoro::Task<std::optional<QString>> CloudOperations::syncAccount() const
{
    const CloudOperations self = *this;
    const AccountStatus status = co_await self.account().status();
    const AccountSummary* summary = status.summary();
    if (!summary || summary->email.isEmpty())
        co_return std::nullopt;
    co_return summary->email;
}
