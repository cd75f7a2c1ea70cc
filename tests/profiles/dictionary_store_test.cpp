/*
 * Checks how the personal dictionary is loaded, changed and prepared for syncing. Its record holds
 * the agreed words, a queue of additions and removals not yet acknowledged, and the account and
 * revision they belong to. Local changes enter the queue and are stored at once, while the matcher
 * shows the words with the queue applied. Batches taken from the queue are later acknowledged or
 * discarded, which removes their entries. Tests either write raw JSON before building a store or
 * set a whole record on an existing one.
 */
#include "profiles/dictionary_store.h"

#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

namespace {

using PersonalDictionary::Change;
using Copy = DictionaryStore::Copy;
using Outcome = DictionaryStore::AddOutcome;

// Called before the store is built, so that the record is there whenever the store reads it.
void storeRecord(InMemoryDefaults& defaults, const char* json)
{
    defaults.write(SettingKeys::personalDictionary, QByteArray(json));
}

// Words come first because most records here need little else; an account or revision left out
// means none.
Copy record(QStringList words, QList<Change> queue = {}, std::optional<QString> account = {}, std::optional<qint64> rev = {})
{
    return Copy{.account = std::move(account), .rev = rev, .words = std::move(words), .queue = std::move(queue)};
}

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words;
}

TEST(DictionaryStoreTest, LoadsTheStoredRecord)
{
    InMemoryDefaults defaults;
    storeRecord(defaults,
                R"({"account":"a1","rev":7,"words":["Paris","Zoë"],"queue":[{"word":"kiwi","adds":true},)"
                R"({"word":"Paris","adds":false}],"extra":1})");
    DictionaryStore store(defaults);
    EXPECT_EQ(store.copy(), record({"Paris", "Zoë"}, {{"kiwi", true}, {"Paris", false}}, "a1", 7));
    // The agreed words are Paris and Zoë; the queue adds kiwi and removes Paris, which leaves Zoë
    // and kiwi. The unknown field in the JSON does not make the record count as damaged.
    EXPECT_EQ(store.matcher().words(), (QStringList{"Zoë", "kiwi"}));
    EXPECT_FALSE(defaults.contains("personalDictionaryUnreadable"));
}

