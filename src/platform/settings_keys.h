#pragma once
// Every key the app keeps in the user defaults, declared once. A key carries the name it is
// stored under (files written by earlier versions rely on it: never rename one), the type of its
// value, what a missing or mistyped value reads as, whether a device reset keeps it, and whether
// its value may be written to the log. Read and write through a key, never through its name:
// `defaults.read(SettingKeys::inlineOn)`, `defaults.write(SettingKeys::inlineOn, true)`.
//
// A key's type is one the Defaults port stores: bool, qint64, double, QString, QByteArray,
// QDateTime, QStringList or Json (a record).

#include "platform/defaults.h"

#include <tuple>

template <class T> struct SettingKey {
    QString name;
    T defaultValue;
    bool keptOnReset;
    bool loggable;
};

namespace SettingKeys {

// Inline checking.
inline const SettingKey<bool> inlineOn{
    .name = QStringLiteral("inlineOn"), .defaultValue = false, .keptOnReset = false, .loggable = true};

// The other inline switches: the selection pill, predictions with the hosted service and with an
// own key, the apps where predictions are off (desktop entry ids), the apps where every inline
// feature is off (JSON bytes of a list of {"id", "name", "until"}), the global pause's end, each
// app's probe record (JSON bytes of an object keyed by app) and when the user put off signing in.
inline const SettingKey<bool> selectionPillOn{
    .name = QStringLiteral("selectionPillOn"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> predictOn{
    .name = QStringLiteral("predictOn"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> predictOwnKeyOn{
    .name = QStringLiteral("predictOwnKeyOn"), .defaultValue = false, .keptOnReset = false, .loggable = true};
inline const SettingKey<QStringList> predictAppsOff{
    .name = QStringLiteral("predictAppsOff"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QByteArray> inlineAppsOff{
    .name = QStringLiteral("inlineAppsOff"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QDateTime> inlinePausedEverywhereUntil{
    .name = QStringLiteral("inlinePausedEverywhereUntil"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QByteArray> inlineProbeRecords{
    .name = QStringLiteral("inlineProbeRecords"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QDateTime> inlineSignInLaterAt{
    .name = QStringLiteral("inlineSignInLaterAt"), .defaultValue = {}, .keptOnReset = false, .loggable = true};

// Set once the start-up has decided whether an own-key provider switches inline checking off.
inline const SettingKey<bool> hostedProviderChangePausedUnderlines{.name = QStringLiteral("hostedProviderChangePausedUnderlines"),
                                                                   .defaultValue = false,
                                                                   .keptOnReset = false,
                                                                   .loggable = true};

// Getting started: the Settings tab ids visited (each once; the order carries no meaning), and
// whether the tray was met.
inline const SettingKey<QStringList> onboardingVisitedTabs{
    .name = QStringLiteral("onboardingVisitedTabs"), .defaultValue = {}, .keptOnReset = true, .loggable = true};
inline const SettingKey<bool> onboardingTrayMet{
    .name = QStringLiteral("onboardingTrayMet"), .defaultValue = false, .keptOnReset = true, .loggable = true};

// Once the user has seen a suggestion (getting started).
inline const SettingKey<bool> onboardingSawSuggestion{
    .name = QStringLiteral("onboardingSawSuggestion"), .defaultValue = false, .keptOnReset = true, .loggable = true};
// Once the Setup window's hello has been shown (getting started).
inline const SettingKey<bool> onboardingHelloShown{
    .name = QStringLiteral("onboardingHelloShown"), .defaultValue = false, .keptOnReset = true, .loggable = true};
// Once a setup demo has run to its end (getting started).
inline const SettingKey<bool> onboardingDemoRan{
    .name = QStringLiteral("onboardingDemoRan"), .defaultValue = false, .keptOnReset = true, .loggable = true};

// Set once the one-time default of checking as you type has run.
inline const SettingKey<bool> autoCheckDefaultSettled{
    .name = QStringLiteral("autoCheckDefaultSettled"), .defaultValue = false, .keptOnReset = true, .loggable = true};

// The offer to check as you type: the user's choice ends it; it shows at most twice (the state
// counts 0, 1, 2), the second time on the fifth ask after the first.
inline const SettingKey<bool> autoCheckChosen{
    .name = QStringLiteral("autoCheckChosen"), .defaultValue = false, .keptOnReset = false, .loggable = true};
inline const SettingKey<qint64> autoCheckStripShown{
    .name = QStringLiteral("autoCheckStripShown"), .defaultValue = 0, .keptOnReset = false, .loggable = true};
inline const SettingKey<qint64> autoCheckStripResultsSince{
    .name = QStringLiteral("autoCheckStripResultsSince"), .defaultValue = 0, .keptOnReset = false, .loggable = true};

// Set at the first launch, when start at login gets its default; absent means a first launch.
inline const SettingKey<bool> launchAtLoginDefaultApplied{
    .name = QStringLiteral("launchAtLoginDefaultApplied"), .defaultValue = false, .keptOnReset = true, .loggable = true};

// The updated note: the version of the latest launch, and the version still to announce (absent
// while there is none).
inline const SettingKey<QString> lastRunVersion{
    .name = QStringLiteral("lastRunVersion"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> updatedTo{
    .name = QStringLiteral("updatedTo"), .defaultValue = {}, .keptOnReset = false, .loggable = true};

// Set before a relaunch for a new interface language: Settings reopens at General.
inline const SettingKey<bool> appLanguageReopenSettings{
    .name = QStringLiteral("appLanguageReopenSettings"), .defaultValue = false, .keptOnReset = false, .loggable = true};

// The global shortcuts, stored under their shortcut names as portable key text; the empty text
// is a shortcut the user cleared.
inline const SettingKey<QString> readSelectionShortcut{.name = QStringLiteral("readSelection"),
                                                       .defaultValue = QStringLiteral("Ctrl+Shift+Meta+D"),
                                                       .keptOnReset = false,
                                                       .loggable = true};
inline const SettingKey<QString> translateSelectionShortcut{.name = QStringLiteral("translateSelection"),
                                                            .defaultValue = QStringLiteral("Ctrl+Shift+Meta+T"),
                                                            .keptOnReset = false,
                                                            .loggable = true};
inline const SettingKey<QString> pronounceSelectionShortcut{.name = QStringLiteral("pronounceSelection"),
                                                            .defaultValue = QStringLiteral("Ctrl+Shift+Meta+P"),
                                                            .keptOnReset = false,
                                                            .loggable = true};

// The interface language chosen in Settings, as a one-element list; absent for the system's
// language. Kept by a device reset.
inline const SettingKey<QStringList> interfaceLanguage{
    .name = QStringLiteral("interfaceLanguage"), .defaultValue = {}, .keptOnReset = true, .loggable = true};

// The writing profiles (JSON bytes of the list), a stored list or profile that did not decode
// (kept aside, never overwritten by a later one), the default profile's id, the appearance, the
// languages and the reading and sync preferences around them.
inline const SettingKey<QByteArray> writingProfiles{
    .name = QStringLiteral("writingProfiles"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QByteArray> writingProfilesUnreadable{
    .name = QStringLiteral("writingProfilesUnreadable"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QString> defaultWritingProfileID{
    .name = QStringLiteral("defaultWritingProfileID"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> appearanceSetting{
    .name = QStringLiteral("appearanceSetting"), .defaultValue = QStringLiteral("auto"), .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> writingLanguage{
    .name = QStringLiteral("writingLanguage"), .defaultValue = QStringLiteral("en"), .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> yourLanguage{
    .name = QStringLiteral("yourLanguage"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QStringList> recentTranslateTargets{
    .name = QStringLiteral("recentTranslateTargets"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> readingExplainAround{
    .name = QStringLiteral("readingExplainAround"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> syncWritingProfiles{
    .name = QStringLiteral("syncWritingProfiles"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> syncDrafts{
    .name = QStringLiteral("syncDrafts"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> draftSyncAccount{
    .name = QStringLiteral("draftSyncAccount"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QByteArray> newDrafts{
    .name = QStringLiteral("newDrafts"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
// Write's switches per draft: the draft id (upper case) to an object of named Booleans
// ("underlines": Auto-check).
inline const SettingKey<Json> draftSwitches{
    .name = QStringLiteral("draftSwitches"), .defaultValue = Json::object(), .keptOnReset = false, .loggable = true};
// Whether Write has considered offering its sample drafts (once per installation).
inline const SettingKey<bool> writeSamplesOffered{
    .name = QStringLiteral("writeSamplesOffered"), .defaultValue = false, .keptOnReset = false, .loggable = true};
// The Write window's remembered frame.
inline const SettingKey<QByteArray> writeWindowFrame{
    .name = QStringLiteral("ParlaventWrite"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QByteArray> profileSyncBase{
    .name = QStringLiteral("profileSyncBase"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QString> readingLanguage{
    .name = QStringLiteral("readingLanguage"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QString> readingProfileID{
    .name = QStringLiteral("readingProfileID"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> readingExplainOpen{
    .name = QStringLiteral("readingExplainOpen"), .defaultValue = true, .keptOnReset = false, .loggable = true};
// The chat summaries' default style: "topics", "gist", "todos" or "people".
inline const SettingKey<QString> summaryStyle{
    .name = QStringLiteral("summaryStyle"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
// Written by earlier versions only: removed at every start.
inline const SettingKey<bool> rulesTurnedOff{
    .name = QStringLiteral("rulesTurnedOff"), .defaultValue = false, .keptOnReset = false, .loggable = true};

// The personal dictionary: its record (JSON bytes), and a record that did not decode, kept aside
// so that no word is lost to a damaged file.
inline const SettingKey<QByteArray> personalDictionary{
    .name = QStringLiteral("personalDictionary"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QByteArray> personalDictionaryUnreadable{
    .name = QStringLiteral("personalDictionaryUnreadable"), .defaultValue = {}, .keptOnReset = false, .loggable = false};

// The device reset: asked for by a sign-out (runs at the next launch), and its provider step,
// pending until every provider key is gone, with the custom provider ids whose keys remain.
inline const SettingKey<bool> resetOnNextLaunch{
    .name = QStringLiteral("resetOnNextLaunch"), .defaultValue = false, .keptOnReset = false, .loggable = true};
inline const SettingKey<bool> resetProvidersOnNextLaunch{
    .name = QStringLiteral("resetProvidersOnNextLaunch"), .defaultValue = false, .keptOnReset = false, .loggable = true};
inline const SettingKey<QStringList> resetProvidersPendingIDs{
    .name = QStringLiteral("resetProvidersPendingIDs"), .defaultValue = {}, .keptOnReset = false, .loggable = true};

// The languages the hosted service offers for checking, as it last answered, and when.
inline const SettingKey<QStringList> offeredCheckLanguages{
    .name = QStringLiteral("offeredCheckLanguages"), .defaultValue = {}, .keptOnReset = false, .loggable = true};
inline const SettingKey<QDateTime> offeredCheckLanguagesAskedAt{
    .name = QStringLiteral("offeredCheckLanguagesAskedAt"), .defaultValue = {}, .keptOnReset = false, .loggable = true};

// Whether user-defined OpenAI- or Anthropic-compatible services (a local model server, say) may
// be added and chosen in the AI services settings. Off unless the user turns it on; read at launch.
inline const SettingKey<bool> ownKeysEnabled{
    .name = QStringLiteral("ownKeysEnabled"), .defaultValue = false, .keptOnReset = false, .loggable = true};

// Set once the note that Copy to Read borrows the clipboard has been shown.
inline const SettingKey<bool> copyReadNoteShown{
    .name = QStringLiteral("copyReadNoteShown"), .defaultValue = false, .keptOnReset = false, .loggable = true};

// The updater: whether it checks on its own schedule, and when it last checked (a device reset
// keeps both).
inline const SettingKey<bool> updaterAutomaticChecks{
    .name = QStringLiteral("updaterAutomaticChecks"), .defaultValue = true, .keptOnReset = true, .loggable = true};
inline const SettingKey<QDateTime> updaterLastCheck{
    .name = QStringLiteral("updaterLastCheck"), .defaultValue = {}, .keptOnReset = true, .loggable = true};
// Where the reading window was left per app (a JSON object of spots keyed by bundle identifier)
// and the size it was last given (JSON: the size object, or null), both as JSON bytes.
inline const SettingKey<QByteArray> readingWindowSpots{
    .name = QStringLiteral("readingWindowSpots"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QByteArray> readingWindowSize{
    .name = QStringLiteral("readingWindowSize"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
// Where the badge and the rewrite pill were let go, per app (JSON objects of spots keyed by
// desktop entry id).
inline const SettingKey<QByteArray> inlineBadgeSpots{
    .name = QStringLiteral("inlineBadgeSpots"), .defaultValue = {}, .keptOnReset = false, .loggable = false};
inline const SettingKey<QByteArray> inlinePillSpots{
    .name = QStringLiteral("inlinePillSpots"), .defaultValue = {}, .keptOnReset = false, .loggable = false};

// Sharing anonymous app results: the user's switch (on unless turned off) and the queue of
// results not yet sent (the JSON of AppResults).
inline const SettingKey<bool> inlineProbeReports{
    .name = QStringLiteral("inlineProbeReports"), .defaultValue = true, .keptOnReset = false, .loggable = true};
inline const SettingKey<QByteArray> inlineProbeReportsPending{
    .name = QStringLiteral("inlineProbeReportsPending"), .defaultValue = {}, .keptOnReset = false, .loggable = false};

// Every key above, for what goes over all of them.
inline const auto all = std::tie(
    inlineOn, selectionPillOn, predictOn, predictOwnKeyOn, predictAppsOff, inlineAppsOff, inlinePausedEverywhereUntil,
    inlineProbeRecords, inlineSignInLaterAt, hostedProviderChangePausedUnderlines, onboardingVisitedTabs, onboardingTrayMet,
    onboardingSawSuggestion, onboardingHelloShown, onboardingDemoRan, autoCheckDefaultSettled, autoCheckChosen,
    autoCheckStripShown, autoCheckStripResultsSince, launchAtLoginDefaultApplied, lastRunVersion, updatedTo,
    appLanguageReopenSettings, readSelectionShortcut, translateSelectionShortcut, pronounceSelectionShortcut, interfaceLanguage,
    writingProfiles, writingProfilesUnreadable, defaultWritingProfileID, appearanceSetting, writingLanguage, yourLanguage,
    recentTranslateTargets, readingExplainAround, syncWritingProfiles, syncDrafts, draftSyncAccount, newDrafts, profileSyncBase,
    readingLanguage, readingProfileID, readingExplainOpen, summaryStyle, rulesTurnedOff, personalDictionary, personalDictionaryUnreadable,
    resetOnNextLaunch, resetProvidersOnNextLaunch, resetProvidersPendingIDs, offeredCheckLanguages, offeredCheckLanguagesAskedAt,
    ownKeysEnabled, copyReadNoteShown, updaterAutomaticChecks, updaterLastCheck, readingWindowSpots, readingWindowSize,
    inlineBadgeSpots, inlinePillSpots, inlineProbeReports, inlineProbeReportsPending, draftSwitches, writeSamplesOffered, writeWindowFrame);

// Whether a device reset keeps a stored key: only a key declared above with `keptOnReset` (the
// getting-started flags, the start-at-login default flag, the updater's settings, the interface
// language and the auto-check default flag); any other stored name goes.
bool keptOnDeviceReset(QStringView name);

}  // namespace SettingKeys

template <class T> std::optional<T> Defaults::stored(const SettingKey<T>& key) const
{
    if constexpr (std::is_same_v<T, bool>)
        return boolValue(key.name);
    else if constexpr (std::is_same_v<T, qint64>)
        return intValue(key.name);
    else if constexpr (std::is_same_v<T, double>)
        return doubleValue(key.name);
    else if constexpr (std::is_same_v<T, QString>)
        return stringValue(key.name);
    else if constexpr (std::is_same_v<T, QByteArray>)
        return dataValue(key.name);
    else if constexpr (std::is_same_v<T, QDateTime>)
        return dateValue(key.name);
    else if constexpr (std::is_same_v<T, QStringList>)
        return stringListValue(key.name);
    else {
        static_assert(std::is_same_v<T, Json>,
                      "a setting is a bool, qint64, double, QString, QByteArray, QDateTime, QStringList or Json");
        return recordValue(key.name);
    }
}

template <class T> T Defaults::read(const SettingKey<T>& key) const
{
    return stored(key).value_or(key.defaultValue);
}

template <class T> void Defaults::write(const SettingKey<T>& key, const std::type_identity_t<T>& value)
{
    if constexpr (std::is_same_v<T, bool>)
        setBool(key.name, value);
    else if constexpr (std::is_same_v<T, qint64>)
        setInt(key.name, value);
    else if constexpr (std::is_same_v<T, double>)
        setDouble(key.name, value);
    else if constexpr (std::is_same_v<T, QString>)
        setString(key.name, value);
    else if constexpr (std::is_same_v<T, QByteArray>)
        setData(key.name, value);
    else if constexpr (std::is_same_v<T, QDateTime>)
        setDate(key.name, value);
    else if constexpr (std::is_same_v<T, QStringList>)
        setStringList(key.name, value);
    else
        setRecord(key.name, value);
}

template <class T> void Defaults::remove(const SettingKey<T>& key)
{
    remove(key.name);
}
