/*
 * Turns the window model's state and the answers of optional services into the strings, flags and
 * lists that the QML views bind to. Getters mostly work their value out again at each read, so a
 * view is only as fresh as the signals that the constructor passes on from the model. Two costly
 * answers are kept between reads: whether the open draft differs from its synced copy, and the
 * marked-up texts of a conflict. Actions go the other way, to the model, the sync status or the
 * Recently Deleted list, with draft ids crossing as text. A missing service makes its getters fall
 * back to an empty or default value; the clock alone is used without a check.
 */
#include "write/write_view_model.h"

#include "capture/accessibility_onboarding.h"
#include "cloud/account/account_model.h"
#include "common/clock.h"
#include "model/draft_arrival.h"
#include "navigation/setup_window_controller.h"
#include "review/announcer.h"
#include "ui/typography.h"
#include "write/draft_conflict_diff.h"
#include "write/draft_dates.h"
#include "write/write_view_texts.h"

#include <QLocale>

#include <algorithm>

// The sidebar's rows read the Write model and these views.
class WriteViewModel::RowSources final : public DraftRowsModel::Sources {
public:
    explicit RowSources(const WriteViewModel& views) : m_views(views) {}

    const std::vector<Draft>& drafts() const override
    {
        // A search reads the open draft whole; the rows otherwise read only each draft's start.
        if (m_views.m_model.query().trimmed().isEmpty())
            return m_views.m_model.sidebarDrafts();
        // Kept in a member because the method returns a reference. The next call during a search
        // overwrites it, so a caller must not hold the reference across calls.
        m_searched = m_views.m_model.draftList();
        return m_searched;
    }
    std::vector<draft_dates::ShownSection> sections(const std::vector<Draft>& drafts) const override
    {
        return draft_dates::shownSections(drafts, m_views.m_model.query(), m_views.m_services.clock->now(),
                                          m_views.m_services.zone);
    }
    QUuid currentID() const override { return m_views.m_model.currentID(); }
    QString query() const override { return m_views.m_model.query().trimmed(); }
    QString title(const Draft& draft) const override { return m_views.titleOf(draft); }
    bool changedTwice(const QUuid& id) const override
    {
        // Without a sync service no row can be in conflict.
        return m_views.m_services.sync && m_views.m_services.sync->conflict(id).has_value();
    }
    QString dateLabel(const QDateTime& modified) const override
    {
        return draft_dates::label(modified, m_views.m_services.clock->now(), m_views.m_services.zone, QLocale());
    }

private:
    const WriteViewModel& m_views;
    mutable std::vector<Draft> m_searched;
};

