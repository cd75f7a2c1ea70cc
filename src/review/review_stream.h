#pragma once
// How far the streaming intake of one review has come: the fixes (or proposals) a check is
// expected to send and how many arrived, whether more are arriving, how far the check has read,
// whether the stream broke off, and the placeholders left vacant, each cleared shortly after.
// Every field emits `changed()` when its value changes; clearing the vacant placeholders emits
// `layoutChanged()` as well. The popup's views read it as the review's `stream`. Main thread only.

#include "common/field_change.h"
#include "common/task_scope.h"
#include "model/suggestion.h"

#include <QObject>

#include <optional>
#include <vector>

class Clock;

class ReviewStream : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isArriving READ isArriving NOTIFY changed)
    Q_PROPERTY(bool brokeOff READ brokeOff NOTIFY changed)
public:
    explicit ReviewStream(Clock* clock, QObject* parent = nullptr);
    ~ReviewStream() override;

    // A new check that is expected to send `expected` fixes; none has arrived.
    void start(qint64 expected);
    // A group of fixes arrived: counted, and the read line moves to the furthest one's end.
    void arrive(const std::vector<Suggestion>& batch);
    // The placeholders of fixes still expected but not arrived.
    qint64 missing() const { return m_expected - m_arrivedCount; }
    // Leaves `count` placeholders vacant, cleared after a moment; a later call does not cancel it.
    void clearPlaceholders(qint64 count);

    qint64 expected() const { return m_expected; }
    qint64 vacant() const { return m_vacant; }
    void setVacant(qint64 vacant) { assign(m_vacant, vacant); }
    bool isArriving() const { return m_isArriving; }
    void setArriving(bool arriving) { assign(m_isArriving, arriving); }
    qint64 arrivedCount() const { return m_arrivedCount; }
    qint64 readEnd() const { return m_readEnd; }
    bool brokeOff() const { return m_brokeOff; }
    void setBrokeOff(bool brokeOff) { assign(m_brokeOff, brokeOff); }

Q_SIGNALS:
    void changed();
    void layoutChanged();

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value))
            Q_EMIT changed();
    }

    Clock* m_clock = nullptr;
    qint64 m_expected = 1;
    qint64 m_vacant = 0;
    bool m_isArriving = false;
    qint64 m_arrivedCount = 0;
    qint64 m_readEnd = 0;
    bool m_brokeOff = false;
    // Last: it ends first, so no timer reaches a stream being destroyed.
    TaskScope m_timers;
};
