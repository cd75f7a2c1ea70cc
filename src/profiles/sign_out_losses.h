#pragma once
// What a sign-out would lose: each sync runs one pass (all three at once), then the profile and
// dictionary stores tell what is still not in the account.

#include "model/account_values.h"

#include <QCoro/QCoroTask>

#include <functional>

class DictionaryStore;
class ProfileStore;

struct SignOutLossSources {
    ProfileStore* profiles = nullptr;
    DictionaryStore* dictionary = nullptr;
    // One pass each; an absent one is skipped.
    std::function<QCoro::Task<>()> syncProfiles;
    std::function<QCoro::Task<>()> syncDrafts;
    std::function<QCoro::Task<>()> syncDictionary;
    std::function<QStringList()> draftsNotInAccount;
};

QCoro::Task<SignOutLosses> findSignOutLosses(SignOutLossSources sources);

// No sync base, or the set the store would send now differs from the base's.
bool profilesChangedSinceSync(const ProfileStore& store);
