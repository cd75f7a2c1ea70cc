#pragma once
// What a sign-out would lose: each sync runs one pass (all three at once), then the profile and
// dictionary stores tell what is still not in the account.

#include "model/account_values.h"

#include <QCoro/QCoroTask>

class DictionaryStore;
class ProfileStore;
class SyncPasses;

struct SignOutLossSources {
    ProfileStore* profiles = nullptr;
    DictionaryStore* dictionary = nullptr;
    // One pass of each sync and the drafts not in the account; none: no passes, no drafts.
    SyncPasses* passes = nullptr;
};

QCoro::Task<SignOutLosses> findSignOutLosses(SignOutLossSources sources);

// No sync base, or the set the store would send now differs from the base's.
bool profilesChangedSinceSync(const ProfileStore& store);
