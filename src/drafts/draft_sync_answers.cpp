// The user's answers: a conflict resolved, a deleted draft restored or deleted for good, and the
// rows of Recently Deleted.

#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "drafts/draft_files.h"
#include "drafts/draft_sync_engine.h"
#include "model/suggestion_request.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype copyTitleLimit = 200;

QString newDraftTitle()
{
    return QCoreApplication::translate("DraftSync", "New Draft");
}

// The title passed in wins, then the draft's first display line, then "New Draft" for a draft with
// nothing to show.
QString firstLineOr(const Draft& draft, const QString& title)
{
    if (!title.isEmpty())
        return title;
    return Draft::firstDisplayLine(draft).value_or(newDraftTitle());
}

}  // namespace

QString DraftSyncEngine::title(const Draft& draft) const
{
    const std::optional<DraftSyncState> known = state(draft.id);
    return firstLineOr(draft, known ? known->title : QString());
}

// Does nothing unless the draft still has a conflict and is still on this computer. Whichever
// answer is given, a sync starts at the end; when the copy for keepBoth could not be saved, that
// pass skips the draft, since its conflict is still set.
void DraftSyncEngine::resolve(const QUuid& id, Answer answer)
{
    const std::optional<DraftSyncState> known = state(id);
    if (!known || !known->conflict)
        return;
    const RemoteDraft copy = *known->conflict;
    const QHash<QUuid, Draft> local = localDrafts();
    const auto mine = local.constFind(id);
    if (mine == local.cend())
        return;
    switch (answer) {
    case Answer::useSavedCopy: applyRemote(id, copy, true); break;
    case Answer::keepMine: {
        // Counted as changed, so the next pass sends this text over the account's revision, also
        // when it equals the text last synced.
        DraftSyncState kept = *known;
        // With a conflict copy at rev 6 and a last sync at rev 4, the state moves on to rev 6, the
        // revision this text is to replace.
        kept.rev = copy.rev;
        // pass() leaves out drafts with a conflict, so the text would not be sent while this is
        // set.
        kept.conflict.reset();
        kept.synced.clear();
        setState(kept, id);
        break;
    }
    case Answer::keepBoth: {
        // A new id for this computer's text leaves the old id free to take the account's copy. The
        // creation date is kept.
        const Draft copyOfMine{.id = QUuid::createUuid(),
                               .text = mine->text,
                               .format = mine->format,
                               .created = mine->created,
                               .modified = m_parts.clock->now(),
                               .profileID = mine->profileID,
                               .images = Draft::alignImages(mine->images, mine->text)};
        // Goes before the save, so that the new draft already has its image files and markers when
        // it appears.
        copyImages(*mine, copyOfMine.id);
        const QString copyTitle =
            clipUTF16(QCoreApplication::translate("DraftSync", "%1 (your copy)").arg(title(*mine)), copyTitleLimit);
        bool saved = false;
        if (WriteModel* model = window()) {
            saved = model->insert(copyOfMine);
        } else {
            try {
                m_parts.drafts->save(copyOfMine);
                saved = true;
            } catch (const DraftFileError&) {
            }
        }
        // This computer's text is safe only once its copy is saved; until then the conflict stays.
        if (saved) {
            // Rev 0 stands for a draft the account does not have yet: forget() queues no deletion
            // for a rev below 1. The state is set at all so that the copy has its own title, which
            // would otherwise be its first line, the same as the original's.
            setState(DraftSyncState{.rev = 0, .synced = {}, .title = copyTitle, .savedWith = {}, .conflict = {}, .problem = {}},
                     copyOfMine.id);
            applyRemote(id, copy, true);
        }
        break;
    }
    }
    m_core.tasks().start([this](std::stop_token) { return sync(); });
}

