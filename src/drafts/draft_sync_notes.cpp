// What the Write window and the sign-out read of the sync, draft by draft: the note under a
// draft, whether it is on its way, and whether it is only on this computer.

#include "common/icu_text.h"
#include "drafts/draft_sync_engine.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// In bytes: 10 × 1024 × 1024. It stands in when the account reports no figure for its free
// storage, and the note then shows it as 10 MB.
constexpr qint64 freeRoomWhenUnknown = 10485760;

struct DraftSyncNotesTexts {
    Q_DECLARE_TR_FUNCTIONS(DraftSync)
};

// Only the text counts here, after trimming; the list of images is not looked at.
bool isBlankDraft(const Draft& draft)
{
    return icu_text::trimmed(draft.text).isEmpty();
}

}  // namespace

bool DraftSyncEngine::shouldSync() const
{
    return m_parts.account->signedIn() && isOn();
}

bool DraftSyncEngine::hasUnsentMarker(const QString& imageName, const Draft& draft) const
{
    return m_parts.drafts->unsentImages(draft.id).contains(imageName);
}

// Length, blankness and aligned images are worked out at once. The comparison runs only when
// `changed` is called, so a note settled by an earlier check never pays for it.
DraftSyncFacts DraftSyncEngine::facts(const Draft& draft) const
{
    return DraftSyncFacts{.id = draft.id,
                          .length = draft.text.size(),
                          .blank = isBlankDraft(draft),
                          .images = Draft::alignImages(draft.images, draft.text),
                          .changed = [this, &draft](const DraftSyncState& state) { return isChanged(draft, state); }};
}

// Gives no note until at least one unsent image has an upload on record. The first refusal with a
// text of its own then decides, in the order of the images; without one the note is a count.
std::optional<QString> DraftSyncEngine::imageError(const DraftSyncFacts& draft) const
{
    const QHash<QString, std::optional<QUuid>> unsent = m_parts.drafts->unsentImages(draft.id);
    int waiting = 0;
    std::vector<DraftImageUploads::Upload> uploads;
    for (const std::optional<DraftImage>& image : draft.images) {
        if (!image || !unsent.contains(image->id))
            continue;
        ++waiting;
        if (const std::optional<DraftImageUploads::Upload> upload = m_parts.images->upload(image->id, draft.id))
            uploads.push_back(*upload);
    }
    if (uploads.empty())
        return std::nullopt;
    for (const DraftImageUploads::Upload& upload : uploads) {
        const DraftImageRefusal* refusal = std::get_if<DraftImageRefusal>(&upload);
        if (!refusal)
            continue;
        switch (refusal->kind()) {
        case DraftImageRefusal::Case::tooLarge: return DraftSyncNotesTexts::tr("This image is over 10 MB.");
        // Has no text of its own: a later image may still give one, else the count below is shown.
        case DraftImageRefusal::Case::notAnImage: continue;
        case DraftImageRefusal::Case::off: return DraftSyncNotesTexts::tr("Images can’t be added right now. Try again later.");
        case DraftImageRefusal::Case::full:
            if (m_parts.account->isFree()) {
                const qint64 room = m_parts.account->freeStorage().value_or(freeRoomWhenUnknown);
                const QString size = QLocale().formattedDataSize(room, 0, QLocale::DataSizeTraditionalFormat);
                return DraftSyncNotesTexts::tr("Your images use all of Free’s %1. Delete some, or upgrade to Velto.").arg(size);
            }
            return DraftSyncNotesTexts::tr("Your images use all of your room. Delete some to add more.");
        }
    }
    // Counts the unsent images without an upload on record too: three unsent, one of them on
    // record, reads as 3.
    return DraftSyncNotesTexts::tr("%n images aren’t in your account yet.", nullptr, waiting);
}

// The order of the checks is their priority, and the first that applies ends the method. The
// set-aside note comes before the sign-in check, so it shows when signed out as well.
std::optional<QString> DraftSyncEngine::note(const DraftSyncFacts& draft, bool signedIn) const
{
    if (draft.blank)
        return std::nullopt;
    if (isSetAside(draft.id))
        return DraftSyncNotesTexts::tr("Kept on this computer only: written while another account was signed in");
    if (!signedIn || !isOn())
        return std::nullopt;
    const std::optional<DraftSyncState> known = state(draft.id);
    if (known && known->conflict)
        return DraftSyncNotesTexts::tr("Changed in two places");
    // A draft of exactly 100000 passes; 100001 gets the note. The length is QString's, in UTF-16
    // units, so a character outside the basic plane counts as two.
    if (draft.length > lengthLimit)
        return DraftSyncNotesTexts::tr("Too long to sync (%1 of %2 characters)", nullptr, int(lengthLimit))
            .arg(QLocale().toString(draft.length), QLocale().toString(lengthLimit));
    // Asked before the comparison: a draft that matches its synced version can still hold an
    // unsent image, and returning there first would hide that.
    if (std::optional<QString> images = imageError(draft))
        return images;
    if (known && !draft.changed(*known))
        return std::nullopt;
    switch (status()) {
    case Status::failed: return DraftSyncNotesTexts::tr("Not in your account yet · trying again soon");
    case Status::offline: return DraftSyncNotesTexts::tr("Not in your account yet · offline");
    case Status::synced:
    case Status::idle:
    case Status::syncing: break;
    }
    return std::nullopt;
}

// Goes by the recorded refusal alone and does not look at the unsent marks, unlike imageError.
bool DraftSyncEngine::offersUpgrade(const DraftSyncFacts& draft) const
{
    if (!m_parts.account->isFree())
        return false;
    for (const std::optional<DraftImage>& image : draft.images) {
        if (!image)
            continue;
        const std::optional<DraftImageUploads::Upload> upload = m_parts.images->upload(image->id, draft.id);
        const DraftImageRefusal* refusal = upload ? std::get_if<DraftImageRefusal>(&*upload) : nullptr;
        if (refusal && refusal->kind() == DraftImageRefusal::Case::full)
            return true;
    }
    return false;
}

// True only while a push waits or a pass runs. A draft without a state then counts as on its way;
// one in conflict does not, however much it changed.
bool DraftSyncEngine::isUploading(const DraftSyncFacts& draft) const
{
    if (!shouldSync() || !(m_core.hasPendingPush() || status() == Status::syncing))
        return false;
    const std::optional<DraftSyncState> known = state(draft.id);
    return !known || (draft.changed(*known) && !known->conflict);
}

// With sync off, any draft that isn't blank counts, whatever its state says. Otherwise a conflict
// or a problem counts even when the text matches the synced version.
bool DraftSyncEngine::isOnlyOnThisMachine(const Draft& draft) const
{
    if (isBlankDraft(draft))
        return false;
    if (!isOn())
        return true;
    const std::optional<DraftSyncState> known = state(draft.id);
    return !known || isChanged(draft, *known) || known->conflict || known->problem;
}

std::vector<Draft> DraftSyncEngine::draftsNotInAccount() const
{
    std::vector<Draft> drafts;
    // localDrafts takes the open Write window's drafts first, so unsaved edits are judged too. The
    // order of the result is the hash's, not by date.
    for (const Draft& draft : localDrafts())
        if (isOnlyOnThisMachine(draft))
            drafts.push_back(draft);
    return drafts;
}
