#include "write/write_window_model.h"

#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "model/inline_check.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "write/draft_rows_model.h"
#include "write/sample_drafts.h"

#include <algorithm>

#include <malloc.h>

PARLAVENT_LOGGER(lcWriteModel, "WriteModel")

namespace {

using namespace std::chrono_literals;

// Without a copy of the text: the sidebar's count asks this of every draft at each keystroke.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The longest start of `text` of at most `limit` UTF-16 units that ends on a character boundary.
QString cutToLimit(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    return text.left(icu_text::graphemeBoundaryAtOrBefore(text, limit));
}

}  // namespace

WriteWindowModel::WriteWindowModel(const DraftStore& store, Defaults& defaults, Clock& clock, WriteDraftSync* sync, ProfileStore* profiles,
                                   QObject* parent)
    : QObject(parent), m_store(store), m_defaults(defaults), m_clock(clock), m_sync(sync), m_profiles(profiles),
      m_deletedLine(clock, deletedBannerTime,
                    [this] {
                        // An undo under way keeps the banner until it ends.
                        if (!m_isUndoing)
                            setDeleted(std::nullopt);
                    }),
      m_tasks(lcWriteModel), m_pendingSave(clock, 1s, [this] { saveUnsaved(); }),
      m_retrySave(clock, saveRetryTime, [this] { saveUnsaved(); })
{
    const Draft fresh = freshDraft();
    m_drafts.push_back(fresh);
    for (Draft& stored : m_store.list(m_clock.now(), &m_unopened))
        m_drafts.push_back(std::move(stored));
    listStarts();
    load(fresh);
}

void WriteWindowModel::listStarts()
{
    bool cutLong = false;
    for (Draft& draft : m_drafts) {
        if (draft.text.size() <= listsWholeUpTo || draft.id == m_currentID || m_unsaved.contains(draft.id) ||
            m_startsOnly.contains(draft.id))
            continue;
        // A buffer of its own, no larger than the start: a share of the whole text would keep it.
        draft.images = Draft::alignImages(draft.images, draft.text);
        cutLong = cutLong || draft.text.size() >= givesBackFreedCopiesFrom;
        draft.text = QString(draft.text.constData(), Draft::leadLength(draft, DraftRowsModel::lineLimit));
        m_startsOnly.insert(draft.id);
    }
    // What a long text and its reading took goes back to the system, not kept for later.
    if (cutLong)
        malloc_trim(0);
}

Draft WriteWindowModel::freshDraft() const
{
    const QDateTime now = m_clock.now();
    return Draft{.id = QUuid::createUuid(),
                 .text = {},
                 .format = Draft::Format::markdown,
                 .created = now,
                 .modified = now,
                 .profileID = std::nullopt,
                 .images = {}};
}

int WriteWindowModel::indexOf(const QUuid& id) const
{
    const auto found = std::find_if(m_drafts.begin(), m_drafts.end(), [&id](const Draft& draft) { return draft.id == id; });
    return found == m_drafts.end() ? -1 : int(found - m_drafts.begin());
}

Draft WriteWindowModel::draftAt(int index) const
{
    Draft draft = m_drafts[std::size_t(index)];
    if (isHeld(draft))
        draft.text = m_openText->text();
    else if (m_startsOnly.contains(draft.id)) {
        // Saved as listed: the file holds the rest.
        if (std::optional<Draft> whole = m_store.draft(draft.id, m_clock.now()))
            draft.text = std::move(whole->text);
        else
            qCWarning(lcWriteModel, "Couldn't read a listed draft's file: only its start is known");
    }
    return draft;
}

std::vector<Draft> WriteWindowModel::draftList() const
{
    std::vector<Draft> drafts = m_drafts;
    for (std::size_t index = 0; index < drafts.size(); ++index)
        if (isHeld(drafts[index]) || m_startsOnly.contains(drafts[index].id))
            drafts[index] = draftAt(int(index));
    return drafts;
}

