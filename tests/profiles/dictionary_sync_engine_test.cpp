/*
 * Drives the sync engine against a scripted account that records each push and pull. A pass sends
 * queued changes in batches, and the list in an accepted answer becomes the agreed words; when no
 * push was accepted, a pull asks for the list instead. Tests prepare the store and the account,
 * run a pass, and compare requests, stored record and status. Retries depend on a manual clock, so
 * they happen only when a test moves it and lets the event loop run.
 */
#include "profiles/dictionary_sync_engine.h"

#include "profiles/account_sync_remotes.h"
#include "profiles/dictionary_store.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

#include <deque>

using namespace std::chrono_literals;

namespace {

using Change = PersonalDictionary::Change;

// The account's word list as the engine's requests see it: batches are applied in order, each
// answered with the whole list; scripted answers and failures come first.
struct ScriptedDictionaryAccount final : DictionarySyncRemote {
    std::optional<QString> signedIn = QStringLiteral("me@example.com");
    QStringList words;
    qint64 rev = 0;
    std::deque<DictionaryPush::Outcome> refusals;  // full or refused, for the next pushes
    std::deque<AccountSyncError> failures;  // for the next requests
    // Recorded before any scripted failure is thrown, as are the pulls, so a failed request is
    // counted too.
    QList<QPair<QStringList, QStringList>> pushes;
    QList<std::optional<qint64>> pulls;

    // Each scripted failure is used up by one request, whether push or pull. The account lookup
    // does not come here and cannot fail this way.
    void failIfScripted()
    {
        if (failures.empty())
            return;
        // Copied, because a reference to the front element would dangle after the pop.
        const AccountSyncError failure = failures.front();
        failures.pop_front();
        throw failure;
    }
    QCoro::Task<std::optional<QString>> account() override
    {
        std::optional<QString> current = signedIn;  // co_return would move from the member
        co_return current;
    }
    QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev) override
    {
        pulls << knownRev;
        failIfScripted();
        // An absent revision never equals a number, so a pull without one gets the whole list,
        // even at revision 0.
        if (knownRev == rev)
            co_return DictionaryPull{.outcome = DictionaryPull::Outcome::unchanged, .words = {}, .rev = 0};
        co_return DictionaryPull{.outcome = DictionaryPull::Outcome::words, .words = words, .rev = rev};
    }
    QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove) override
    {
        pushes << qMakePair(add, remove);
        failIfScripted();
        // A refusal changes neither words nor revision, and its empty list must not be taken for
        // the account's.
        if (!refusals.empty()) {
            const auto outcome = refusals.front();
            refusals.pop_front();
            co_return DictionaryPush{.outcome = outcome, .words = {}, .rev = 0};
        }
        for (const QString& word : remove)
            words.removeAll(word);
        for (const QString& word : add)
            if (!words.contains(word))
                words << word;
        // Goes up with each accepted push, even one that changes no word, so in a fresh account
        // the revision equals the number of accepted pushes.
        ++rev;
        co_return DictionaryPush{.outcome = DictionaryPush::Outcome::saved, .words = words, .rev = rev};
    }
};

class DictionarySyncEngineTest : public testing::Test {
protected:
    // Builds store and engine on first use, so that a test can fill the preferences beforehand.
    // After both are reset, the next call builds a new pair over the same clock and remote.
    DictionarySyncEngine& engine()
    {
        if (!m_engine) {
            m_store.emplace(defaults);
            m_engine.emplace(DictionarySyncEngine::Parts{
                .store = &*m_store,
                .clock = &clock,
                .remote = &remote,
            });
        }
        return *m_engine;
    }
    DictionaryStore& store()
    {
        // Makes sure the store exists and is the one the engine works on.
        engine();
        return *m_store;
    }
    void queue(int count, const QString& prefix = QStringLiteral("word"))
    {
        for (int i = 0; i < count; ++i)
            store().change(prefix + QString::number(i), true);
    }
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        // Moving the clock may only make waiting work ready; the event loop has to turn for it to
        // run.
        QCoreApplication::processEvents();
    }

    InMemoryDefaults defaults;
    ManualClock clock;
    ScriptedDictionaryAccount remote;
    // Declared before the engine, which points to it, so that it is destroyed after the engine.
    // The tests that reset both by hand keep the same order.
    std::optional<DictionaryStore> m_store;
    std::optional<DictionarySyncEngine> m_engine;
};

