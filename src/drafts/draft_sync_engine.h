#pragma once
// Keeps the drafts of this computer and of the signed-in account in agreement. One pass at a
// time (requests during a pass gather into one more): check the account, save the open Write
// window, send the deletions made here, list the account, fetch and apply what is newer or
// unknown (a draft changed on both sides keeps its text here and records the account's copy as a
// conflict), remove what the account no longer has, upload unsent images, push what changed here
// (oldest first), end. A save asks for a pass 3 seconds later; a failure retries with back-off.
// Also the answers to a conflict, Recently Deleted (restore, delete for good) and the read-only
// notes the Write window and the sign-out show. Main thread only.

#include "drafts/draft.h"
#include "drafts/draft_image_uploads.h"
#include "drafts/draft_store.h"
#include "drafts/draft_sync.h"
#include "drafts/draft_sync_account.h"
#include "drafts/draft_sync_remote.h"
#include "drafts/draft_sync_state.h"
#include "drafts/write_model.h"
#include "profiles/account_sync_passes.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class Defaults;

// One row of Recently Deleted.
struct DeletedDraft {
    QUuid id;
    QString title;
    QString line;
    QDateTime deleted;
    std::optional<qint64> rev;  // a row of the account's trash; none for this computer's trash
    friend bool operator==(const DeletedDraft&, const DeletedDraft&) = default;
};

// What a draft's note and its "Saving" read of it, without its text: the Write window keeps them
// as the edits come, so that a key in a long draft reads none of it.
struct DraftSyncFacts {
    QUuid id;
    qsizetype length = 0;
    bool blank = true;
    DraftImages images;  // one per image character of the text
    // Whether the draft differs from the version `state` records as synced.
    std::function<bool(const DraftSyncState& state)> changed;
};

class DraftSyncEngine final : public QObject, public DraftSync {
    Q_OBJECT
public:
    using Status = account_sync::ShownStatus;
    enum class Answer { keepBoth, useSavedCopy, keepMine };
    // notRestored: the account could not be asked or gave it no way back; notWritten: it could
    // not be written to this computer's drafts folder.
    enum class RestoreOutcome { restored, deletedForGood, notRestored, notWritten };

    struct Parts {
        const DraftStore* drafts = nullptr;  // required
        const DraftSyncStore* syncStore = nullptr;  // required
        DraftImageUploads* images = nullptr;  // required
        Defaults* defaults = nullptr;  // required: the account the drafts were synced with
        Clock* clock = nullptr;  // required
        DraftSyncRemote* remote = nullptr;  // required
        DraftSyncAccount* account = nullptr;  // required
        // The open Write window's model; none without the window.
        std::function<WriteModel*()> window;
    };

    static constexpr qsizetype lengthLimit = 100000;

    explicit DraftSyncEngine(Parts parts, QObject* parent = nullptr);

    // ---- Passes ----
    // Runs a pass, or joins the one in progress; ends when that pass has ended.
    QCoro::Task<> sync();
    // A pass 3 seconds after the last call, and at most longestPushWait after the first call
    // since the last pass started.
    void schedulePush();
    static constexpr std::chrono::seconds longestPushWait{15};
    // DraftSync: a delayed push waits; run it now and wait for it at most 3 seconds.
    bool hasPendingPush() const override { return m_core.hasPendingPush(); }
    QCoro::Task<> pushBeforeQuit() override { return m_core.finishPending(); }
    // Runs the delayed push now (the Write window's flush, the computer going to sleep).
    void flush();

    // ---- State ----
    Status status() const;
    QDateTime lastSynced() const;  // the time of `synced`
    int failures() const { return m_core.failures(); }
    const QHash<QUuid, DraftSyncState>& states() const { return m_states; }
    std::optional<DraftSyncState> state(const QUuid& id) const;
    void setState(const std::optional<DraftSyncState>& state, const QUuid& id);
    // A local draft was deleted or emptied: drops its state and queues the account's deletion.
    void forget(const QUuid& id);
    // Whether the draft differs from the version its state records as synced.
    bool isChanged(const Draft& draft, const DraftSyncState& state) const;

    // ---- Pieces of a pass ----
    // The drafts here: the Write window's (unsaved ones included), else the store's.
    QHash<QUuid, Draft> localDrafts() const;
    // Makes the account's copy of draft `id` the local draft, recorded as synced; false when not
    // applied, also for a copy that names another draft (a service must never write over one).
    bool applyRemote(const QUuid& id, const RemoteDraft& remote, bool force);
    // Whether the account's copy is the one of draft `id`.
    static bool isCopyOf(const RemoteDraft& remote, const QUuid& id);
    // Sends one draft and records the outcome; throws the account's failures.
    QCoro::Task<> push(Draft draft, std::optional<DraftSyncState> state);
    // Uploads the draft's unsent images; true when a retry is worthwhile. Throws only sign-in
    // failures.
    QCoro::Task<bool> uploadImages(Draft draft);
    // A pass ended early.
    void stop(const AccountSyncError& error);
    void scheduleRetry(const AccountSyncError& reason);

