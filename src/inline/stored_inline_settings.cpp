/*
 * Backs the inline switches with the preferences store, which the getters here read at each call.
 * Setters write through set(), setDate() or setAppsOff(), which emit changed() only if the value
 * read before the write differs. Questions about one app combine a switch with the pause and the
 * apps switched off, judged at the `now` the caller passes. They ignore ended entries by
 * themselves; dropLapsed() removes those from the store.
 */
#include "inline/stored_inline_settings.h"

#include "common/json.h"
#include "inline/auto_check_offer.h"
#include "platform/settings_keys.h"

#include <algorithm>

namespace {

constexpr qint64 signInDeferMs = 86'400'000;

Json encode(const std::vector<InlineAppOff>& apps)
{
    Json list = Json::array();
    for (const InlineAppOff& app : apps) {
        Json entry = {{"id", json::toStd(app.id)}, {"name", json::toStd(app.name)}};
        if (app.until)
            entry["until"] = json::secondsSinceReferenceDate(*app.until);
        list.push_back(std::move(entry));
    }
    return list;
}

// One entry that does not decode discards the whole list, so no app then counts as switched off. A
// missing "until" means off until turned back on.
std::vector<InlineAppOff> decodeAppsOff(const QByteArray& stored)
{
    if (stored.isEmpty())
        return {};
    try {
        std::vector<InlineAppOff> apps;
        for (const Json& entry : json::parse(stored)) {
            InlineAppOff app{.id = json::fromStd(entry.at("id").get<std::string>()),
                             .name = json::fromStd(entry.at("name").get<std::string>()),
                             .until = std::nullopt};
            if (entry.contains("until"))
                app.until = json::dateFromReferenceSeconds(entry.at("until").get<double>());
            apps.push_back(std::move(app));
        }
        return apps;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

StoredInlineSettings::StoredInlineSettings(Defaults& defaults, const Clock& clock, QObject* parent)
    : InlineSettings(parent), m_defaults(defaults), m_records(defaults, clock)
{
}

// Reads the old value before the write replaces it. An equal value is still written; only the
// signal is held back.
template <class T> void StoredInlineSettings::set(const SettingKey<T>& key, const T& value)
{
    const bool same = m_defaults.read(key) == value;
    m_defaults.write(key, value);
    if (!same)
        Q_EMIT changed();
}

// None is kept as the absence of the key, so clearing a date that is not stored emits nothing.
void StoredInlineSettings::setDate(const SettingKey<QDateTime>& key, const std::optional<QDateTime>& value)
{
    const bool same = m_defaults.stored(key) == value;
    if (value)
        m_defaults.write(key, *value);
    else
        m_defaults.remove(key);
    if (!same)
        Q_EMIT changed();
}

bool StoredInlineSettings::isOn() const
{
    return m_defaults.read(SettingKeys::inlineOn);
}

void StoredInlineSettings::setOn(bool on)
{
    set(SettingKeys::inlineOn, on);
}

// An install whose preferences hold what an earlier run wrote keeps checking as you type on
// (unless the user had set the switch); a new user is offered it instead.
void StoredInlineSettings::settleAutoCheckDefault(Defaults& defaults, bool justReset)
{
    if (defaults.read(SettingKeys::autoCheckDefaultSettled))
        return;
    // Marked before the returns below, so that the decision is taken once, whatever it turns out
    // to be.
    defaults.write(SettingKeys::autoCheckDefaultSettled, true);
    if (justReset)
        return;
    const QString earlierInstallKeys[] = {SettingKeys::launchAtLoginDefaultApplied.name, SettingKeys::lastRunVersion.name,
                                          SettingKeys::onboardingHelloShown.name, SettingKeys::writingProfiles.name,
                                          SettingKeys::inlineOn.name};
    if (std::none_of(std::begin(earlierInstallKeys), std::end(earlierInstallKeys),
                     [&defaults](const QString& key) { return defaults.contains(key); }))
        return;
    // Asks whether the key is stored, not whether it reads true: a user who had switched checking
    // off keeps it off. The choice is recorded in both cases.
    if (!defaults.contains(SettingKeys::inlineOn.name)) {
        defaults.write(SettingKeys::inlineOn, true);
        Q_EMIT changed();
    }
    recordAutoCheckChoice(defaults);
}

// The previous state is read before setOn() changes it, so autoCheckTurnedOn is sent only for a
// change from off to on, while choosing on again still records the choice.
void StoredInlineSettings::chooseAutoCheck(bool on, AutoCheckSource source)
{
    const bool wasOn = isOn();
    setOn(on);
    recordAutoCheckChoice(m_defaults);
    if (on && !wasOn)
        Q_EMIT autoCheckTurnedOn(source);
}

bool StoredInlineSettings::shouldOfferAutoCheck()
{
    return askAutoCheckOffer(m_defaults, isOn());
}

bool StoredInlineSettings::isAppOff(const QString& bundleIdentifier, const QDateTime& now) const
{
    return ::isAppOff(appsOff(), bundleIdentifier, now);
}

bool StoredInlineSettings::checksActive(const QString& bundleIdentifier, const QDateTime& now) const
{
    return isOn() && !pauseEnd(now) && !isAppOff(bundleIdentifier, now);
}

bool StoredInlineSettings::pillAllowed(const QString& bundleIdentifier, const QDateTime& now) const
{
    return pillOn() && !pauseEnd(now) && !isAppOff(bundleIdentifier, now);
}

bool StoredInlineSettings::predictionsActive(const QString& bundleIdentifier, const QDateTime& now) const
{
    // Predictions have their own switches, one for the user's own key and one otherwise, and do
    // not depend on isOn(). predictAppsOff() excludes an app from predictions alone.
    const bool on = ownKeyInUse() ? predictOwnKeyOn() : predictOn();
    return on && !pauseEnd(now) && !isAppOff(bundleIdentifier, now) && !predictAppsOff().contains(bundleIdentifier);
}

// Neither a pause, nor an app switched off, nor the selection pill's switch changes this answer.
bool StoredInlineSettings::needsAssistant() const
{
    return isOn() || (ownKeyInUse() ? predictOwnKeyOn() : predictOn());
}

std::optional<QDateTime> StoredInlineSettings::pauseEnd(const QDateTime& now) const
{
    return inlinePauseEnd(pausedTo(), now);
}

// Called at 14:00 with no pause running it stores 15:00; called again at 14:20 it clears the date.
void StoredInlineSettings::pauseForAnHour(const QDateTime& now)
{
    setPausedTo(toggledInlinePause(pausedTo(), now));
}

std::optional<QDateTime> StoredInlineSettings::nextLapse(const QDateTime& now) const
{
    return nextInlineLapse(appsOff(), pausedTo(), now);
}

void StoredInlineSettings::dropLapsed(const QDateTime& now)
{
    std::vector<InlineAppOff> apps = appsOff();
    // Besides ends that have passed, this catches ends more than an hour ahead, as after a clock
    // was set back: with 15:00 stored and 13:30 now, 5400 s exceeds 3600 s and the entry goes.
    // Apps without an end stay.
    const auto ended = [&now](const InlineAppOff& app) { return app.until && !inForce(*app.until, now); };
    if (std::any_of(apps.begin(), apps.end(), ended)) {
        std::erase_if(apps, ended);
        setAppsOff(apps);
    }
    // The pause is written separately from the apps, so one call can emit changed() twice.
    const std::optional<QDateTime> paused = pausedTo();
    if (paused && !inForce(*paused, now))
        setPausedTo(std::nullopt);
}

bool StoredInlineSettings::pillOn() const
{
    return m_defaults.read(SettingKeys::selectionPillOn);
}

void StoredInlineSettings::setPillOn(bool on)
{
    set(SettingKeys::selectionPillOn, on);
}

bool StoredInlineSettings::predictOn() const
{
    return m_defaults.read(SettingKeys::predictOn);
}

void StoredInlineSettings::setPredictOn(bool on)
{
    set(SettingKeys::predictOn, on);
}

bool StoredInlineSettings::predictOwnKeyOn() const
{
    return m_defaults.read(SettingKeys::predictOwnKeyOn);
}

void StoredInlineSettings::setPredictOwnKeyOn(bool on)
{
    set(SettingKeys::predictOwnKeyOn, on);
}

QStringList StoredInlineSettings::predictAppsOff() const
{
    return m_defaults.read(SettingKeys::predictAppsOff);
}

void StoredInlineSettings::setPredictAppsOff(const QStringList& ids)
{
    set(SettingKeys::predictAppsOff, ids);
}

void StoredInlineSettings::turnOffPredictions(const std::optional<QString>& bundleIdentifier)
{
    QStringList ids = bundleIdentifier ? predictAppsOff() : QStringList();
    if (bundleIdentifier && !ids.contains(*bundleIdentifier))
        ids << *bundleIdentifier;
    setPredictAppsOff(ids);
}

std::vector<InlineAppOff> StoredInlineSettings::appsOff() const
{
    return decodeAppsOff(m_defaults.read(SettingKeys::inlineAppsOff));
}

void StoredInlineSettings::setAppsOff(const std::vector<InlineAppOff>& apps)
{
    // Compares decoded lists, so names, ends and order count as well as ids. A stored value that
    // does not decode counts as empty here.
    const bool same = appsOff() == apps;
    m_defaults.write(SettingKeys::inlineAppsOff, json::serialize(encode(apps)));
    if (!same)
        Q_EMIT changed();
}

std::vector<InlineAppOff> StoredInlineSettings::appsOffNow(const QDateTime& now) const
{
    std::vector<InlineAppOff> apps = appsOff();
    std::erase_if(apps, [&](const InlineAppOff& app) { return !::isAppOff(apps, app.id, now); });
    return apps;
}

void StoredInlineSettings::turnOff(const QString& bundleIdentifier, const QString& name, bool forAnHour, const QDateTime& now)
{
    std::vector<InlineAppOff> apps = appsOff();
    // The app's old entry has to go first: isAppOff() accepts any entry in force, so a leftover
    // one without an end would outlast a new switch-off for an hour.
    std::erase_if(apps, [&](const InlineAppOff& app) { return app.id == bundleIdentifier; });
    apps.push_back({.id = bundleIdentifier,
                    .name = name,
                    .until = forAnHour ? std::optional(now.addSecs(inlinePauseSeconds)) : std::nullopt});
    setAppsOff(apps);
}

void StoredInlineSettings::turnBackOn(const QString& bundleIdentifier)
{
    std::vector<InlineAppOff> apps = appsOff();
    std::erase_if(apps, [&](const InlineAppOff& app) { return app.id == bundleIdentifier; });
    // Forgotten before setAppsOff(), whose changed() can run listeners at once: they then find the
    // failure on the app's lines already gone. This happens even if the app was not in the list.
    m_records.forgetLineGeometry(bundleIdentifier);
    setAppsOff(apps);
}

std::optional<QDateTime> StoredInlineSettings::pausedTo() const
{
    return m_defaults.stored(SettingKeys::inlinePausedEverywhereUntil);
}

void StoredInlineSettings::setPausedTo(const std::optional<QDateTime>& end)
{
    setDate(SettingKeys::inlinePausedEverywhereUntil, end);
}

std::optional<QDateTime> StoredInlineSettings::signInLaterAt() const
{
    return m_defaults.stored(SettingKeys::inlineSignInLaterAt);
}

void StoredInlineSettings::setSignInLaterAt(const std::optional<QDateTime>& at)
{
    setDate(SettingKeys::inlineSignInLaterAt, at);
}

bool StoredInlineSettings::isSignInDeferred(const QDateTime& now) const
{
    const std::optional<QDateTime> later = signInLaterAt();
    // True from the stored instant up to, but not including, 24 hours later: with 10:00 stored it
    // ends at 10:00 the next day. An instant after `now` does not defer, so a clock set back ends
    // the deferral until that instant is reached again.
    return later && now >= *later && later->msecsTo(now) < signInDeferMs;
}
