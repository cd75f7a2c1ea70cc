#pragma once
// The account's syncs as Settings shows them: the profile and dictionary sync engines once they
// exist, and a pass of the draft sync. Implemented by the app's Settings wiring.

#include <QCoro/QCoroTask>

class DictionarySyncEngine;
class ProfileSyncEngine;

class SettingsSyncs {
public:
    virtual ~SettingsSyncs() = default;
    // None before the account's syncs are made.
    virtual ProfileSyncEngine* profileEngine() = 0;
    virtual DictionarySyncEngine* dictionaryEngine() = 0;
    // One pass of the draft sync.
    virtual QCoro::Task<> syncDrafts() = 0;
};
