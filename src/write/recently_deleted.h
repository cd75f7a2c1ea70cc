#pragma once
// The model behind Write's Recently Deleted list: the drafts deleted on this computer and, when
// drafts sync, in the account, gathered into one list newest first; restoring a row or deleting
// it for good through the draft sync, and the one-line result of the last such action. Main
// thread only; observers hear of a field only when its value changed.

#include "common/task_scope.h"
#include "write/draft_trash.h"

#include <QObject>
#include <QSet>

#include <optional>
#include <vector>

class Announcer;
class Clock;

// The days a row has left before it goes for good: at least 1.
int daysLeft(const DeletedDraft& row, const QDateTime& now);

class RecentlyDeleted final : public QObject {
    Q_OBJECT
public:
    // `trash` outlives the model.
    RecentlyDeleted(DraftTrash& trash, Clock& clock, Announcer& announcer, QObject* parent = nullptr);

    // None while a load that asks the account is under way (and before the first load).
    const std::optional<std::vector<DeletedDraft>>& items() const { return m_items; }
    // The last load could not get the account's rows.
    bool failed() const { return m_failed; }
    const QSet<QUuid>& busy() const { return m_busy; }
    const std::optional<QString>& line() const { return m_line; }
    // Drafts sync with the account now.
    bool syncsDrafts() const { return m_trash.syncsDrafts(); }

    // Each starts its work and returns; their outcomes show in the fields.
    void load();
    void restore(const DeletedDraft& row);
    void deleteNow(const DeletedDraft& row);

Q_SIGNALS:
    void itemsChanged();
    void failedChanged();
    void busyChanged();
    void lineChanged();

private:
    QCoro::Task<> runLoad(std::stop_token token);
    QCoro::Task<> runRestore(DeletedDraft row, std::stop_token token);
    QCoro::Task<> runDeleteNow(DeletedDraft row, std::stop_token token);
    void removeRow(const QUuid& id);
    void setItems(const std::optional<std::vector<DeletedDraft>>& items);
    void setFailed(bool failed);
    void setBusy(const QUuid& id, bool busy);
    void setLine(const std::optional<QString>& line);

    DraftTrash& m_trash;
    Clock& m_clock;
    Announcer& m_announcer;
    std::optional<std::vector<DeletedDraft>> m_items;
    bool m_failed = false;
    QSet<QUuid> m_busy;
    std::optional<QString> m_line;
    TaskScope m_tasks;  // last: no task outlives the fields
};
