#pragma once
// The model behind the Write window: the drafts in sidebar order, the open draft, the drafts
// whose edits are not yet written and why the last save failed. Edits reach the Drafts folder
// one second after the last one and ask the draft sync for a push; the sync hands back what the
// account changed through the WriteModel port. Main thread only.

#include "common/debouncer.h"
#include "common/task_scope.h"
#include "drafts/draft_store.h"
#include "drafts/draft_sync_engine.h"
#include "drafts/write_model.h"
#include "model/draft_arrival.h"
#include "write/draft_dates.h"
#include "write/draft_text_reader.h"
#include "write/write_draft_sync.h"

#include <QObject>

#include <optional>
#include <vector>

class Clock;
class Defaults;
class ProfileStore;

class WriteWindowModel final : public QObject, public WriteModel {
    Q_OBJECT
public:
    // The draft just deleted, while its Undo banner shows.
    struct Deleted {
        QUuid id;
        QString title;
        bool failed = false;  // the last undo of it failed
        bool failedHere = false;  // and that because it could not be written to this computer
        friend bool operator==(const Deleted&, const Deleted&) = default;
    };

    static constexpr std::chrono::seconds deletedBannerTime{8};

    static constexpr qsizetype lengthLimit = 100000;

    // Every copy a long draft's text makes (a key's, a save's encoding) is freed to the allocator,
    // which keeps memory of that size for later rather than giving it back: an open long draft would
    // hold about twice its text again in copies it no longer uses. A save of a draft this long (UTF-16
    // units) gives that memory back, a second after the writer pauses and every five seconds at most
    // while typing; a key does not, as the pages given back would cost the next key's copy their return.
    static constexpr qsizetype givesBackFreedCopiesFrom = 1'000'000;
    // Edits are saved a second after the last one, and at most this long after the first.
    static constexpr std::chrono::seconds longestSaveWait{5};
    // While saving fails, how long until the model tries again by itself.
    static constexpr std::chrono::seconds saveRetryTime{5};

    // `sync` outlives the model; none: nothing is pushed and deleted drafts are not taken back.
    // `profiles` holds the Auto-check default for new drafts; none: Auto-check starts off.
    WriteWindowModel(const DraftStore& store, Defaults& defaults, Clock& clock, WriteDraftSync* sync, ProfileStore* profiles = nullptr,
                     QObject* parent = nullptr);

    // ---- State ----
    // The drafts in sidebar order, each with its whole text (the open one's read from the editor).
    std::vector<Draft> draftList() const;
    // The same list as the sidebar reads it at every key, copying nothing: while the editor holds
    // the open draft's text, that draft carries only its start here (what its title and preview
    // line read). Never a text to save, search, copy or send.
    const std::vector<Draft>& sidebarDrafts() const { return m_drafts; }
    QUuid currentID() const { return m_currentID; }
    // The open draft; an empty plain draft with the open id once that draft was dropped.
    Draft currentDraft() const;
    // The same, but while the editor holds the text only the start that the title, the sidebar's
    // line and the question "is it blank" read (a key reads no more). Never a text to save, search,
    // copy or send.
    Draft currentDraftStart() const;
    // The open draft's length, read of the editor while it holds the text.
    qsizetype currentLength() const;
    std::optional<DraftSaveFailure> saveFailure() const { return m_saveFailure; }
    // The file names of the drafts that could not be opened when the list was read; they are left
    // on disk as they are.
    const QStringList& unopenedDrafts() const { return m_unopened; }
    bool hasPendingSave() const { return m_pendingSave.isPending(); }
    // How many drafts hold more than whitespace.
    int hasText() const;
    const std::optional<Deleted>& deleted() const { return m_deleted; }
    bool isUndoing() const { return m_isUndoing; }
    // Auto-check for the open draft.
    bool underlinesOn() const { return m_underlinesOn; }
    // The sidebar's search text.
    const QString& query() const { return m_query; }
    // Why text arrived in the open draft, shown as a banner; none once another draft opens.
    const std::optional<DraftArrival>& arrival() const { return m_arrival; }

