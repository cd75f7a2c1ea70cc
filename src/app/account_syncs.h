#pragma once
// The profile and dictionary syncs as the shell starts them and waits for them at quit. The
// stores and engines are made on first use, by `make`: after the start-up's device reset, which
// must run before any store reads the defaults.

#include "profiles/dictionary_sync.h"
#include "profiles/profile_sync.h"

#include <functional>
#include <optional>

class AccountSyncs final : public ProfileSync, public DictionarySync {
public:
    struct Made {
        ProfileSync& profiles;
        DictionarySync& dictionary;
    };

    explicit AccountSyncs(std::function<Made()> make) : m_make(std::move(make)) {}

    void start() override { made().profiles.start(); }
    // Nothing made yet: nothing pending.
    bool hasPendingPush() const override { return m_made && m_made->profiles.hasPendingPush(); }
    QCoro::Task<> finishPending() override;
    void followStoreChanges() override { made().dictionary.followStoreChanges(); }

    // The engines, made on first use.
    Made& made();

private:
    std::function<Made()> m_make;
    std::optional<Made> m_made;
};
