#pragma once
// The user's writing profiles and the small preferences around them: the default profile, the
// appearance, the writing language and the user's own language, recent translation targets,
// reading preferences, the two sync switches and the defaults for new drafts. Every change is in
// the user defaults when the operation returns. Main thread only.
//
// The profile sync exchanges the synchronised part (the profile sync set: "profiles",
// "newDrafts" and any key it does not know) through syncedSet and applySynced, is told of every
// local change through syncedSetChanged, and keeps its record of the last agreed state here.

#include "common/json_value.h"
#include "model/domain_profile.h"
#include "model/writing_profile.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class Defaults;

enum class AppearanceSetting { automatic, light, dark };

// "auto", "light", "dark".
QString rawValue(AppearanceSetting setting);
// The English titles "Auto", "Light", "Dark".
QString title(AppearanceSetting setting);

class ProfileStore : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype profileLimit = 10;

    // The sync engine's record of the last state this device and the account agreed on.
    struct SyncBase {
        QString account;
        qint64 rev = 0;
        JSONValue set = JSONValue::object();
        friend bool operator==(const SyncBase& a, const SyncBase& b)
        {
            return a.account == b.account && a.rev == b.rev && objectsEqual(a.set, b.set);
        }
    };

    // Reads every key. A stored profile that does not decode is skipped, not the whole list: the
    // stored list is kept aside and the saved sync base dropped, so that the next merge runs
    // without a base and deletes nothing on the account. `systemLanguages` gives the user's
    // languages in order of preference.
    ProfileStore(Defaults& defaults, std::function<QStringList()> systemLanguages, QObject* parent = nullptr);

    const QList<WritingProfile>& profiles() const { return m_profiles; }
    QUuid defaultProfileID() const { return m_defaultProfileID; }
    AppearanceSetting appearanceSetting() const { return m_appearance; }
    const QString& writingLanguage() const { return m_writingLanguage; }
    const std::optional<QString>& yourLanguage() const { return m_yourLanguage; }
    const QStringList& recentTranslateTargets() const { return m_recentTargets; }
    bool explainAround() const { return m_explainAround; }
    bool syncsProfiles() const { return m_syncsProfiles; }
    bool syncsDrafts() const { return m_syncsDrafts; }
    const std::optional<JSONValue>& newDrafts() const { return m_newDrafts; }

    std::optional<WritingProfile> profile(const std::optional<QUuid>& id) const;
    WritingProfile defaultProfile() const;
    WritingProfile readingProfile() const;
    QString readingLanguage() const;
    bool readingExplainOpen() const;
    QString translateTarget() const;

    // Plain setters: each stores its value (equal values too) and notifies only on a change.
    // setProfiles must never be given an empty list.
    void setProfiles(const QList<WritingProfile>& profiles);
    void setDefaultProfileID(const QUuid& id);
    void setAppearanceSetting(AppearanceSetting setting);
    void setWritingLanguage(const QString& language);
    void setYourLanguage(const std::optional<QString>& language);
    void setRecentTranslateTargets(const QStringList& targets);
    // A used translation target goes first among the recent ones (at most 3, one per base
    // language); a tag that is not valid or shares your language's base is not recorded.
    void noteTranslateTarget(const QString& code);
    void setExplainAround(bool on);
    void setSyncsProfiles(bool on);
    void setSyncsDrafts(bool on);
    void setNewDrafts(const std::optional<JSONValue>& record);
    // Sets the given new-draft defaults, leaving the other as it is.
    void setNewDrafts(std::optional<bool> underlines, std::optional<bool> predict);

    std::optional<WritingProfile> addProfile(const std::optional<QUuid>& copying = std::nullopt);
    void renameProfile(const QUuid& id, const QString& name);
    void setDomain(const QUuid& id, DomainProfile domain);
    void setVariationCount(const QUuid& id, qint64 count);
    void setCustomInstructions(const QUuid& id, const QString& text);
    void deleteProfile(QUuid id);
    void setDefaultProfile(const QUuid& id);
    void chooseYourLanguage(const QString& code);

    // Sync side.
    std::optional<SyncBase> syncBase() const;
    void saveSyncBase(const std::optional<SyncBase>& base);
    JSONValue syncedSet(const std::optional<JSONValue>& previous) const;
    // `replaced` maps the lower-cased id of a profile the merge replaced to the id replacing it.
    void applySynced(const JSONValue& set, bool apply, const QHash<QString, QString>& replaced);
    // Cuts custom instructions over 200 UTF-16 units; gives the names of the profiles cut.
    QStringList shortenLongInstructions();

Q_SIGNALS:
    void profilesChanged();
    void defaultProfileIDChanged();
    void appearanceSettingChanged();
    void languagesChanged();
    void readingPreferencesChanged();
    void syncSwitchesChanged();
    void newDraftsChanged();
    // A local change to the synchronised part (the profile sync pushes it).
    void syncedSetChanged();

private:
    void updateProfile(const QUuid& id, const std::function<void(WritingProfile&)>& edit);
    void persistProfiles();
    void signalSyncedChange();

    Defaults& m_defaults;
    std::function<QStringList()> m_systemLanguages;
    QList<WritingProfile> m_profiles;
    QUuid m_defaultProfileID;
    AppearanceSetting m_appearance = AppearanceSetting::automatic;
    QString m_writingLanguage;
    std::optional<QString> m_yourLanguage;
    QStringList m_recentTargets;
    bool m_explainAround = true;
    bool m_syncsProfiles = true;
    bool m_syncsDrafts = true;
    std::optional<JSONValue> m_newDrafts;
    bool m_applyingSync = false;
};