void WriteWindowModel::keepOnlyStart(Draft& draft) const
{
    // Read by growing starts until one decides the title and the sidebar's line: an ordinary draft's
    // first few thousand units, a draft of one long line or many blank ones all of it.
    const qsizetype length = m_openText->textLength();
    for (qsizetype read = 4'096;; read *= 8) {
        draft.text = m_openText->textIn({0, std::min(length, read)});
        const qsizetype lead = Draft::leadLength(draft, DraftRowsModel::lineLimit);
        if (lead < draft.text.size() || draft.text.size() == length) {
            // A buffer of its own, no larger than the start: a share of a longer text would be kept.
            draft.text = QString(draft.text.constData(), lead);
            return;
        }
    }
}

void WriteWindowModel::holdOpenTextIn(const DraftTextReader* text)
{
    m_openText = text;
    if (const int index = indexOf(m_currentID); index >= 0 && m_openText) {
        // One image entry for each image character, worked out while the whole text is here.
        Draft& draft = m_drafts[std::size_t(index)];
        if (draft.text.size() == m_openText->textLength())
            draft.images = Draft::alignImages(draft.images, draft.text);
        keepOnlyStart(draft);
    }
}

qsizetype WriteWindowModel::currentLength() const
{
    if (m_openText)
        return m_openText->textLength();
    const int index = indexOf(m_currentID);
    return index >= 0 ? m_drafts[std::size_t(index)].text.size() : 0;
}

void WriteWindowModel::freezeOpenText()
{
    if (!m_openText)
        return;
    if (const int index = indexOf(m_currentID); index >= 0)
        m_drafts[std::size_t(index)].text = m_openText->text();
    m_openText = nullptr;
}

void WriteWindowModel::releaseOpenText()
{
    m_openText = nullptr;
}

Draft WriteWindowModel::currentDraftStart() const
{
    const int index = indexOf(m_currentID);
    return index >= 0 ? m_drafts[std::size_t(index)] : currentDraft();
}

Draft WriteWindowModel::currentDraft() const
{
    const int index = indexOf(m_currentID);
    if (index >= 0)
        return draftAt(index);
    const QDateTime now = m_clock.now();
    return Draft{.id = m_currentID,
                 .text = {},
                 .format = Draft::Format::plain,
                 .created = now,
                 .modified = now,
                 .profileID = std::nullopt,
                 .images = {}};
}

int WriteWindowModel::hasText() const
{
    // The open draft's start is blank only when all of it is: its lead reads on to the first line
    // that shows.
    return int(std::count_if(m_drafts.begin(), m_drafts.end(), [](const Draft& draft) { return !isBlank(draft.text); }));
}

void WriteWindowModel::load(const Draft& draft)
{
    // The editor that goes leaves its text with its draft before another opens.
    freezeOpenText();
    m_currentID = draft.id;
    // The open draft's entry is whole (until an editor holds its text); the one that was open keeps
    // only its start once saved.
    if (const int index = indexOf(draft.id); index >= 0 && m_startsOnly.remove(draft.id))
        m_drafts[std::size_t(index)].text = draft.text;
    listStarts();
    setArrival(std::nullopt);
    // Auto-check: the draft's own switch, else the default for new drafts, else off.
    const Json entry = switches().value(upperID(draft.id).toStdString(), Json::object());
    const auto own = entry.is_object() ? entry.find("underlines") : entry.end();
    if (entry.is_object() && own != entry.end() && own->is_boolean())
        setUnderlinesOn(own->get<bool>());
    else
        setUnderlinesOn(m_profiles && newDraftsFlags(m_profiles->newDrafts()).underlines.value_or(false));
    Draft shown = draft;
    shown.images = Draft::alignImages(draft.images, draft.text);
    // A long draft read from its file has left the file's bytes and their decoding freed: they go
    // back before the editor builds its document, whose large buffers would otherwise sit on those
    // pages and keep them resident for the room they hold to grow. Then what the loading copied.
    const bool isLong = draft.text.size() >= givesBackFreedCopiesFrom;
    if (isLong)
        malloc_trim(0);
    Q_EMIT loaded(shown);
    if (isLong)
        malloc_trim(0);
}

void WriteWindowModel::select(QUuid id)
{
    if (id == m_currentID || indexOf(id) < 0)
        return;
    flush();
    const int index = indexOf(id);  // flushing may have dropped drafts
    if (index >= 0)
        load(draftAt(index));
}

