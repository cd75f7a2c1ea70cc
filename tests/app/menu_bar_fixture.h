/*
 * Joins a real MenuBarModel and MenuBarController to fakes whose fields a test sets beforehand and
 * reads afterwards. The model gets its fakes through MenuBarInputs and the controller through
 * TrayCommandTargets, while their signals end up in plain counters and lists. The constructor
 * describes a user with nothing left to set up, so a test changes only what it is about. The
 * destructor ends the waits still running before the members go away.
 */
#pragma once
// The menu bar model and controller over doubles of everything they read and call.

#include "app/menu_bar_controller.h"
#include "app/settings_opener.h"
#include "app/updated_notice.h"
#include "support/app/app_fakes.h"
#include "support/capture/capture_fakes.h"
#include "support/cloud/account/account_fakes.h"
#include "support/cloud/cloud_fakes.h"
#include "support/common/call_log.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fakes.h"
#include "support/setup/setup_fakes.h"
#include "support/write/write_fakes.h"

#include <QCoreApplication>

// Members are built in the order of their declaration and destroyed in reverse, so an object has
// to stand below those it refers to. Lambdas and statusItem keep the fixture's address, so it must
// not be copied or moved.
struct MenuBarFixture {
    // Shared by account, setup, router and actionWindows, so that one list shows the order of
    // calls across them.
    CallLog log;
    ManualClock clock;
    FakeAppUpdater updater;
    FakeUpdateRequired updateRequired;
    InMemoryDefaults defaults;
    UpdatedNotice notice{defaults};
    FakeInlineSettings inlineSettings;
    FakeHotkeyStatus hotkeyStatus;
    FakeOnboarding onboarding;
    FakeAccessibilityTrust trust;
    FakeAccount account{log};
    FakeFeedbackLink feedback;
    // A store of its own, so shortcuts and the updated notice can't touch each other's entries.
    InMemoryDefaults shortcutDefaults;
    SimulatedHotkeyCenter shortcuts{shortcutDefaults};
    // The model gets this through a lambda that reads the field when called, so a test can still
    // change it after construction.
    std::chrono::milliseconds moodLength{1000};
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new input goes in at its declared place.
    MenuBarModel model{MenuBarInputs{
        .clock = clock,
        .updater = updater,
        .updateRequired = updateRequired,
        .updatedNotice = notice,
        .inlineSettings = inlineSettings,
        .hotkeyStatus = hotkeyStatus,
        .onboarding = onboarding,
        .accessibilityTrust = trust,
        .account = account,
        .feedback = feedback,
        .shortcuts = shortcuts,
        .moodDuration = [this](const AnimatedMark::Mood&) { return moodLength; },
        .extensionStoreLink = QUrl("https://chromewebstore.google.com/detail/parlavent/abcdefghijklmnopabcdefghijklmnop"),
    }};

    // Controller side.
    SettingsNavigator navigator;
    int activations = 0;
    int settingsWindowOpens = 0;
    // The real opener, not a fake: its requests are counted through the signals connected in the
    // constructor.
    SettingsOpener settings{navigator};
    FakeSetup setup{log};
    FakeRouter router{log};
    FakeActionWindows actionWindows{log};
    FakeWrite write;
    FakeUpdateCard updateCard;
    FakeCloudOperations cloud;
    std::vector<QUrl> opened;
    int quits = 0;
    std::optional<QRect> statusFrame = QRect(1500, 0, 24, 24);
    // Where the commands that read the front app wait for the tray to give the focus back; none
    // runs them at once.
    std::function<void(std::function<void()>)> afterTrayCloses;
    // The status item over the two above.
    struct StatusItemDouble final : TrayStatusItem {
        explicit StatusItemDouble(MenuBarFixture& f) : f(f) {}
        std::optional<QRect> frame() const override { return f.statusFrame; }
        void afterTrayCloses(std::function<void()> command) override
        {
            // Calling an empty std::function throws, so the unset hook has to be tested first.
            if (f.afterTrayCloses)
                f.afterTrayCloses(std::move(command));
            else
                command();
        }
        // A reference rather than copies, so a frame or hook that a test sets later is still
        // picked up.
        MenuBarFixture& f;
    } statusItem{*this};
    Layers layers;
    // Declared last and therefore destroyed first, while the model, the layers and the targets
    // still exist.
    MenuBarController controller{model, layers,
                                 TrayCommandTargets{
                                     .settings = settings,
                                     .setup = setup,
                                     .router = router,
                                     .actionWindows = actionWindows,
                                     .write = write,
                                     .updateCard = updateCard,
                                     .cloud = cloud,
                                     .statusItem = statusItem,
                                 }};

    MenuBarFixture()
    {
        // These connections last as long as their senders. The counters and the list are declared
        // above the senders, so they outlive them.
        QObject::connect(&controller, &MenuBarController::pageRequested, [this](const QUrl& url) { opened.push_back(url); });
        QObject::connect(&controller, &MenuBarController::quitRequested, [this] { ++quits; });
        QObject::connect(&settings, &SettingsOpener::activationRequested, [this] { ++activations; });
        QObject::connect(&settings, &SettingsOpener::windowRequested, [this] { ++settingsWindowOpens; });
        // A set-up user: hosted source ready, everything on the checklist done.
        CheckSources::Cloud hosted{.provider = "Parlavent",
                                   .model = "Parlavent",
                                   .credential = "account",
                                   .isHosted = true,
                                   .needsSignIn = false,
                                   .credits = std::nullopt};
        model.setSources(CheckSources{hosted});
        // The same sources as in the model, because opening the tray loads them from here and
        // would otherwise change the state that was just set.
        cloud.sources = CheckSources{hosted};
        onboarding.visited = {"shortcuts"};
        onboarding.suggestionSeen = true;
        // Keeps the first-meeting greeting out of tests that open the tray for another reason.
        onboarding.met = true;
    }

    // Cancelled waits resume through the event loop: let them unwind while the clock lives.
    ~MenuBarFixture()
    {
        controller.closePanel();
        // Playing no mood cancels the wait for the current one's end. Both cancellations have to
        // come before settle(), which then lets the waits finish.
        model.playOneShot(std::nullopt);
        settle();
    }

    // A handled event can post another, so several rounds let short chains run out. The manual
    // clock doesn't move here: a wait for a later time stays pending.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};
