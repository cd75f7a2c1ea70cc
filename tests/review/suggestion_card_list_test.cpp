/*
 * Checks how the list model moves from one set of cards to the next. setCards is called twice, and
 * signal spies attached in between record which row changes the second call announces. Those
 * signals matter because a view keeps its items through removals, insertions, moves and data
 * changes, while a reset would rebuild them.
 */
#include "review/suggestion_card_list.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Makes one card per character, the character being its id: "ab" gives ids a and b with
// replacements "fixa" and "fixb". Equal keys therefore carry equal data in both lists of a case.
QVariantList cardListOf(const QString& keys, const QString& text = QStringLiteral("fix"))
{
    QVariantList cards;
    for (const QChar key : keys)
        cards << QVariantMap{{"id", QString(key)}, {"replacement", text + key}};
    return cards;
}

QString cardListKeys(const SuggestionCardList& list)
{
    QString keys;
    for (const QVariantMap& card : list.cards())
        keys += card["id"].toString();
    return keys;
}

}  // namespace

// Every new list of cards is reached by single-row removals, insertions and moves, never a reset;
// the rows that stay keep their place in the model's bookkeeping (the tester checks each step).
TEST(SuggestionCardList, ReachesEachNewListRowByRow)
{
    struct Case {
        QString before, after;
        int removed, inserted, moved;
    };
    // From "abcd" to "dbx", a and c go (2 removed), the remaining b and d swap with a single move,
    // and x is added (1 inserted).
    const std::vector<Case> cases = {
        {"", "abc", 0, 3, 0},    {"abc", "abc", 0, 0, 0},  {"abc", "bc", 1, 0, 0},
        {"abc", "ac", 1, 0, 0},  {"abc", "abcd", 0, 1, 0}, {"abc", "xabc", 0, 1, 0},
        {"abc", "cab", 0, 0, 1}, {"abc", "", 3, 0, 0},     {"abcd", "dbx", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before + " -> " + c.after).toStdString());
        SuggestionCardList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
        list.setCards(cardListOf(c.before));
        // The spies start after the first setCards, so the rows that filled the list are not
        // counted.
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.setCards(cardListOf(c.after));
        EXPECT_EQ(cardListKeys(list), c.after);
        EXPECT_EQ(list.rowCount(), c.after.size());
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(removed.count(), c.removed);
        EXPECT_EQ(inserted.count(), c.inserted);
        EXPECT_EQ(moved.count(), c.moved);
        // The cards that stay have the same data as before, so a dataChanged here would be a
        // needless refresh.
        EXPECT_EQ(changed.count(), 0);
    }
}

// A card whose data changed is announced alone; the others stay quiet.
TEST(SuggestionCardList, AChangedCardIsAnnouncedAlone)
{
    SuggestionCardList list;
    list.setCards(cardListOf("abc"));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy count(&list, &SuggestionCardList::countChanged);
    // A fresh list with equal values: the cards a and c must be recognised as unchanged by their
    // content.
    QVariantList cards = cardListOf("abc");
    QVariantMap second = cards[1].toMap();
    second["replacement"] = QStringLiteral("Copy");
    cards[1] = second;
    list.setCards(cards);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(list.data(list.index(1), SuggestionCardList::cardDataRole).toMap()["replacement"], "Copy");
    EXPECT_EQ(list.get(1)["id"], "b");
    // Index 3 is one past the last of three cards, and get answers it with an empty map.
    EXPECT_TRUE(list.get(3).isEmpty());
}
