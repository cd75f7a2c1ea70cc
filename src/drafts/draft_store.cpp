/*
 * Keeps each draft as a JSON file named by its id, with trashed drafts and image folders in
 * subfolders of the same directory. The object holds just the directory path, so every answer is
 * read from the disk anew, including the .unsent marker files that lie beside the images. save()
 * and trash() write the new file before they remove the old one, so a failure in between leaves a
 * draft in two places rather than in none. Drafts set aside go to a separate folder until they are
 * taken back.
 */
#include "drafts/draft_store.h"

#include "common/logging.h"
#include "drafts/draft_files.h"
#include "drafts/draft_json.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

PARLAVENT_LOGGER(lcDraftStore, "DraftStore")

namespace {

constexpr qint64 trashSeconds = DraftStore::trashDays * 24 * 60 * 60;

// With `everyKind`, whatever bears a draft's name, a folder, a FIFO or a device included: the
// reader refuses it, and the list names it as a draft it could not open.
QStringList jsonFiles(const QString& folder, bool everyKind = false)
{
    QStringList names;
    const QDir::Filters kinds = everyKind ? QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot : QDir::Files;
    for (const QString& name : QDir(folder).entryList(kinds | QDir::Hidden))
        if (name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            names << name;
    return names;
}

}  // namespace

Json encodeTrashedDraft(const TrashedDraft& trashed)
{
    Json json{{"draft", encodeDraft(trashed.draft)}, {"deleted", json::secondsSinceReferenceDate(trashed.deleted)}};
    if (trashed.sync)
        json["sync"] = encodeSyncState(*trashed.sync);
    return json;
}

std::optional<TrashedDraft> decodeTrashedDraft(const Json& json, const QDateTime& now)
{
    // Indexing a const value needs the key to be there, so both keys are checked before they are
    // used.
    if (!json.is_object() || !json.contains("draft") || !json.contains("deleted") || !json["deleted"].is_number())
        return std::nullopt;
    std::optional<Draft> draft = decodeDraft(json["draft"], now);
    if (!draft)
        return std::nullopt;
    TrashedDraft trashed{std::move(*draft), json::dateFromReferenceSeconds(json["deleted"].get<double>()), std::nullopt};
    // A missing sync state is no error, but one that cannot be decoded makes the whole trashed
    // draft unreadable.
    if (json.contains("sync")) {
        try {
            trashed.sync = decodeSyncState(json["sync"]);
        } catch (const JsonDecodeError&) {
            return std::nullopt;
        }
    }
    return trashed;
}

// Throws the stored error again to sort it by type. A full disk and a used-up quota both count as
// out of space; any other code leaves the first handler and reaches the last return. The pointer
// must not be null.
DraftSaveFailure draftSaveFailure(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DraftFileError& failure) {
        if (failure.code() == ENOSPC || failure.code() == EDQUOT)
            return DraftSaveFailure::outOfSpace;
    } catch (...) {
    }
    return DraftSaveFailure::other;
}

DraftStore::DraftStore(QString directory) : m_directory(std::move(directory)) {}

QString DraftStore::draftFile(const QUuid& id) const
{
    return m_directory + u'/' + upperID(id) + QStringLiteral(".json");
}

QString DraftStore::trashFile(const QUuid& id) const
{
    return m_directory + QStringLiteral("/Trash/") + upperID(id) + QStringLiteral(".json");
}

QString DraftStore::imagesFolder(const QUuid& id) const
{
    return m_directory + QStringLiteral("/Images/") + upperID(id);
}

// Parsing the name and writing it anew keeps one with slashes or dots from leading out of the
// folder, and gives names that differ only in case the same file.
std::optional<QString> DraftStore::imageFile(const QString& imageName, const QUuid& draft) const
{
    const std::optional<QUuid> image = parseUUID(imageName);
    if (!image)
        return std::nullopt;
    return imagesFolder(draft) + u'/' + lowerID(*image);
}

void DraftStore::save(const Draft& draft) const
{
    draft_files::makeFolder(m_directory);
    draft_files::write(draftFile(draft.id), json::serialize(encodeDraft(draft)));
    // The draft is saved by now, so a trash file that cannot be removed is no failure; trashed()
    // allows for one left behind.
    try {
        draft_files::remove(trashFile(draft.id));
    } catch (const DraftFileError&) {
    }
}

void DraftStore::remove(const QUuid& id) const
{
    draft_files::remove(draftFile(id));
}

void DraftStore::trash(const Draft& draft, const std::optional<DraftSyncState>& sync, const QDateTime& deleted) const
{
    draft_files::makeFolder(m_directory + QStringLiteral("/Trash"));
    draft_files::write(trashFile(draft.id), json::serialize(encodeTrashedDraft({draft, deleted, sync})));
    // Unlike the removal in save(), a failure here reaches the caller, since the draft would still
    // be listed as a live one.
    remove(draft.id);
}