WriteViewModel::WriteViewModel(WriteWindowModel& model, Services services, QObject* parent)
    : QObject(parent), m_model(model), m_services(std::move(services))
{
    // The rows model is given a reference to the sources, so they are made first. The header
    // declares them in the same order, which destroys the rows before the sources they read.
    m_rowSources = std::make_unique<RowSources>(*this);
    m_rows = std::make_unique<DraftRowsModel>(*m_rowSources);
    // Qt runs slots in the order they were connected. These connections come before the ones that
    // pass on draftsChanged, so a view that reacts to that signal finds the rows already
    // refreshed.
    for (const auto changed : {&WriteWindowModel::draftsChanged, &WriteWindowModel::queryChanged})
        connect(&m_model, changed, m_rows.get(), &DraftRowsModel::refresh);
    // Connected before the other slots on loaded: the kept answer belongs to the draft that was
    // open before, and syncNoteChanged further down makes the views read the note, which would
    // otherwise use it.
    connect(&m_model, &WriteWindowModel::loaded, this, [this] { m_openChanged.reset(); });
    connect(&m_model, &WriteWindowModel::unsavedChanged, this, [this] {
        // An edit of the open draft: it differs from the account's copy until the next sync.
        if (m_model.unsaved().contains(m_model.currentID()))
            m_openChanged = true;
    });
    connect(&m_model, &WriteWindowModel::loaded, m_rows.get(), &DraftRowsModel::refresh);
    connect(&m_model, &WriteWindowModel::draftsChanged, this, &WriteViewModel::draftsChanged);
    connect(&m_model, &WriteWindowModel::draftsChanged, this, &WriteViewModel::syncNoteChanged);
    connect(&m_model, &WriteWindowModel::loaded, this, &WriteViewModel::draftsChanged);
    connect(&m_model, &WriteWindowModel::loaded, this, &WriteViewModel::syncNoteChanged);
    connect(&m_model, &WriteWindowModel::queryChanged, this, &WriteViewModel::draftsChanged);
    connect(&m_model, &WriteWindowModel::underlinesOnChanged, this, &WriteViewModel::underlinesOnChanged);
    connect(&m_model, &WriteWindowModel::deletedChanged, this, &WriteViewModel::deletedChanged);
    connect(&m_model, &WriteWindowModel::deletedChanged, this, [this] {
        // The signal also comes when the banner goes away; nothing is spoken then.
        if (m_services.announcer && m_model.deleted())
            m_services.announcer->post(deletedLine());
    });
    // isUndoing has no signal of its own: its property notifies through deletedChanged, like the
    // rest of the banner.
    connect(&m_model, &WriteWindowModel::isUndoingChanged, this, &WriteViewModel::deletedChanged);
    connect(&m_model, &WriteWindowModel::saveFailureChanged, this, &WriteViewModel::saveFailureChanged);
    // The save state is worked out from the failure, the set of unsaved drafts and the open
    // draft's text and sync facts, so a change in any of these sources must announce it.
    for (const auto changed : {&WriteWindowModel::saveFailureChanged, &WriteWindowModel::unsavedChanged,
                               &WriteWindowModel::draftsChanged})
        connect(&m_model, changed, this, &WriteViewModel::saveStateChanged);
    connect(&m_model, &WriteWindowModel::loaded, this, &WriteViewModel::saveStateChanged);
    connect(&m_model, &WriteWindowModel::arrivalChanged, this, &WriteViewModel::arrivalChanged);
    // The assignment inside the condition is intended: it fills the QPointer and tests it. The
    // destructor relies on that pointer to know whether the object still exists.
    if ((m_accessibility = m_services.accessibility)) {
        connect(m_accessibility, &AccessibilityTrust::changed, this, &WriteViewModel::accessibilityChanged);
        // Polled every second while missing, as long as the window shows the card's state.
        m_accessibility->beginObserving();
    }
}

WriteViewModel::~WriteViewModel()
{
    // Balances beginObserving() in the constructor. The QPointer is null if no service was given
    // or if the object was destroyed before this one.
    if (m_accessibility)
        m_accessibility->endObserving();
}

bool WriteViewModel::accessibilityGranted() const
{
    // The raw pointer is only compared with null, never followed. A service that was never given
    // counts as granted; one that was given but has since been destroyed counts as not granted.
    return !m_services.accessibility || (m_accessibility && m_accessibility->isGranted());
}

void WriteViewModel::grantAccess()
{
    if (m_services.setup)
        m_services.setup->show(SetupStep::signIn);
}

QString WriteViewModel::titleOf(const Draft& draft) const
{
    return m_services.sync ? m_services.sync->title(draft) : write_texts::draftTitle(draft);
}

QString WriteViewModel::currentID() const
{
    // The same form as the ids in deletedRows(). QUuid::fromString reads it back, as the braces
    // are optional there.
    return m_model.currentID().toString(QUuid::WithoutBraces);
}

QString WriteViewModel::draftTitle() const
{
    return titleOf(m_model.currentDraftStart());
}

void WriteViewModel::setShowsSidebar(bool shows)
{
    if (shows == m_showsSidebar)
        return;
    m_showsSidebar = shows;
    Q_EMIT showsSidebarChanged();
}

QString WriteViewModel::deletedLine() const
{
    const auto& deleted = m_model.deleted();
    return deleted ? write_texts::deletedLine(deleted->title, deleted->failed, deleted->failedHere) : QString();
}

QString WriteViewModel::undoLabel() const
{
    const auto& deleted = m_model.deleted();
    return deleted ? write_texts::undoLabel(deleted->title) : QString();
}

QString WriteViewModel::unopenedLine() const
{
    const QStringList& names = m_model.unopenedDrafts();
    return names.isEmpty() ? QString() : write_texts::unopenedDraftsLine(names);
}

