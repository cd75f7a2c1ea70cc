// Sending drafts to the account: the images first, each on its own, then the draft with the
// revision it was last synced at, so that the account can tell a change made elsewhere.

#include "common/logging.h"
#include "drafts/draft_files.h"
#include "drafts/draft_sync_engine.h"

#include <cerrno>

namespace {

QString isoWithFraction(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// Tells whether the account already holds what was sent, so that recordPush need not call it a
// conflict. The copy's profile is put in lower case here because push() has done so with the
// upload's.
bool sameContent(const RemoteDraft& copy, const DraftUpload& upload)
{
    const auto lower = [](const std::optional<QString>& profile) {
        return profile ? std::optional(profile->toLower()) : std::nullopt;
    };
    if (copy.title != upload.title || copy.text != upload.text || lower(copy.profileId) != upload.profileId)
        return false;
    // Images left out of the upload are not compared. Those of the copy are aligned to its own
    // text first, a missing list counting as an empty one.
    return !upload.images || *upload.images == Draft::alignImages(copy.images.value_or(DraftImages{}), copy.text);
}

// These errors concern the whole account and not one image, so uploadImage passes them on instead
// of marking the image as failed.
bool endsSignIn(const AccountSyncError& error)
{
    return error.kind() == AccountSyncError::Case::signedOut || error.kind() == AccountSyncError::Case::signInEnded;
}

}  // namespace

// Puts the draft once, and at most twice more when the answer asks for another revision or for a
// new start; the last answer goes to recordPush. Draft and state are taken by value because the
// coroutine needs them after its awaits.
QCoro::Task<> DraftSyncEngine::push(Draft draft, std::optional<DraftSyncState> state)
{
    const std::stop_token lifetime = m_core.tasks().lifetime();
    DraftSyncState base = state.value_or(DraftSyncState{});
    // Nothing is sent for a text over the limit: the problem is noted in the state, whose revision
    // and hash stay as they were.
    if (draft.text.size() > lengthLimit) {
        base.problem = DraftSyncState::Problem::tooLong;
        setState(base, draft.id);
        co_return;
    }
    const DraftUpload upload{
        .title = base.title.isEmpty() ? Draft::textTitle(draft.text) : base.title,
        .text = draft.text,
        .profileId = draft.profileID ? std::optional(draft.profileID->toLower()) : std::nullopt,
        .format = draft.format == Draft::Format::markdown ? QStringLiteral("markdown") : QStringLiteral("plain"),
        .updatedAt = base.rev == 0 ? std::optional(isoWithFraction(draft.modified)) : std::nullopt,
        .images = Draft::syncImages(draft, unsentNames(draft)),
    };
    const QString id = lowerID(draft.id);
    // Revision 0 means there is none to send: put gets no revision, and the upload carries the
    // draft's own time of change instead.
    const std::optional<qint64> rev = base.rev == 0 ? std::nullopt : std::optional(base.rev);
    DraftPush answer = co_await m_parts.remote->put(id, upload, rev);
    throwIfCancelled(lifetime);
    if (answer.outcome == DraftPush::Outcome::changed && base.rev == 0 && answer.current && answer.current->deletedAt) {
        // The id is only in the account's trash: take its place under that revision.
        answer = co_await m_parts.remote->put(id, upload, answer.current->rev);
        throwIfCancelled(lifetime);
    }
    // The draft is put again as a new one, without a revision and with its time of change, which
    // the first upload lacks if it had a revision. A second such answer ends the push with the
    // state untouched.
    if (answer.outcome == DraftPush::Outcome::gone) {
        DraftUpload anew = upload;
        anew.updatedAt = isoWithFraction(draft.modified);
        answer = co_await m_parts.remote->put(id, anew, std::nullopt);
        throwIfCancelled(lifetime);
        if (answer.outcome == DraftPush::Outcome::gone)
            co_return;
    }
    recordPush(draft, base, answer, upload);
}

void DraftSyncEngine::recordPush(const Draft& draft, const DraftSyncState& base, const DraftPush& answer,
                                 const DraftUpload& upload)
{
    // Made from the draft as it was handed to push(), not as it may read by now, so text typed
    // during the push still differs from what is recorded as synced.
    const QString hash = DraftSyncState::contentHash(draft, unsentNames(draft));
    if (answer.outcome == DraftPush::Outcome::saved) {
        setState(DraftSyncState{.rev = answer.rev,
                                .synced = hash,
                                .title = base.title,
                                .savedWith = QStringLiteral("linux"),
                                .conflict = std::nullopt,
                                .problem = std::nullopt},
                 draft.id);
        return;
    }
    if (!answer.current || !isCopyOf(*answer.current, draft.id))
        return;  // nothing known: pushed again by the next pass
    const RemoteDraft& copy = *answer.current;
    // The account has another revision but the same content, as when an earlier push arrived and
    // its answer did not. Its revision is taken over without a conflict.
    if (sameContent(copy, upload)) {
        setState(DraftSyncState{.rev = copy.rev,
                                .synced = hash,
                                .title = base.title,
                                .savedWith = copy.savedWith,
                                .conflict = std::nullopt,
                                .problem = std::nullopt},
                 draft.id);
        return;
    }
    // The old revision and hash stay beside the account's copy, so the state still tells what both
    // sides last had in common.
    DraftSyncState conflicted = base;
    conflicted.conflict = copy;
    setState(conflicted, draft.id);
}

// Sends the images still marked unsent one after another, and answers true when at least one is
// worth another try. A later success does not undo that answer.
QCoro::Task<bool> DraftSyncEngine::uploadImages(Draft draft)
{
    const std::stop_token lifetime = m_core.tasks().lifetime();
    const QHash<QString, std::optional<QUuid>> unsent = m_parts.drafts->unsentImages(draft.id);
    if (unsent.isEmpty())
        co_return false;
    const DraftImages aligned = Draft::alignImages(draft.images, draft.text);
    bool retry = false;
    for (const std::optional<DraftImage>& entry : aligned) {
        if (!entry || entry->width < 1 || !unsent.contains(entry->id))
            continue;
        const std::optional<DraftImageUploads::Upload> known = m_parts.images->upload(entry->id, draft.id);
        if (known && std::holds_alternative<DraftImageRefusal>(*known))
            continue;  // sent again only once the user cleared the refusal
        // uploadImage dereferences the path from imageFile, which is none for a name that is not a
        // UUID, so such names must stop here.
        if (!parseUUID(entry->id))
            continue;
        const bool again = co_await uploadImage(draft, *entry, unsent.value(entry->id));
        throwIfCancelled(lifetime);
        retry = retry || again;
    }
    co_return retry;
}

// One image: true when it failed in a way worth trying again.
QCoro::Task<bool> DraftSyncEngine::uploadImage(const Draft& draft, DraftImage image, std::optional<QUuid> source)
{
    const std::stop_token lifetime = m_core.tasks().lifetime();
    // The draft is a reference here, which holds across the awaits because uploadImages keeps its
    // own copy alive while it waits.
    const QUuid draftID = draft.id;
    std::optional<DraftImageUploads::Upload> outcome;
    try {
        const QString file = *m_parts.drafts->imageFile(image.id, draftID);
        if (!draft_files::exists(file) && source) {
            // Copied from another draft and missing here: the account has it under that draft.
            const QByteArray fetched = co_await m_parts.remote->image(image.id, lowerID(*source));
            throwIfCancelled(lifetime);
            draft_files::makeFolder(m_parts.drafts->imagesFolder(draftID));
            draft_files::write(file, fetched);
        }
        // Read from the disk even just after a fetch, so that both ways pass the same size limit.
        const std::optional<QByteArray> bytes = draft_files::read(file, draft_files::imageLimit);
        if (!bytes)
            throw DraftFileError(ENOENT, "read: the image file is missing");
        co_await m_parts.remote->uploadImage(image.id, lowerID(draftID), *bytes, DraftImageUploads::mimeType(*bytes));
        throwIfCancelled(lifetime);
        // The marker goes before clearUpload emits its signal, so a listener that looks at the
        // unsent images no longer finds this one.
        m_parts.drafts->clearUnsent(image.id, draftID);
        m_parts.images->clearUpload(image.id, draftID);
        co_return false;
    } catch (const Cancelled&) {
        // Must be caught ahead of the last handler, which would record a cancelled upload as a
        // failed one.
        throw;
    } catch (const DraftImageRefusal& refusal) {
        outcome = refusal;
    } catch (const AccountSyncError& error) {
        if (endsSignIn(error))
            throw;
        outcome = DraftImageUploads::Failed{};
    } catch (...) {
        outcome = DraftImageUploads::Failed{};
    }
    // Each handler that does not throw sets the outcome, and success has returned already, so
    // there is a value here. A refusal answers false, as uploadImages would skip the image next
    // time anyway.
    m_parts.images->markUpload(image.id, draftID, *outcome);
    co_return std::holds_alternative<DraftImageUploads::Failed>(*outcome);
}