void DraftStore::purge(const QUuid& id) const
{
    // A draft without a trash file may be a live one whose images are in use, so nothing is
    // touched. The trash file goes last below, so a purge cut short can be run again.
    if (!draft_files::exists(trashFile(id)))
        return;
    removeImages(id);
    draft_files::remove(trashFile(id));
}

std::vector<Draft> DraftStore::list(const QDateTime& now, QStringList* unopened) const
{
    std::vector<Draft> drafts;
    for (const QString& name : jsonFiles(m_directory, true)) {
        // One form of a draft's text at a time beside the next: the file's bytes go once parsed,
        // the parsed value once decoded.
        std::optional<Json> json;
        if (const std::optional<QByteArray> bytes = draft_files::read(m_directory + u'/' + name, draft_files::documentLimit))
            json = draft_json::read(*bytes);
        std::optional<Draft> draft;
        QString why = QStringLiteral("unreadable file");
        // A file that could not be read leaves json empty and keeps the first reason. Text that is
        // not JSON comes back as a discarded value and not as none, which is how the other two
        // reasons are told apart.
        if (json) {
            draft = decodeDraft(*json, now);
            why = json->is_discarded() ? QStringLiteral("not JSON") : QStringLiteral("not a draft");
        }
        if (!draft) {
            qCCritical(lcDraftStore, "Skipped an unreadable draft %s: %s", qPrintable(name), qPrintable(why));
            if (unopened)
                unopened->append(name);
            continue;
        }
        drafts.push_back(std::move(*draft));
    }
    // Newest change first; drafts with equal times keep the order of the folder listing.
    std::stable_sort(drafts.begin(), drafts.end(), [](const Draft& a, const Draft& b) { return a.modified > b.modified; });
    return drafts;
}

std::optional<Draft> DraftStore::draft(const QUuid& id, const QDateTime& now) const
{
    const std::optional<QByteArray> bytes = draft_files::read(draftFile(id), draft_files::documentLimit);
    if (!bytes)
        return std::nullopt;
    std::optional<Draft> draft = decodeDraft(draft_json::read(*bytes), now);
    // A file whose content bears another id than its name does not count as this draft.
    if (!draft || draft->id != id)
        return std::nullopt;
    return draft;
}

std::optional<TrashedDraft> DraftStore::trashedDraft(const QUuid& id, const QDateTime& now) const
{
    const std::optional<QByteArray> bytes = draft_files::read(trashFile(id), draft_files::documentLimit);
    if (!bytes)
        return std::nullopt;
    return decodeTrashedDraft(draft_json::read(*bytes), now);
}

// Lists the trash and empties it on the way: a draft past its days goes together with its images.
// Files that cannot be read or decoded are passed over and stay. The live set names drafts whose
// images must be kept even when they have no file on the disk.
std::vector<TrashedDraft> DraftStore::trashed(const QDateTime& now, const QSet<QUuid>& live) const
{
    std::vector<TrashedDraft> kept;
    const QString folder = m_directory + QStringLiteral("/Trash");
    for (const QString& name : jsonFiles(folder)) {
        const std::optional<QByteArray> bytes = draft_files::read(folder + u'/' + name, draft_files::documentLimit);
        if (!bytes)
            continue;
        std::optional<TrashedDraft> trashed = decodeTrashedDraft(draft_json::read(*bytes), now);
        if (!trashed)
            continue;
        // Strictly before: a draft whose time is up at this very moment goes.
        if (now < trashed->deleted.addSecs(trashSeconds)) {
            kept.push_back(std::move(*trashed));
            continue;
        }
        // A file that cannot be removed is left out of the list all the same, and the next call
        // tries again.
        try {
            draft_files::remove(folder + u'/' + name);
        } catch (const DraftFileError&) {
        }
        // A trash file that outlived a restore (its removal failed) shares the folder with the
        // live draft.
        if (!draft_files::exists(draftFile(trashed->draft.id)) && !live.contains(trashed->draft.id))
            removeImages(trashed->draft.id);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TrashedDraft& a, const TrashedDraft& b) { return a.deleted > b.deleted; });
    return kept;
}

void DraftStore::markUnsent(const QString& imageName, const QUuid& draft, const std::optional<QUuid>& source) const
{
    const std::optional<QString> file = imageFile(imageName, draft);
    if (!file)
        return;
    draft_files::makeFolder(imagesFolder(draft));
    // The marker holds the id of the draft the image was copied from, or nothing. uploadImage uses
    // that id to fetch the image from the account when its file is missing here.
    draft_files::write(*file + QStringLiteral(".unsent"), source ? upperID(*source).toUtf8() : QByteArray());
}

