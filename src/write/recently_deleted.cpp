/*
 * Gathers deleted drafts from this computer and the account, and runs restore and final deletion
 * as coroutines. The public calls mark a row busy and start a task; after its await, the task
 * checks for cancellation before it touches any field. Results reach observers through small
 * setters that signal only real changes. A row is removed from the shown list without a new load.
 */
#include "write/recently_deleted.h"

#include "common/clock.h"
#include "common/logging.h"
#include "review/announcer.h"
#include "write/write_view_texts.h"

#include <algorithm>
#include <cmath>

PARLAVENT_LOGGER(lcRecentlyDeleted, "RecentlyDeleted")

namespace {

constexpr qint64 secondsPerDay = 86400;

}  // namespace

int daysLeft(const DeletedDraft& row, const QDateTime& now)
{
    const QDateTime deadline = row.deleted.addSecs(DraftStore::trashDays * secondsPerDay);
    const qint64 msLeft = now.msecsTo(deadline);
    // Part days round up: 36 hours left give 1.5 and so 2 days. A deadline already past gives zero
    // or less, which the next line raises to 1.
    const auto days = qint64(std::ceil(double(msLeft) / double(secondsPerDay * 1000)));
    return int(std::max<qint64>(days, 1));
}

RecentlyDeleted::RecentlyDeleted(DraftTrash& trash, Clock& clock, Announcer& announcer, QObject* parent)
    : QObject(parent), m_trash(trash), m_clock(clock), m_announcer(announcer), m_tasks(lcRecentlyDeleted)
{
}

void RecentlyDeleted::load()
{
    m_tasks.start([this](std::stop_token token) { return runLoad(token); });
}

QCoro::Task<> RecentlyDeleted::runLoad(std::stop_token token)
{
    setFailed(false);
    std::vector<DeletedDraft> rows = m_trash.localTrash(m_clock.now());
    if (!m_trash.syncsDrafts()) {
        setItems(rows);
        co_return;
    }
    // Clears the list while the account is asked, which observers read as loading.
    setItems(std::nullopt);
    std::optional<std::vector<DeletedDraft>> account;
    try {
        account = co_await m_trash.accountTrash();
    } catch (const Cancelled&) {
        // Cancellation is passed on, so that it doesn't count as a failure to reach the account.
        throw;
    } catch (const std::exception&) {
        account.reset();
    }
    throwIfCancelled(token);
    if (!account) {
        // The local rows are still listed, with the flag telling that the account's are absent.
        setFailed(true);
        setItems(rows);
        co_return;
    }
    QSet<QUuid> local;
    for (const DeletedDraft& row : rows)
        local.insert(row.id);
    // A draft in both places keeps its local row; the account adds only ids that the local list
    // lacks.
    for (const DeletedDraft& row : *account)
        if (!local.contains(row.id))
            rows.push_back(row);
    // Newest first; rows deleted at the same moment keep their order, local before account.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DeletedDraft& a, const DeletedDraft& b) { return a.deleted > b.deleted; });
    setItems(rows);
}

void RecentlyDeleted::restore(const DeletedDraft& row)
{
    // Restoring and deleting share this set, so neither can start on a row while the other is
    // under way.
    if (m_busy.contains(row.id))
        return;
    setBusy(row.id, true);
    setLine(std::nullopt);
    // The row is captured by value because the caller's reference may not last until the task has
    // finished.
    m_tasks.start([this, row](std::stop_token token) { return runRestore(row, token); });
}

QCoro::Task<> RecentlyDeleted::runRestore(DeletedDraft row, std::stop_token token)
{
    const DraftSyncEngine::RestoreOutcome outcome = co_await m_trash.restore(row.id);
    throwIfCancelled(token);
    // Cleared for every outcome, so a row that stays in the list can be tried again.
    setBusy(row.id, false);
    switch (outcome) {
    case DraftSyncEngine::RestoreOutcome::restored: {
        removeRow(row.id);
        const QString line = tr("Restored “%1”").arg(row.title);
        setLine(line);
        m_announcer.post(line);
        break;
    }
    case DraftSyncEngine::RestoreOutcome::deletedForGood:
        // Nothing was restored, but the draft no longer exists, so its row goes too.
        removeRow(row.id);
        setLine(tr("“%1” was already deleted for good.").arg(row.title));
        break;
    case DraftSyncEngine::RestoreOutcome::notRestored:
        setLine(tr("“%1” wasn’t restored. Check your connection, then try again.").arg(row.title));
        break;
    case DraftSyncEngine::RestoreOutcome::notWritten:
        setLine(write_texts::notWrittenLine(row.title));
        break;
    }
}

void RecentlyDeleted::deleteNow(const DeletedDraft& row)
{
    if (m_busy.contains(row.id))
        return;
    setBusy(row.id, true);
    setLine(std::nullopt);
    m_tasks.start([this, row](std::stop_token token) { return runDeleteNow(row, token); });
}

QCoro::Task<> RecentlyDeleted::runDeleteNow(DeletedDraft row, std::stop_token token)
{
    const bool gone = co_await m_trash.deleteForever(row);
    throwIfCancelled(token);
    setBusy(row.id, false);
    if (!gone) {
        setLine(tr("“%1” wasn’t deleted. Check your connection, then try again.").arg(row.title));
        co_return;
    }
    removeRow(row.id);
    const QString line = tr("Deleted “%1”").arg(row.title);
    setLine(line);
    m_announcer.post(line);
}

void RecentlyDeleted::removeRow(const QUuid& id)
{
    // There is no list to change while a load is waiting for the account.
    if (!m_items)
        return;
    // Edits a copy, so that setItems() can compare it with the old list and signal the change.
    std::vector<DeletedDraft> rows = *m_items;
    std::erase_if(rows, [&id](const DeletedDraft& row) { return row.id == id; });
    setItems(rows);
}

void RecentlyDeleted::setItems(const std::optional<std::vector<DeletedDraft>>& items)
{
    if (items == m_items)
        return;
    m_items = items;
    Q_EMIT itemsChanged();
}

void RecentlyDeleted::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void RecentlyDeleted::setBusy(const QUuid& id, bool busy)
{
    if (m_busy.contains(id) == busy)
        return;
    if (busy)
        m_busy.insert(id);
    else
        m_busy.remove(id);
    Q_EMIT busyChanged();
}

void RecentlyDeleted::setLine(const std::optional<QString>& line)
{
    if (line == m_line)
        return;
    m_line = line;
    Q_EMIT lineChanged();
}
