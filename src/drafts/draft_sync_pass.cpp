// The middle of a sync pass: what the account holds that is newer or unknown here, and what it
// no longer holds; and making an account copy the local draft.

#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "drafts/draft_files.h"
#include "drafts/draft_sync_engine.h"

PARLAVENT_DECLARE_LOGGER(lcDraftSync)

QHash<QUuid, Draft> DraftSyncEngine::localDrafts() const
{
    QHash<QUuid, Draft> local;
    const std::vector<Draft> drafts = window() ? window()->drafts() : m_parts.drafts->list(m_parts.clock->now());
    for (const Draft& draft : drafts)
        if (!local.contains(draft.id))
            local.insert(draft.id, draft);
    return local;
}

QCoro::Task<> DraftSyncEngine::fetchNewer(const QHash<QUuid, qint64>& accountRevs, std::stop_token token)
{
    const QHash<QUuid, Draft> local = localDrafts();
    const QHash<QUuid, qint64> revs = accountRevs;
    for (auto it = revs.cbegin(); it != revs.cend(); ++it) {
        const QUuid id = it.key();
        const qint64 rev = it.value();
        const bool here = local.contains(id);
        const std::optional<DraftSyncState> known = state(id);
        const bool fetch =
            here ? known && known->rev < rev && (!known->conflict || known->conflict->rev != rev) : !known || known->rev < rev;
        if (!fetch)
            continue;
        const RemoteDraft remote = co_await m_parts.remote->get(lowerID(id));
        throwIfCancelled(token);
        applyFetched(remote, id, here);
    }
}

// Judged on the draft and state as they are now, not as they were before the fetch: an edit
// saved while the fetch waited is never overwritten.
void DraftSyncEngine::applyFetched(const RemoteDraft& remote, const QUuid& id, bool existedBefore)
{
    const QHash<QUuid, Draft> local = localDrafts();
    const auto draft = local.constFind(id);
    const std::optional<DraftSyncState> known = state(id);
    if (draft == local.cend()) {
        // Deleted here while the fetch waited: its deletion goes to the account instead.
        if (!existedBefore)
            applyKeepingTrashed(id, remote);
        return;
    }
    if (!isCopyOf(remote, id))
        return;
    if (!known)
        return;  // emptied or new here meanwhile: pushed as new
    if (isChanged(*draft, *known) && !icu_text::trimmed(draft->text).isEmpty()) {
        DraftSyncState conflicted = *known;
        conflicted.conflict = remote;
        setState(conflicted, id);
        return;
    }
    applyRemote(id, remote, false);
}

void DraftSyncEngine::removeGone(const QHash<QUuid, qint64>& accountRevs)
{
    const QHash<QUuid, Draft> local = localDrafts();
    const QHash<QUuid, DraftSyncState> states = m_states;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        const QUuid id = it.key();
        if (it->rev < 1 || accountRevs.contains(id))
            continue;
        const auto draft = local.constFind(id);
        if (draft == local.cend()) {
            setState(std::nullopt, id);
            continue;
        }
        if (isChanged(*draft, *it))
            continue;  // pushed with its revision; the account's "gone" makes it new again
        bool removed = false;
        if (WriteModel* model = window()) {
            removed = model->removeGone(id);
        } else {
            try {
                m_parts.drafts->remove(id);
                removed = true;
            } catch (const DraftFileError&) {
            }
        }
        if (removed)
            setState(std::nullopt, id);
    }
}

bool DraftSyncEngine::isCopyOf(const RemoteDraft& remote, const QUuid& id)
{
    return parseUUID(remote.id) == id;
}

bool DraftSyncEngine::applyRemote(const QUuid& id, const RemoteDraft& remote, bool force)
{
    if (!isCopyOf(remote, id)) {
        qCWarning(lcDraftSync, "applyRemote: refused an account copy that names another draft");
        return false;
    }
    const QHash<QUuid, Draft> local = localDrafts();
    const auto existing = local.constFind(id);
    const QDateTime date = json::parseIsoDate(remote.updatedAt).value_or(m_parts.clock->now());
    DraftImages images = Draft::alignImages(remote.images.value_or(DraftImages{}), remote.text);
    if (existing != local.cend())
        keepNeverSent(images, *existing);
    const Draft draft{
        .id = id,
        .text = remote.text,
        .format = remote.format == u"markdown" ? Draft::Format::markdown : Draft::Format::plain,
        .created = existing != local.cend() ? existing->created : date,
        .modified = date,
        .profileID = remote.profileId,
        .images = std::move(images),
    };
    if (WriteModel* model = window()) {
        if (!model->receive(draft, remote.savedWith, force))
            return false;
    } else {
        try {
            m_parts.drafts->save(draft);
        } catch (const DraftFileError&) {
            return false;
        }
    }
    setState(DraftSyncState{.rev = remote.rev,
                            .synced = DraftSyncState::contentHash(draft, unsentNames(draft)),
                            .title = remote.title == Draft::textTitle(draft.text) ? QString() : remote.title,
                            .savedWith = remote.savedWith,
                            .conflict = std::nullopt,
                            .problem = std::nullopt},
             id);
    return true;
}

// The push sends an image the account does not hold (refused, such as a full plan, or not
// uploaded yet) as an empty entry, and the other clients keep its place: the local image goes
// back into those places, in order, so that it stays in the draft.
void DraftSyncEngine::keepNeverSent(DraftImages& images, const Draft& local) const
{
    const QSet<QString> unsent = unsentNames(local);
    std::vector<DraftImage> kept;
    for (const std::optional<DraftImage>& entry : Draft::alignImages(local.images, local.text))
        if (entry && (entry->width <= 0 || unsent.contains(entry->id)))
            kept.push_back(*entry);
    auto next = kept.cbegin();
    for (std::optional<DraftImage>& place : images) {
        if (next == kept.cend())
            return;
        if (!place)
            place = *next++;
    }
}

// The images of drafts that came from the account arrive here as files: each one named by a
// draft, neither on disk nor waiting for upload, is fetched. A failure leaves it for the next pass.
QCoro::Task<> DraftSyncEngine::fetchMissingImages(std::stop_token token)
{
    const QHash<QUuid, Draft> local = localDrafts();
    for (const Draft& draft : local) {
        if (draft.images.empty())
            continue;
        const QHash<QString, std::optional<QUuid>> unsent = m_parts.drafts->unsentImages(draft.id);
        for (const std::optional<DraftImage>& image : Draft::alignImages(draft.images, draft.text)) {
            if (!image || unsent.contains(image->id))
                continue;
            const std::optional<QString> file = m_parts.drafts->imageFile(image->id, draft.id);
            if (!file || draft_files::exists(*file))
                continue;
            std::optional<QByteArray> bytes;
            try {
                bytes = co_await m_parts.remote->image(image->id, lowerID(draft.id));
            } catch (const Cancelled&) {
                throw;
            } catch (...) {
            }
            throwIfCancelled(token);
            if (!bytes)
                continue;
            try {
                draft_files::makeFolder(m_parts.drafts->imagesFolder(draft.id));
                draft_files::write(*file, *bytes);
            } catch (const DraftFileError&) {
            }
        }
    }
}
