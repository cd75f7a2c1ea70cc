/*
 * Checks the user's own word list from typing to matching. A typed entry is cleaned, checked
 * against the list and queued as a change; the queue is then applied over the synced words, and a
 * matcher built from the list decides which words in a text are covered. Comparison rules differ
 * by step: the matcher folds case, apostrophes and endings, while the list itself treats straight
 * and curly apostrophes as separate entries.
 */
#include "model/personal_dictionary.h"

#include <gtest/gtest.h>

namespace {

using namespace PersonalDictionary;

const QString curly = QStringLiteral("\u2019");

TEST(DictionaryMatcher, CaseApostrophesAndPlurals)
{
    // Entries that differ only in case are one word, and the first spelling is kept.
    const DictionaryMatcher colour({QStringLiteral("Colour"), QStringLiteral("colour")});
    EXPECT_EQ(colour.words(), QStringList{QStringLiteral("Colour")});
    for (const char* word : {"COLOUR", "colours", "colour's"})
        EXPECT_TRUE(colour.matches(QString::fromUtf8(word))) << word;

    // Both spellings stay in the list, but they share the same keys once the curly apostrophe is
    // folded to a straight one.
    const DictionaryMatcher its({QStringLiteral("it") + curly + QStringLiteral("s"), QStringLiteral("it's")});
    EXPECT_EQ(its.words().size(), 2);
    // A stored possessive is also held without its ending, so "it's" covers "it" as well.
    EXPECT_EQ(its.held(), (QSet<QString>{QStringLiteral("it's"), QStringLiteral("it")}));
    for (const QString& word : {QStringLiteral("it's"), QStringLiteral("it") + curly + QStringLiteral("s"), QStringLiteral("it")})
        EXPECT_TRUE(its.matches(word)) << word.toStdString();

    struct Case {
        const char* stored;
        const char* word;
        bool covered;
    };
    // Endings are matched by rule, without knowing real words: "bu" covers "bus" just as "box"
    // covers "boxes". The y to ies change is known, but the plural possessive "cities'" is not
    // covered.
    const Case cases[] = {
        {"city", "cities", true}, {"box", "boxes", true},  {"box", "box's", true},     {"bu", "bus", true},
        {"Anna", "Anna's", true}, {"Anna", "Annas", true}, {"city", "cities'", false}, {"McDonald's", "McDonald", true},
        {"'s", "'s", true},       {"cat", "dog", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryMatcher({QString::fromUtf8(c.stored)}).matches(QString::fromUtf8(c.word)), c.covered)
            << c.stored << " / " << c.word;
    // Taking the ending off "'s" would leave an empty key, so only the whole entry is held.
    EXPECT_EQ(DictionaryMatcher({QStringLiteral("'s")}).held(), QSet<QString>{QStringLiteral("'s")});

    // An "e" with a combining accent and the single accented letter must match, as both look the
    // same to the user.
    EXPECT_TRUE(DictionaryMatcher({QStringLiteral("cafe\u0301")}).matches(QStringLiteral("caf\u00e9")));
    EXPECT_FALSE(DictionaryMatcher().matches(QStringLiteral("x")));
    EXPECT_FALSE(colour.matches(QString()));
}

TEST(PersonalDictionary, LooksLikeWord)
{
    // An apostrophe may stand between letters, in either form and more than once. Digits and
    // combining marks count as part of a word.
    for (const QString& word : {QStringLiteral("don't"), QStringLiteral("rock'n'roll"), QStringLiteral("l\u2019\u00e9t\u00e9"),
                                QStringLiteral("42"), QStringLiteral("o\u2019clock"), QStringLiteral("na\u0308ive")})
        EXPECT_TRUE(looksLikeWord(word)) << word.toStdString();
    // Hyphens, spaces, doubled apostrophes and an apostrophe at either end disqualify a word.
    for (const QString& word :
         {QString(), QStringLiteral("well-known"), QStringLiteral("it''s"), QStringLiteral("'tis"), QStringLiteral("a b"),
          QStringLiteral("e-mail"), QStringLiteral("'quote'"), QStringLiteral("x\u2019\u2019y"), QStringLiteral(" word")})
        EXPECT_FALSE(looksLikeWord(word)) << word.toStdString();
}

TEST(PersonalDictionary, ApplyQueue)
{
    // Changes are replayed in order and ignore case: added, removed, then added again as "ZED", so
    // the last spelling is the one left.
    const QList<Change> queue{{QStringLiteral("Zed"), true}, {QStringLiteral("zed"), false}, {QStringLiteral("ZED"), true}};
    EXPECT_EQ(applyQueue(queue, {}), QStringList{QStringLiteral("ZED")});
    const QStringList synced{QStringLiteral("alpha"), QStringLiteral("Beta")};
    // Removing a word that isn't there changes nothing.
    EXPECT_EQ(applyQueue({{QStringLiteral("gamma"), false}}, synced), synced);
    // Adding a word already held keeps the synced spelling and position.
    EXPECT_EQ(applyQueue({{QStringLiteral("BETA"), true}}, synced), synced);
    EXPECT_EQ(applyQueue({{QStringLiteral("beta"), false}}, synced), QStringList{QStringLiteral("alpha")});
}

TEST(PersonalDictionary, CleanEntry)
{
    struct Case {
        QString typed;
        CleanedEntry expected;
    };
    // Outer spaces and line ends are trimmed, while a tab inside or a control character makes it
    // no word. 50 letters pass and 51 are too long. An accepted entry comes back composed, so "e"
    // plus an accent becomes one character; a refused one comes back without text.
    const Case cases[] = {
        {QStringLiteral("  word\n"), {CleanedEntry::Kind::ok, QStringLiteral("word")}},
        {QStringLiteral("two words"), {CleanedEntry::Kind::notAWord, {}}},
        {QStringLiteral("tab\tinside"), {CleanedEntry::Kind::notAWord, {}}},
        {QStringLiteral("bell\u0007"), {CleanedEntry::Kind::notAWord, {}}},
        {QString(50, QLatin1Char('a')), {CleanedEntry::Kind::ok, QString(50, QLatin1Char('a'))}},
        {QString(51, QLatin1Char('a')), {CleanedEntry::Kind::tooLong, {}}},
        {QStringLiteral("   "), {CleanedEntry::Kind::empty, {}}},
        {QStringLiteral("cafe\u0301"), {CleanedEntry::Kind::ok, QStringLiteral("caf\u00e9")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanEntry(c.typed), c.expected) << c.typed.toStdString();
}

TEST(PersonalDictionary, EntryCheck)
{
    QStringList full;
    // With the entry added after the loop the list holds 1001 words, which is enough to count as
    // full.
    for (int i = 0; i < 1000; ++i)
        full.append(QStringLiteral("word%1").arg(i));
    full.append(QStringLiteral("it's"));
    const DictionaryMatcher fullMatcher(full);
    // The duplicate check comes before the full check, so a held word is reported as such, with
    // its stored spelling, even when nothing more fits.
    EXPECT_EQ(entryCheck(QStringLiteral("IT'S"), full, fullMatcher.keys()),
              (EntryCheck{EntryCheck::Kind::already, QStringLiteral("it's"), false}));
    EXPECT_EQ(entryCheck(QStringLiteral("new"), full, fullMatcher.keys()).kind, EntryCheck::Kind::full);

    const QStringList few{QStringLiteral("it's"), QStringLiteral("colour")};
    const DictionaryMatcher matcher(few);
    // The curly form can be added beside the straight one, although the matcher would already
    // cover it.
    EXPECT_EQ(entryCheck(QStringLiteral("it") + curly + QStringLiteral("s"), few, matcher.keys()),
              (EntryCheck{EntryCheck::Kind::addable, {}, false}));
    // The last value is true here because "colour" begins with "col"; nothing in the list begins
    // with "xyz".
    EXPECT_EQ(entryCheck(QStringLiteral("col"), few, matcher.keys()), (EntryCheck{EntryCheck::Kind::addable, {}, true}));
    EXPECT_EQ(entryCheck(QStringLiteral("xyz"), few, matcher.keys()), (EntryCheck{EntryCheck::Kind::addable, {}, false}));
    EXPECT_EQ(entryCheck(QStringLiteral(" "), few, matcher.keys()).kind, EntryCheck::Kind::empty);
}

TEST(PersonalDictionary, SearchIgnoresCaseAndDiacritics)
{
    const QStringList words{QStringLiteral("Caf\u00e9"), QStringLiteral("naive"), QStringLiteral("other")};
    // A blank query doesn't filter at all.
    EXPECT_EQ(search(QStringLiteral("  "), words), words);
    EXPECT_EQ(search(QStringLiteral("CAFE"), words), QStringList{QStringLiteral("Caf\u00e9")});
    // Accents are ignored on both sides, in the query as well as in the stored word.
    EXPECT_EQ(search(QStringLiteral("na\u00efve"), words), QStringList{QStringLiteral("naive")});
}

TEST(PersonalDictionary, ChangeJson)
{
    const Change change{QStringLiteral("Zed"), false};
    // The dumped text is compared as it is, so the order of the keys matters here.
    EXPECT_EQ(Json(change).dump(), R"({"word":"Zed","adds":false})");
    // Unknown keys are ignored, but a missing "adds", or a number in its place, throws.
    EXPECT_EQ(Json::parse(R"({"adds":true,"word":"x","more":1})").get<Change>(), (Change{QStringLiteral("x"), true}));
    EXPECT_THROW(Json::parse(R"({"word":"x"})").get<Change>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"word":"x","adds":1})").get<Change>(), JsonDecodeError);
}

}  // namespace
