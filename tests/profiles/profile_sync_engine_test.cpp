/*
 * Runs a ProfileSyncEngine against a scripted account, a manual clock, simulated sleep and
 * in-memory defaults, so that timing, conflicts and failures are exact. A test prepares the
 * account and the defaults first, because engine() builds the store and then the engine on first
 * use. It then calls sync() or start() and reads the outcome from the account's counters, the
 * saved sync base, the engine's status and the shared log. Timed work moves only through
 * advance(), which shifts the clock and then lets the woken tasks run.
 */
#include "profiles/profile_sync_engine.h"

#include "platform/settings_keys.h"
#include "profiles/account_sync_remotes.h"
#include "profiles/profile_store.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_system_sleep.h"
#include "support/profiles/profiles_fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace std::chrono_literals;

namespace {

using SyncCase = ProfileSyncEngine::Status::Case;

// The account's copy of the profile sync set as the engine's requests see it. Scripted failures
// and conflicts answer first; a gate holds a pull until the test opens it.
struct ScriptedProfileAccount final : ProfileSyncRemote {
    // Empty means that nobody is signed in.
    std::optional<QString> signedIn = QStringLiteral("me@example.com");
    JSONValue set = JSONValue::object();
    // A push is saved only if it names this revision as its base, and each save raises it by one.
    qint64 rev = 0;
    // Each pull takes one from the front, so n entries make the next n pulls fail and the one
    // after them succeed.
    std::deque<AccountSyncError> failures;
    int conflictsLeft = 0;  // pushes answered with "changed" before any is saved
    std::shared_ptr<AsyncEvent> pullGate;
    std::shared_ptr<AsyncEvent> pushGate;
    // Counted on entry, so pulls that are held or that fail are included.
    int pulls = 0;
    // Recorded before the gate and before the answer, so pushes answered with "changed" are
    // included.
    QList<JSONValue> pushes;

    QCoro::Task<std::optional<QString>> account() override
    {
        std::optional<QString> current = signedIn;  // co_return would move from the member
        co_return current;
    }
    QCoro::Task<std::pair<JSONValue, qint64>> pull() override
    {
        ++pulls;
        // The local copy keeps the event alive while this pull waits, even after the test has
        // cleared the member so that later pulls pass freely.
        if (const auto gate = pullGate)
            co_await gate->wait();
        if (!failures.empty()) {
            const AccountSyncError failure = failures.front();
            failures.pop_front();
            throw failure;
        }
        co_return std::pair{set, rev};
    }
    QCoro::Task<ProfileSyncPush> push(JSONValue sent, qint64 baseRev) override
    {
        pushes << sent;
        if (const auto gate = pushGate)
            co_await gate->wait();
        // A scripted conflict raises the revision but leaves the set as it was. With rev 1 and two
        // conflicts left, pushes based on 1 and 2 are answered with revisions 2 and 3, and a push
        // based on 3 is saved as 4.
        if (conflictsLeft > 0 || baseRev != rev) {
            if (conflictsLeft > 0) {
                --conflictsLeft;
                ++rev;  // another device wrote meanwhile
            }
            co_return ProfileSyncPush{.outcome = ProfileSyncPush::Outcome::changed, .rev = rev, .current = set};
        }
        set = sent;
        ++rev;
        co_return ProfileSyncPush{.outcome = ProfileSyncPush::Outcome::saved, .rev = rev, .current = JSONValue::object()};
    }
};

class ProfileSyncEngineTest : public testing::Test {
protected:
    ProfileSyncEngine& engine()
    {
        // The store comes first because the engine gets a pointer to it. Building late lets a test
        // fill the defaults and the account beforehand.
        if (!m_engine) {
            m_store.emplace(defaults, [] { return QStringList{"en-US"}; });
            m_engine.emplace(ProfileSyncEngine::Parts{
                .store = &*m_store,
                .clock = &clock,
                .sleep = &sleep,
                .remote = &remote,
                .device = QStringLiteral("desk"),
                .others = &others,
            });
            // The connection ends with the engine that sends the signal, so an engine built again
            // after a reset needs this one of its own.
            QObject::connect(&*m_engine, &ProfileSyncEngine::resetRequested, [this] { log << "resetDevice"; });
        }
        return *m_engine;
    }
    ProfileStore& store()
    {
        // Builds the engine too, so a test that touches the store first still edits it with the
        // engine in place.
        engine();
        return *m_store;
    }
    void storeBase(const QString& account, qint64 rev, const JSONValue& set)
    {
        // Goes through a short-lived store over the same defaults, so it must run before engine()
        // builds the store that is to find this base.
        ProfileStore(defaults, [] { return QStringList{"en-US"}; }).saveSyncBase(ProfileStore::SyncBase{account, rev, set});
    }
    // Lets every task that can run now run.
    static void settle() { QCoreApplication::processEvents(); }
    // Moves time and lets what woke run.
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        settle();
    }
    QStringList remoteNames() const
    {
        // A set without profiles gives an empty list. A profile without a name gives an empty
        // string, so the list stays as long as the set's profiles.
        QStringList names;
        const JSONValue profiles = remote.set.value("profiles").value_or(JSONValue::array());
        for (std::size_t i = 0; i < profiles.size(); ++i)
            names << profiles.at(i).value("name").value_or(JSONValue()).toString().value_or(QString());
        return names;
    }