void DraftSyncEngine::copyImages(const Draft& from, const QUuid& to)
{
    for (const std::optional<DraftImage>& image : Draft::alignImages(from.images, from.text)) {
        // imageFile() gives none for a name that is not a UUID, so this check has to stay ahead of
        // the two places below that use its result unchecked.
        if (!image || !parseUUID(image->id))
            continue;
        const std::optional<QByteArray> bytes =
            draft_files::read(*m_parts.drafts->imageFile(image->id, from.id), draft_files::imageLimit);
        try {
            if (bytes) {
                draft_files::makeFolder(m_parts.drafts->imagesFolder(to));
                draft_files::write(*m_parts.drafts->imageFile(image->id, to), *bytes);
            }
        } catch (const DraftFileError&) {
        }
        // Written even when the bytes could not be copied: the marker names the draft the image
        // came from, so it can still be fetched from there. A failure here or above concerns this
        // image only, and the loop goes on.
        try {
            m_parts.drafts->markUnsent(image->id, to, from.id);
        } catch (const DraftFileError&) {
        }
    }
}

// Returns whether the account's copy was applied. When the trash has no such draft, or holds the
// same text, there is nothing to keep and the copy is applied directly.
bool DraftSyncEngine::applyKeepingTrashed(const QUuid& id, const RemoteDraft& remote)
{
    const std::optional<TrashedDraft> trashed = m_parts.drafts->trashedDraft(id, m_parts.clock->now());
    if (!trashed || trashed->draft.text == remote.text)
        return applyRemote(id, remote, false);
    // Writing the account's copy takes the draft out of the trash: the text deleted here stays
    // there for the rest of its 30 days, under an id of its own, before that.
    Draft kept = trashed->draft;
    kept.id = QUuid::createUuid();
    copyImages(trashed->draft, kept.id);
    try {
        // The deletion date is carried over, so the 30 days do not start again: a draft deleted 12
        // days ago has 18 left. It gets no sync state, as the account knows nothing of the new id.
        m_parts.drafts->trash(kept, std::nullopt, trashed->deleted);
    } catch (const DraftFileError&) {
        // The images were copied before the trash entry and would belong to no draft. The
        // account's copy is not applied either, since that would cost the text deleted here.
        m_parts.drafts->removeImages(kept.id);
        return false;
    }
    if (applyRemote(id, remote, false))
        return true;
    // The account's copy did not go in, so the extra entry is taken out again, with its images.
    try {
        m_parts.drafts->purge(kept.id);
    } catch (const DraftFileError&) {
    }
    return false;
}

// The rows carry no rev, which tells deleteForever() to look for one among the queued deletions.
// Drafts open in the window count as live even when unsaved, so that trashed(), which also clears
// out expired entries, leaves their images alone.
std::vector<DeletedDraft> DraftSyncEngine::localTrash(const QDateTime& now) const
{
    std::vector<DeletedDraft> rows;
    QSet<QUuid> live;
    if (WriteModel* model = window())
        for (const Draft& draft : model->drafts())
            live.insert(draft.id);
    for (const TrashedDraft& trashed : m_parts.drafts->trashed(now, live))
        rows.push_back(DeletedDraft{.id = trashed.draft.id,
                                    .title = firstLineOr(trashed.draft, trashed.sync ? trashed.sync->title : QString()),
                                    .line = Draft::preview(trashed.draft),
                                    .deleted = trashed.deleted,
                                    .rev = std::nullopt});
    return rows;
}

QCoro::Task<std::vector<DeletedDraft>> DraftSyncEngine::accountTrash()
{
    // Taken before the first wait, so that the check after each wait needs nothing from the
    // engine, which may be shutting down by then.
    const std::stop_token lifetime = m_core.tasks().lifetime();
    std::vector<DeletedDraft> rows;
    if (!isOn())
        co_return rows;
    const std::optional<QString> account = co_await m_parts.account->email();
    throwIfCancelled(lifetime);
    if (!account)
        co_return rows;
    const std::vector<RemoteDraftItem> items = co_await m_parts.remote->trash();
    throwIfCancelled(lifetime);
    for (const RemoteDraftItem& item : items) {
        const std::optional<QUuid> id = parseUUID(item.id);
        if (!id)
            continue;
        const QString title = item.title && !item.title->isEmpty() ? *item.title : newDraftTitle();
        const QString opening = item.opening.value_or(QString());
        // The opening usually repeats the title, which the row already shows: for the title "Milk
        // and eggs" and the opening "Milk and eggs for Sunday" the line is "for Sunday".
        const QString line = opening.startsWith(title)
            ? icu_text::trimmedHorizontally(QStringView(opening).mid(title.size())).toString()
            : opening;
        // A missing or unreadable date shows as now instead of dropping the row.
        const std::optional<QDateTime> deleted = item.deletedAt ? json::parseIsoDate(*item.deletedAt) : std::nullopt;
        rows.push_back(DeletedDraft{
            .id = *id, .title = title, .line = line, .deleted = deleted.value_or(m_parts.clock->now()), .rev = item.rev});
    }
    co_return rows;
}

