#pragma once
// Drafts, their store and their sync: until they land, nothing is pending and the profile sync
// and the sign-out find no drafts to sync.

#include "app/standin_services.h"
#include "profiles/profile_sync_engine.h"
#include "write/write_services.h"

struct DraftsWiring {
    QString folder = draftsFolder();
    standin::Drafts sync;

    // What the profile sync and the sign-out reach of the drafts: one pass of their sync, the
    // edits not yet saved, and the drafts the account does not hold.
    ProfileSyncEngine::Companion syncPass;
    std::function<void()> flush;
    std::function<QStringList()> notInAccount;
};