void DraftStore::clearUnsent(const QString& imageName, const QUuid& draft) const
{
    const std::optional<QString> file = imageFile(imageName, draft);
    if (!file)
        return;
    // A marker that could not be removed lets a later pass send the image again.
    try {
        draft_files::remove(*file + QStringLiteral(".unsent"));
    } catch (const DraftFileError&) {
    }
}

QHash<QString, std::optional<QUuid>> DraftStore::unsentImages(const QUuid& draft) const
{
    QHash<QString, std::optional<QUuid>> unsent;
    const QString folder = imagesFolder(draft);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QLatin1String(".unsent"), Qt::CaseSensitive))
            continue;
        const std::optional<QByteArray> content = draft_files::read(folder + u'/' + name, draft_files::documentLimit);
        // chopped(7) takes off .unsent and leaves the image name in lower case, as imageFile()
        // wrote it. Content that cannot be read or gives no id means no known source, yet the
        // image still counts as unsent.
        unsent.insert(name.chopped(7), content ? parseUUID(QString::fromUtf8(*content).trimmed()) : std::nullopt);
    }
    return unsent;
}

QSet<QString> DraftStore::unsentNames(const Draft& draft) const
{
    QSet<QString> names;
    // Spares a draft without images the reading of its folder.
    if (draft.images.empty())
        return names;
    const QHash<QString, std::optional<QUuid>> unsent = unsentImages(draft.id);
    for (auto it = unsent.cbegin(); it != unsent.cend(); ++it)
        names.insert(it.key());
    return names;
}

void DraftStore::removeImages(const QUuid& draft) const
{
    draft_files::removeFolder(imagesFolder(draft));
}

void DraftStore::removeLeftovers() const
{
    draft_files::removeLeftovers(m_directory);
}

QString DraftStore::setAsideFolder() const
{
    // Lies beside the drafts directory and not in it: /x/Drafts gives /x/Drafts Set Aside, so
    // list() and removeLeftovers() do not reach it. The directory must not end in a slash, or
    // absoluteDir() would be the directory itself.
    return QFileInfo(m_directory).absoluteDir().filePath(QStringLiteral("Drafts Set Aside"));
}

void DraftStore::setAside(const Draft& draft) const
{
    const QString folder = setAsideFolder();
    // Makes the parent of the JSON file and of the images at once; the rename below needs it to
    // exist.
    draft_files::makeFolder(folder + QStringLiteral("/Images"));
    draft_files::write(folder + u'/' + upperID(draft.id) + QStringLiteral(".json"), json::serialize(encodeDraft(draft)));
    // The images are moved, while the JSON above is a new file: the one in the drafts directory is
    // not touched here.
    if (draft_files::exists(imagesFolder(draft.id)))
        QDir().rename(imagesFolder(draft.id), folder + QStringLiteral("/Images/") + upperID(draft.id));
}

QSet<QUuid> DraftStore::setAsideIDs() const
{
    QSet<QUuid> ids;
    // chopped(5) takes off .json, and names that are not an id are left out.
    for (const QString& name : jsonFiles(setAsideFolder()))
        if (const std::optional<QUuid> id = parseUUID(QStringView(name).chopped(5)))
            ids.insert(*id);
    return ids;
}

void DraftStore::takeBackSetAside() const
{
    const QString folder = setAsideFolder();
    if (!draft_files::exists(folder))
        return;
    bool whole = true;
    for (const QString& name : jsonFiles(folder)) {
        const std::optional<QUuid> id = parseUUID(QStringView(name).chopped(5));
        if (!id)
            continue;
        const QString images = folder + QStringLiteral("/Images/") + upperID(*id);
        try {
            draft_files::makeFolder(m_directory + QStringLiteral("/Images"));
            // Images go before the draft file, which is what a later call looks for. If the draft
            // then fails to move, that call finds no images here, skips this step and tries the
            // file again.
            if (draft_files::exists(images) && !QDir().rename(images, imagesFolder(*id)))
                throw DraftFileError(EIO, "takeBackSetAside: the images stay set aside");
            draft_files::makeFolder(m_directory);
            if (!QDir().rename(folder + u'/' + name, draftFile(*id)))
                throw DraftFileError(EIO, "takeBackSetAside: the draft stays set aside");
        } catch (const DraftFileError& error) {
            qCCritical(lcDraftStore, "%s", error.what());
            // One failure does not stop the other drafts, but it keeps the folder, so that the
            // next call can try again.
            whole = false;
        }
    }
    if (whole)
        QDir(folder).removeRecursively();
}