// Saves the window's unsaved drafts first when this one is among them; still being unsaved
// afterwards means that the save failed. The file itself has the last word.
bool DraftSyncEngine::isWrittenHere(const QUuid& id)
{
    if (WriteModel* model = window(); model && model->unsaved().contains(id)) {
        model->save();
        if (model->unsaved().contains(id))
            return false;
    }
    return draft_files::exists(m_parts.drafts->draftFile(id));
}

// On false the trash entry and the queued deletion are both untouched, so the restore can be tried
// again. The deletion is therefore taken off the queue only after the draft is in place.
bool DraftSyncEngine::restoreLocally(const TrashedDraft& trashed)
{
    Draft draft = trashed.draft;
    draft.modified = m_parts.clock->now();
    if (localDrafts().contains(draft.id)) {
        // The draft here stays as it is; the trashed copy goes, its images stay for it. Only once
        // the draft here is on the disk: after a restore whose save failed the window holds it
        // unsaved, and the trashed copy is the only one.
        if (!isWrittenHere(draft.id))
            return false;
        try {
            // Only the file goes: purge() would remove the images too, and the draft here uses the
            // same folder.
            draft_files::remove(m_parts.drafts->trashFile(draft.id));
        } catch (const DraftFileError&) {
        }
    } else {
        bool saved = false;
        if (WriteModel* model = window()) {
            saved = model->insert(draft);
        } else {
            try {
                m_parts.drafts->save(draft);
                saved = true;
            } catch (const DraftFileError&) {
            }
        }
        if (!saved)
            return false;  // still in the trash, its deletion still queued
    }
    // Left in the queue, the deletion would be sent by the next pass and remove the restored draft
    // from the account.
    QHash<QUuid, qint64> deletions = m_parts.syncStore->deletions();
    if (deletions.remove(draft.id) > 0)
        m_parts.syncStore->saveDeletions(deletions);
    // The rev known at deletion comes back, but the cleared hash makes the draft count as changed,
    // so it is sent again. A draft that was never synced gets no state, and pass() sends those as
    // well.
    if (trashed.sync) {
        DraftSyncState restored = *trashed.sync;
        restored.synced.clear();
        setState(restored, draft.id);
    }
    schedulePush();
    return true;
}