void WriteWindowModel::newDraft()
{
    if (isBlank(currentDraft().text))
        return;
    flush();
    const Draft fresh = freshDraft();
    std::vector<Draft> drafts = m_drafts;
    drafts.insert(drafts.begin(), fresh);
    setDrafts(std::move(drafts));
    load(fresh);
}

void WriteWindowModel::newDraftWithText(const QString& text)
{
    flush();
    Draft draft = freshDraft();
    draft.text = cutToLimit(text, lengthLimit);
    std::vector<Draft> drafts = m_drafts;
    drafts.insert(drafts.begin(), draft);
    setDrafts(std::move(drafts));
    markUnsaved(draft.id, true);
    load(draft);
    saveUnsaved();
}

void WriteWindowModel::textChanged(const QString& text, const DraftImages& images)
{
    changeOpenDraft(&text, images);
}

void WriteWindowModel::openTextChanged(const DraftImages& images, std::optional<qsizetype> editedFrom)
{
    changeOpenDraft(nullptr, images, editedFrom);
}

void WriteWindowModel::changeOpenDraft(const QString* text, const DraftImages& images, std::optional<qsizetype> editedFrom)
{
    const int index = indexOf(m_currentID);
    if (index < 0)
        return;
    // In place, not a new list: a keystroke costs the same with any number of drafts, and the
    // sidebar sees one row move to the top.
    std::rotate(m_drafts.begin(), m_drafts.begin() + index, m_drafts.begin() + index + 1);
    Draft& draft = m_drafts.front();
    draft.images = images;
    draft.format = Draft::Format::markdown;
    draft.modified = m_clock.now();
    // The start (the title and the line) is read again only when the edit may have reached it.
    if (m_openText && (!editedFrom || *editedFrom <= draft.text.size()))
        keepOnlyStart(draft);
    else if (!m_openText && text)
        draft.text = *text;
    // Unsaved first: what the views read on the change knows the draft differs from its saved copy.
    markUnsaved(m_currentID, true);
    Q_EMIT draftsChanged();
    scheduleSave();
}

void WriteWindowModel::scheduleSave()
{
    // Steady typing never pauses for a second: the edits still wait at most longestSaveWait.
    // Measured on the continuous clock: a date set back must not put the save off.
    const std::chrono::milliseconds now = m_clock.uptime();
    if (!m_pendingSave.isPending())
        m_firstUnsavedEdit = now;
    const std::chrono::milliseconds left = m_firstUnsavedEdit + longestSaveWait - now;
    m_pendingSave.trigger(std::clamp<std::chrono::milliseconds>(left, 0ms, 1s));
}

void WriteWindowModel::profileChanged(const std::optional<QUuid>& profile)
{
    const int index = indexOf(m_currentID);
    if (index < 0)
        return;
    const std::optional<QString> chosen = profile ? std::optional(lowerID(*profile)) : std::nullopt;
    const std::optional<QString>& stored = m_drafts[index].profileID;
    if (chosen.has_value() == stored.has_value() && (!chosen || chosen->compare(*stored, Qt::CaseInsensitive) == 0))
        return;
    std::vector<Draft> drafts = m_drafts;
    drafts[index].profileID = chosen;
    setDrafts(std::move(drafts));
    markUnsaved(m_currentID, true);
    scheduleSave();
}

void WriteWindowModel::recordLinkedImage(const QUuid& id, const QString& imageID, const std::optional<DraftImage>& entry)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    std::optional<Draft> recorded = Draft::withLinkedImage(draftAt(index), imageID, entry);
    if (!recorded)
        return;
    std::vector<Draft> drafts = m_drafts;
    drafts[index] = std::move(*recorded);
    m_startsOnly.remove(id);
    markUnsaved(id, true);
    setDrafts(std::move(drafts));
    saveUnsaved();
}

