/*
 * Runs the app's startup sequence against fakes that write to a shared log, then compares the
 * order of the entries. RecordingSteps supplies the steps that touch the desktop and can hold the
 * sequence at two points, after the status item and before idle, until the test sets an event.
 * Each test sets its fakes first, calls start(), and then reads the log, stored settings or
 * counters. The tests also cover what a fresh launch, a user's own provider key and early shortcut
 * presses change in that sequence.
 */
#include "app/app_startup.h"

#include "app/updated_notice.h"
#include "common/async.h"
#include "support/app/app_fakes.h"
#include "support/capture/capture_fakes.h"
#include "support/cloud/account/account_fakes.h"
#include "support/cloud/cloud_fakes.h"
#include "support/common/call_log.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/profiles/profiles_fakes.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fakes.h"
#include "support/setup/setup_fakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
struct StartupFixture {
    CallLog log;
    InMemoryDefaults defaults;
    FakeDeviceReset deviceReset{log};
    FakeInlineSettings inlineSettings;
    // Separate from defaults, so stored shortcuts do not mix with the flags that tests put there
    // for the startup.
    InMemoryDefaults shortcutDefaults;
    SimulatedHotkeyCenter shortcuts{shortcutDefaults};
    FakeHotkeyStatus hotkeyStatus;
    FakeOnboarding onboarding;
    FakeSetup setup{log};
    FakeRouter router{log};
    FakeActionWindows actionWindows{log};
    FakeLaunchAtLogin launchAtLogin{log};
    UpdatedNotice notice{defaults};
    FakeCloudOperations cloud;
    FakeAccount account{log};
    FakeProfileSync profileSync{log};
    FakeDictionarySync dictionarySync{log};
    // Stays at -1 until the status item is installed, which tells that case apart from 0,
    // installed before any question was asked.
    int questionsBeforeStatusItem = -1;
    bool holdAfterStatusItem = false;
    AsyncEvent launchFinished;  // ends the wait after the status item, when held
    bool holdUntilIdle = false;
    AsyncEvent idle;  // ends the wait for idle, when held
    // Logs each step; the waits after the status item and for idle hold while the test asks.
    struct RecordingSteps final : StartupSteps {
        explicit RecordingSteps(StartupFixture& fixture) : f(fixture) {}
        void installStatusItem() override
        {
            f.log << "installStatusItem";
            // Notes how many times the cloud had been asked about an own provider when the item
            // appeared. A value of 1 shows the question came first.
            f.questionsBeforeStatusItem = f.cloud.ownProviderQuestions;
        }
        QCoro::Task<> afterStatusItem() override
        {
            f.log << "afterStatusItem";
            // Takes no stop token, so once held this wait ends only when the test sets
            // launchFinished.
            if (f.holdAfterStatusItem)
                co_await f.launchFinished.wait();
        }
        QCoro::Task<> untilIdle(std::stop_token token) override
        {
            f.log << "untilIdle";
            // Also ends when a stop is requested through the token, so the startup can cut this
            // wait short without idle being set.
            if (f.holdUntilIdle)
                co_await f.idle.wait(token);
        }
        void startInlineAssistant() override { f.log << "inlineAssistant.start"; }
        void startSelectionPill() override { f.log << "selectionPill.start"; }
        void startProbeReporter() override { f.log << "probeReporter.start"; }
        void prepareViews() override { f.log << "prepareViews"; }
        StartupFixture& f;
    };
    // The steps keep a reference to the fixture and read it only when a step runs. They are
    // declared before startup, which is given them.
    RecordingSteps steps{*this};
    AppStartup startup{AppStartupServices{
        .defaults = defaults,
        .deviceReset = deviceReset,
        .inlineSettings = inlineSettings,
        .shortcuts = shortcuts,
        .hotkeyStatus = hotkeyStatus,
        .onboarding = onboarding,
        .setup = setup,
        .router = router,
        .actionWindows = actionWindows,
        .launchAtLogin = launchAtLogin,
        .updatedNotice = notice,
        .cloud = cloud,
        .account = account,
        .profileSync = profileSync,
        .dictionarySync = dictionarySync,
        .steps = steps,
        .draftsFolder = "/drafts",
        .version = "2.0",
    }};

