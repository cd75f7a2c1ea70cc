#pragma once
// Dictionary synchronisation, as start-up uses it.

class DictionarySync {
public:
    virtual ~DictionarySync() = default;

    // Makes every change of the local dictionary store request a sync pass.
    virtual void followStoreChanges() = 0;
};