QString WriteViewModel::saveFailureTitle() const
{
    const auto failure = m_model.saveFailure();
    return failure ? write_texts::saveFailureTitle(*failure) : QString();
}

QString WriteViewModel::saveFailureDetail() const
{
    const auto failure = m_model.saveFailure();
    return failure ? write_texts::saveFailureDetail(*failure) : QString();
}

QString WriteViewModel::arrivalText() const
{
    const auto& arrival = m_model.arrival();
    return arrival ? arrival->message() : QString();
}

DraftSyncFacts WriteViewModel::currentFacts() const
{
    const Draft start = m_model.currentDraftStart();
    // An empty text counts as blank, since all_of is true for no characters. `changed` is a
    // callback, so the possibly costly comparison runs only if the sync status asks for it; it
    // captures this object and must not outlive it.
    return DraftSyncFacts{.id = start.id,
                          .length = m_model.currentLength(),
                          .blank = std::all_of(start.text.begin(), start.text.end(), [](QChar c) { return c.isSpace(); }),
                          .images = m_model.holdsOpenText() ? start.images : Draft::alignImages(start.images, start.text),
                          .changed = [this](const DraftSyncState& state) { return changedSinceSync(state); }};
}

// Follows m_services.sync without a check: it is reached only through the facts' callback, and the
// facts are built only where a sync service is present.
bool WriteViewModel::changedSinceSync(const DraftSyncState& state) const
{
    // An edit makes the draft differ from what the account has: known without reading it. The
    // text is read only when the sync state changed since, or another draft opened.
    if (m_model.unsaved().contains(m_model.currentID()))
        m_openChanged = true;
    // While an answer is held, `state` is not looked at, so a changed sync state must come through
    // syncStateChanged(), which clears it. For example, typing sets true; saving takes the draft
    // out of the unsaved set but the answer stays true; after syncStateChanged() the next read
    // compares the texts again.
    if (!m_openChanged)
        m_openChanged = m_services.sync->isChanged(m_model.currentDraft(), state);
    return *m_openChanged;
}

bool WriteViewModel::syncNoteOffersUpgrade() const
{
    // Upgrading is offered only beside a note, so an empty note ends the question before the sync
    // status is asked.
    return m_services.sync && !syncNote().isEmpty() && m_services.sync->offersUpgrade(currentFacts());
}

QString WriteViewModel::syncNote() const
{
    return m_services.sync ? m_services.sync->note(currentFacts()).value_or(QString()) : QString();
}

void WriteViewModel::select(const QString& id)
{
    // Text that is not a valid id becomes the null id, which is passed on as it is.
    m_model.select(QUuid::fromString(id));
}

void WriteViewModel::deleteDraft(const QString& id)
{
    m_model.deleteDraft(QUuid::fromString(id));
}

void WriteViewModel::deleteCurrent()
{
    m_model.deleteDraft(m_model.currentID());
}

QString WriteViewModel::draftCount() const
{
    const int count = m_model.hasText();
    // The count goes in twice: to tr() to choose the plural form, and to arg(), where %L1 writes
    // it with the locale's digit grouping.
    return inflectedText(tr("^[%L1 draft](inflect: true)", nullptr, count).arg(count));
}

bool WriteViewModel::moveSelection(int step)
{
    const std::vector<QUuid> shown = m_rows->shownIDs();
    const auto current = std::find(shown.begin(), shown.end(), m_model.currentID());
    // Also covers an empty list, for which the clamp below would get an upper bound of -1, under
    // its lower bound.
    if (current == shown.end())
        return false;
    // Signed arithmetic lets a step up from the first row go below zero before it is clamped. With
    // 5 rows, index 4 and step 1 give 5, clamped to 4: the same draft is selected again and the
    // result is still true.
    const qsizetype index = std::clamp<qsizetype>((current - shown.begin()) + step, 0, qsizetype(shown.size()) - 1);
    m_model.select(shown[std::size_t(index)]);
    return true;
}

void WriteViewModel::newDraft()
{
    m_model.newDraft();
}

void WriteViewModel::undo()
{
    m_model.undoDelete();
}

