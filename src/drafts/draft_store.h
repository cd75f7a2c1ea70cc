#pragma once
// The drafts on this computer, in the Drafts folder: one JSON file per draft (<ID>.json, the id
// in upper case), deleted drafts in Trash/ for 30 days, each draft's images in Images/<ID>/ (the
// image id in lower case, no extension) with an "<image>.unsent" marker while the image still
// has to reach the account (holding, or not, the id of the draft it was copied from). No state
// besides the folder: every call goes to the disk, synchronously, on the main thread. Files are
// owner-only and written atomically.

#include "drafts/draft.h"
#include "drafts/draft_sync_state.h"

#include <QHash>

#include <exception>
#include <optional>
#include <vector>

struct TrashedDraft {
    Draft draft;
    QDateTime deleted;
    std::optional<DraftSyncState> sync;  // as it was at deletion; none: never synced

    friend bool operator==(const TrashedDraft&, const TrashedDraft&) = default;
};

Json encodeTrashedDraft(const TrashedDraft& trashed);
std::optional<TrashedDraft> decodeTrashedDraft(const Json& json, const QDateTime& now);

// Why a save failed, as Write says it.
enum class DraftSaveFailure { outOfSpace, other };
// Out of space for ENOSPC and EDQUOT.
DraftSaveFailure draftSaveFailure(const std::exception_ptr& error);

class DraftStore {
public:
    static constexpr qint64 trashDays = 30;

    explicit DraftStore(QString directory);

    const QString& directory() const { return m_directory; }

    // Each throws DraftFileError. Saving a draft takes it out of the trash.
    void save(const Draft& draft) const;
    void remove(const QUuid& id) const;
    void trash(const Draft& draft, const std::optional<DraftSyncState>& sync, const QDateTime& deleted) const;
    // Removes a trashed draft with its images; nothing when it is not in the trash.
    void purge(const QUuid& id) const;
    void markUnsent(const QString& imageName, const QUuid& draft, const std::optional<QUuid>& source) const;

    // Newest modified first; unreadable files are left out (and logged). A draft without dates
    // reads as made `now`.
    // Those left out stay on disk untouched; their file names go to `unopened` when it is given.
    std::vector<Draft> list(const QDateTime& now, QStringList* unopened = nullptr) const;
    // The one draft with this id; none when its file is missing or cannot be read.
    std::optional<Draft> draft(const QUuid& id, const QDateTime& now) const;
    // Newest deleted first; entries deleted 30 days before `now` or earlier go for good here, their
    // images too unless a draft with that id is live: saved here, or among `live` (not saved yet).
    std::vector<TrashedDraft> trashed(const QDateTime& now, const QSet<QUuid>& live = {}) const;
    // Reads one draft file; none when it cannot be read or decoded.
    std::optional<TrashedDraft> trashedDraft(const QUuid& id, const QDateTime& now) const;

    QString draftFile(const QUuid& id) const;
    QString trashFile(const QUuid& id) const;
    QString imagesFolder(const QUuid& id) const;
    // None when the name is not a UUID.
    std::optional<QString> imageFile(const QString& imageName, const QUuid& draft) const;

    // Image name to the draft it can be fetched from; empty when the folder is missing.
    QHash<QString, std::optional<QUuid>> unsentImages(const QUuid& draft) const;
    // The names of unsentImages, for the content hash: read only when the draft has images.
    QSet<QString> unsentNames(const Draft& draft) const;
    // Failures are ignored.
    void clearUnsent(const QString& imageName, const QUuid& draft) const;
    void removeImages(const QUuid& draft) const;
    // Removes the half-written files that a crash or a power cut left in the Drafts folder.
    void removeLeftovers() const;

    // Drafts kept out of the way of a device reset, which removes the Drafts folder: beside it,
    // in "Drafts Set Aside", each as <ID>.json with its Images/<ID>/.
    QString setAsideFolder() const;
    // Throws DraftFileError when the draft could not be written there; its images move with it.
    void setAside(const Draft& draft) const;
    // The ids of the drafts set aside.
    QSet<QUuid> setAsideIDs() const;
    // Moves the set-aside drafts back into the Drafts folder.
    void takeBackSetAside() const;

private:
    QString m_directory;
};