    void start()
    {
        startup.initialize();
        settle();
    }
    void settle()
    {
        // Stops as soon as the startup is done. The limit of five passes lets a held startup
        // return with isDone() still false, where an open loop would hang.
        for (int i = 0; i < 5 && !startup.isDone(); ++i)
            QCoreApplication::processEvents();
    }
};
}  // namespace

TEST(AppStartup, BringsServicesUpInTheFixedOrder)
{
    StartupFixture f;
    f.start();
    ASSERT_TRUE(f.startup.isDone());
    // The whole list is compared, so a logged service that is added, dropped or moved fails here.
    EXPECT_EQ(f.log,
              (QStringList{"deviceReset.runIfNeeded", "launchAtLogin.applyFirstLaunchDefault", "installStatusItem",
                           "afterStatusItem", "untilIdle", "account.sessionStatus", "account.apply", "account.startObserving",
                           "inlineAssistant.start", "selectionPill.start", "probeReporter.start",
                           "dictionarySync.followStoreChanges", "profileSync.start", "setup.showIfNeeded", "prepareViews"}));
    EXPECT_EQ(f.deviceReset.draftsFolder, "/drafts");
    EXPECT_EQ(f.inlineSettings.settledFresh, std::vector<bool>{false});
    EXPECT_EQ(f.hotkeyStatus.refreshes, 1);
    for (const auto& name : HotkeyCenter::allShortcutNames())
        EXPECT_TRUE(f.shortcuts.isRegistered(name)) << name.toStdString();
    EXPECT_EQ(f.questionsBeforeStatusItem, 1);
}

TEST(AppStartup, AFirstLaunchOrADeviceResetIsFreshForTheUpdatedNote)
{
    struct Case {
        bool launchAtLoginApplied, resetRequested, noteExpected;
    };
    // Without the launch at login flag the launch counts as the first, so there is no note; with
    // the flag, a device reset suppresses it too. Only the flag without a reset leaves the note.
    for (const auto& c : std::vector<Case>{{false, false, false}, {true, true, false}, {true, false, true}}) {
        StartupFixture f;
        // An older version than the 2.0 given to the startup, so that there is an update to tell
        // of.
        f.defaults.setString("lastRunVersion", "1.0");
        if (c.launchAtLoginApplied)
            f.defaults.setBool("launchAtLoginDefaultApplied", true);
        f.deviceReset.requested = c.resetRequested;
        f.start();
        EXPECT_EQ(f.notice.version().has_value(), c.noteExpected) << c.launchAtLoginApplied << c.resetRequested;
        // The inline settings are told about a reset alone: the first case is a first launch, yet
        // they receive false.
        EXPECT_EQ(f.inlineSettings.settledFresh, std::vector<bool>{c.resetRequested});
    }
}

TEST(AppStartup, InlineCheckingIsSwitchedOffOnceForAnOwnKey)
{
    struct Case {
        std::optional<bool> ownProvider;
        bool inlineOnAfter;
        std::optional<bool> guardAfter;
    };
    // An own provider turns inline checking off and sets the guard. The answer false sets the
    // guard too but leaves checking on, so either answer settles the matter for later launches.
    const std::vector<Case> cases = {
        {std::nullopt, true, std::nullopt},  // nothing stored: asked again next launch
        {true, false, true},
        {false, true, true},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        f.cloud.ownProvider = c.ownProvider;
        f.start();
        EXPECT_EQ(f.inlineSettings.on, c.inlineOnAfter);
        EXPECT_EQ(f.inlineSettings.store.boolValue("hostedProviderChangePausedUnderlines"), c.guardAfter);
    }

    // Once the guard is set, a later own key leaves the user's choice alone.
    StartupFixture f;
    f.inlineSettings.store.setBool("hostedProviderChangePausedUnderlines", true);
    f.cloud.ownProvider = true;
    f.start();
    EXPECT_TRUE(f.inlineSettings.on);
    // The guard is looked at first, so the cloud is not even asked.
    EXPECT_EQ(f.cloud.ownProviderQuestions, 0);
}

