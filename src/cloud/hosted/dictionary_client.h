#pragma once
// The account's copy of the personal dictionary ("me/dictionary"): the whole word list with an
// integer revision, read (or found unchanged since a known revision) and changed by the words
// added and removed here. Built on the account-data plumbing of the profile sync client.

#include "cloud/hosted/profile_sync_client.h"

#include <QStringList>

struct DictionaryPull {
    enum class Outcome { words, unchanged };
    Outcome outcome = Outcome::unchanged;
    QStringList words;
    qint64 rev = 0;
    friend bool operator==(const DictionaryPull&, const DictionaryPull&) = default;
};

struct DictionaryPush {
    enum class Outcome { saved, full, refused };
    Outcome outcome = Outcome::refused;
    QStringList words;  // saved: the account's whole list after the change
    qint64 rev = 0;
    friend bool operator==(const DictionaryPush&, const DictionaryPush&) = default;
};

namespace DictionaryClient {

HttpRequest pullRequest(const HostedCall& call);
// Throws AccountSyncError, or CloudAdapterError::invalidKey.
QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev, HostedCall call, std::stop_token token = {});
QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove, HostedCall call, std::stop_token token = {});

}  // namespace DictionaryClient
