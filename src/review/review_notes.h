#pragma once
// The notes of one review around its cards: that the selection's tables, images, code or lists
// are checked part by part, that fixes were left out because they would change the layout, and
// that another writing profile gave the same fixes. It holds the first and the last; the second
// follows the count the status holds. Emits `changed()` when a note changes. The popup's views
// read it as the review's `notes`. Main thread only.

#include "common/field_change.h"

#include <QObject>
#include <QString>

#include <optional>

class ReviewStatus;

class ReviewNotes : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mixed READ mixedText NOTIFY changed)
    Q_PROPERTY(QString leftOut READ leftOutText NOTIFY changed)
    Q_PROPERTY(QString sameFixes READ sameFixesText NOTIFY changed)
public:
    // The status outlives this object.
    explicit ReviewNotes(const ReviewStatus& status, QObject* parent = nullptr);
    ~ReviewNotes() override;

    const std::optional<QString>& mixed() const { return m_mixed; }
    void setMixed(const std::optional<QString>& note) { assign(m_mixed, note); }
    // None without fixes left out.
    std::optional<QString> leftOut() const;
    const std::optional<QString>& sameFixes() const { return m_sameFixes; }
    void setSameFixes(const std::optional<QString>& note) { assign(m_sameFixes, note); }

    QString mixedText() const { return m_mixed.value_or(QString()); }
    QString leftOutText() const { return leftOut().value_or(QString()); }
    QString sameFixesText() const { return m_sameFixes.value_or(QString()); }

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value))
            Q_EMIT changed();
    }

    const ReviewStatus& m_status;
    std::optional<QString> m_mixed;
    std::optional<QString> m_sameFixes;
    qint64 m_leftOutCount = 0;  // the status's, as last heard
};