QString WriteViewModel::autoCheckPromptText() const
{
    std::optional<HostedCredits> credits;
    if (m_services.account) {
        // The summary points into the status: the status is kept while it is read.
        const AccountStatus status = m_services.account->status();
        if (const AccountSummary* summary = status.summary())
            credits = summary->credits;
    }
    // The credits stay unset when there is no account service or its status has no summary.
    return write_texts::autoCheckPromptText(credits, m_services.clock->now());
}

bool WriteViewModel::showsSaveState() const
{
    const Draft draft = m_model.currentDraftStart();
    // A failure shows even for a blank draft; otherwise one character that is not a space is
    // enough.
    return hasSaveFailure() || std::any_of(draft.text.begin(), draft.text.end(), [](QChar c) { return !c.isSpace(); });
}

bool WriteViewModel::saving() const
{
    // While the draft is unsaved its text is not read.
    return m_model.unsaved().contains(m_model.currentID()) || (m_services.sync && m_services.sync->awaitsAccount(currentFacts()));
}

void WriteViewModel::retrySave()
{
    m_model.save();
}

void WriteViewModel::setShowsRecentlyDeleted(bool shows)
{
    if (shows == showsRecentlyDeleted())
        return;
    // Whether this object exists is what showsRecentlyDeleted() reports. Closing destroys it, so
    // the next opening starts with a fresh list and no result line left from before.
    m_recentlyDeleted.reset();
    if (shows && m_services.trash && m_services.announcer) {
        m_recentlyDeleted = std::make_unique<RecentlyDeleted>(*m_services.trash, *m_services.clock, *m_services.announcer);
        for (const auto changed : {&RecentlyDeleted::itemsChanged, &RecentlyDeleted::failedChanged, &RecentlyDeleted::busyChanged,
                                   &RecentlyDeleted::lineChanged})
            connect(m_recentlyDeleted.get(), changed, this, &WriteViewModel::recentlyDeletedChanged);
        // Loaded only after the connections, so that a change made during the call already reaches
        // the views.
        m_recentlyDeleted->load();
    }
    // Sent even when a missing trash or announcer kept the list from being made, so that a view
    // that asked for it reads the property again and finds it still false.
    Q_EMIT recentlyDeletedChanged();
}

bool WriteViewModel::deletedLoading() const
{
    // Tests for a missing list, not an empty one: a trash that loaded with nothing in it is no
    // longer loading.
    return m_recentlyDeleted && !m_recentlyDeleted->items();
}

bool WriteViewModel::deletedLoadFailed() const
{
    return m_recentlyDeleted && m_recentlyDeleted->failed();
}

QVariantList WriteViewModel::deletedRows() const
{
    QVariantList rows;
    if (!m_recentlyDeleted || !m_recentlyDeleted->items())
        return rows;
    // Read once, so that the rows count their days from the same moment.
    const QDateTime now = m_services.clock->now();
    for (const DeletedDraft& row : *m_recentlyDeleted->items()) {
        const int days = daysLeft(row, now);
        rows.push_back(QVariantMap{{QStringLiteral("id"), row.id.toString(QUuid::WithoutBraces)},
                                   {QStringLiteral("title"), row.title},
                                   {QStringLiteral("line"), row.line},
                                   {QStringLiteral("daysLeft"), daysLeftText(days)},
                                   {QStringLiteral("busy"), m_recentlyDeleted->busy().contains(row.id)}});
    }
    return rows;
}

QString WriteViewModel::daysLeftText(int days) const
{
    // Only exactly 1 takes the first text; 0 gives "0 days left". The number is also passed to
    // tr() so that languages with several plural forms can choose theirs.
    return days == 1 ? tr("1 day left") : tr("%1 days left", nullptr, int(days)).arg(days);
}

QString WriteViewModel::deletedResult() const
{
    return m_recentlyDeleted ? m_recentlyDeleted->line().value_or(QString()) : QString();
}

// Finds a listed row by its id and returns a copy. A closed or unloaded list, or an id no longer
// in it, gives none, and restoring or deleting then does nothing.
std::optional<DeletedDraft> WriteViewModel::deletedRow(const QString& id) const
{
    if (!m_recentlyDeleted || !m_recentlyDeleted->items())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id);
    for (const DeletedDraft& row : *m_recentlyDeleted->items())
        if (row.id == uuid)
            return row;
    return std::nullopt;
}

