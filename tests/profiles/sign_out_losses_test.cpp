/*
 * Checks what findSignOutLosses reports as not yet in the account, using real profile and
 * dictionary stores and fake sync passes. Each case first brings the profiles into agreement with
 * a saved sync base, or leaves that out, then makes one kind of change and reads the result.
 */
#include "profiles/sign_out_losses.h"

#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/profiles/profiles_fakes.h"

#include <gtest/gtest.h>

namespace {
// The stores behind a sign-out, with passes that wait until all three have started.
struct LossesFixture {
    InMemoryDefaults defaults;
    ProfileStore profiles{defaults, [] { return QStringList{"en-US"}; }};
    DictionaryStore dictionary{defaults};
    CallLog log;
    RecordingSyncPasses passes{log};

    SignOutLosses losses(QStringList drafts = {})
    {
        // Each pass waits until three have started, so losses() can return only if they run side
        // by side.
        passes.holdUntilStarted = 3;
        passes.notInAccount = std::move(drafts);
        return runTask(findSignOutLosses({.profiles = &profiles, .dictionary = &dictionary, .passes = &passes}));
    }
    // Saves the current local set as the last agreed one, so later edits are the only difference.
    void agreeWithAccount() { profiles.saveSyncBase(ProfileStore::SyncBase{"a1", 4, profiles.syncedSet(std::nullopt)}); }
};
}  // namespace

TEST(SignOutLosses, AllThreePassesRunTogetherBeforeTheStoresAreRead)
{
    LossesFixture t;
    t.agreeWithAccount();
    // A pass that waited on another one running first would never end.
    SignOutLosses expected;
    // The other fields keep their defaults, which stand for nothing lost.
    expected.syncsDrafts = true;
    EXPECT_EQ(t.losses(), expected);
    EXPECT_EQ(t.passes.started, 3);
    EXPECT_EQ(t.passes.finished.size(), 3);
}

TEST(SignOutLosses, TellWhatIsNotInTheAccount)
{
    {
        LossesFixture t;  // never synced
        // Without a base there is nothing to compare with, so the profiles count as changed.
        EXPECT_TRUE(t.losses().profilesChanged);
    }
    {
        LossesFixture t;
        t.agreeWithAccount();
        t.profiles.setNewDrafts(true, false);
        EXPECT_TRUE(t.losses().profilesChanged);
    }
    {
        LossesFixture t;  // a key of a later version in the account's set is no change
        JSONValue set = t.profiles.syncedSet(std::nullopt);
        set.insert("laterKey", JSONValue(true));
        t.profiles.saveSyncBase(ProfileStore::SyncBase{"a1", 4, set});
        EXPECT_FALSE(t.losses().profilesChanged);
    }
    {
        LossesFixture t;
        t.agreeWithAccount();
        t.profiles.setSyncsDrafts(false);
        t.dictionary.change("kiwi", true);
        // The draft ids come from the passes, and are reported even with draft sync switched off.
        const auto losses = t.losses({"d1"});
        EXPECT_FALSE(losses.profilesChanged);
        EXPECT_FALSE(losses.syncsDrafts);
        EXPECT_TRUE(losses.dictionaryQueued);
        EXPECT_EQ(losses.draftsNotInAccount, QStringList{"d1"});
    }
}