TEST_F(DictionarySyncEngineTest, QueuedChangesGoOutInBatchesAndTheAnswerBecomesTheAgreedWords)
{
    struct Row {
        int queued;
        QList<int> batches;
        qsizetype left;
    };
    // A pass stops after ten batches: of 1050 changes it sends 1000 and leaves 50, yet ends as
    // synced. The parentheses in the last row make a list of ten hundreds; braces would make the
    // two numbers 10 and 100.
    for (const Row& row : {Row{3, {3}, 0}, Row{250, {100, 100, 50}, 0}, Row{1050, QList<int>(10, 100), 50}}) {
        SCOPED_TRACE(row.queued);
        m_engine.reset();
        m_store.reset();
        defaults.clear();
        remote = {};
        queue(row.queued);
        runTask(engine().sync());
        QList<int> sizes;
        for (const auto& [add, remove] : remote.pushes)
            sizes << int(add.size() + remove.size());
        EXPECT_EQ(sizes, row.batches);
        EXPECT_TRUE(remote.pulls.isEmpty()) << "the accepted push brought the list";
        EXPECT_EQ(store().copy().queue.size(), row.left);
        // One step per accepted push, so 1, 3 and 10 for the three rows.
        EXPECT_EQ(store().copy().rev, remote.rev);
        EXPECT_EQ(store().copy().account, "me@example.com");
        EXPECT_EQ(engine().status(), DictionarySyncEngine::Status::synced);
    }
}

TEST_F(DictionarySyncEngineTest, RefusedBatchesLeaveTheQueue)
{
    store().setCopy({.account = "me@example.com", .rev = 7, .words = {"kept", "gone"}, .queue = {}});
    remote.words = {"kept", "gone"};
    remote.rev = 7;
    store().change("fresh", true);
    store().change("gone", false);

    // Full: the additions leave, the removal goes out next; nothing saved yet, so a pull follows.
    remote.refusals = {DictionaryPush::Outcome::full, DictionaryPush::Outcome::refused};
    runTask(engine().sync());
    ASSERT_EQ(remote.pushes.size(), 2);
    EXPECT_EQ(remote.pushes[0], qMakePair(QStringList{"fresh"}, QStringList{"gone"}));
    EXPECT_EQ(remote.pushes[1], qMakePair(QStringList{}, QStringList{"gone"}));
    EXPECT_TRUE(store().copy().queue.isEmpty()) << "refused as invalid: the whole batch leaves";
    // Neither push brought a list, so the pass asks for one with the revision it knows and learns
    // that nothing changed.
    EXPECT_EQ(remote.pulls, (QList<std::optional<qint64>>{7}));
    // The refused removal no longer hides its word, so gone counts as present again.
    EXPECT_EQ(PersonalDictionary::applyQueue(store().copy().queue, store().copy().words), (QStringList{"kept", "gone"}));
}

TEST_F(DictionarySyncEngineTest, AnUnchangedListIsReadWithItsRevision)
{
    store().setCopy({.account = "me@example.com", .rev = 5, .words = {"a"}, .queue = {}});
    remote.words = {"a"};
    remote.rev = 5;
    runTask(engine().sync());
    EXPECT_EQ(remote.pulls, (QList<std::optional<qint64>>{5}));
    // The answer for an unchanged list carries no words and revision 0; taking it over would empty
    // the dictionary.
    EXPECT_EQ(store().copy().words, QStringList{"a"});
    EXPECT_EQ(engine().status(), DictionarySyncEngine::Status::synced);

    // A newer list replaces the words and keeps the queue.
    remote.words = {"a", "b"};
    remote.rev = 6;
    runTask(engine().sync());
    EXPECT_EQ(store().copy().words, (QStringList{"a", "b"}));
    EXPECT_EQ(store().copy().rev, 6);
}

TEST_F(DictionarySyncEngineTest, AnotherAccountsWordsNeverReachTheSignedInOne)
{
    struct Row {
        const char* owner;
        // Whether the local record belongs to someone else and is dropped, queue included, before
        // anything is sent.
        bool emptied;
        // The revision that the later pull should send; not used when the record was dropped.
        std::optional<qint64> knownRev;
    };
    // The second owner differs from the signed-in address only in letter case. It counts as the
    // same account, so its queue is pushed, but its revision is not sent.
    for (const Row& row : {Row{"other@example.com", true, std::nullopt}, Row{"Me@Example.com", false, std::nullopt},
                           Row{"me@example.com", false, 3}}) {
        SCOPED_TRACE(row.owner);
        m_engine.reset();
        m_store.reset();
        defaults.clear();
        remote = {};
        remote.words = {"theirs"};
        remote.rev = 9;
        store().setCopy({.account = QString::fromUtf8(row.owner), .rev = 3, .words = {"old"}, .queue = {{"private", true}}});
        runTask(engine().sync());
        // The queued word may go out only when the owner matches; for another account no push is
        // made at all.
        EXPECT_EQ(remote.pushes.isEmpty(), row.emptied);
        if (row.emptied) {
            EXPECT_EQ(remote.pulls, (QList<std::optional<qint64>>{std::nullopt}));
        } else {
            EXPECT_TRUE(remote.pulls.isEmpty()) << "the push brought the list";
            // A pull with the same letters would send the revision; a different spelling does not.
            remote = {};
            remote.rev = 4;
            // An empty queue leaves nothing to push, which forces the pass to pull.
            store().setCopy({.account = QString::fromUtf8(row.owner), .rev = 3, .words = {}, .queue = {}});
            runTask(engine().sync());
            EXPECT_EQ(remote.pulls, (QList<std::optional<qint64>>{row.knownRev}));
        }
        EXPECT_EQ(store().copy().account, "me@example.com");
    }
}