bool WriteWindowModel::saveUnsaved()
{
    m_pendingSave.cancel();
    const bool hadUnsaved = !m_unsaved.isEmpty();
    // The unsaved drafts as they are now (the views may react to each step), each text read once.
    std::vector<Draft> drafts;
    for (int index = 0; index < int(m_drafts.size()); ++index)
        if (m_unsaved.contains(m_drafts[std::size_t(index)].id))
            drafts.push_back(draftAt(index));
    bool savedLong = false;
    for (const Draft& draft : drafts) {
        if (!m_unsaved.contains(draft.id))
            continue;
        savedLong = savedLong || draft.text.size() >= givesBackFreedCopiesFrom;
        try {
            if (isBlank(draft.text))
                m_store.remove(draft.id);
            else
                m_store.save(draft);
        } catch (const std::exception& error) {
            qCCritical(lcWriteModel, "Couldn't save a draft: %s", error.what());
            setSaveFailure(draftSaveFailure(std::current_exception()));
            // Tried again by itself, so the draft reaches the disk once there is room, keystroke
            // or not.
            m_retrySave.trigger();
            return false;
        }
        markUnsaved(draft.id, false);
    }
    // The file's encoding of a long draft is freed by now, with the copies its keys left, and the
    // text read for the save with them.
    drafts = {};
    listStarts();
    if (savedLong)
        malloc_trim(0);
    setSaveFailure(std::nullopt);
    m_retrySave.cancel();
    if (hadUnsaved && m_sync)
        m_sync->schedulePush();
    return true;
}

void WriteWindowModel::flush()
{
    dropIfEmpty(currentDraft());
    saveUnsaved();
    if (m_sync)
        m_sync->pushNow();
}

bool WriteWindowModel::flushOnClose()
{
    dropIfEmpty(currentDraft());
    const bool saved = saveUnsaved();
    if (m_sync)
        m_sync->pushNow();
    return saved;
}

void WriteWindowModel::dropIfEmpty(const Draft& draft)
{
    if (!isBlank(draft.text))
        return;
    std::vector<Draft> drafts = m_drafts;
    std::erase_if(drafts, [&draft](const Draft& other) { return other.id == draft.id; });
    setDrafts(std::move(drafts));
    markUnsaved(draft.id, false);
    try {
        m_store.remove(draft.id);
    } catch (const std::exception&) {
        // A file left behind holds only whitespace; the list never shows it again.
    }
    if (m_sync)
        m_sync->forget(draft.id);
    removeSwitches(draft.id);
}

Json WriteWindowModel::switches() const
{
    const std::optional<Json> record = m_defaults.stored(SettingKeys::draftSwitches);
    return record && record->is_object() ? *record : Json::object();
}

void WriteWindowModel::removeSwitches(const QUuid& id)
{
    Json record = switches();
    if (record.erase(upperID(id).toStdString()) == 0)
        return;
    m_defaults.write(SettingKeys::draftSwitches, record);
}

void WriteWindowModel::sortNewestFirst()
{
    std::stable_sort(m_drafts.begin(), m_drafts.end(), [](const Draft& a, const Draft& b) { return a.modified > b.modified; });
}

bool WriteWindowModel::receive(const Draft& draft, const std::optional<QString>& savedWith, bool force)
{
    if (!force && m_unsaved.contains(draft.id))
        return false;
    try {
        m_store.save(draft);
    } catch (const std::exception& error) {
        qCCritical(lcWriteModel, "Couldn't save a draft: %s", error.what());
        return false;
    }
    markUnsaved(draft.id, false);
    // The account's copy replaces what the editor holds; the editor then shows it.
    if (draft.id == m_currentID)
        releaseOpenText();
    const int index = indexOf(draft.id);
    m_startsOnly.remove(draft.id);
    if (index >= 0)
        m_drafts[index] = draft;
    else
        m_drafts.push_back(draft);
    sortNewestFirst();
    listStarts();
    Q_EMIT draftsChanged();
    if (draft.id == m_currentID) {
        load(draft);
        setArrival(DraftArrival::updated(savedWith, draft.modified));
        Q_EMIT updatedFromAccount(savedWith, draft.modified);
    }
    return true;
}

bool WriteWindowModel::removeGone(const QUuid& id)
{
    if (m_unsaved.contains(id))
        return false;
    const int index = indexOf(id);
    if (index < 0)
        return true;
    try {
        m_store.remove(id);
    } catch (const std::exception&) {
        return false;
    }
    if (id == m_currentID)
        releaseOpenText();
    std::vector<Draft> drafts = m_drafts;
    drafts.erase(drafts.begin() + index);
    if (id == m_currentID && drafts.empty())
        drafts.push_back(freshDraft());
    setDrafts(std::move(drafts));
    if (id == m_currentID)
        load(draftAt(int(std::min<std::size_t>(index, m_drafts.size() - 1))));
    return true;
}

