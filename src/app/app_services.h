#pragma once
// The app's long-lived services, owned in one place: what each subsystem's wiring gives, held in
// start-up order (and so destroyed in the reverse order). Each subsystem is wired in a file of its
// own (app/<subsystem>_wiring.*): its struct takes the services it needs and holds what it
// provides. A subsystem that lands replaces its stand-in's wiring file; app_services.cpp shows the
// whole order and the few closures that reach a subsystem built later.
//
// Nothing here blocks on D-Bus before the tray icon shows: the appearance portal, the AT-SPI
// port and the Services on the bus are made or published once launching finishes, which the
// start-up task awaits right after it installs the status item.

#include "app/ask_wiring.h"
#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/drafts_wiring.h"
#include "app/inline_wiring.h"
#include "app/overlays_wiring.h"
#include "app/profiles_wiring.h"
#include "app/review_wiring.h"
#include "app/settings_wiring.h"
#include "app/setup_wiring.h"
#include "app/shell_wiring.h"
#include "app/translate_wiring.h"
#include "app/updates_wiring.h"
#include "app/write_wiring.h"
#include "flows/press_targets_above.h"
#include "ui/motion.h"

// Where a press leads beyond the review flow: Write, Setup and the pointer.
class AppServices final : private PressTargetsAbove {
public:
    // Builds every service; nothing runs until start(). The channel outlives the services.
    AppServices(InstanceChannel& channel, InstanceRequest launchRequest);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Settles the preferences, registers the shortcuts and starts the start-up task.
    void start() { m_shell.start(); }
    // Before start(): what the launcher made, and the use that loaded the app.
    void takeOver(const launch::Handover& handover) { m_shell.takeOver(handover.icon, handover.firstUse, handover.shortcut); }

private:
    void startSelectionPill();
    void wireSettings();
    // What Setup reaches in the subsystems built after it.
    void wireSetup();
    void wireWrite();
    std::optional<SelectionContext> readOwnSelection() override;
    void showSetup(SetupStep step) override;
    void showWrite(const std::optional<DraftArrival>& arrival) override;
    QPointF pointerPosition() override;

    DesktopPorts m_desktop;
    // The views' clock is the desktop's from here on until every member below is gone: a window
    // still fading out while they go asks it.
    struct UiClock {
        explicit UiClock(Clock& clock) { motion::setUiClock(&clock); }
        ~UiClock() { motion::setUiClock(nullptr); }
        UiClock(const UiClock&) = delete;
        UiClock& operator=(const UiClock&) = delete;
    } m_uiClock{m_desktop.clock};
    UpdatesWiring m_updates;
    InlineWiring m_inline;
    OverlaysWiring m_overlays;
    SettingsWiring m_settings;
    SetupWiring m_setup;
    DraftsWiring m_drafts;
    WriteWiring m_write;
    ProfilesWiring m_profiles;
    CloudWiring m_cloud;
    CaptureWiring m_capture;
    TranslateWiring m_translate;
    ReviewWiring m_review;
    AskWiring m_ask;
    ShellWiring m_shell;
    QMetaObject::Connection m_selectionPillAsk;
};
