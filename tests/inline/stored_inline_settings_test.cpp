/*
 * Checks the settings for inline checks and predictions, which are kept in a preferences store and
 * judged against a time the caller passes in. Pauses and hourly switch-offs are stored as end
 * times and count while the end is ahead by at most an hour; dropLapsed removes the others. The
 * same model holds the probe records, one for an app, and settles once whether checks start
 * switched on. Several tests build a second model over the same store to show that state comes
 * from the preferences and not from memory.
 */
#include "inline/stored_inline_settings.h"

#include "platform/linux/json_file_defaults.h"
#include "platform/settings_keys.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

const QString notes = u"org.example.Notes"_qs;

// Member order matters: settings takes references to defaults and clock, so it is declared last,
// which builds it after them and destroys it before them.
struct SettingsFixture {
    QDateTime now() const { return clock.now(); }

    InMemoryDefaults defaults;
    ManualClock clock;
    StoredInlineSettings settings{defaults, clock};
};

TEST(StoredInlineSettings, aFreshInstallReadsTheDefaults)
{
    SettingsFixture f;
    EXPECT_FALSE(f.settings.isOn());
    EXPECT_TRUE(f.settings.pillOn());
    EXPECT_TRUE(f.settings.predictOn());
    EXPECT_FALSE(f.settings.predictOwnKeyOn());
    EXPECT_TRUE(f.settings.appsOff().empty());
    EXPECT_TRUE(f.settings.predictAppsOff().isEmpty());
    EXPECT_FALSE(f.settings.pausedTo());
    EXPECT_TRUE(f.settings.records().all().empty());
    EXPECT_TRUE(f.settings.needsAssistant()) << "predictions with the hosted service are on";
}

TEST(StoredInlineSettings, aStoredEndIsInForceUpToAnHourAhead)
{
    struct Case {
        const char* name;
        qint64 secondsAhead;
        bool inForce;
    };
    for (const Case& c : {Case{"equal to now", 0, false}, Case{"just ahead", 1, true}, Case{"exactly an hour ahead", 3600, true},
                          Case{"past an hour", 3601, false}, Case{"in the past", -10, false}}) {
        SettingsFixture f;
        const QDateTime end = f.now().addSecs(c.secondsAhead);
        f.settings.setPausedTo(end);
        // A switch-off for an hour ends 3600 seconds after the time given, so starting it at
        // secondsAhead - 3600 makes it end together with the pause. With 3601 it starts one second
        // from now and ends too far ahead to be believed.
        f.settings.turnOff(notes, u"Notes"_qs, true, f.now().addSecs(c.secondsAhead - 3600));
        EXPECT_EQ(f.settings.pauseEnd(f.now()).has_value(), c.inForce) << c.name;
        EXPECT_EQ(f.settings.isAppOff(notes, f.now()), c.inForce) << c.name;
        // Both ends are the same moment, so one expected value serves for the earliest lapse; an
        // end that is not in force is no lapse to wait for.
        EXPECT_EQ(f.settings.nextLapse(f.now()), c.inForce ? std::optional(end) : std::nullopt) << c.name;

        // Removes ends too far ahead as well as past ones, so a value left by a clock set back
        // does not come into force later, when the time has caught up with it.
        f.settings.dropLapsed(f.now());
        EXPECT_EQ(f.settings.pausedTo().has_value(), c.inForce) << c.name;
        EXPECT_EQ(f.settings.appsOff().size(), c.inForce ? 1u : 0u) << c.name;
    }
}

TEST(StoredInlineSettings, thePauseTogglesAndRestartsWhenNotBelieved)
{
    SettingsFixture f;
    f.settings.pauseForAnHour(f.now());
    EXPECT_EQ(f.settings.pauseEnd(f.now()), f.now().addSecs(3600));
    f.settings.pauseForAnHour(f.now());
    EXPECT_FALSE(f.settings.pausedTo()) << "a running pause ends";
    // Ending a pause removes the key instead of storing an empty value.
    EXPECT_FALSE(f.defaults.contains(SettingKeys::inlinePausedEverywhereUntil.name));

    f.settings.setPausedTo(f.now().addSecs(7200));
    // The call toggles, but it asks whether a pause is in force, not whether an end is stored. The
    // end two hours ahead is therefore replaced by a new hour and not cleared.
    f.settings.pauseForAnHour(f.now());
    EXPECT_EQ(f.settings.pausedTo(), f.now().addSecs(3600)) << "an end two hours ahead is no pause";
}

