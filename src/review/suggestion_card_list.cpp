/*
 * Holds the cards in order and turns each new list into the row signals a view needs to keep its
 * delegates. setCards makes the changes, matching cards by their "id", while data and get read the
 * same list. Each change of m_cards sits between its begin and end call, as Qt's model contract
 * requires.
 */
#include "review/suggestion_card_list.h"

#include <QSet>

namespace {

QString cardListKey(const QVariantMap& card)
{
    return card.value(QStringLiteral("id")).toString();
}

}  // namespace

void SuggestionCardList::setCards(const QVariantList& cards)
{
    const qsizetype before = m_cards.size();
    QSet<QString> wanted;
    for (const QVariant& card : cards)
        wanted.insert(cardListKey(card.toMap()));
    // Rows whose card left go first; the rest are then walked into the new order.
    for (qsizetype row = m_cards.size() - 1; row >= 0; --row) {
        if (wanted.contains(cardListKey(m_cards[row])))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_cards.removeAt(row);
        endRemoveRows();
    }
    // Rows before `at` already match the new list, so the search starts there and a move always
    // goes upwards. From a, b, c to c, a, d: b is removed, c moves to row 0, a stays, d is
    // inserted at row 2.
    for (qsizetype at = 0; at < cards.size(); ++at) {
        const QVariantMap card = cards[at].toMap();
        const QString key = cardListKey(card);
        qsizetype found = -1;
        for (qsizetype row = at; row < m_cards.size() && found < 0; ++row)
            if (cardListKey(m_cards[row]) == key)
                found = row;
        if (found < 0) {
            beginInsertRows({}, int(at), int(at));
            m_cards.insert(at, card);
            endInsertRows();
            continue;
        }
        if (found != at) {
            beginMoveRows({}, int(found), int(found), {}, int(at));
            m_cards.move(found, at);
            endMoveRows();
        }
        if (m_cards[at] != card) {
            m_cards[at] = card;
            Q_EMIT dataChanged(index(int(at)), index(int(at)));
        }
    }
    // Only a repeated key leaves rows past the end.
    if (m_cards.size() > cards.size()) {
        beginRemoveRows({}, int(cards.size()), int(m_cards.size() - 1));
        m_cards.resize(cards.size());
        endRemoveRows();
    }
    // Sent once, after the rows are settled, and not when removals and insertions cancel out.
    if (m_cards.size() != before)
        Q_EMIT countChanged();
}

QVariantMap SuggestionCardList::get(int row) const
{
    return row >= 0 && row < m_cards.size() ? m_cards[row] : QVariantMap();
}

int SuggestionCardList::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : count();
}

QVariant SuggestionCardList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_cards.size())
        return {};
    const QVariantMap& card = m_cards[index.row()];
    if (role == cardDataRole)
        return card;
    if (role == cardIdRole)
        return cardListKey(card);
    return {};
}

QHash<int, QByteArray> SuggestionCardList::roleNames() const
{
    return {{cardDataRole, "cardData"}, {cardIdRole, "cardId"}};
}
