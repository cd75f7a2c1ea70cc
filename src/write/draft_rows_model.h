#pragma once
// The Write sidebar's rows: the shown drafts in order, each with its section, title, line of text,
// date and marks, for a list that builds only the rows it shows. It follows the Write model with
// the smallest change that gets there (a row moved to the top and updated, rows put in or taken
// out), and starts over only when the list changed otherwise (a new search). A row's texts are
// worked out when a view first asks, from the start of the draft only. Main thread only.

#include "write/draft_dates.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

class DraftRowsModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)
    Q_PROPERTY(QString emptySection READ emptySection NOTIFY emptySectionChanged)
public:
    enum Role { idRole = Qt::UserRole + 1, sectionRole, titleRole, lineRole, dateRole, selectedRole, changedTwiceRole };

    // A row's line shows at most this many UTF-16 units of the draft: more than the sidebar is
    // wide, however long the draft.
    static constexpr qsizetype lineLimit = 300;

    // What the rows show, read from the Write model and its views.
    class Sources {
    public:
        virtual ~Sources() = default;
        // The Write model's list, and the sections shown of it.
        virtual const std::vector<Draft>& drafts() const = 0;
        virtual std::vector<draft_dates::ShownSection> sections(const std::vector<Draft>& drafts) const = 0;
        virtual QUuid currentID() const = 0;
        // The search text, trimmed; empty: no search.
        virtual QString query() const = 0;
        virtual QString title(const Draft& draft) const = 0;
        virtual bool changedTwice(const QUuid& id) const = 0;
        virtual QString dateLabel(const QDateTime& modified) const = 0;

    protected:
        Sources() = default;
        Sources(const Sources&) = default;
        Sources& operator=(const Sources&) = default;
    };

    // `sources` outlives the rows.
    explicit DraftRowsModel(const Sources& sources, QObject* parent = nullptr);

    // Brings the rows to what the sources show now.
    void refresh();
    // Every row's texts and marks may have changed (the sync states did): asked again.
    void refreshAll();
    // The shown drafts' ids, in order.
    std::vector<QUuid> shownIDs() const;
    // The open draft's row; -1 when it is not shown.
    int currentRow() const { return m_currentRow; }
    // The title of a section shown without rows (a search without a match); empty when none.
    const QString& emptySection() const { return m_emptySection; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void currentRowChanged();
    void emptySectionChanged();

private:
    struct Row {
        Draft draft;
        QString section;
        bool selected = false;
        // Worked out when first asked.
        mutable std::optional<QString> title;
        mutable std::optional<QString> line;
        mutable std::optional<QString> date;
        mutable std::optional<bool> changedTwice;
    };
    // A row as the sources show it now, before it is kept.
    struct Shown {
        const Draft* draft;
        const QString* section;
        bool selected;
    };
    void follow(const std::vector<Shown>& next);
    QString lineOf(const Draft& draft) const;
    void changed(int first, int last);

    const Sources& m_sources;
    std::vector<Row> m_rows;
    QString m_query;
    int m_currentRow = -1;
    QString m_emptySection;
};
