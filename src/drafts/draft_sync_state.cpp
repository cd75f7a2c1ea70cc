/*
 * Computes the hash that stands for a draft's synced content, and keeps the sync's records in the
 * Sync folder inside the drafts folder. Each draft's state is a JSON file named by its id; beside
 * them lie a list of deletions, id to revision, and a list of the ids set aside. Reading is
 * lenient: a state that doesn't decode is skipped, and the deletions go through a streaming reader
 * that keeps what it could read. Before the deletions are written, the old list is read again and
 * moved aside if it wasn't whole. Failed writes are logged, and only saveSetAside also reports
 * them to its caller.
 */
#include "drafts/draft_sync_state.h"

#include "common/bounded_file.h"
#include "common/logging.h"
#include "common/set_aside.h"
#include "drafts/draft_files.h"

#include <QCryptographicHash>
#include <QDir>

#include <limits>
#include <utility>

PARLAVENT_LOGGER(lcDraftSyncStore, "DraftSyncStore")

QString DraftSyncState::contentHash(const Draft& draft, const QSet<QString>& unsent)
{
    // An array keeps the fields apart, so text can't run into the next field and give the same
    // bytes. The hash is stored as `synced`: changing the fields, their order or their spelling
    // here makes stored hashes stop matching untouched drafts.
    Json parts = Json::array();
    parts.push_back(json::toStd(draft.text));
    parts.push_back(draft.format == Draft::Format::markdown ? "markdown" : "plain");
    // No profile and an empty one hash alike, and so do ids that differ only in letter case.
    parts.push_back(json::toStd(draft.profileID.value_or(QString()).toLower()));
    if (const std::optional<DraftImages> images = Draft::syncImages(draft, unsent)) {
        QStringList ids;
        // An empty place keeps its position: a, none, b becomes "a,,b", so moving an image changes
        // the hash. Of an image only its id counts, not its size.
        for (const std::optional<DraftImage>& image : *images)
            ids << (image ? image->id : QString());
        parts.push_back(json::toStd(ids.join(u',')));
    }
    return QString::fromLatin1(QCryptographicHash::hash(json::serialize(parts), QCryptographicHash::Sha256).toHex());
}

// Fields without a value are left out instead of written as null. What is written here must stay
// readable by decodeSyncState.
Json encodeSyncState(const DraftSyncState& state)
{
    Json json{{"rev", state.rev}, {"synced", json::toStd(state.synced)}, {"title", json::toStd(state.title)}};
    json::putOptional(json, "savedWith", state.savedWith);
    if (state.conflict)
        json["conflict"] = *state.conflict;
    if (state.problem)
        json["problem"] = "tooLong";
    return json;
}