TEST_F(DictionarySyncEngineTest, FailuresSetTheirStatusAndRetry)
{
    using Kind = AccountSyncError::Case;
    using Status = DictionarySyncEngine::Status;
    struct Row {
        const char* name;
        AccountSyncError error;
        Status status;
        // The delay until the next attempt; no value means that none is scheduled.
        std::optional<std::chrono::milliseconds> retry;
    };
    // The usual first delay is 60 seconds. A longer one named by the server is followed, as with
    // 600, but cut to an hour, as with 99999.
    const Row rows[] = {
        {"signed out", AccountSyncError(Kind::signedOut), Status::idle, std::nullopt},
        {"sign-in ended", AccountSyncError(Kind::signInEnded), Status::idle, std::nullopt},
        {"offline", AccountSyncError(Kind::offline), Status::offline, 60s},
        {"refused", AccountSyncError(Kind::refused), Status::failed, 60s},
        {"Retry-After", AccountSyncError(Kind::unavailable, 600.0), Status::failed, 600s},
        {"Retry-After too long", AccountSyncError(Kind::unavailable, 99999.0), Status::failed, 3600s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_engine.reset();
        m_store.reset();
        defaults.clear();
        remote = {};
        // One failure only, so the scheduled attempt succeeds and the failure count returns to
        // zero.
        remote.failures.push_back(row.error);
        runTask(engine().sync());
        EXPECT_EQ(engine().status(), row.status);
        // Stops one millisecond short of the retry to show that it does not come early. Rows
        // without a retry wait two hours, longer than the longest delay in the table.
        advance(row.retry.value_or(7200s) - 1ms);
        EXPECT_EQ(remote.pulls.size(), 1);
        advance(1ms);
        EXPECT_EQ(remote.pulls.size(), row.retry ? 2 : 1);
        if (row.retry) {
            EXPECT_EQ(engine().failures(), 0);
            EXPECT_EQ(engine().status(), Status::synced);
        }
    }
}

TEST_F(DictionarySyncEngineTest, ASuccessCancelsTheScheduledRetry)
{
    remote.failures = {AccountSyncError(AccountSyncError::Case::offline), AccountSyncError(AccountSyncError::Case::offline)};
    runTask(engine().sync());
    advance(60s);
    // The retry used up the second scripted failure, so the next pass succeeds.
    EXPECT_EQ(engine().failures(), 2);
    runTask(engine().sync());  // the change of a user, before the 120-second retry
    EXPECT_EQ(engine().failures(), 0);
    const auto pulls = remote.pulls.size();
    // Goes far past the 120 seconds, so a retry that was still scheduled would show as another
    // pull.
    advance(3600s);
    EXPECT_EQ(remote.pulls.size(), pulls);
}

TEST_F(DictionarySyncEngineTest, EveryLocalChangeAsksForAPassAndSignedOutMakesNoRequest)
{
    // Has to come before the first change, since it is what makes the engine listen to the store.
    engine().followStoreChanges();
    store().add(QStringLiteral("Parlavent"));
    // No test code calls sync() here; the change alone leads to a pass, which runs on the event
    // loop without the clock moving.
    QCoreApplication::processEvents();
    EXPECT_EQ(remote.pushes.size(), 1);
    EXPECT_EQ(remote.words, QStringList{"Parlavent"});

    // Without an account the pass ends before any request, so the push count below stays at one.
    remote.signedIn.reset();
    store().add(QStringLiteral("Tessivan"));
    QCoreApplication::processEvents();
    EXPECT_EQ(remote.pushes.size(), 1);
    EXPECT_EQ(engine().status(), DictionarySyncEngine::Status::idle);
}

}  // namespace
