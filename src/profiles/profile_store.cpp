/*
 * Holds the writing profiles, languages, appearance, draft preferences and sync switches in memory
 * and mirrors them to the defaults. The plain setters share one order: compare, assign, write,
 * then signal, so a slot finds the new value in both places. Edits to a single profile go through
 * updateProfile, which enforces the limits and ends in setProfiles. For synchronisation, syncedSet
 * builds what the account should hold, applySynced takes a set in without announcing it as a local
 * change, and syncBase and saveSyncBase keep the set a later merge compares against.
 */
#include "profiles/profile_store.h"

#include "common/icu_text.h"
#include "model/language_tags.h"
#include "model/suggestion_request.h"
#include "platform/settings_keys.h"

#include <QCoreApplication>

namespace {

// noteTranslateTarget cuts its list with a literal 3, so the two have to change together.
constexpr qsizetype recentTargetLimit = 3;

// The index of the first profile with the id, or -1.
qsizetype indexOfProfile(const QList<WritingProfile>& profiles, const QUuid& id)
{
    for (qsizetype i = 0; i < profiles.size(); ++i)
        if (profiles[i].id == id)
            return i;
    return -1;
}

// Searches by way of rawValue, so reading and writing share one spelling. Unknown text gives none,
// which the constructor turns into automatic.
std::optional<AppearanceSetting> appearanceFromRaw(const QString& raw)
{
    for (const auto setting : {AppearanceSetting::automatic, AppearanceSetting::light, AppearanceSetting::dark})
        if (rawValue(setting) == raw)
            return setting;
    return std::nullopt;
}

// Missing bytes and invalid JSON both give none. A valid JSON null is returned as a value, so
// callers still have to check the type they need.
std::optional<Json> parsedBytes(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    Json json = json::parseOrDiscarded(*bytes);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
}

QByteArray jsonBytes(const Json& json)
{
    return QByteArray::fromStdString(json.dump());
}

// Two absent records are the same, but an absent record and an empty object are not.
bool sameRecord(const std::optional<JSONValue>& a, const std::optional<JSONValue>& b)
{
    if (!a || !b)
        return !a && !b;
    return objectsEqual(*a, *b);
}

// Fills the list when nothing stored could be used, because other methods take the first profile
// without checking for an empty list.
WritingProfile firstProfile()
{
    WritingProfile profile;
    profile.name = QCoreApplication::translate("ProfileStore", "My profile");
    return profile;
}

}  // namespace

// These strings are what the preferences store. Changing one makes an existing setting unreadable,
// and it would fall back to automatic at the next launch. The last return serves a value outside
// the enumeration.
QString rawValue(AppearanceSetting setting)
{
    switch (setting) {
    case AppearanceSetting::automatic: return QStringLiteral("auto");
    case AppearanceSetting::light: return QStringLiteral("light");
    case AppearanceSetting::dark: return QStringLiteral("dark");
    }
    return QStringLiteral("auto");
}

QString title(AppearanceSetting setting)
{
    switch (setting) {
    case AppearanceSetting::automatic: return QStringLiteral("Auto");
    case AppearanceSetting::light: return QStringLiteral("Light");
    case AppearanceSetting::dark: return QStringLiteral("Dark");
    }
    return QStringLiteral("Auto");
}