DraftSyncState decodeSyncState(const Json& json)
{
    if (!json.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    DraftSyncState state;
    state.rev = json::required<qint64>(json, "rev");
    state.synced = json::required<QString>(json, "synced");
    state.title = json::required<QString>(json, "title");
    state.savedWith = json::optional<QString>(json, "savedWith");
    state.conflict = json::optional<RemoteDraft>(json, "conflict");
    if (const std::optional<QString> problem = json::optional<QString>(json, "problem")) {
        // An unknown word rejects the whole state, not just this field; loadAll then skips the
        // file and the draft has no state.
        if (*problem != u"tooLong")
            throw JsonDecodeError::dataCorrupted("unknown problem");
        state.problem = DraftSyncState::Problem::tooLong;
    }
    return state;
}

DraftSyncStore::DraftSyncStore(QString draftsFolder) : m_draftsFolder(std::move(draftsFolder)) {}

QString DraftSyncStore::folder() const
{
    return m_draftsFolder + QStringLiteral("/Sync");
}

QHash<QUuid, DraftSyncState> DraftSyncStore::loadAll() const
{
    QHash<QUuid, DraftSyncState> states;
    const QStringList names = QDir(folder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& name : names) {
        // QDir matches name filters without regard to case by default, so a name ending in ".JSON"
        // gets this far and is dropped here.
        if (!name.endsWith(QLatin1String(".json")))
            continue;
        // Cuts off the five characters of ".json". A file whose name is no UUID is never read.
        const std::optional<QUuid> id = parseUUID(QStringView(name).chopped(5));
        const std::optional<QByteArray> bytes =
            id ? draft_files::read(folder() + u'/' + name, draft_files::documentLimit) : std::nullopt;
        if (!bytes)
            continue;
        // Caught file by file, so one bad state doesn't cost the others.
        try {
            states.insert(*id, decodeSyncState(json::parse(*bytes)));
        } catch (const std::exception& error) {
            qCWarning(lcDraftSyncStore, "loadAll: skipped an unreadable state: %s", error.what());
        }
    }
    return states;
}

// No state means the draft's file is removed. A failure is only logged, so the caller can't tell
// that the file still holds the former state.
void DraftSyncStore::save(const std::optional<DraftSyncState>& state, const QUuid& id) const
{
    const QString path = folder() + u'/' + upperID(id) + QStringLiteral(".json");
    try {
        if (!state) {
            draft_files::remove(path);
            return;
        }
        draft_files::makeFolder(folder());
        draft_files::write(path, json::serialize(encodeSyncState(*state)));
    } catch (const DraftFileError& error) {
        qCWarning(lcDraftSyncStore, "save: %s", error.what());
    }
}

namespace {

struct DecodedDeletions {
    QHash<QUuid, qint64> members;
    bool whole = true;  // false: the file is not an object, or a member's value is no integer
};

// Member by member, in the file's order: a value of the wrong type costs that member alone, and
// a file cut short (a crash or a full disk while it was written by an older version) keeps every
// member that ended before the cut. Names that are no UUID are dropped quietly (they are not ours
// to send).
class DeletionsReader final : public nlohmann::json_sax<Json> {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit DeletionsReader(QByteArrayView bytes) : m_bytes(bytes) {}

    DecodedDeletions decoded;

    // In these callbacks, returning false ends the parse. A value that is no integer is passed on
    // as none, which marks the list as not whole but lets the reading go on.
    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    bool number_integer(number_integer_t number) override { return scalar(qint64(number)); }
    bool number_unsigned(number_unsigned_t number) override
    {
        // 9223372036854775808, one above the largest qint64, would turn negative in the cast, so
        // it counts as a wrong value.
        if (number > number_unsigned_t(std::numeric_limits<qint64>::max()))
            return scalar(std::nullopt);
        return scalar(qint64(number));
    }
    bool number_float(number_float_t, const string_t&) override { return scalar(std::nullopt); }
    bool string(string_t&) override { return scalar(std::nullopt); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override
    {
        // Only names directly in the outer object are members; those in nested objects are passed
        // over.
        if (m_depth == 1) {
            commit();  // the member before ended with a comma
            m_name = json::fromStd(name);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        // A number the bytes end in may have lost digits; one that anything followed (a comma, a
        // space, the start of the next name) ended, and counts.
        if (endsInMemberNumber())
            m_pending.reset();
        // Cut after `{"A":5,"B":12`, A was committed when B's name came, and B is dropped because
        // its number may go on. With a space after the 12, B is kept.
        commit();
        decoded.whole = false;
        return false;
    }

private:
    // A member's value; nested values are skipped.
    bool scalar(std::optional<qint64> rev)
    {
        if (m_depth == 0) {
            decoded.whole = false;  // not an object
            return false;
        }
        if (m_depth == 1) {
            if (!rev)
                decoded.whole = false;
            m_pending.reset();
            if (rev)
                m_pending.emplace(m_name, *rev);
        }
        return true;
    }
    bool open(bool object)
    {
        if (m_depth == 0 && !object) {
            decoded.whole = false;
            return false;
        }
        // A nested object or array is a wrong value for its member. This must come before the
        // depth grows, as scalar records only at depth 1.
        if (m_depth >= 1)
            scalar(std::nullopt);
        ++m_depth;
        return true;
    }
    bool close()
    {
        // The last member has no name after it to commit it, so the end of the outer object does.
        if (m_depth == 1)
            commit();
        --m_depth;
        return true;
    }
    // Whether the bytes end in the digits of a member's value (a name is never cut after a colon).
    bool endsInMemberNumber() const
    {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        // Walks back over the digits, a minus sign and white space to a colon. `{"A": -12` ends in
        // a member's number; `{"A":5,` doesn't, nor does a name cut within its digits, which has a
        // quote before them.
        qsizetype at = m_bytes.size();
        while (at > 0 && isDigit(m_bytes[at - 1]))
            --at;
        if (at == m_bytes.size())
            return false;
        if (at > 0 && m_bytes[at - 1] == '-')
            --at;
        while (at > 0 && (m_bytes[at - 1] == ' ' || m_bytes[at - 1] == '\t' || m_bytes[at - 1] == '\n' || m_bytes[at - 1] == '\r'))
            --at;
        return at > 0 && m_bytes[at - 1] == ':';
    }
    void commit()
    {
        if (!m_pending)
            return;
        const std::optional<QUuid> id = parseUUID(m_pending->first);
        // The first of two members with the same id wins: 3 followed by 7 keeps 3.
        if (id && !decoded.members.contains(*id))
            decoded.members.insert(*id, m_pending->second);
        m_pending.reset();
    }

    QByteArrayView m_bytes;
    // 0 outside the outer object, 1 directly inside it, more in nested values.
    int m_depth = 0;
    QString m_name;
    // A number read but not yet known to be complete; it counts once a name, the object's end or
    // the check in parse_error settles it.
    std::optional<std::pair<QString, qint64>> m_pending;
};

DecodedDeletions decodeDeletions(const QByteArray& bytes)
{
    DeletionsReader reader(bytes);
    // The result is not needed: parse_error and scalar have noted in `decoded` what went wrong. An
    // empty file is a parse error too, so it isn't whole.
    Json::sax_parse(bytes.begin(), bytes.end(), &reader);
    return reader.decoded;
}

}  // namespace

QString DraftSyncStore::deletionsFile() const
{
    return folder() + QStringLiteral("/deleted.list");
}

// Returns the members that could be read even when the list isn't whole; a file that can't be read
// gives an empty list.
QHash<QUuid, qint64> DraftSyncStore::deletions() const
{
    const std::optional<QByteArray> bytes = draft_files::read(deletionsFile(), draft_files::documentLimit);
    return bytes ? decodeDeletions(*bytes).members : QHash<QUuid, qint64>();
}

void DraftSyncStore::saveDeletions(const QHash<QUuid, qint64>& deletions) const
{
    // Built from `deletions` alone, so the caller must pass the full list: an entry it leaves out
    // is not carried over from the old file.
    Json json = Json::object();
    for (auto it = deletions.cbegin(); it != deletions.cend(); ++it)
        json[json::toStd(upperID(it.key()))] = it.value();
    // A list that could not be read whole may hold deletions still to send: keep it for a person
    // to look at instead of writing over it. So is whatever was refused (too large, a FIFO).
    const bounded_file::Read list = bounded_file::read(deletionsFile(), draft_files::documentLimit);
    // A missing file has nothing to keep. The bytes are decoded only when the read was not
    // refused.
    if (list.refusal ? *list.refusal != bounded_file::Refusal::missing : !decodeDeletions(list.bytes).whole) {
        if (set_aside::move(deletionsFile()))
            qCWarning(lcDraftSyncStore, "saveDeletions: moved an unreadable deleted.list aside");
        else
            qCWarning(lcDraftSyncStore, "saveDeletions: couldn't move an unreadable deleted.list aside");
    }
    try {
        draft_files::makeFolder(folder());
        draft_files::write(deletionsFile(), json::serialize(json));
    } catch (const DraftFileError& error) {
        qCWarning(lcDraftSyncStore, "saveDeletions: %s", error.what());
    }
}

QSet<QUuid> DraftSyncStore::setAside() const
{
    QSet<QUuid> ids;
    const std::optional<QByteArray> bytes =
        draft_files::read(folder() + QStringLiteral("/set-aside.list"), draft_files::documentLimit);
    // No file gives a null value and bad JSON a discarded one; neither is an array, so both end as
    // an empty set.
    const Json json = bytes ? json::parseOrDiscarded(*bytes) : Json();
    if (!json.is_array())
        return ids;
    for (const Json& entry : json)
        if (entry.is_string())
            if (const std::optional<QUuid> id = parseUUID(json::fromStd(entry.get<std::string>())))
                ids.insert(*id);
    return ids;
}

// Replaces the whole list; an empty set is written as an empty array and the file stays.
bool DraftSyncStore::saveSetAside(const QSet<QUuid>& ids) const
{
    Json json = Json::array();
    for (const QUuid& id : ids)
        json.push_back(json::toStd(upperID(id)));
    try {
        draft_files::makeFolder(folder());
        draft_files::write(folder() + QStringLiteral("/set-aside.list"), json::serialize(json));
        return true;
    } catch (const DraftFileError& error) {
        qCWarning(lcDraftSyncStore, "saveSetAside: %s", error.what());
        return false;
    }
}