// A damaged record loses no word: what decodes stays, the revision goes (the next pull fetches the
// whole list), and the stored bytes are kept aside.
TEST(DictionaryStoreTest, DamagedRecordsKeepWhatDecodes)
{
    struct Case {
        const char* name;
        const char* stored;
        Copy expected;
    };
    // No expected record has a revision, even where the stored one is a proper number. Otherwise
    // the damage costs only the element concerned: the 5 among the words goes, while one and two
    // stay.
    const Case cases[] = {
        {"not JSON", "{words", record({})},
        {"an array", "[1]", record({})},
        {"words without a queue", R"({"account":"a","rev":3,"words":["one","two"]})", record({"one", "two"}, {}, "a")},
        {"a word of the wrong type", R"({"rev":3,"words":["one",5,"two"],"queue":[{"word":"x","adds":true}]})",
         record({"one", "two"}, {{"x", true}})},
        {"a change that does not decode", R"({"rev":3,"words":["one"],"queue":[{"word":"x"},{"word":"y","adds":false}]})",
         record({"one"}, {{"y", false}})},
        {"a revision of the wrong type", R"({"account":"a","rev":"3","words":["one"],"queue":[]})", record({"one"}, {}, "a")},
        {"an account of the wrong type", R"({"account":4,"rev":3,"words":["one"],"queue":[]})", record({"one"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New preferences for each case, so that bytes set aside by an earlier one cannot satisfy
        // the check.
        InMemoryDefaults defaults;
        storeRecord(defaults, c.stored);
        DictionaryStore store(defaults);
        EXPECT_EQ(store.copy(), c.expected);
        EXPECT_EQ(defaults.stored(SettingKeys::personalDictionaryUnreadable), QByteArray(c.stored));
        // Nothing replaces the stored record until the next change.
        EXPECT_EQ(defaults.stored(SettingKeys::personalDictionary), QByteArray(c.stored));
    }
}

TEST(DictionaryStoreTest, AddChecksTheWord)
{
    InMemoryDefaults defaults;
    DictionaryStore store(defaults);
    store.setCopy(record({"paris", "don't"}));
    struct Case {
        QString word;
        Outcome outcome;
    };
    // The rows share one store and run in order: the second is a duplicate only because the first
    // was added. Letter case is ignored, as Paris against the stored paris shows. A word of 50
    // letters passes and one of 51 does not.
    const Case cases[] = {
        {QStringLiteral("Zoe\u0308"), Outcome::added},  // stored composed
        {QStringLiteral("zoë"), Outcome::already},
        {QStringLiteral("Paris"), Outcome::already},
        {QStringLiteral("don\u2019t"), Outcome::added},  // apostrophes compare as written
        {QString(50, QChar('a')), Outcome::added},
        {QString(51, QChar('b')), Outcome::notAWord},
        {QString(), Outcome::notAWord},
        {QStringLiteral("two words"), Outcome::notAWord},
        {QStringLiteral("tab\tword"), Outcome::notAWord},
        {QStringLiteral("line\u2028break"), Outcome::notAWord},
        {QStringLiteral("bell\u0007"), Outcome::notAWord},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.add(c.word), c.outcome) << c.word.toStdString();
    EXPECT_TRUE(store.matcher().words().contains(QStringLiteral("Zoë")));
    // Three units are Z, o and a single ë; with the separate combining mark there would be four.
    EXPECT_EQ(store.copy().queue.first().word.size(), 3);
}

TEST(DictionaryStoreTest, FullDictionaryRefusesAdditionsButNotRemovals)
{
    InMemoryDefaults defaults;
    DictionaryStore store(defaults);
    // Exactly at the limit, so that one more word is refused and a single removal makes room.
    store.setCopy(record(numberedWords(1000)));
    EXPECT_EQ(store.add(QStringLiteral("new")), Outcome::full);
    EXPECT_TRUE(store.copy().queue.isEmpty());
    store.change(QStringLiteral("word3"), false);
    // The agreed words still number 1000 here, as the removal is only queued. The addition fits
    // because the limit counts the list with the queue applied, which is 999.
    EXPECT_EQ(store.add(QStringLiteral("new")), Outcome::added);
}

TEST(DictionaryStoreTest, ChangeReplacesEarlierChangesOfTheSameWordAndSignals)
{
    InMemoryDefaults defaults;
    DictionaryStore store(defaults);
    int changes = 0;
    int matcherChanges = 0;
    QObject::connect(&store, &DictionaryStore::changeQueued, [&changes] { ++changes; });
    QObject::connect(&store, &DictionaryStore::matcherChanged, [&matcherChanges] { ++matcherChanges; });
    EXPECT_EQ(store.add(QStringLiteral("Kiwi")), Outcome::added);
    store.change(QStringLiteral("kiwi"), false);
    // One entry is left, with the latest spelling and direction. The removal does not cancel out
    // against the addition; it stays queued although the agreed words never held the word.
    EXPECT_EQ(store.copy().queue, (QList<Change>{{"kiwi", false}}));
    EXPECT_TRUE(store.matcher().words().isEmpty());
    EXPECT_EQ(changes, 2);
    // The matcher changed twice as well: it gained the word, then lost it.
    EXPECT_EQ(matcherChanges, 2);
    // Stored at once: a new store reads the same record.
    DictionaryStore reloaded(defaults);
    EXPECT_EQ(reloaded.copy(), store.copy());
}

TEST(DictionaryStoreTest, PushBatchesAcknowledgementsAndRefusals)
{
    InMemoryDefaults defaults;
    DictionaryStore store(defaults);
    for (const QString& word : numberedWords(150))
        store.change(word, true);
    const auto batch = store.pendingBatch();
    // A batch holds at most 100 changes, taken from the front of the queue, so the oldest go out
    // first.
    ASSERT_EQ(batch.size(), 100);
    EXPECT_EQ(batch.first().word, "word0");
    // The answer names only word0 although a hundred words were sent. The whole batch leaves the
    // queue all the same, and the agreed words become exactly the list in the answer.
    store.acknowledgePush(batch, {"word0"}, 4, QStringLiteral("acc"));
    EXPECT_EQ(store.copy().queue.size(), 50);
    EXPECT_EQ(store.copy().queue.first().word, "word100");
    EXPECT_EQ(store.copy().rev, 4);
    EXPECT_EQ(store.copy().account, "acc");
    EXPECT_EQ(store.copy().words, QStringList{"word0"});

    // A removal queued while the addition was pushed stays.
    store.setCopy(record({}));
    store.change(QStringLiteral("Zoë"), true);
    const auto pushed = store.pendingBatch();
    store.change(QStringLiteral("Zoë"), false);
    // The pushed entry is an addition and the queued one a removal, so they do not match and the
    // removal survives to be sent later.
    store.acknowledgePush(pushed, {"Zoë"}, 5, std::nullopt);
    EXPECT_EQ(store.copy().queue, (QList<Change>{{"Zoë", false}}));

    // Changes compare as canonically equal text.
    store.setCopy(record({}, {{QStringLiteral("Zoe\u0308"), true}, {"b", true}, {"c", false}}));
    // With true, only additions leave, so the removal of c stays although it is listed; with
    // false, as below, removals leave too.
    store.discardQueued({{QStringLiteral("Zoë"), true}, {"b", true}, {"c", false}}, true);
    EXPECT_EQ(store.copy().queue, (QList<Change>{{"c", false}}));
    store.discardQueued({{"c", false}}, false);
    EXPECT_TRUE(store.copy().queue.isEmpty());
}

}  // namespace