// The order matters: the writing language is settled before a different language is picked for the
// user, and the profiles are loaded before the default id is checked against them. Values found
// missing or invalid are replaced in memory first and written back at the end, without signals.
ProfileStore::ProfileStore(Defaults& defaults, std::function<QStringList()> systemLanguages, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_systemLanguages(std::move(systemLanguages))
{
    const auto storedLanguage = m_defaults.stored(SettingKeys::writingLanguage);
    m_writingLanguage = storedLanguage && isLanguageTag(*storedLanguage) ? *storedLanguage : QStringLiteral("en");

    // A language is suggested only when the key is absent, and it is stored so that later launches
    // keep it instead of deriving it again from the system's list.
    if (!m_defaults.contains(SettingKeys::yourLanguage.name))
        if (const auto language = firstLanguageOtherThan(m_writingLanguage, m_systemLanguages()))
            m_defaults.write(SettingKeys::yourLanguage, *language);
    m_yourLanguage = m_defaults.stored(SettingKeys::yourLanguage);

    m_defaults.remove(SettingKeys::rulesTurnedOff);
    m_explainAround = m_defaults.read(SettingKeys::readingExplainAround);
    m_syncsProfiles = m_defaults.read(SettingKeys::syncWritingProfiles);
    m_syncsDrafts = m_defaults.read(SettingKeys::syncDrafts);

    if (const auto drafts = parsedBytes(m_defaults.stored(SettingKeys::newDrafts)); drafts && drafts->is_object())
        m_newDrafts = JSONValue::fromJson(*drafts);

    m_recentTargets = normalizedLanguageTags(m_defaults.read(SettingKeys::recentTranslateTargets), recentTargetLimit);

    // Profile by profile: one that does not decode costs only itself. What did not decode is kept
    // aside, and without the sync base the next merge cannot take the missing profiles for
    // deletions.
    if (const auto stored = m_defaults.stored(SettingKeys::writingProfiles)) {
        const auto list = parsedBytes(stored);
        bool skipped = !list || !list->is_array();
        if (!skipped) {
            for (const Json& element : *list) {
                try {
                    m_profiles.append(element.get<WritingProfile>());
                } catch (const std::exception&) {
                    skipped = true;
                }
            }
        }
        // This has to precede persistProfiles below, which overwrites the stored bytes. If the
        // second of three entries fails to decode, two profiles load, the original bytes are set
        // aside, and the sync base goes.
        if (skipped) {
            m_defaults.write(SettingKeys::writingProfilesUnreadable, *stored);
            m_defaults.remove(SettingKeys::profileSyncBase);
        }
    }
    if (m_profiles.isEmpty())
        m_profiles.append(firstProfile());

    // An id that does not parse, or that names a profile no longer in the list, is replaced by the
    // first profile's id.
    const auto storedDefault = parseUuid(m_defaults.read(SettingKeys::defaultWritingProfileID));
    const bool defaultKnown = storedDefault && indexOfProfile(m_profiles, *storedDefault) >= 0;
    m_defaultProfileID = defaultKnown ? *storedDefault : m_profiles.first().id;

    m_appearance = appearanceFromRaw(m_defaults.read(SettingKeys::appearanceSetting)).value_or(AppearanceSetting::automatic);

    persistProfiles();
    m_defaults.write(SettingKeys::defaultWritingProfileID, uuidText(m_defaultProfileID));
    m_defaults.write(SettingKeys::appearanceSetting, rawValue(m_appearance));
}

std::optional<WritingProfile> ProfileStore::profile(const std::optional<QUuid>& id) const
{
    if (!id)
        return std::nullopt;
    const qsizetype index = indexOfProfile(m_profiles, *id);
    return index < 0 ? std::nullopt : std::optional(m_profiles[index]);
}

// The fallback covers the moment in deleteProfile when the list has already changed but the
// default id still names the deleted profile. It needs a list with at least one entry.
WritingProfile ProfileStore::defaultProfile() const
{
    return profile(m_defaultProfileID).value_or(m_profiles.first());
}

// Looked up in the preferences on each call, so a deleted or unset reading profile falls back to
// the default one without anything having to clear the stored id.
WritingProfile ProfileStore::readingProfile() const
{
    const auto id = parseUuid(m_defaults.read(SettingKeys::readingProfileID));
    return (id ? profile(*id) : std::nullopt).value_or(defaultProfile());
}

// A stored value that is not a language tag is passed over but not removed. The system's languages
// come next, and English is the last resort.
QString ProfileStore::readingLanguage() const
{
    const auto stored = m_defaults.stored(SettingKeys::readingLanguage);
    if (stored && isLanguageTag(*stored))
        return *stored;
    return firstLanguageOtherThan(QString(), m_systemLanguages()).value_or(QStringLiteral("en"));
}

bool ProfileStore::readingExplainOpen() const
{
    return m_defaults.read(SettingKeys::readingExplainOpen);
}

// Takes the most recent target that is not the user's own language, compared by base code. With de
// as that language and recent targets de and fr, the answer is fr; if no target is left, the
// writing language is used.
QString ProfileStore::translateTarget() const
{
    for (const QString& target : m_recentTargets)
        if (!m_yourLanguage || baseLanguageCode(target) != baseLanguageCode(*m_yourLanguage))
            return target;
    return m_writingLanguage;
}

void ProfileStore::persistProfiles()
{
    Json list = Json::array();
    for (const WritingProfile& profile : m_profiles)
        list.push_back(profile);
    m_defaults.write(SettingKeys::writingProfiles, jsonBytes(list));
}

// Silent while applySynced runs, so that taking in the account's set is not reported as a local
// change that needs sending back.
void ProfileStore::signalSyncedChange()
{
    if (!m_applyingSync)
        Q_EMIT syncedSetChanged();
}

// The caller must pass at least one profile, as defaultProfile and deleteProfile rely on it.
// Outside applySynced, syncedSetChanged is emitted even for an equal list, whereas profilesChanged
// needs a real difference.
void ProfileStore::setProfiles(const QList<WritingProfile>& profiles)
{
    const bool changed = profiles != m_profiles;
    m_profiles = profiles;
    persistProfiles();
    if (changed)
        Q_EMIT profilesChanged();
    signalSyncedChange();
}

// Does not check that the id exists; setDefaultProfile does that for callers. syncedSetChanged is
// not emitted because the default id is not part of the synced set.
void ProfileStore::setDefaultProfileID(const QUuid& id)
{
    const bool changed = id != m_defaultProfileID;
    m_defaultProfileID = id;
    m_defaults.write(SettingKeys::defaultWritingProfileID, uuidText(id));
    if (changed)
        Q_EMIT defaultProfileIDChanged();
}

void ProfileStore::setAppearanceSetting(AppearanceSetting setting)
{
    const bool changed = setting != m_appearance;
    m_appearance = setting;
    m_defaults.write(SettingKeys::appearanceSetting, rawValue(setting));
    if (changed)
        Q_EMIT appearanceSettingChanged();
}

void ProfileStore::setWritingLanguage(const QString& language)
{
    const bool changed = language != m_writingLanguage;
    m_writingLanguage = language;
    m_defaults.write(SettingKeys::writingLanguage, language);
    if (changed)
        Q_EMIT languagesChanged();
}

// None removes the key instead of storing an empty value, so the constructor picks a language
// again at the next launch.
void ProfileStore::setYourLanguage(const std::optional<QString>& language)
{
    const bool changed = language != m_yourLanguage;
    m_yourLanguage = language;
    if (language)
        m_defaults.write(SettingKeys::yourLanguage, *language);
    else
        m_defaults.remove(SettingKeys::yourLanguage);
    if (changed)
        Q_EMIT languagesChanged();
}

void ProfileStore::setRecentTranslateTargets(const QStringList& targets)
{
    const bool changed = targets != m_recentTargets;
    m_recentTargets = targets;
    m_defaults.write(SettingKeys::recentTranslateTargets, targets);
    if (changed)
        Q_EMIT languagesChanged();
}

// Moves the target to the front and drops other entries with the same base code. With fr, es and
// it held, noting es-MX gives es-MX, fr, it, while noting pt gives pt, fr, es and drops the
// oldest. The user's own language is never noted.
void ProfileStore::noteTranslateTarget(const QString& code)
{
    if (!isLanguageTag(code) || (m_yourLanguage && baseLanguageCode(code) == baseLanguageCode(*m_yourLanguage)))
        return;
    QStringList targets{code};
    for (const QString& target : m_recentTargets)
        if (baseLanguageCode(target) != baseLanguageCode(code))
            targets << target;
    setRecentTranslateTargets(targets.mid(0, 3));
}

void ProfileStore::setExplainAround(bool on)
{
    const bool changed = on != m_explainAround;
    m_explainAround = on;
    m_defaults.write(SettingKeys::readingExplainAround, on);
    if (changed)
        Q_EMIT readingPreferencesChanged();
}

void ProfileStore::setSyncsProfiles(bool on)
{
    const bool changed = on != m_syncsProfiles;
    m_syncsProfiles = on;
    m_defaults.write(SettingKeys::syncWritingProfiles, on);
    if (changed)
        Q_EMIT syncSwitchesChanged();
}

void ProfileStore::setSyncsDrafts(bool on)
{
    const bool changed = on != m_syncsDrafts;
    m_syncsDrafts = on;
    m_defaults.write(SettingKeys::syncDrafts, on);
    if (changed)
        Q_EMIT syncSwitchesChanged();
}

void ProfileStore::setNewDrafts(const std::optional<JSONValue>& record)
{
    const bool changed = !sameRecord(record, m_newDrafts);
    m_newDrafts = record;
    if (record && record->isObject())
        m_defaults.write(SettingKeys::newDrafts, jsonBytes(record->json()));
    else
        m_defaults.remove(SettingKeys::newDrafts);
    if (changed) {
        Q_EMIT newDraftsChanged();
        signalSyncedChange();
    }
}

// Starts from the current record, so a flag passed as none, and other keys the record holds, keep
// their values. The final call has one argument and so goes to the overload that stores and
// signals.
void ProfileStore::setNewDrafts(std::optional<bool> underlines, std::optional<bool> predict)
{
    JSONValue record = m_newDrafts.value_or(JSONValue::object());
    if (underlines)
        record.insert("underlines", *underlines);
    if (predict)
        record.insert("predict", *predict);
    setNewDrafts(record);
}

// The edit works on a copy, and the limits are applied before the comparison, so an edit that
// comes to nothing is neither stored nor signalled. A count of 15 becomes 10, and if the profile
// already had 10 the method returns there. An unknown id is ignored.
void ProfileStore::updateProfile(const QUuid& id, const std::function<void(WritingProfile&)>& edit)
{
    const qsizetype index = indexOfProfile(m_profiles, id);
    if (index < 0)
        return;
    WritingProfile copy = m_profiles[index];
    edit(copy);
    copy.variationCount = std::clamp<qint64>(copy.variationCount, 1, 10);
    copy.name = clipUTF16(copy.name, WritingProfile::nameLimit);
    if (copy == m_profiles[index])
        return;
    QList<WritingProfile> next = m_profiles;
    next[index] = copy;
    setProfiles(next);
}

// Returns none when the list is full. A source id that is not found gives a new profile with
// default values rather than a failure. The fields are copied one by one and the id is left out,
// so a field added to WritingProfile has to be added here if copies should carry it.
std::optional<WritingProfile> ProfileStore::addProfile(const std::optional<QUuid>& copying)
{
    if (m_profiles.size() >= profileLimit)
        return std::nullopt;
    WritingProfile added;
    if (const auto source = profile(copying)) {
        added.name = uniqueProfileName(QCoreApplication::translate("ProfileStore", "%1 copy").arg(source->name), m_profiles);
        added.contextSlug = source->contextSlug;
        added.scopeSlug = source->scopeSlug;
        added.variationCount = source->variationCount;
        added.customInstructions = source->customInstructions;
    } else {
        added.name = uniqueProfileName(QCoreApplication::translate("ProfileStore", "New profile"), m_profiles);
    }
    setProfiles(m_profiles + QList<WritingProfile>{added});
    return added;
}

void ProfileStore::renameProfile(const QUuid& id, const QString& name)
{
    const QString trimmed = icu_text::trimmed(name).toString();
    // The lambda may hold the name by reference because updateProfile runs it before returning.
    // The length limit is applied there, after the trimming.
    updateProfile(id, [&trimmed](WritingProfile& profile) { profile.name = trimmed; });
}

void ProfileStore::setDomain(const QUuid& id, DomainProfile domain)
{
    updateProfile(id, [domain](WritingProfile& profile) { profile.contextSlug = json::rawValue(domain); });
}

void ProfileStore::setVariationCount(const QUuid& id, qint64 count)
{
    updateProfile(id, [count](WritingProfile& profile) { profile.variationCount = count; });
}

void ProfileStore::setCustomInstructions(const QUuid& id, const QString& text)
{
    // An over-long text may only be shortened; a longer one is cut to the limit while the
    // current text is within it.
    updateProfile(id, [&text](WritingProfile& profile) {
        // With 250 units held, a text of 240 is accepted although it is still over 200, and one of
        // 250 or 260 is ignored. With 180 held, a text of 260 is passed through clipInstructions.
        const qsizetype current = profile.customInstructions.size();
        if (text.size() <= 200 || text.size() < current)
            profile.customInstructions = text;
        else if (current <= 200)
            profile.customInstructions = clipInstructions(text);
    });
}

// The id is taken by value: callers pass ids that live in the list this replaces.
void ProfileStore::deleteProfile(QUuid id)
{
    // The last profile cannot be deleted, which keeps the list from becoming empty.
    if (m_profiles.size() <= 1)
        return;
    const qsizetype index = indexOfProfile(m_profiles, id);
    if (index < 0)
        return;
    QList<WritingProfile> next = m_profiles;
    next.removeAt(index);
    // The list is replaced first, so that first() below names a remaining profile and never the
    // deleted one.
    setProfiles(next);
    if (id == m_defaultProfileID)
        setDefaultProfileID(m_profiles.first().id);
}

void ProfileStore::setDefaultProfile(const QUuid& id)
{
    if (profile(id))
        setDefaultProfileID(id);
}

// Changes the user's language and keeps the other languages distinct from it. With de chosen,
// writing in en, picking en makes the writing language de, puts de at the front of the recent
// targets and removes entries based on en. A tag with the same base code as the current choice
// changes nothing, so a regional variant does not replace it.
void ProfileStore::chooseYourLanguage(const QString& code)
{
    if (!isLanguageTag(code))
        return;
    const QString base = baseLanguageCode(code);
    if (m_yourLanguage && baseLanguageCode(*m_yourLanguage) == base)
        return;
    // Copied because setYourLanguage overwrites the member, while the old language is still needed
    // for the target list.
    const std::optional<QString> old = m_yourLanguage;
    if (old && base == baseLanguageCode(m_writingLanguage))
        setWritingLanguage(*old);
    setYourLanguage(code);
    QStringList targets;
    if (old)
        targets.append(*old);
    targets.append(m_recentTargets);
    targets.removeIf([&base](const QString& target) { return baseLanguageCode(target) == base; });
    setRecentTranslateTargets(normalizedLanguageTags(targets, recentTargetLimit));
}

// All three parts must be present and of the right type; otherwise there is no base, since a
// partly read one would give a merge a false starting point.
std::optional<ProfileStore::SyncBase> ProfileStore::syncBase() const
{
    const auto json = parsedBytes(m_defaults.stored(SettingKeys::profileSyncBase));
    if (!json || !json->is_object())
        return std::nullopt;
    const auto account = json->find("account");
    const auto rev = json->find("rev");
    const auto set = json->find("set");
    if (account == json->end() || !account->is_string() || rev == json->end() || set == json->end() || !set->is_object())
        return std::nullopt;
    const auto revision = JSONValue::fromJson(*rev).toInt();
    if (!revision)
        return std::nullopt;
    return SyncBase{.account = account->get<QString>(), .rev = *revision, .set = JSONValue::fromJson(*set)};
}

// None, or a set that is not an object, removes the stored base. The key names must match those
// syncBase reads.
void ProfileStore::saveSyncBase(const std::optional<SyncBase>& base)
{
    if (!base || !base->set.isObject()) {
        m_defaults.remove(SettingKeys::profileSyncBase);
        return;
    }
    Json json = Json::object();
    json["account"] = base->account;
    json["rev"] = base->rev;
    json["set"] = base->set.json();
    m_defaults.write(SettingKeys::profileSyncBase, jsonBytes(json));
}

// Builds on the previous set so that top-level keys this code does not know survive. Profiles come
// from the local list alone, in its order, so an entry found only in the previous set is not
// carried over.
JSONValue ProfileStore::syncedSet(const std::optional<JSONValue>& previous) const
{
    // The previous set's profile objects by lower-cased id; the first of an id counts.
    QHash<QString, JSONValue> previousByID;
    if (previous) {
        if (const auto list = previous->value("profiles"); list && list->isArray()) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const JSONValue element = list->at(i);
                if (!element.isObject())
                    continue;
                const QString key = element.value("id").value_or(JSONValue()).toString().value_or(QString()).toLower();
                if (!previousByID.contains(key))
                    previousByID.insert(key, element);
            }
        }
    }
    JSONValue result = previous && previous->isObject() ? *previous : JSONValue::object();
    JSONValue profiles = JSONValue::array();
    for (const WritingProfile& profile : m_profiles) {
        // Ids are matched in lower case, but the previous spelling is handed to syncObject, so an
        // id the account wrote in capitals need not look like a change.
        const auto found = previousByID.constFind(uuidText(profile.id).toLower());
        const bool known = found != previousByID.constEnd();
        const auto spelling = known ? found->value("id").value_or(JSONValue()).toString() : std::nullopt;
        profiles.append(profile.syncObject(spelling, known && found->contains("replacementScope")));
    }
    // "profiles" leaves the previous set's key order: it is written anew.
    result.remove("profiles");
    result.insert("profiles", profiles);
    // Without a local record, the previous set's newDrafts stays in the result.
    if (m_newDrafts)
        result.insert("newDrafts", *m_newDrafts);
    return result;
}