    // ---- The user ----
    // By value: the id may come from the list, which selecting changes.
    void select(QUuid id);
    void newDraft();
    // Opens a new draft with `text` (cut to lengthLimit UTF-16 units on a character boundary)
    // and saves it.
    void newDraftWithText(const QString& text);
    // The editor's text or images changed: the open draft moves to the top and is saved a second
    // later. While the editor holds the open text (holdOpenTextIn) that text is the draft's and
    // `text` is not read.
    void textChanged(const QString& text, const DraftImages& images);
    // The editor's text or images changed while it holds the open text (holdOpenTextIn); without
    // the holding, textChanged tells the text.
    // `editedFrom`: where the edit starts, none when not known; an edit past the draft's start
    // leaves the start the list keeps as it was.
    void openTextChanged(const DraftImages& images, std::optional<qsizetype> editedFrom = std::nullopt);
    // From now on the open draft's text lives in the editor: the list keeps only its start, and
    // every draft or text that leaves the model reads the rest out of `text`, which outlives the
    // holding (freezeOpenText ends it).
    void holdOpenTextIn(const DraftTextReader* text);
    // The editor goes: its text becomes the open draft's own again. Before anything else runs.
    void freezeOpenText();
    bool holdsOpenText() const { return m_openText != nullptr; }
    // Another writing profile was picked for the open draft (none: the default one).
    void profileChanged(const std::optional<QUuid>& profile);
    // Writes every unsaved draft; false when a write failed (the rest stay unsaved).
    bool saveUnsaved();
    // Before another draft opens: drops the open draft when empty, saves and pushes at once.
    void flush();
    // When the window closes; the result of the save.
    bool flushOnClose();
    // Moves a draft with text to the trash (with an Undo banner for 8 seconds), removes an empty
    // one silently; the neighbour at its place opens when it was the open draft. A failed move
    // leaves everything as it was.
    void deleteDraft(QUuid id);
    // Takes the deleted draft back and opens it; a failure shows the banner again as failed.
    // Ignored while an undo runs.
    void undoDelete();
    // Sets Auto-check for the open draft, and with `forAll` for every new draft.
    void setUnderlines(bool on, bool forAll);
    // Whether turning Auto-check on should offer "Use for all my drafts".
    bool offersUseForAll() const;
    void setQuery(const QString& query);
    void setArrival(const std::optional<DraftArrival>& arrival);
    // The sidebar's sections at `now` in `zone`.
    std::vector<draft_dates::Section> sections(const QDateTime& now, const QTimeZone& zone) const;
    // Onboarding's "Try It in Write": opens the first sample, taken back from the trash or added.
    void openFirstSample();
    // A linked image arrived for a draft the editor no longer shows: recorded in place (no move
    // to the top, same dates) and saved, while the draft still holds its placeholder.
    void recordLinkedImage(const QUuid& id, const QString& imageID, const std::optional<DraftImage>& entry);

    // ---- WriteModel ----
    std::vector<Draft> drafts() const override { return draftList(); }
    QSet<QUuid> unsaved() const override { return m_unsaved; }
    void save() override { saveUnsaved(); }
    bool receive(const Draft& draft, const std::optional<QString>& savedWith, bool force) override;
    bool removeGone(const QUuid& id) override;
    bool insert(const Draft& draft) override;
    // The sample drafts, once per installation, when no draft holds text.
    void offerSamples() override;

Q_SIGNALS:
    void draftsChanged();
    void unsavedChanged();
    void saveFailureChanged();
    // A draft was opened in the editor (or opened again with the account's copy).
    void loaded(const Draft& draft);
    // The open draft was replaced by the account's copy, saved with `device` at `modified`.
    void updatedFromAccount(const std::optional<QString>& device, const QDateTime& modified);
    void deletedChanged();
    void isUndoingChanged();
    void underlinesOnChanged();
    void queryChanged();
    void arrivalChanged();

private:
    Draft freshDraft() const;
    // The draft at `index` with its whole text.
    Draft draftAt(int index) const;
    bool isHeld(const Draft& draft) const { return m_openText != nullptr && draft.id == m_currentID; }
    // The open draft's start, as the sidebar keeps it while the editor holds the text.
    void keepOnlyStart(Draft& draft) const;
    // Every listed draft longer than this (UTF-16 units) that is saved and not open keeps only its
    // start here (what its title, its line and "is it blank" read); its text is read from its file
    // when wanted (listStarts, draftAt).
    static constexpr qsizetype listsWholeUpTo = 16'384;
    void listStarts();
    // The open draft's text (none: the one the editor holds) or images changed.
    void changeOpenDraft(const QString* text, const DraftImages& images, std::optional<qsizetype> editedFrom = std::nullopt);
    // The editor's text no longer counts for the open draft (the draft is replaced or gone).
    void releaseOpenText();
    void load(const Draft& draft);
    void dropIfEmpty(const Draft& draft);
    void scheduleSave();
    void removeSwitches(const QUuid& id);
    void sortNewestFirst();
    int indexOf(const QUuid& id) const;
    void markUnsaved(const QUuid& id, bool unsaved);
    void setSaveFailure(std::optional<DraftSaveFailure> failure);
    void setDrafts(std::vector<Draft> drafts);
    void showDeleted(const Deleted& deleted);
    void setDeleted(const std::optional<Deleted>& deleted);
    void setIsUndoing(bool undoing);
    void setUnderlinesOn(bool on);
    Json switches() const;
    QString titleOf(const Draft& draft) const;
    QCoro::Task<> runUndo(Deleted deleted, std::stop_token token);
    QCoro::Task<> restoreFirstSample(QUuid id, std::stop_token token);

    const DraftStore& m_store;
    Defaults& m_defaults;
    Clock& m_clock;
    WriteDraftSync* m_sync = nullptr;
    // The open draft's entry holds only its start while m_openText is set, and so do the long
    // saved ones of m_startsOnly: read texts through draftAt.
    std::vector<Draft> m_drafts;
    QSet<QUuid> m_startsOnly;
    const DraftTextReader* m_openText = nullptr;
    QUuid m_currentID;
    QSet<QUuid> m_unsaved;
    std::optional<DraftSaveFailure> m_saveFailure;
    QStringList m_unopened;
    ProfileStore* m_profiles;
    std::optional<Deleted> m_deleted;
    bool m_isUndoing = false;
    bool m_underlinesOn = false;
    QString m_query;
    std::optional<DraftArrival> m_arrival;
    std::chrono::milliseconds m_firstUnsavedEdit{0};  // of the edits the pending save holds, on the continuous clock
    // Last: their waits end before the fields they use.
    Debouncer m_deletedLine;
    TaskScope m_tasks;
    Debouncer m_pendingSave;
    Debouncer m_retrySave;
};