void WriteViewModel::loadDeleted()
{
    if (m_recentlyDeleted)
        m_recentlyDeleted->load();
}

void WriteViewModel::restoreDeleted(const QString& id)
{
    // A row found implies that m_recentlyDeleted is set, so it needs no check of its own.
    if (const std::optional<DeletedDraft> row = deletedRow(id))
        m_recentlyDeleted->restore(*row);
}

void WriteViewModel::deleteForever(const QString& id)
{
    if (const std::optional<DeletedDraft> row = deletedRow(id))
        m_recentlyDeleted->deleteNow(*row);
}

std::optional<RemoteDraft> WriteViewModel::conflict() const
{
    // Looks only at the open draft, so the conflict properties change when another draft is
    // opened.
    return m_services.sync ? m_services.sync->conflict(m_model.currentID()) : std::nullopt;
}

bool WriteViewModel::hasConflict() const
{
    return conflict().has_value();
}

QString WriteViewModel::conflictHeading() const
{
    const std::optional<RemoteDraft> theirs = conflict();
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a title that contains "%2" would have the client's name put into it.
    return theirs ? tr("“%1” changed in %2").arg(draftTitle(), draftClientName(theirs->savedWith)) : QString();
}

QString WriteViewModel::theirsHeading() const
{
    const std::optional<RemoteDraft> theirs = conflict();
    return theirs ? tr("Saved from %1").arg(draftClientName(theirs->savedWith)) : QString();
}

QString WriteViewModel::theirsDate() const
{
    const std::optional<RemoteDraft> theirs = conflict();
    if (!theirs)
        return {};
    // The time arrives as ISO text; one that cannot be parsed shows as an empty string.
    const QDateTime at = QDateTime::fromString(theirs->updatedAt, Qt::ISODateWithMs);
    if (!at.isValid())
        return {};
    // Converted before the date is taken, as the day can differ: 22:30 UTC in a zone two hours
    // ahead shows as 00:30 on the next day.
    const QDateTime local = at.toTimeZone(m_services.zone);
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QStringLiteral(", ")
        + QLocale().toString(local.time(), QLocale::ShortFormat);
}

const WriteViewModel::Marked& WriteViewModel::marked() const
{
    const QString theirs = conflict().value_or(RemoteDraft{}).text;
    const QString mine = m_model.currentDraft().text;
    // The diff runs again only when either text differs from the kept pair, so reading theirsText
    // and then mineText costs one diff. The returned reference holds until a later call replaces
    // the pair.
    if (!m_marked || m_marked->theirs != theirs || m_marked->mine != mine) {
        const std::vector<draft_conflict::Run> older = draft_conflict::runs(theirs);
        const std::vector<draft_conflict::Run> newer = draft_conflict::runs(mine);
        // The saved copy is the older side and the open draft the newer one. What was removed is
        // therefore marked in theirs and what was inserted in mine; swapping the arguments would
        // mark the wrong sides.
        const draft_conflict::Changes changes = draft_conflict::diff(older, newer);
        const QString tint = QStringLiteral("#DCEBFB");
        m_marked = Marked{.theirs = theirs,
                          .mine = mine,
                          .theirsHTML = draft_conflict::highlighted(older, changes.removed, tint),
                          .mineHTML = draft_conflict::highlighted(newer, changes.inserted, tint)};
    }
    return *m_marked;
}

QString WriteViewModel::theirsText() const
{
    // Checked first because marked() takes a missing conflict as an empty text and would mark the
    // draft against that.
    return hasConflict() ? marked().theirsHTML : QString();
}

QString WriteViewModel::mineText() const
{
    return hasConflict() ? marked().mineHTML : QString();
}

void WriteViewModel::resolveConflict(int answer)
{
    // The answer comes from QML as a plain number, so it is checked against 0 to 2 before the cast
    // to the enum.
    if (!m_services.sync || answer < 0 || answer > 2)
        return;
    m_services.sync->resolve(m_model.currentID(), DraftSyncEngine::Answer(answer));
    // The conflict's properties notify through this signal, so the views read them again after the
    // answer.
    Q_EMIT syncNoteChanged();
}