    // ---- Conflicts and Recently Deleted ----
    void resolve(const QUuid& id, Answer answer);
    // The state's title, else the first display line, else "New Draft".
    QString title(const Draft& draft) const;
    std::vector<DeletedDraft> localTrash(const QDateTime& now) const;
    QCoro::Task<std::vector<DeletedDraft>> accountTrash();
    QCoro::Task<RestoreOutcome> restore(QUuid id);
    QCoro::Task<bool> deleteForever(DeletedDraft row);

    // ---- Notes ----
    bool shouldSync() const;
    // The facts of a whole draft; they read `draft`, which must outlive them.
    DraftSyncFacts facts(const Draft& draft) const;
    std::optional<QString> note(const Draft& draft, bool signedIn) const { return note(facts(draft), signedIn); }
    std::optional<QString> note(const DraftSyncFacts& draft, bool signedIn) const;
    std::optional<QString> imageError(const DraftSyncFacts& draft) const;
    bool hasUnsentMarker(const QString& imageName, const Draft& draft) const;
    bool offersUpgrade(const Draft& draft) const { return offersUpgrade(facts(draft)); }
    bool offersUpgrade(const DraftSyncFacts& draft) const;
    bool isUploading(const Draft& draft) const { return isUploading(facts(draft)); }
    bool isUploading(const DraftSyncFacts& draft) const;
    bool isOnlyOnThisMachine(const Draft& draft) const;
    // Kept on this computer and never sent: written while another account was signed in.
    bool isSetAside(const QUuid& id) const;
    // Before the reset for another account: the drafts that account never had go where the
    // reset leaves them; false when one could not be kept.
    bool setAsideUnsynced();
    std::vector<Draft> draftsNotInAccount() const;

Q_SIGNALS:
    void statusChanged();
    void statesChanged();
    // Another account signed in (this computer's drafts it never had are set aside): the app marks
    // this computer for a reset and relaunches.
    void resetRequested();

private:
    QCoro::Task<> pass(std::stop_token token);
    QCoro::Task<> pushDeletions(std::stop_token token);
    QCoro::Task<> fetchNewer(const QHash<QUuid, qint64>& accountRevs, std::stop_token token);
    void removeGone(const QHash<QUuid, qint64>& accountRevs);
    QCoro::Task<> fetchMissingImages(std::stop_token token);
    void applyFetched(const RemoteDraft& remote, const QUuid& id, bool existedBefore);
    void recordPush(const Draft& draft, const DraftSyncState& base, const DraftPush& answer, const DraftUpload& upload);
    QCoro::Task<bool> uploadImage(const Draft& draft, DraftImage image, std::optional<QUuid> source);
    bool isUnchanged(const Draft& draft) const;
    // Puts the local draft's images that never reached the account into the empty places of an
    // account copy's images.
    void keepNeverSent(DraftImages& images, const Draft& local) const;
    QSet<QString> unsentNames(const Draft& draft) const { return m_parts.drafts->unsentNames(draft); }
    bool restoreLocally(const TrashedDraft& trashed);
    // Copies the draft's image files into the folder of draft `to`, marked unsent with `from` as
    // their source.
    void copyImages(const Draft& from, const QUuid& to);
    // applyRemote for a draft that is not live here: a version of it in this computer's trash
    // stays there.
    bool applyKeepingTrashed(const QUuid& id, const RemoteDraft& remote);
    // Whether the draft's file holds its present version (the window's unsaved edits are written
    // first).
    bool isWrittenHere(const QUuid& id);
    WriteModel* window() const { return m_parts.window ? m_parts.window() : nullptr; }
    bool isOn() const { return m_parts.account->syncsDrafts(); }

    Parts m_parts;
    QHash<QUuid, DraftSyncState> m_states;
    QSet<QUuid> m_setAside;
    // On the continuous clock: the first schedulePush the pending push holds, and the last time
    // its wait was restarted.
    std::chrono::milliseconds m_pushWaitingSince{0};
    std::chrono::milliseconds m_pushScheduled{0};

    // Last, so that it ends first: no task outlives the engine.
    account_sync::EngineCore m_core;
};