    InMemoryDefaults defaults;
    ManualClock clock;
    SimulatedSystemSleep sleep;
    ScriptedProfileAccount remote;
    QStringList log;
    // Writes to the same log as resetRequested, which keeps the order between them. It holds on to
    // the log, so the log is declared first.
    RecordingSyncPasses others{log};
    std::optional<ProfileStore> m_store;
    // Declared after everything it points to, so it is destroyed before the store, the clock and
    // the account.
    std::optional<ProfileSyncEngine> m_engine;
};

TEST_F(ProfileSyncEngineTest, FirstSyncToAnUnwrittenAccountPushesTheLocalSetWithTheAccountsOwnKeys)
{
    remote.set.insert("yourLanguage", JSONValue("fr"));
    store().setYourLanguage(QStringLiteral("de"));  // local only: the account owns it
    runTask(engine().sync());

    ASSERT_EQ(remote.pushes.size(), 1);
    // The local set says "de" and the account "fr". The set that is sent, and later saved as the
    // base, must carry the account's value.
    JSONValue expected = store().syncedSet(std::nullopt);
    expected.insert("yourLanguage", JSONValue("fr"));
    EXPECT_TRUE(objectsEqual(remote.pushes.first(), expected));
    const auto base = store().syncBase();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->account, "me@example.com");
    // The account began at revision 0 and saved one push.
    EXPECT_EQ(base->rev, 1);
    EXPECT_TRUE(objectsEqual(base->set, expected));
    EXPECT_EQ(engine().status(), (ProfileSyncEngine::Status{SyncCase::synced, clock.now()}));
    EXPECT_EQ(engine().settled().kind, SyncCase::synced);

    // Nothing changed on either side: one read, no write.
    runTask(engine().sync());
    EXPECT_EQ(remote.pulls, 2);
    EXPECT_EQ(remote.pushes.size(), 1);
}

