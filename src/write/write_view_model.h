#pragma once
// What the Write window's QML views read and do: the sidebar's sections and rows, the search,
// the toolbar's Auto-check switch, the draft pane's banners and the Recently Deleted list, over
// the window's Write model. It keeps the window's own state: whether the sidebar shows and
// whether it shows Recently Deleted. Main thread only.

#include "write/draft_rows_model.h"
#include "write/draft_sync_status.h"
#include "write/recently_deleted.h"
#include "write/write_window_model.h"

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>

#include <memory>

class AccessibilityOnboardingViewModel;
class AccountViewModel;
class Announcer;
class Clock;
class SetupWindowController;

class WriteViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(QString currentID READ currentID NOTIFY draftsChanged)
    Q_PROPERTY(QString draftTitle READ draftTitle NOTIFY draftsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY draftsChanged)
    Q_PROPERTY(bool showsSidebar READ showsSidebar WRITE setShowsSidebar NOTIFY showsSidebarChanged)
    Q_PROPERTY(bool underlinesOn READ underlinesOn NOTIFY underlinesOnChanged)
    Q_PROPERTY(bool hasDeleted READ hasDeleted NOTIFY deletedChanged)
    Q_PROPERTY(QString deletedLine READ deletedLine NOTIFY deletedChanged)
    Q_PROPERTY(QString undoLabel READ undoLabel NOTIFY deletedChanged)
    Q_PROPERTY(bool deletedFailed READ deletedFailed NOTIFY deletedChanged)
    Q_PROPERTY(bool isUndoing READ isUndoing NOTIFY deletedChanged)
    Q_PROPERTY(bool hasSaveFailure READ hasSaveFailure NOTIFY saveFailureChanged)
    // Which drafts could not be opened, naming their files; empty when all could.
    Q_PROPERTY(QString unopenedLine READ unopenedLine CONSTANT)
    Q_PROPERTY(QString saveFailureTitle READ saveFailureTitle NOTIFY saveFailureChanged)
    Q_PROPERTY(QString saveFailureDetail READ saveFailureDetail NOTIFY saveFailureChanged)
    Q_PROPERTY(bool showsSaveState READ showsSaveState NOTIFY saveStateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY saveStateChanged)
    Q_PROPERTY(QString arrivalText READ arrivalText NOTIFY arrivalChanged)
    Q_PROPERTY(QString syncNote READ syncNote NOTIFY syncNoteChanged)
    Q_PROPERTY(bool syncNoteOffersUpgrade READ syncNoteOffersUpgrade NOTIFY syncNoteChanged)
    Q_PROPERTY(bool syncsDrafts READ syncsDrafts NOTIFY syncNoteChanged)
    Q_PROPERTY(QString draftCount READ draftCount NOTIFY draftsChanged)
    Q_PROPERTY(bool hasConflict READ hasConflict NOTIFY syncNoteChanged)
    Q_PROPERTY(QString conflictHeading READ conflictHeading NOTIFY syncNoteChanged)
    Q_PROPERTY(QString theirsHeading READ theirsHeading NOTIFY syncNoteChanged)
    Q_PROPERTY(QString theirsDate READ theirsDate NOTIFY syncNoteChanged)
    Q_PROPERTY(QString theirsText READ theirsText NOTIFY syncNoteChanged)
    Q_PROPERTY(QString mineText READ mineText NOTIFY syncNoteChanged)
    Q_PROPERTY(bool showsRecentlyDeleted READ showsRecentlyDeleted WRITE setShowsRecentlyDeleted NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(bool deletedLoading READ deletedLoading NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(bool deletedLoadFailed READ deletedLoadFailed NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(QVariantList deletedRows READ deletedRows NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(QString deletedResult READ deletedResult NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(bool deletedSyncOn READ deletedSyncOn NOTIFY recentlyDeletedChanged)
    Q_PROPERTY(bool accessibilityGranted READ accessibilityGranted NOTIFY accessibilityChanged)
public:
    struct Services {
        Clock* clock = nullptr;  // required
        // The drafts' titles, sync notes (an upgrade offer's link emits upgradeRequested) and
        // conflicts; none: titles are first lines, drafts stay here and nothing is noted.
        DraftSyncStatus* sync = nullptr;
        // The trash that Recently Deleted lists when it opens (its lines spoken through
        // `announcer`); none, or without an announcer: the list stays empty.
        DraftTrash* trash = nullptr;
        // Speaks the deleted-draft banner's line when it shows or changes; none: silent.
        Announcer* announcer = nullptr;
        QTimeZone zone = QTimeZone::systemTimeZone();
        // The Accessibility permission, observed while the window lives; none: taken as granted.
        AccessibilityOnboardingViewModel* accessibility = nullptr;
        // Where "Grant Access…" leads.
        SetupWindowController* setup = nullptr;
        // The account, for today's hosted credits while signed in; none: signed out.
        const AccountViewModel* account = nullptr;
    };

    WriteViewModel(WriteWindowModel& model, Services services, QObject* parent = nullptr);
    ~WriteViewModel() override;

    // The sidebar's rows, in its sections' order.
    DraftRowsModel* rows() const { return m_rows.get(); }
    QString currentID() const;
    QString draftTitle() const;
    QString query() const { return m_model.query(); }
    void setQuery(const QString& query) { m_model.setQuery(query); }
    bool showsSidebar() const { return m_showsSidebar; }
    void setShowsSidebar(bool shows);
    bool underlinesOn() const { return m_model.underlinesOn(); }
    bool hasDeleted() const { return m_model.deleted().has_value(); }
    QString deletedLine() const;
    QString undoLabel() const;
    bool deletedFailed() const { return m_model.deleted() && m_model.deleted()->failed; }
    bool isUndoing() const { return m_model.isUndoing(); }
    bool hasSaveFailure() const { return m_model.saveFailure().has_value(); }
    QString saveFailureTitle() const;
    QString unopenedLine() const;
    QString saveFailureDetail() const;
    // The toolbar's save state: "Not saved" after a failed save, else (for a draft with text)
    // saving or saved.
    bool showsSaveState() const;
    bool saving() const;
    QString arrivalText() const;
    QString syncNote() const;
    bool syncNoteOffersUpgrade() const;
    Q_INVOKABLE void openUpgrade() { Q_EMIT upgradeRequested(); }
    bool syncsDrafts() const { return m_services.sync && m_services.sync->syncsDrafts(); }
    // "1 draft", "3 drafts": the drafts that hold text, whatever the search shows.
    QString draftCount() const;
    bool hasConflict() const;
    QString conflictHeading() const;
    QString theirsHeading() const;
    QString theirsDate() const;
    QString theirsText() const;
    QString mineText() const;
    bool showsRecentlyDeleted() const { return m_recentlyDeleted != nullptr; }
    void setShowsRecentlyDeleted(bool shows);
    bool deletedLoading() const;
    bool deletedLoadFailed() const;
    QVariantList deletedRows() const;
    QString deletedResult() const;
    bool deletedSyncOn() const { return m_recentlyDeleted && m_recentlyDeleted->syncsDrafts(); }
    // "30 days left", "1 day left".
    Q_INVOKABLE QString daysLeftText(int days) const;
    // Without it other apps are out of reach: the Accessibility card shows.
    bool accessibilityGranted() const;

    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void deleteDraft(const QString& id);
    Q_INVOKABLE void deleteCurrent();
    // Up and Down in the list: opens the draft `step` rows away in the shown order, kept within
    // the list; false when the open draft is not listed.
    Q_INVOKABLE bool moveSelection(int step);
    Q_INVOKABLE void newDraft();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void retrySave();
    Q_INVOKABLE bool offersUseForAll() const { return m_model.offersUseForAll(); }
    Q_INVOKABLE void setUnderlines(bool on, bool forAll) { m_model.setUnderlines(on, forAll); }
    // The Auto-check question's text, with the credits as they stand when it opens.
    Q_INVOKABLE QString autoCheckPromptText() const;
    // 0: Keep Both, 1: Use Saved Copy, 2: Keep Mine.
    Q_INVOKABLE void resolveConflict(int answer);
    Q_INVOKABLE void loadDeleted();
    Q_INVOKABLE void restoreDeleted(const QString& id);
    Q_INVOKABLE void deleteForever(const QString& id);
    // The Accessibility card's "Grant Access…": the Setup window, at the step before Accessibility.
    Q_INVOKABLE void grantAccess();
    // Tells the views to refresh what depends on the sync state (notes, the rows' conflict line).
    void syncStateChanged()
    {
        m_openChanged.reset();
        Q_EMIT syncNoteChanged();
        m_rows->refreshAll();
        Q_EMIT draftsChanged();
        Q_EMIT saveStateChanged();
    }

Q_SIGNALS:
    // The sync note's link to the paid plan was followed.
    void upgradeRequested();
    void draftsChanged();
    void showsSidebarChanged();
    void underlinesOnChanged();
    void deletedChanged();
    void saveFailureChanged();
    void saveStateChanged();
    void arrivalChanged();
    void syncNoteChanged();
    void recentlyDeletedChanged();
    void accessibilityChanged();

private:
    QString titleOf(const Draft& draft) const;
    std::optional<DeletedDraft> deletedRow(const QString& id) const;
    std::optional<RemoteDraft> conflict() const;
    // Both sides marked, worked out once per pair of texts.
    struct Marked {
        QString theirs;
        QString mine;
        QString theirsHTML;
        QString mineHTML;
    };
    const Marked& marked() const;
    // What the open draft's note and save state read of it, without its text.
    DraftSyncFacts currentFacts() const;
    bool changedSinceSync(const DraftSyncState& state) const;

    WriteWindowModel& m_model;
    Services m_services;
    bool m_showsSidebar = true;
    std::unique_ptr<RecentlyDeleted> m_recentlyDeleted;
    class RowSources;
    std::unique_ptr<RowSources> m_rowSources;
    std::unique_ptr<DraftRowsModel> m_rows;
    mutable std::optional<Marked> m_marked;
    // Whether the open draft differs from its synced version, as last worked out.
    mutable std::optional<bool> m_openChanged;
    QPointer<AccessibilityOnboardingViewModel> m_accessibility;
};
