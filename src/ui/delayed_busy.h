#pragma once
// Decides when a busy indicator may be drawn: not for work that ends within 0.3 s, and once
// drawn, for at least 0.5 s unless the work failed. Views draw their indicator while `shown`.
//   DelayedBusy { id: busyGate; busy: model.loading; failed: model.failed }
//   BusyIndicator { visible: busyGate.shown }

#include "common/debouncer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DelayedBusy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(bool failed READ failed WRITE setFailed NOTIFY failedChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    static constexpr std::chrono::milliseconds showDelay{300};
    static constexpr std::chrono::milliseconds minimumShown{500};

    explicit DelayedBusy(QObject* parent = nullptr);  // the ui clock
    explicit DelayedBusy(Clock& clock, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    bool failed() const { return m_failed; }
    void setFailed(bool failed);
    bool shown() const { return m_shown; }

Q_SIGNALS:
    void busyChanged();
    void failedChanged();
    void shownChanged();

private:
    void restart();
    void settle();
    void setShown(bool shown);

    Clock& m_clock;
    bool m_busy = false;
    bool m_failed = false;
    bool m_shown = false;
    std::optional<std::chrono::milliseconds> m_shownAt;
    Debouncer m_settle;  // last: its action uses the fields above
};