TEST_F(ProfileSyncEngineTest, ConflictsAreMergedAgainAndAThirdOneFailsWithRetry)
{
    // Push number one. It leaves both sides in agreement, so the rename below is the only
    // difference.
    runTask(engine().sync());
    store().renameProfile(store().profiles().first().id, QStringLiteral("Letters"));

    // Two conflicts: the third push is saved.
    remote.conflictsLeft = 2;
    runTask(engine().sync());
    // One push from the first sync, two answered with "changed" and one saved.
    EXPECT_EQ(remote.pushes.size(), 4);
    EXPECT_EQ(remoteNames(), QStringList{"Letters"});
    EXPECT_EQ(engine().status().kind, SyncCase::synced);

    // Three conflicts: failed, the base stays, one retry after 60 seconds.
    store().renameProfile(store().profiles().first().id, QStringLiteral("Notes"));
    // Taken before the failing pass: a pass that gives up must leave the base at the last state
    // both sides agreed on.
    const auto baseBefore = store().syncBase();
    remote.conflictsLeft = 3;
    runTask(engine().sync());
    // Four so far plus three conflicts. A fourth attempt within the same pass would make it eight.
    EXPECT_EQ(remote.pushes.size(), 7);
    EXPECT_EQ(engine().status().kind, SyncCase::failed);
    EXPECT_EQ(engine().failures(), 1);
    EXPECT_EQ(store().syncBase(), baseBefore);
    const int pulls = remote.pulls;
    // Stopping one millisecond short and then stepping over the edge pins the delay to exactly 60
    // seconds.
    advance(60s - 1ms);
    EXPECT_EQ(remote.pulls, pulls);
    advance(1ms);
    EXPECT_EQ(remote.pulls, pulls + 1);
    EXPECT_EQ(remoteNames(), QStringList{"Notes"});
    EXPECT_EQ(engine().failures(), 0);
}