TEST(StoredInlineSettings, switchOffsPerApp)
{
    SettingsFixture f;
    f.settings.turnOff(notes, u"Notes"_qs, true, f.now());
    f.settings.turnOff(u"org.example.Mail"_qs, u"Mail"_qs, false, f.now());
    // The third argument limits the switch-off to an hour, so this one ends at 600 + 3600 = 4200
    // seconds. The replaced entry moves behind Mail, which is why it is read at index 1 below.
    f.settings.turnOff(notes, u"Notes"_qs, true, f.now().addSecs(600));
    ASSERT_EQ(f.settings.appsOff().size(), 2u) << "a second switch-off replaces the first";
    EXPECT_EQ(f.settings.appsOff()[1].until, f.now().addSecs(4200));
    EXPECT_FALSE(f.settings.checksActive(notes, f.now()));
    // An app without a switch-off of its own follows the main switch.
    EXPECT_TRUE(f.settings.checksActive(u"org.example.Other"_qs, f.now()) == f.settings.isOn());

    // Hours later: the hour is over, the one without an end stays.
    const QDateTime later = f.now().addSecs(5 * 3600);
    EXPECT_FALSE(f.settings.isAppOff(notes, later));
    // appsOffNow leaves out the lapsed entry without removing it; the stored list shrinks when
    // dropLapsed runs.
    ASSERT_EQ(f.settings.appsOffNow(later).size(), 1u);
    EXPECT_EQ(f.settings.appsOffNow(later)[0].name, u"Mail"_qs);
    // Mail was switched off without an end, so nothing is left that could lapse.
    EXPECT_FALSE(f.settings.nextLapse(later));
    f.settings.dropLapsed(later);
    ASSERT_EQ(f.settings.appsOff().size(), 1u);
    EXPECT_EQ(f.settings.appsOff()[0].id, u"org.example.Mail"_qs);

    // Survives a new model over the same preferences.
    StoredInlineSettings reread(f.defaults, f.clock);
    EXPECT_EQ(reread.appsOff(), f.settings.appsOff());
}

TEST(StoredInlineSettings, turningAnAppBackOnForgetsOnlyAMissingLineGeometry)
{
    for (const auto demotion : {InlineDemotion::noLineGeometry, InlineDemotion::cannotWrite}) {
        SettingsFixture f;
        f.settings.records().record(notes, u"1.0"_qs, demotion, f.now());
        // Switched off without an end, so it is turnBackOn that lifts it and not the passing of
        // time.
        f.settings.turnOff(notes, u"Notes"_qs, false, f.now());
        f.settings.turnBackOn(notes);
        EXPECT_FALSE(f.settings.isAppOff(notes, f.now()));
        // Forgetting the missing line geometry clears the way for a new probe of the app; a
        // cannotWrite record has to outlive the switch.
        EXPECT_EQ(f.settings.records().all().contains(notes), demotion != InlineDemotion::noLineGeometry)
            << nameOf(demotion).toStdString();
    }
}

TEST(StoredInlineSettings, predictionsFollowTheSwitchOfTheCurrentSource)
{
    SettingsFixture f;
    f.settings.setPredictOn(false);
    f.settings.setPredictOwnKeyOn(true);
    // Two switches exist, and whether the user's own key is in use decides which one counts. It is
    // not in use yet, so the switch that is off applies. Once it is, predictions are active
    // although the main switch for checks is still off.
    EXPECT_FALSE(f.settings.predictionsActive(notes, f.now()));
    f.settings.setOwnKeyInUse(true);
    EXPECT_TRUE(f.settings.predictionsActive(notes, f.now()));

    f.settings.turnOffPredictions(notes);
    // Turning the same app off twice must leave one entry in the list.
    f.settings.turnOffPredictions(notes);
    EXPECT_EQ(f.settings.predictAppsOff(), QStringList{notes});
    EXPECT_FALSE(f.settings.predictionsActive(notes, f.now()));
    // Without an app the call empties the list of single apps.
    f.settings.turnOffPredictions(std::nullopt);
    EXPECT_TRUE(f.settings.predictAppsOff().isEmpty());
}

TEST(StoredInlineSettings, theSignInPromptWaitsADay)
{
    SettingsFixture f;
    f.settings.setSignInLaterAt(f.now());
    EXPECT_FALSE(f.settings.isSignInDeferred(f.now().addSecs(-1))) << "set in the future";
    // The day includes its first second and excludes its last: deferred from 0 to 86399 seconds
    // after the choice, and no longer at 86400.
    EXPECT_TRUE(f.settings.isSignInDeferred(f.now()));
    EXPECT_TRUE(f.settings.isSignInDeferred(f.now().addSecs(86399)));
    EXPECT_FALSE(f.settings.isSignInDeferred(f.now().addSecs(86400)));
}

