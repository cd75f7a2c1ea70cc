#pragma once
// What this computer knows of each draft's copy in the account: the revision last synced, the
// hash of the content synced then, the account's title when it is not the text's, which client
// saved the account's copy, a copy in conflict and a problem that keeps it from syncing. Kept one
// file per draft in the Sync folder of the Drafts folder, with the list of deletions not yet sent
// ("deleted.list").

#include "drafts/draft.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <optional>

struct DraftSyncState {
    enum class Problem { tooLong };

    qint64 rev = 0;  // 0: the account never accepted the draft
    QString synced;  // contentHash of the version last synced
    QString title;  // the account's title when it differs from the text's; empty: follows the text
    std::optional<QString> savedWith;
    std::optional<RemoteDraft> conflict;
    std::optional<Problem> problem;

    friend bool operator==(const DraftSyncState&, const DraftSyncState&) = default;

    // Lower-case hexadecimal SHA-256 of the JSON array [text, format, profile id in lower case or
    // "", and, when syncImages gives a list, its image ids joined with ","]. Uploading an image
    // (leaving `unsent`) changes it.
    static QString contentHash(const Draft& draft, const QSet<QString>& unsent);
};

Json encodeSyncState(const DraftSyncState& state);
// Throws JsonDecodeError.
DraftSyncState decodeSyncState(const Json& json);

// The Sync folder. Writes report no failure: a state that was not written is sent again.
class DraftSyncStore {
public:
    explicit DraftSyncStore(QString draftsFolder);

    QString folder() const;
    // Every readable Sync/<UUID>.json.
    QHash<QUuid, DraftSyncState> loadAll() const;
    // Writes the state, or removes its file when given none.
    void save(const std::optional<DraftSyncState>& state, const QUuid& id) const;
    // Draft id to the revision at which it was deleted here, member by member: a member that
    // cannot be read is left out, the rest kept, also those before the end of a file cut short;
    // empty when the file is missing or no object.
    QHash<QUuid, qint64> deletions() const;
    // Replaces "deleted.list"; a file that could not be read whole (or was refused: too large,
    // no regular file) goes aside first, to "deleted.list.unreadable".
    void saveDeletions(const QHash<QUuid, qint64>& deletions) const;
    QString deletionsFile() const;
    // Drafts that stay on this computer and are never sent: written while another account was
    // signed in. In "set-aside.list", a JSON array of ids.
    QSet<QUuid> setAside() const;
    // False when the list could not be written.
    bool saveSetAside(const QSet<QUuid>& ids) const;

private:
    QString m_draftsFolder;
};