TEST_F(ProfileSyncEngineTest, FailuresSetTheirStatusAndRetryAfterTheirDelay)
{
    using Kind = AccountSyncError::Case;
    struct Row {
        const char* name;
        AccountSyncError error;
        SyncCase status;
        // Empty means that no retry is planned and the failure is not counted.
        std::optional<std::chrono::milliseconds> retry;
    };
    // The first delay is 60 seconds, and a finite Retry-After can only lengthen it, up to one
    // hour: 5 s stays 60 s, 3600 s is taken as it is, and 1e12 s becomes 3600 s. Values that are
    // not finite are ignored, so infinity gives 60 s and not the hour.
    const Row rows[] = {
        {"signed out", AccountSyncError(Kind::signedOut), SyncCase::idle, std::nullopt},
        {"sign-in ended", AccountSyncError(Kind::signInEnded), SyncCase::signInEnded, std::nullopt},
        {"offline", AccountSyncError(Kind::offline), SyncCase::offline, 60s},
        {"refused", AccountSyncError(Kind::refused), SyncCase::failed, 60s},
        {"unavailable", AccountSyncError(Kind::unavailable), SyncCase::failed, 60s},
        {"Retry-After longer", AccountSyncError(Kind::unavailable, 3600.0), SyncCase::failed, 3600s},
        {"Retry-After shorter", AccountSyncError(Kind::unavailable, 5.0), SyncCase::failed, 60s},
        {"Retry-After too long", AccountSyncError(Kind::unavailable, 1e12), SyncCase::failed, 3600s},
        {"Retry-After not a number", AccountSyncError(Kind::unavailable, std::nan("")), SyncCase::failed, 60s},
        {"Retry-After infinite", AccountSyncError(Kind::unavailable, INFINITY), SyncCase::failed, 60s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The engine goes before the store it points to. A new engine also starts each row with no
        // failures counted, so the back-off of one row can't lengthen the delay of the next.
        m_engine.reset();
        m_store.reset();
        remote = {};
        remote.failures.push_back(row.error);
        runTask(engine().sync());
        EXPECT_EQ(engine().status().kind, row.status);
        EXPECT_EQ(engine().failures(), row.retry ? 1 : 0);
        // Rows without a retry wait 7200 seconds, twice the longest delay in the table, before "no
        // second pull" counts as shown.
        advance(row.retry.value_or(7200s) - 1ms);
        EXPECT_EQ(remote.pulls, 1);
        advance(1ms);
        EXPECT_EQ(remote.pulls, row.retry ? 2 : 1);
    }
}

TEST_F(ProfileSyncEngineTest, BackOffDoublesUpToHalfAnHourAndASuccessResetsIt)
{
    // The first sync uses up one failure and the first seven retries the others, so the eighth
    // retry is the one that succeeds.
    for (int i = 0; i < 8; ++i)
        remote.failures.push_back(AccountSyncError(AccountSyncError::Case::offline));
    runTask(engine().sync());
    // Doubling 960 would give 1920, which the limit cuts to 1800.
    for (const auto delay : {60s, 120s, 240s, 480s, 960s, 1800s, 1800s, 1800s}) {
        const int pulls = remote.pulls;
        advance(delay - 1ms);
        // Stops the test here, since one retry at the wrong time would shift all the later steps.
        ASSERT_EQ(remote.pulls, pulls) << delay.count();
        advance(1ms);
        ASSERT_EQ(remote.pulls, pulls + 1) << delay.count();
    }
    EXPECT_EQ(engine().failures(), 0);
    EXPECT_EQ(engine().status().kind, SyncCase::synced);
}

TEST_F(ProfileSyncEngineTest, ASetOverTheSizeLimitIsNotSent)
{
    // Stores a draft value with that much padding and returns the size of the set as it would be
    // sent. The write stays in the store, so the last call decides what the next sync sends.
    const auto padded = [this](qsizetype padding) {
        store().setNewDrafts(JSONValue::fromJson(Json{{"pad", std::string(std::size_t(padding), 'x')}}));
        return json::serialize(engine().keepAccountOwnedKeys(store().syncedSet(std::nullopt), remote.set).json()).size();
    };
    // Each 'x' takes one byte in the JSON, so the room left beside the empty padding is the
    // padding that lands exactly on the limit.
    const qsizetype fits = ProfileSyncEngine::largestSet - padded(0);
    ASSERT_EQ(padded(fits), ProfileSyncEngine::largestSet);
    runTask(engine().sync());
    EXPECT_EQ(remote.pushes.size(), 1);
    EXPECT_EQ(engine().status().kind, SyncCase::synced);

    // Called only for its write, which makes the set one byte too large.
    padded(fits + 1);
    runTask(engine().sync());
    EXPECT_EQ(remote.pushes.size(), 1);
    EXPECT_EQ(engine().status().kind, SyncCase::tooLarge);
    // Not counted as a failure, and so not retried: the two pulls below are those of the two
    // sync() calls.
    EXPECT_EQ(engine().failures(), 0);
    advance(3600s);
    EXPECT_EQ(remote.pulls, 2);
}

TEST_F(ProfileSyncEngineTest, AnotherAccountResetsTheDeviceWithoutARequest)
{
    JSONValue set = JSONValue::object();
    set.insert("profiles", JSONValue::array());
    storeBase("Me@Example.COM", 4, set);
    // Matches the revision of the stored base.
    remote.rev = 4;
    runTask(engine().sync());
    EXPECT_TRUE(log.filter("resetDevice").isEmpty()) << "letter case alone is the same account";
    EXPECT_EQ(remote.pulls, 1);

    remote.signedIn = QStringLiteral("someone@example.com");
    // The pass that finds another account must leave the status as it was, and it must stop before
    // the pull.
    const auto status = engine().status();
    runTask(engine().sync());
    EXPECT_EQ(log.filter("resetDevice").size(), 1);
    EXPECT_EQ(remote.pulls, 1);
    EXPECT_EQ(engine().status(), status);
}

TEST_F(ProfileSyncEngineTest, SignedOutOrSyncSwitchedOffOnlySetsIdle)
{
    remote.failures.push_back(AccountSyncError(AccountSyncError::Case::signInEnded));
    runTask(engine().sync());
    ASSERT_EQ(engine().status().kind, SyncCase::signInEnded);
    remote.signedIn.reset();
    runTask(engine().sync());
    // With signInEnded showing, signing out does not turn the status to idle.
    EXPECT_EQ(engine().status().kind, SyncCase::signInEnded) << "kept until a pass with an account begins";

    remote.signedIn = QStringLiteral("me@example.com");
    store().setSyncsProfiles(false);
    runTask(engine().sync());
    EXPECT_EQ(engine().status().kind, SyncCase::signInEnded);
    // Still the first pull: neither the signed-out pass nor the switched-off one sent a request.
    EXPECT_EQ(remote.pulls, 1);
    store().setSyncsProfiles(true);
    runTask(engine().sync());
    EXPECT_EQ(engine().status().kind, SyncCase::synced);
    // The same sign-out after a successful pass does set idle, unlike the one after signInEnded
    // above.
    remote.signedIn.reset();
    runTask(engine().sync());
    EXPECT_EQ(engine().status().kind, SyncCase::idle);
    EXPECT_EQ(engine().settled().kind, SyncCase::idle);
}

TEST_F(ProfileSyncEngineTest, RequestsDuringAPassCauseExactlyOneMorePass)
{
    remote.pullGate = std::make_shared<AsyncEvent>();
    bool firstDone = false;
    int joinedDone = 0;
    // A coroutine lambda reads its captures through the lambda object, so both lambdas are named
    // and outlive their tasks.
    const auto first = [&]() -> QCoro::Task<> {
        co_await engine().sync();
        firstDone = true;
    };
    const auto joiner = [&]() -> QCoro::Task<> {
        co_await engine().sync();
        ++joinedDone;
    };
    // The task runs at once up to the gate, so the three joiners arrive while the first pass is
    // held.
    auto running = first();
    auto a = joiner();
    auto b = joiner();
    auto c = joiner();
    EXPECT_EQ(remote.pulls, 1);
    EXPECT_EQ(engine().status().kind, SyncCase::syncing);
    EXPECT_EQ(engine().settled().kind, SyncCase::idle) << "settled never shows syncing";
    const auto gate = remote.pullGate;
    // Cleared before it opens, so that the follow-up pass finds no gate.
    remote.pullGate.reset();
    gate->set();
    settle();
    EXPECT_EQ(joinedDone, 3);
    runTask(std::move(running));
    EXPECT_TRUE(firstDone);
    // The held pass plus one that the three joiners share.
    EXPECT_EQ(remote.pulls, 2);
}

TEST_F(ProfileSyncEngineTest, EditsArePushedThreeSecondsAfterTheLast)
{
    engine().start();
    settle();
    const int pulls = remote.pulls;
    const QUuid id = store().profiles().first().id;
    // The edits fall at 0, 2, 4, 6 and 8 seconds and the loop ends at 10. Each edit restarts the
    // delay, so the push is due at 11, one second after the loop.
    for (int i = 0; i < 5; ++i) {
        store().renameProfile(id, QStringLiteral("Draft %1").arg(i));
        EXPECT_TRUE(engine().hasPendingPush());
        advance(2s);
    }
    EXPECT_EQ(remote.pulls, pulls);
    advance(1s);
    EXPECT_EQ(remote.pulls, pulls + 1);
    EXPECT_EQ(remoteNames(), QStringList{"Draft 4"});
    EXPECT_FALSE(engine().hasPendingPush());
}

TEST_F(ProfileSyncEngineTest, AnEditDuringThePullIsNotOverwrittenAndFollowsInANewPass)
{
    runTask(engine().sync());
    JSONValue theirs = remote.set;
    remote.pullGate = std::make_shared<AsyncEvent>();
    auto running = engine().sync();
    const QUuid id = store().profiles().first().id;
    // The pull is held at its gate, so this edit falls in the middle of the pass.
    store().renameProfile(id, QStringLiteral("Mine"));
    const auto gate = remote.pullGate;
    remote.pullGate.reset();
    gate->set();
    runTask(std::move(running));
    EXPECT_EQ(engine().status().kind, SyncCase::synced);
    EXPECT_EQ(store().profiles().first().name, "Mine");
    // Only the push of the first sync: the held pass ends as synced without sending the edit,
    // which goes out after the usual three seconds.
    EXPECT_EQ(remote.pushes.size(), 1);
    advance(3s);
    EXPECT_EQ(remoteNames(), QStringList{"Mine"});
}

TEST_F(ProfileSyncEngineTest, StartRunsOneCycleNowAndOneEveryFifteenMinutes)
{
    engine().start();
    // A second start must not add a second cycle, or the pull and both log entries would come
    // twice.
    engine().start();
    settle();
    EXPECT_EQ(remote.pulls, 1);
    EXPECT_EQ(log, (QStringList{"drafts", "dictionary"}));
    EXPECT_EQ(engine().asked(), 0);
    advance(900s);
    EXPECT_EQ(remote.pulls, 2);
    EXPECT_EQ(log.size(), 4);
}

TEST_F(ProfileSyncEngineTest, TheNetworksReturnAndTheWakeSyncEverything)
{
    engine().start();
    settle();
    log.clear();
    engine().onNetworkChange(true);
    settle();
    EXPECT_EQ(remote.pulls, 1) << "already satisfied: nothing";
    // Losing the network starts nothing. The change from lost to back is what syncs.
    engine().onNetworkChange(false);
    engine().onNetworkChange(true);
    settle();
    EXPECT_EQ(remote.pulls, 2);
    sleep.wake();
    settle();
    EXPECT_EQ(remote.pulls, 3);
    // One pair for the network's return and one for the wake.
    EXPECT_EQ(log, (QStringList{"drafts", "dictionary", "drafts", "dictionary"}));
}

TEST_F(ProfileSyncEngineTest, SleepWaitsForAPendingPush)
{
    engine().start();
    settle();
    log.clear();
    sleep.sleep();
    EXPECT_EQ(log, QStringList{"flushDrafts"});
    EXPECT_TRUE(sleep.holds.isEmpty()) << "nothing pending: sleep is not held";

    const qsizetype pushed = remote.pushes.size();
    remote.pushGate = std::make_shared<AsyncEvent>();
    store().renameProfile(store().profiles().first().id, QStringLiteral("Before sleep"));
    // The hold is taken at the edit, before the system asks to sleep.
    EXPECT_TRUE(sleep.held);
    // No time passes between the edit and the push, so it is sleep that starts it and not the
    // three-second delay.
    sleep.sleep();
    settle();
    ASSERT_EQ(remote.pushes.size(), pushed + 1) << "the push runs at once";
    EXPECT_TRUE(sleep.held) << "held while the push runs";
    const auto gate = remote.pushGate;
    remote.pushGate.reset();
    gate->set();
    settle();
    EXPECT_FALSE(sleep.held);
    EXPECT_EQ(sleep.holds, (QList<bool>{true, false}));
    advance(3s);
    EXPECT_EQ(remote.pushes.size(), pushed + 1) << "the delayed push was cancelled";
}

TEST_F(ProfileSyncEngineTest, QuittingWaitsForAPendingPushAtMostThreeSeconds)
{
    engine().start();
    settle();
    runTask(engine().finishPending(), 100ms);  // nothing pending: at once
    const qsizetype pushed = remote.pushes.size();
    remote.pushGate = std::make_shared<AsyncEvent>();
    store().renameProfile(store().profiles().first().id, QStringLiteral("Last"));
    bool finished = false;
    const auto quit = [&]() -> QCoro::Task<> {
        co_await engine().finishPending();
        finished = true;
    };
    auto waiting = quit();
    settle();
    EXPECT_EQ(remote.pushes.size(), pushed + 1);
    // The push is stuck at its gate, so only the time limit can end the wait, at 3000 ms.
    advance(2999ms);
    EXPECT_FALSE(finished);
    advance(1ms);
    EXPECT_TRUE(finished);
    remote.pushGate->set();
    settle();
    EXPECT_EQ(remoteNames(), QStringList{"Last"}) << "the push itself goes on";
}

TEST_F(ProfileSyncEngineTest, AFirstSyncCutsLongInstructionsAndNamesTheProfiles)
{
    const QUuid id = store().profiles().first().id;
    store().setCustomInstructions(id, QString(150, 'a'));
    QList<WritingProfile> profiles = store().profiles();
    // 250 characters go in and 200 remain, and the profile is reported by name.
    profiles.first().customInstructions = QString(250, 'b');
    store().setProfiles(profiles);
    runTask(engine().sync());
    EXPECT_EQ(engine().shortened(), QStringList{store().profiles().first().name});
    EXPECT_EQ(store().profiles().first().customInstructions.size(), 200);
}

}  // namespace
