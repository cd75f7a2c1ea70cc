/*
 * Lets each account sync try once more and then reports what the account still lacks.
 * findSignOutLosses waits for all the passes before it asks the stores, so the answer reflects
 * what they managed to send.
 */
#include "profiles/sign_out_losses.h"

#include "common/logging.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "profiles/sync_passes.h"

#include <typeinfo>

PARLAVENT_LOGGER(lcSignOutLosses, "Account")

namespace {
// A pass that fails leaves its store as it was, which is what the losses then tell.
QCoro::Task<> runLossPass(QCoro::Task<> pass)
{
    // A std::exception ends here, so one failed pass does not keep the caller from awaiting the
    // others and building its answer.
    try {
        co_await std::move(pass);
    } catch (const std::exception& failure) {
        qCWarning(lcSignOutLosses) << "losses: a sync pass failed:" << typeid(failure).name();
    }
}
}  // namespace

bool profilesChangedSinceSync(const ProfileStore& store)
{
    const auto base = store.syncBase();
    // A missing base counts as changed, and testing it first keeps base->set from being read
    // without one.
    return !base || !objectsEqual(store.syncedSet(base->set), base->set);
}

QCoro::Task<SignOutLosses> findSignOutLosses(SignOutLossSources sources)
{
    if (SyncPasses* passes = sources.passes) {
        // Tasks start at once: the three passes run side by side.
        auto profiles = runLossPass(passes->syncProfiles());
        auto drafts = runLossPass(passes->syncDrafts());
        auto dictionary = runLossPass(passes->syncDictionary());
        co_await std::move(profiles);
        co_await std::move(drafts);
        co_await std::move(dictionary);
    }
    // Read after the three awaits, since the passes may change these values. A source that is null
    // reports nothing lost.
    co_return SignOutLosses{
        .profilesChanged = sources.profiles && profilesChangedSinceSync(*sources.profiles),
        .draftsNotInAccount = sources.passes ? sources.passes->draftsNotInAccount() : QStringList(),
        .syncsDrafts = sources.profiles && sources.profiles->syncsDrafts(),
        .dictionaryQueued = sources.dictionary && !sources.dictionary->copy().queue.isEmpty(),
    };
}
