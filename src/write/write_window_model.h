#pragma once
// The model behind the Write window: the drafts in sidebar order, the open draft, the drafts
// whose edits are not yet written and why the last save failed. Edits reach the Drafts folder
// one second after the last one and ask the draft sync for a push; the sync hands back what the
// account changed through the WriteModel port. Main thread only.

#include "common/debouncer.h"
#include "drafts/draft_store.h"
#include "drafts/write_model.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class Defaults;

class WriteWindowModel final : public QObject, public WriteModel {
    Q_OBJECT
public:
    // What the model asks of the draft sync.
    struct Sync {
        std::function<void()> schedulePush;
        // Runs a waiting delayed push at once.
        std::function<void()> pushNow;
        // The draft was emptied and dropped: its account copy goes too.
        std::function<void(const QUuid&)> forget;
    };

    static constexpr qsizetype lengthLimit = 100000;

    WriteWindowModel(const DraftStore& store, Defaults& defaults, Clock& clock, Sync sync, QObject* parent = nullptr);

    // ---- State ----
    const std::vector<Draft>& draftList() const { return m_drafts; }
    QUuid currentID() const { return m_currentID; }
    // The open draft; an empty plain draft with the open id once that draft was dropped.
    Draft currentDraft() const;
    std::optional<DraftSaveFailure> saveFailure() const { return m_saveFailure; }
    bool hasPendingSave() const { return m_pendingSave.isPending(); }
    // How many drafts hold more than whitespace.
    int hasText() const;

    // ---- The user ----
    void select(const QUuid& id);
    void newDraft();
    // Opens a new draft with `text` (cut to lengthLimit UTF-16 units on a character boundary)
    // and saves it.
    void newDraftWithText(const QString& text);
    // The editor's text or images changed: the open draft moves to the top and is saved a second
    // later.
    void textChanged(const QString& text, const DraftImages& images);
    // Another writing profile was picked for the open draft (none: the default one).
    void profileChanged(const std::optional<QUuid>& profile);
    // Writes every unsaved draft; false when a write failed (the rest stay unsaved).
    bool saveUnsaved();
    // Before another draft opens: drops the open draft when empty, saves and pushes at once.
    void flush();
    // When the window closes; the result of the save.
    bool flushOnClose();

    // ---- WriteModel ----
    std::vector<Draft> drafts() const override { return m_drafts; }
    QSet<QUuid> unsaved() const override { return m_unsaved; }
    void save() override { saveUnsaved(); }
    bool receive(const Draft& draft, const std::optional<QString>& savedWith, bool force) override;
    bool removeGone(const QUuid& id) override;
    bool insert(const Draft& draft) override;
    void offerSamples() override {}

Q_SIGNALS:
    void draftsChanged();
    void unsavedChanged();
    void saveFailureChanged();
    // A draft was opened in the editor (or opened again with the account's copy).
    void loaded(const Draft& draft);
    // The open draft was replaced by the account's copy, saved with `device` at `modified`.
    void updatedFromAccount(const std::optional<QString>& device, const QDateTime& modified);

private:
    Draft freshDraft() const;
    void load(const Draft& draft);
    void dropIfEmpty(const Draft& draft);
    void removeSwitches(const QUuid& id);
    void sortNewestFirst();
    int indexOf(const QUuid& id) const;
    void markUnsaved(const QUuid& id, bool unsaved);
    void setSaveFailure(std::optional<DraftSaveFailure> failure);
    void setDrafts(std::vector<Draft> drafts);

    const DraftStore& m_store;
    Defaults& m_defaults;
    Clock& m_clock;
    Sync m_sync;
    std::vector<Draft> m_drafts;
    QUuid m_currentID;
    QSet<QUuid> m_unsaved;
    std::optional<DraftSaveFailure> m_saveFailure;
    Debouncer m_pendingSave;  // last: its wait ends before the fields it saves
};