QCoro::Task<DraftSyncEngine::RestoreOutcome> DraftSyncEngine::restore(QUuid id)
{
    const std::stop_token lifetime = m_core.tasks().lifetime();
    // The trash on this computer comes first and works without an account. Only a draft not found
    // there is looked up in the account, which needs sync to be on.
    if (const std::optional<TrashedDraft> trashed = m_parts.drafts->trashedDraft(id, m_parts.clock->now()))
        co_return restoreLocally(*trashed) ? RestoreOutcome::restored : RestoreOutcome::notWritten;
    if (!isOn())
        co_return RestoreOutcome::deletedForGood;
    std::optional<RemoteDraft> copy;
    std::optional<AccountSyncError::Case> failure;
    try {
        copy = co_await m_parts.remote->get(lowerID(id));
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        failure = account_sync::failureOf(std::current_exception()).kind();
    }
    throwIfCancelled(lifetime);
    // Refused is what the account answers for a draft it does not know.
    const auto failed = [&failure] {
        return failure == AccountSyncError::Case::refused ? RestoreOutcome::deletedForGood : RestoreOutcome::notRestored;
    };
    if (!copy)
        co_return failed();
    if (!isCopyOf(*copy, id))
        co_return RestoreOutcome::notRestored;  // nothing of it goes back to the account either
    // Already live in the account, restored elsewhere for instance, so it only has to be written
    // here.
    if (!copy->deletedAt)
        co_return applyRemote(id, *copy, false) ? RestoreOutcome::restored : RestoreOutcome::notRestored;

    const DraftUpload upload{.title = copy->title,
                             .text = copy->text,
                             .profileId = copy->profileId,
                             .format = copy->format.value_or(QStringLiteral("plain")),
                             .updatedAt = std::nullopt,
                             .images = std::nullopt};
    std::optional<DraftPush> answer;
    try {
        // Restoring is an ordinary save of the same text over the revision just read. If the draft
        // has moved on in between, the answer is `changed`, not `saved`.
        answer = co_await m_parts.remote->put(lowerID(id), upload, copy->rev);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        failure = account_sync::failureOf(std::current_exception()).kind();
    }
    throwIfCancelled(lifetime);
    if (!answer)
        co_return failed();
    switch (answer->outcome) {
    case DraftPush::Outcome::saved: {
        // Rebuilds what the account now holds without fetching it again: for a copy read at rev 7
        // and saved as rev 8, the draft is written here with rev 8 and no deletion date.
        RemoteDraft restored = *copy;
        restored.rev = answer->rev;
        restored.updatedAt = m_parts.clock->now().toUTC().toString(Qt::ISODateWithMs);
        restored.savedWith = QStringLiteral("linux");
        restored.deletedAt.reset();
        co_return applyRemote(id, restored, false) ? RestoreOutcome::restored : RestoreOutcome::notRestored;
    }
    case DraftPush::Outcome::changed:
        // Someone else's change came first. If it left the draft live, that version is taken in
        // place of the one fetched above.
        if (answer->current && !answer->current->deletedAt)
            co_return applyRemote(id, *answer->current, false) ? RestoreOutcome::restored : RestoreOutcome::notRestored;
        co_return RestoreOutcome::notRestored;
    case DraftPush::Outcome::gone: co_return RestoreOutcome::deletedForGood;
    }
    co_return RestoreOutcome::notRestored;
}

// The account goes first and the local trash last, so a request that fails leaves the local copy
// and the queued deletion as they were.
QCoro::Task<bool> DraftSyncEngine::deleteForever(DeletedDraft row)
{
    const std::stop_token lifetime = m_core.tasks().lifetime();
    QHash<QUuid, qint64> deletions = m_parts.syncStore->deletions();
    // With sync off the queued deletion stays, sent later as an ordinary one: otherwise the
    // account would bring the draft back once sync is on again.
    if (isOn()) {
        // The row's own rev counts first, then that of a deletion still queued: a local row queued
        // at rev 5 is deleted at rev 5. With neither, only the local copy is removed.
        const std::optional<qint64> rev = row.rev ? row.rev
            : deletions.contains(row.id)          ? std::optional(deletions.value(row.id))
                                                  : std::nullopt;
        if (rev) {
            std::optional<DraftDeletion> answer;
            try {
                answer = co_await m_parts.remote->deleteForever(lowerID(row.id), *rev);
            } catch (const Cancelled&) {
                throw;
            } catch (...) {
            }
            throwIfCancelled(lifetime);
            if (!answer)
                co_return false;
            // The draft was changed after this deletion, so the account's current version comes
            // back here. Writing it takes the draft out of the trash, and purge() then finds
            // nothing to remove.
            if (answer->outcome == DraftDeletion::Outcome::changed && answer->current)
                applyRemote(row.id, *answer->current, false);
        }
        // Read again because the queue may have changed during the wait; saving the older list
        // would undo that.
        deletions = m_parts.syncStore->deletions();
        if (deletions.remove(row.id) > 0)
            m_parts.syncStore->saveDeletions(deletions);
    }
    try {
        m_parts.drafts->purge(row.id);
    } catch (const DraftFileError&) {
        co_return false;
    }
    co_return true;
}