TEST(StoredInlineSettings, everySetWritesTheKeyButOnlyAChangeNotifies)
{
    SettingsFixture f;
    QSignalSpy changes(&f.settings, &InlineSettings::changed);
    QSignalSpy writes(&f.defaults, &Defaults::changed);
    f.settings.setPillOn(true);
    f.settings.setAppsOff({});
    // Both values equal the defaults, yet each set writes its key. The store thus records a choice
    // that listeners of the settings need not hear about.
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(changes.count(), 0);
    f.settings.setOn(true);
    EXPECT_EQ(changes.count(), 1);
}

TEST(StoredInlineSettings, storedValuesThatDoNotDecodeReadAsAbsent)
{
    SettingsFixture f;
    f.defaults.setValue(SettingKeys::selectionPillOn.name, Json(3));
    f.defaults.write(SettingKeys::inlineAppsOff, QByteArray("[{\"id\": 4}]"));
    // Three kinds of mismatch: a number for a switch, a number for an app's id, and a demotion
    // name that is not known.
    f.defaults.write(SettingKeys::inlineProbeRecords, QByteArray(R"({"a": {"appVersion": "1", "demotion": "lost"}})"));
    // The fixture's own model was built before these writes, so a new one is made that finds them
    // in place from the start.
    StoredInlineSettings settings(f.defaults, f.clock);
    EXPECT_TRUE(settings.pillOn());
    EXPECT_TRUE(settings.appsOff().empty());
    EXPECT_TRUE(settings.records().all().empty());
}

TEST(StoredInlineSettings, theAutoCheckDefaultIsSettledOnceFromAnEarlierInstall)
{
    struct Case {
        const char* name;
        // Fills the preferences as an earlier run would have left them, before the default is
        // settled.
        std::function<void(Defaults&)> stored;
        bool justReset;
        bool on;
        bool chosen;
    };
    const Case cases[] = {
        {"a first launch", [](Defaults&) {}, false, false, false},
        {"an earlier run's version note", [](Defaults& d) { d.write(SettingKeys::lastRunVersion, u"1.0"_qs); }, false, true,
         true},
        {"profiles of another type", [](Defaults& d) { d.setValue(SettingKeys::writingProfiles.name, Json(1)); }, false, true,
         true},
        {"the switch set off", [](Defaults& d) { d.write(SettingKeys::inlineOn, false); }, false, false, true},
        {"after a device reset", [](Defaults& d) { d.write(SettingKeys::lastRunVersion, u"1.0"_qs); }, true, false, false},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        c.stored(f.defaults);
        // Any trace of an earlier run turns checks on, even profiles that do not decode, since the
        // key's presence is what counts. A stored switch wins over that and stays off. A reset
        // just made outranks the version note, so the app behaves as on a first launch.
        f.settings.settleAutoCheckDefault(f.defaults, c.justReset);
        EXPECT_TRUE(f.defaults.read(SettingKeys::autoCheckDefaultSettled)) << c.name;
        EXPECT_EQ(f.settings.isOn(), c.on) << c.name;
        EXPECT_EQ(f.defaults.read(SettingKeys::autoCheckChosen), c.chosen) << c.name;
        // The offer is for users who have neither checks on nor a choice on record, which in these
        // cases leaves the first launch and the reset.
        EXPECT_EQ(f.settings.shouldOfferAutoCheck(), !c.on && !c.chosen) << c.name;

        // A later launch settles nothing.
        f.defaults.remove(SettingKeys::inlineOn);
        // With the switch removed, the version note left in some cases would turn checks on again
        // if the settled mark did not stop it.
        f.settings.settleAutoCheckDefault(f.defaults, false);
        EXPECT_FALSE(f.settings.isOn()) << c.name;
    }
}

TEST(StoredInlineSettings, onlyATurnOnFromOffIsReported)
{
    SettingsFixture f;
    std::vector<AutoCheckSource> reported;
    QObject::connect(&f.settings, &StoredInlineSettings::autoCheckTurnedOn,
                     [&](AutoCheckSource source) { reported.push_back(source); });
    f.settings.chooseAutoCheck(true, AutoCheckSource::strip);
    // Checks are already on, so this call is not reported, and neither is the turn-off that
    // follows.
    f.settings.chooseAutoCheck(true, AutoCheckSource::settings);
    f.settings.chooseAutoCheck(false, AutoCheckSource::tile);
    EXPECT_EQ(reported, std::vector{AutoCheckSource::strip});
    EXPECT_FALSE(f.settings.isOn());
    // Turning checks off is a choice too, so the offer does not come back.
    EXPECT_TRUE(f.defaults.read(SettingKeys::autoCheckChosen));
    EXPECT_FALSE(f.settings.shouldOfferAutoCheck());
}