bool WriteWindowModel::insert(const Draft& draft)
{
    bool written = true;
    try {
        m_store.save(draft);
    } catch (const std::exception& error) {
        // The draft is a copy kept from a conflict or a restored one: keep it unsaved, so the
        // next save writes it (and says why when it fails again) instead of losing it.
        qCCritical(lcWriteModel, "Couldn't save a draft: %s", error.what());
        written = false;
    }
    if (!written) {
        markUnsaved(draft.id, true);
        m_pendingSave.trigger();
    }
    m_startsOnly.remove(draft.id);
    m_drafts.push_back(draft);
    sortNewestFirst();
    listStarts();
    Q_EMIT draftsChanged();
    return written;
}

void WriteWindowModel::markUnsaved(const QUuid& id, bool unsaved)
{
    if (m_unsaved.contains(id) == unsaved)
        return;
    if (unsaved)
        m_unsaved.insert(id);
    else
        m_unsaved.remove(id);
    Q_EMIT unsavedChanged();
}

void WriteWindowModel::setSaveFailure(std::optional<DraftSaveFailure> failure)
{
    if (failure == m_saveFailure)
        return;
    m_saveFailure = failure;
    Q_EMIT saveFailureChanged();
}

void WriteWindowModel::setDrafts(std::vector<Draft> drafts)
{
    // A list made from handed-out drafts holds the open one's whole text: keep its start only.
    for (Draft& draft : drafts)
        if (isHeld(draft))
            keepOnlyStart(draft);
    if (drafts == m_drafts)
        return;
    m_drafts = std::move(drafts);
    Q_EMIT draftsChanged();
}

QString WriteWindowModel::titleOf(const Draft& draft) const
{
    if (m_sync)
        return m_sync->title(draft);
    return Draft::firstDisplayLine(draft).value_or(tr("New Draft"));
}

void WriteWindowModel::deleteDraft(QUuid id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    const Draft draft = draftAt(index);
    const bool hasWords = !isBlank(draft.text);
    try {
        if (hasWords)
            m_store.trash(draft, m_sync ? m_sync->state(id) : std::nullopt, m_clock.now());
        else
            m_store.remove(id);
    } catch (const std::exception& error) {
        qCCritical(lcWriteModel, "Couldn't delete a draft's file: %s", error.what());
        return;
    }
    if (hasWords)
        showDeleted(Deleted{.id = id, .title = titleOf(draft), .failed = false});
    std::vector<Draft> drafts = m_drafts;
    drafts.erase(drafts.begin() + index);
    const bool wasOpen = id == m_currentID;
    if (wasOpen && drafts.empty())
        drafts.push_back(freshDraft());
    setDrafts(std::move(drafts));
    markUnsaved(id, false);
    if (m_sync)
        m_sync->forget(id);
    if (wasOpen) {
        releaseOpenText();  // in the trash now
        load(draftAt(int(std::min<std::size_t>(index, m_drafts.size() - 1))));
    }
}

void WriteWindowModel::showDeleted(const Deleted& deleted)
{
    setDeleted(deleted);
    m_deletedLine.trigger();
}

void WriteWindowModel::undoDelete()
{
    if (!m_deleted || m_isUndoing)
        return;
    m_tasks.start([this, deleted = *m_deleted](std::stop_token token) { return runUndo(deleted, token); });
}

QCoro::Task<> WriteWindowModel::runUndo(Deleted deleted, std::stop_token token)
{
    setIsUndoing(true);
    auto outcome = DraftSyncEngine::RestoreOutcome::deletedForGood;
    if (m_sync)
        outcome = co_await m_sync->restore(deleted.id);
    throwIfCancelled(token);
    setIsUndoing(false);
    switch (outcome) {
    case DraftSyncEngine::RestoreOutcome::restored:
        setDeleted(std::nullopt);
        m_deletedLine.cancel();
        select(deleted.id);
        break;
    case DraftSyncEngine::RestoreOutcome::deletedForGood:
        setDeleted(std::nullopt);
        m_deletedLine.cancel();
        break;
    case DraftSyncEngine::RestoreOutcome::notRestored:
    case DraftSyncEngine::RestoreOutcome::notWritten:
        deleted.failed = true;
        deleted.failedHere = outcome == DraftSyncEngine::RestoreOutcome::notWritten;
        showDeleted(deleted);
        break;
    }
}