TEST(AppStartup, ShortcutHandlers)
{
    StartupFixture f;
    f.start();
    f.log.clear();
    // Plays a shortcut by its name. The default is dereferenced, so the name must be one that has
    // a default shortcut.
    const auto press = [&](const QString& name) { f.shortcuts.release(*HotkeyCenter::defaultShortcut(name)); };

    f.setup.demoTakesPress = true;
    press("readSelection");
    EXPECT_TRUE(f.onboarding.visited.contains("shortcuts"));
    // The demo took the press: the visit to the shortcuts page is recorded, but nothing reaches
    // the router.
    EXPECT_TRUE(f.log.isEmpty());

    f.setup.demoTakesPress = false;
    press("readSelection");
    f.router.readable = false;
    press("translateSelection");
    f.router.readable = true;
    press("pronounceSelection");
    press("translateSelection");
    // Four presses give six entries. The first translate press logs its read and opens no window,
    // as nothing was readable; pronounce and the second translate each log a read followed by
    // their window.
    EXPECT_EQ(f.log,
              (QStringList{"router.checkPress default", "router.read 1", "router.read 2", "actionWindows.showPronounce",
                           "router.read 1", "actionWindows.showTranslate"}));
}

TEST(AppStartup, TheAccountWaitsUntilLaunchingHasFinishedAfterTheStatusItem)
{
    StartupFixture f;
    f.holdAfterStatusItem = true;
    f.start();
    EXPECT_FALSE(f.startup.isDone());
    // The startup is suspended inside this step, so its entry is the last one.
    EXPECT_EQ(f.log.last(), "afterStatusItem");
    EXPECT_FALSE(f.log.contains("account.sessionStatus"));

    f.launchFinished.set();
    f.settle();
    EXPECT_TRUE(f.startup.isDone());
    // The account was read once: the wait delayed the step and did not repeat it.
    EXPECT_EQ(f.log.filter("account.sessionStatus").size(), 1);
    EXPECT_EQ(f.log.last(), "prepareViews");
}

// The account read and everything after it wait for the app to be idle, unless something needs
// them first: the wait ends then and the services come up in the same order.
TEST(AppStartup, WhatCanWaitWaitsUntilIdleOrFirstUse)
{
    const QStringList afterIdle{"account.sessionStatus",
                                "account.apply",
                                "account.startObserving",
                                "inlineAssistant.start",
                                "selectionPill.start",
                                "probeReporter.start",
                                "dictionarySync.followStoreChanges",
                                "profileSync.start",
                                "setup.showIfNeeded",
                                "prepareViews"};
    enum class End { idle, inUse, checkPress, translatePress };
    for (const End end : {End::idle, End::inUse, End::checkPress, End::translatePress}) {
        StartupFixture f;
        f.holdUntilIdle = true;
        f.start();
        EXPECT_FALSE(f.startup.isDone());
        EXPECT_EQ(f.log.last(), "untilIdle");
        // Leaves only what runs after the wait has ended.
        f.log.clear();
        switch (end) {
        case End::idle: f.idle.set(); break;
        case End::inUse: f.startup.markInUse(); break;
        // A press counts as use: it ends the wait although idle is not set in this case.
        case End::checkPress: f.shortcuts.release(*HotkeyCenter::defaultShortcut("readSelection")); break;
        case End::translatePress: f.shortcuts.release(*HotkeyCenter::defaultShortcut("translateSelection")); break;
        }
        f.settle();
        ASSERT_TRUE(f.startup.isDone()) << int(end);
        QStringList started = f.log;
        // A shortcut press adds entries of its own routing. They are taken out so that one
        // expected list serves all four endings.
        started.removeIf([](const QString& entry) { return entry.startsWith("router.") || entry.startsWith("actionWindows."); });
        EXPECT_EQ(started, afterIdle) << int(end);
    }

    // In use before the wait began: nothing waits.
    StartupFixture f;
    // Both waits are held. markInUse() comes while the startup is still in the first, and idle is
    // never set, so reaching the end shows that the second did not hold it.
    f.holdUntilIdle = true;
    f.holdAfterStatusItem = true;
    f.start();
    f.startup.markInUse();
    f.launchFinished.set();
    f.settle();
    EXPECT_TRUE(f.startup.isDone());
}