TEST(ProbeRecords, keepOneRecordPerAppAndRoundTripThroughThePreferences)
{
    SettingsFixture f;
    ProbeRecords& records = f.settings.records();
    // The 123 milliseconds matter: a launch date stored in whole seconds would no longer equal
    // this one when read back.
    const QDateTime launched = QDateTime::fromMSecsSinceEpoch(1'767'225'600'123, Qt::UTC);
    records.record(notes, u"1.0"_qs, InlineDemotion::noLineGeometry, launched);
    EXPECT_TRUE(records.lacksLineGeometry(notes, u"1.0"_qs, launched));
    // A missing line geometry holds for one version and one launch of the app, so a restart or an
    // update earns it a new probe.
    EXPECT_FALSE(records.lacksLineGeometry(notes, u"1.0"_qs, launched.addSecs(60))) << "relaunched";
    EXPECT_FALSE(records.lacksLineGeometry(notes, u"1.1"_qs, launched)) << "updated";

    ProbeRecords reread(f.defaults, f.clock);
    EXPECT_TRUE(reread.lacksLineGeometry(notes, u"1.0"_qs, launched)) << "the launch date comes back to the millisecond";
    {
        // Through the preferences file the app keeps, too.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"defaults.json"_qs);
        {
            // The inner scope ends this store before the next one opens the same path, so the
            // record can come from the file alone.
            JsonFileDefaults file(path);
            ProbeRecords(file, f.clock).record(notes, u"1.0"_qs, InlineDemotion::noLineGeometry, launched);
        }
        JsonFileDefaults file(path);
        EXPECT_TRUE(ProbeRecords(file, f.clock).lacksLineGeometry(notes, u"1.0"_qs, launched));
    }

    // The same outcome writes nothing and keeps its stamp.
    const auto stamped = records.all().at(notes).recorded;
    // Time moves on so that a renewed stamp would differ from the one kept.
    f.clock.advance(5s);
    QSignalSpy writes(&f.defaults, &Defaults::changed);
    records.record(notes, u"1.0"_qs, InlineDemotion::noLineGeometry, launched);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(records.all().at(notes).recorded, stamped);

    // Only a missing line geometry keeps its launch; two absent launch dates match.
    records.record(notes, u"1.0"_qs, InlineDemotion::cannotRead, launched);
    EXPECT_FALSE(records.all().at(notes).launchDate);
    records.record(notes, u"1.0"_qs, InlineDemotion::noLineGeometry, std::nullopt);
    EXPECT_TRUE(records.lacksLineGeometry(notes, u"1.0"_qs, std::nullopt));
    // An absent demotion records a pass, which replaces the failure and holds for this version
    // alone.
    records.record(notes, u"1.0"_qs, std::nullopt, std::nullopt);
    EXPECT_TRUE(records.passedBefore(notes, u"1.0"_qs));
    EXPECT_FALSE(records.passedBefore(notes, u"1.1"_qs));
}

TEST(ProbeRecords, aNewAppBeyondTwoHundredPushesOutTheOldestRecord)
{
    SettingsFixture f;
    ProbeRecords& records = f.settings.records();
    // Recorded from the last name to the first, so that the oldest is not the first by name.
    for (int i = 199; i >= 0; --i) {
        // Names are padded to three digits, so 7 becomes app.007 and the order by name equals the
        // order by number.
        records.record(u"app.%1"_qs.arg(i, 3, 10, QChar(u'0')), u"1"_qs, std::nullopt, std::nullopt);
        // A second between records gives them distinct stamps, which makes app.199 the oldest
        // without a tie.
        f.clock.advance(1s);
    }
    records.record(u"app.000"_qs, u"2"_qs, std::nullopt, std::nullopt);
    EXPECT_EQ(records.all().size(), 200u) << "a known app removes nothing";

    records.record(u"new.app"_qs, u"1"_qs, std::nullopt, std::nullopt);
    EXPECT_EQ(records.all().size(), 200u);
    // app.199 was recorded first but sorts last among the numbered names, so dropping the first by
    // name would fail here.
    EXPECT_FALSE(records.all().contains(u"app.199"_qs));
    EXPECT_TRUE(records.all().contains(u"new.app"_qs));
    // The limit holds in the stored preferences too, not just in memory.
    EXPECT_EQ(ProbeRecords(f.defaults, f.clock).all().size(), 200u);
}

}  // namespace
