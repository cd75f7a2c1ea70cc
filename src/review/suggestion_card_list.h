#pragma once
// The review's cards as a list model keyed by each card's row identifier: a new list of cards
// becomes removals, insertions, moves and changes of single rows, never a reset, so the views of
// the cards that stay (a report note being typed, its focus) live through every change.

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>

class SuggestionCardList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { cardDataRole = Qt::UserRole + 1, cardIdRole };

    using QAbstractListModel::QAbstractListModel;

    // Each card is a map with a unique "id".
    void setCards(const QVariantList& cards);
    const QList<QVariantMap>& cards() const { return m_cards; }
    int count() const { return int(m_cards.size()); }
    // The card at `row`, or an empty map outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QVariantMap> m_cards;
};
