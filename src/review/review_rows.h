#pragma once
// The rows of one review: the fixes in display order, one identity per row (its card keeps it
// while rows go), and the rows that went stale or failed to write. Ranges are in the coordinates
// of the other app's text as it is now, moved past every fix accepted so far. Every change emits
// `changed()`. The popup's views read it as the review's `rows`. Main thread only.

#include "common/field_change.h"
#include "model/suggestion.h"
#include "review/accepted_fix_edit.h"
#include "review/suggestion_row.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>
#include <vector>

class ReviewRows : public QObject {
    Q_OBJECT
    Q_PROPERTY(int acceptableCount READ acceptableCardCount NOTIFY changed)
public:
    using QObject::QObject;

    const std::vector<Suggestion>& suggestions() const { return m_suggestions; }
    const std::vector<QUuid>& rowIDs() const { return m_rowIDs; }
    const QSet<QUuid>& staleRowIDs() const { return m_staleRowIDs; }
    const QSet<QUuid>& writeErrorRowIDs() const { return m_writeErrorRowIDs; }
    // Rows removed so far by accepting or skipping.
    qint64 removals() const { return m_removals; }
    std::vector<SuggestionRow> rows() const { return suggestionRows(m_rowIDs, m_suggestions); }
    bool isEmpty() const { return m_suggestions.empty(); }
    qsizetype count() const { return qsizetype(m_suggestions.size()); }
    // Whether `index` names a row.
    bool contains(qsizetype index) const;
    std::optional<qsizetype> indexOf(const QUuid& id) const;

    // A new answer: each fix gets a new identity; no row is marked.
    void show(const std::vector<Suggestion>& suggestions);
    // Rows as they were (a kept answer, or before an Accept all), with their marks.
    void restore(const std::vector<Suggestion>& suggestions, const std::vector<QUuid>& rowIDs,
                 const QSet<QUuid>& staleRowIDs = {}, const QSet<QUuid>& writeErrorRowIDs = {});
    void clear() { restore({}, {}); }
    // Fixes that arrived while others may have been accepted: each moved past the accepted
    // edits, and marked stale where it overlaps one.
    void append(const std::vector<Suggestion>& batch, const std::vector<AcceptedFixEdit>& acceptedEdits);

    // The row's fix was written: the row goes, the later fixes move by its change in length, and
    // those that overlap it go stale. Gives the edit in the coordinates before the write.
    AcceptedFixEdit accepted(qsizetype index);
    void remove(qsizetype index);
    void markStale(qsizetype index);
    void markWriteError(qsizetype index);
    bool isStale(qsizetype index) const;
    Q_INVOKABLE bool isStaleCard(int index) const { return isStale(index); }
    bool hadWriteError(qsizetype index) const;
    // The rows that are not stale.
    qsizetype acceptableCount() const;
    int acceptableCardCount() const { return int(acceptableCount()); }

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value))
            Q_EMIT changed();
    }

    std::vector<Suggestion> m_suggestions;
    std::vector<QUuid> m_rowIDs;  // parallel to m_suggestions
    QSet<QUuid> m_staleRowIDs;
    QSet<QUuid> m_writeErrorRowIDs;
    qint64 m_removals = 0;
};