void WriteWindowModel::setUnderlines(bool on, bool forAll)
{
    if (forAll && m_profiles)
        m_profiles->setNewDrafts(true, std::nullopt);
    Json record = switches();
    const std::string key = upperID(m_currentID).toStdString();
    Json entry = record.value(key, Json::object());
    if (!entry.is_object())
        entry = Json::object();
    // An entry that is not all Booleans counts as empty.
    if (std::any_of(entry.begin(), entry.end(), [](const Json& value) { return !value.is_boolean(); }))
        entry = Json::object();
    entry["underlines"] = on;
    record[key] = entry;
    m_defaults.write(SettingKeys::draftSwitches, record);
    setUnderlinesOn(on);
}

bool WriteWindowModel::offersUseForAll() const
{
    return !m_underlinesOn && !(m_profiles && newDraftsFlags(m_profiles->newDrafts()).underlines.value_or(false));
}

void WriteWindowModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
}

void WriteWindowModel::setArrival(const std::optional<DraftArrival>& arrival)
{
    if (arrival == m_arrival)
        return;
    m_arrival = arrival;
    Q_EMIT arrivalChanged();
}

std::vector<draft_dates::Section> WriteWindowModel::sections(const QDateTime& now, const QTimeZone& zone) const
{
    // A search reads the open draft whole.
    return draft_dates::sections(m_query.trimmed().isEmpty() ? m_drafts : draftList(), m_query, now, zone);
}

void WriteWindowModel::offerSamples()
{
    if (m_defaults.read(SettingKeys::writeSamplesOffered))
        return;
    m_defaults.write(SettingKeys::writeSamplesOffered, true);
    if (hasText() != 0)
        return;
    const std::vector<Draft> samples = sample_drafts::drafts(m_clock.now());
    for (const Draft& sample : samples)
        markUnsaved(sample.id, true);
    if (m_arrival) {
        std::vector<Draft> drafts{currentDraft()};
        drafts.insert(drafts.end(), samples.begin(), samples.end());
        setDrafts(std::move(drafts));
    } else {
        setDrafts(samples);
        load(samples.front());
    }
    save();
}

void WriteWindowModel::openFirstSample()
{
    const Draft sample = sample_drafts::drafts(m_clock.now()).front();
    if (indexOf(sample.id) >= 0) {
        select(sample.id);
        return;
    }
    if (!m_store.trashedDraft(sample.id, m_clock.now()) || !m_sync) {
        markUnsaved(sample.id, true);
        std::vector<Draft> drafts = m_drafts;
        drafts.insert(drafts.begin(), sample);
        setDrafts(std::move(drafts));
        select(sample.id);
        save();
        return;
    }
    m_tasks.start([this, id = sample.id](std::stop_token token) { return restoreFirstSample(id, token); });
}

QCoro::Task<> WriteWindowModel::restoreFirstSample(QUuid id, std::stop_token token)
{
    const auto outcome = co_await m_sync->restore(id);
    throwIfCancelled(token);
    if (outcome == DraftSyncEngine::RestoreOutcome::restored)
        select(id);
}

void WriteWindowModel::setDeleted(const std::optional<Deleted>& deleted)
{
    if (deleted == m_deleted)
        return;
    m_deleted = deleted;
    Q_EMIT deletedChanged();
}

void WriteWindowModel::setIsUndoing(bool undoing)
{
    if (undoing == m_isUndoing)
        return;
    m_isUndoing = undoing;
    Q_EMIT isUndoingChanged();
}

void WriteWindowModel::setUnderlinesOn(bool on)
{
    if (on == m_underlinesOn)
        return;
    m_underlinesOn = on;
    Q_EMIT underlinesOnChanged();
}
