/*
 * Drives the menu bar app's delegate through launch, reopening, opened links and quitting, with
 * fakes for the account, writing and sync services. The fixture counts the settings window
 * requests and the quit approvals the delegate causes, so the tests read counters where the app
 * would open a window or exit. Some effects arrive through the event loop, hence the settle()
 * calls before those reads.
 */
#include "app/app_delegate.h"

#include "app/settings_opener.h"
#include "support/cloud/account/account_fakes.h"
#include "support/common/call_log.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_desktop.h"
#include "support/profiles/profiles_fakes.h"
#include "support/write/write_fakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = MenuBarAppDelegate::TerminateReply;

namespace {
struct DelegateFixture {
    CallLog log;
    ManualClock clock;
    InMemoryDefaults defaults;
    SettingsNavigator navigator;
    int windowOpens = 0;
    SettingsOpener settings{navigator};
    FakeAccount account{log};
    FakeWrite write;
    FakeProfileSync profileSync{log};
    FakeDraftSync draftSync;
    int exits = 0;
    MenuBarAppDelegate delegate{AppDelegateTargets{
        .defaults = defaults,
        .settings = settings,
        .account = account,
        .write = write,
        .profileSync = profileSync,
        .draftSync = draftSync,
    }};

    DelegateFixture()
    {
        // No context object is given for these lambdas. Capturing this holds because both senders
        // are members and go away with the fixture.
        QObject::connect(&settings, &SettingsOpener::windowRequested, [this] { ++windowOpens; });
        QObject::connect(&delegate, &MenuBarAppDelegate::quitApproved, [this] { ++exits; });
    }
    // Runs work that is still queued while the members it may use are alive.
    ~DelegateFixture() { settle(); }

    static void settle()
    {
        // A step may queue another one, so a single pass may not reach the end. Five passes are a
        // fixed limit, not a wait for a condition.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};
}  // namespace

TEST(MenuBarAppDelegate, BoundsAccessibilityCallsAtOneSecondAtLaunch)
{
    DelegateFixture f;
    SimulatedDesktop desktop;
    // The fixture's delegate has no accessibility target, so this test builds a second one that
    // does.
    MenuBarAppDelegate delegate{AppDelegateTargets{
        .defaults = f.defaults,
        .settings = f.settings,
        .account = f.account,
        .write = f.write,
        .profileSync = f.profileSync,
        .draftSync = f.draftSync,
        .accessibility = &desktop,
    }};
    EXPECT_EQ(desktop.messagingTimeout(desktop.systemWideElement()), 0.0);
    delegate.didFinishLaunching();
    EXPECT_EQ(desktop.messagingTimeout(desktop.systemWideElement()), 1.0);
}

TEST(MenuBarAppDelegate, ReopensSettingsAtGeneralOnceAfterALanguageRelaunch)
{
    DelegateFixture f;
    // Starts on another tab, so that ending on General shows the delegate moved the selection.
    f.navigator.setSelection(SettingsTab::profile);
    f.defaults.setBool("appLanguageReopenSettings", true);
    f.delegate.didFinishLaunching();
    DelegateFixture::settle();
    EXPECT_EQ(f.navigator.selection(), SettingsTab::general);
    EXPECT_EQ(f.windowOpens, 1);
    // The stored flag is removed, so the second launch below finds nothing and the count stays at
    // 1.
    EXPECT_FALSE(f.defaults.contains("appLanguageReopenSettings"));

    f.delegate.didFinishLaunching();
    DelegateFixture::settle();
    EXPECT_EQ(f.windowOpens, 1);
}

TEST(MenuBarAppDelegate, ReopenWithoutVisibleWindowsOpensSettings)
{
    DelegateFixture f;
    f.delegate.handleReopen(true);
    DelegateFixture::settle();
    EXPECT_EQ(f.windowOpens, 0);
    f.delegate.handleReopen(false);
    DelegateFixture::settle();
    EXPECT_EQ(f.windowOpens, 1);
}

TEST(MenuBarAppDelegate, OnlyTheExactSignedInLinkIsActedOn)
{
    DelegateFixture f;
    // A query, a further path, another host and capital letters each rule a link out. Links that
    // match are counted one by one, so the same link twice in one call counts 2.
    f.delegate.openUrls(
        {"parlavent://signed-in?x=1", "parlavent://signed-in/more", "parlavent://other", "PARLAVENT://signed-in"});
    DelegateFixture::settle();
    EXPECT_EQ(f.account.signedInLinks, 0);
    f.delegate.openUrls({"parlavent://signed-in", "parlavent://signed-in"});
    DelegateFixture::settle();
    EXPECT_EQ(f.account.signedInLinks, 2);
}

TEST(MenuBarAppDelegate, QuitsAtOnceWithNothingToSaveOrPush)
{
    DelegateFixture f;
    EXPECT_EQ(f.delegate.shouldTerminate(), Reply::now);
    f.write.model = true;
    EXPECT_EQ(f.delegate.shouldTerminate(), Reply::now);
    // Two calls but one save: the first found no model and had nothing to store.
    EXPECT_EQ(f.write.saves, 1);
    EXPECT_TRUE(f.write.confirmTitles.isEmpty());
    // shouldTerminate() only gives an answer; terminate() acts on it and leads to quitApproved.
    f.delegate.terminate();
    EXPECT_EQ(f.exits, 1);
}

TEST(MenuBarAppDelegate, AFailedSaveAsksBeforeQuitting)
{
    DelegateFixture f;
    f.write.model = true;
    f.write.saveSucceeds = false;
    f.delegate.terminate();
    EXPECT_EQ(f.write.confirmTitles, QStringList{"Quit Anyway"});
    // The fake user has not agreed to quit yet, so the failed save keeps the app open.
    EXPECT_EQ(f.exits, 0);

    f.write.userQuitsAnyway = true;
    f.delegate.terminate();
    EXPECT_EQ(f.exits, 1);

    // Without a way to ask (the session ends without interaction), the text is kept.
    f.write.confirmTitles.clear();
    EXPECT_EQ(f.delegate.shouldTerminate(false), Reply::cancel);
    EXPECT_TRUE(f.write.confirmTitles.isEmpty());
}

TEST(MenuBarAppDelegate, PendingPushesDelayTheQuitUntilBothWaitsReturn)
{
    DelegateFixture f;
    f.profileSync.pending = true;
    f.draftSync.pending = true;
    // Both waits sleep on the manual clock and overlap: advancing 1 s and then 2 s ends both,
    // whereas one after the other would take 4 s.
    f.profileSync.wait = [&]() -> QCoro::Task<> { co_await f.clock.sleep(1s); };
    f.draftSync.wait = [&]() -> QCoro::Task<> { co_await f.clock.sleep(3s); };  // gives up at 3 s

    f.delegate.terminate();
    f.delegate.terminate();  // a second quit while waiting starts nothing new
    EXPECT_EQ(f.exits, 0);
    f.clock.advance(1s);
    DelegateFixture::settle();
    EXPECT_TRUE(f.profileSync.finished);
    EXPECT_EQ(f.exits, 0);
    f.clock.advance(2s);
    DelegateFixture::settle();
    EXPECT_TRUE(f.draftSync.finished);
    // One approval, although terminate() was called twice.
    EXPECT_EQ(f.exits, 1);
}