// Takes a set into the store, or does nothing when apply is false. The flag mutes only
// syncedSetChanged; the signals for profiles, drafts and the default id still reach their
// observers.
void ProfileStore::applySynced(const JSONValue& set, bool apply, const QHash<QString, QString>& replaced)
{
    if (!apply)
        return;
    m_applyingSync = true;
    const auto drafts = set.value("newDrafts");
    // A set without a newDrafts object clears the local record.
    const std::optional<JSONValue> newDrafts = drafts && drafts->isObject() ? drafts : std::nullopt;
    if (!sameRecord(newDrafts, m_newDrafts))
        setNewDrafts(newDrafts);

    QList<WritingProfile> decoded;
    if (const auto list = set.value("profiles"); list && list->isArray()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const JSONValue element = list->at(i);
            if (!element.isObject())
                continue;
            try {
                decoded.append(element.json().get<WritingProfile>());
            } catch (const std::exception&) {
                // Not a profile: skipped, as the account may hold entries of a later version.
            }
        }
    }
    // A set from which no profile decodes leaves the local list alone, so it never becomes empty
    // here.
    if (!decoded.isEmpty() && decoded != m_profiles) {
        // The default follows a profile whose id was replaced. If the default is A and the map,
        // keyed by lower-cased id, sends A to B, then B becomes the default when the new list
        // holds it; otherwise the first profile does.
        QUuid candidate = m_defaultProfileID;
        if (const auto mapped = replaced.constFind(uuidText(m_defaultProfileID).toLower()); mapped != replaced.constEnd())
            if (const auto id = parseUuid(*mapped))
                candidate = *id;
        setProfiles(decoded);
        setDefaultProfileID(indexOfProfile(decoded, candidate) >= 0 ? candidate : decoded.first().id);
    }
    m_applyingSync = false;
}

QStringList ProfileStore::shortenLongInstructions()
{
    QStringList names;
    // The loop runs over a copy because updateProfile replaces m_profiles, which would invalidate
    // the iteration. Each shortened profile is stored and signalled separately, and the returned
    // names let the caller tell which ones were cut.
    const QList<WritingProfile> snapshot = m_profiles;
    for (const WritingProfile& profile : snapshot) {
        if (profile.customInstructions.size() <= 200)
            continue;
        updateProfile(profile.id, [](WritingProfile& p) { p.customInstructions = clipInstructions(p.customInstructions); });
        names.append(profile.name);
    }
    return names;
}
