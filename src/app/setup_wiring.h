#pragma once
// Onboarding and the Setup window: the getting-started flags over the preferences, and the
// controller of the Setup window. The controller is made at once, since the press road, the
// tray and the start-up hold it from the start; what it reaches in the subsystems built after
// it (the account, the cloud operations, the accessibility switch, the speaker, the tray icon)
// comes through `wire`, from AppServices::wireSetup.

#include "platform/sound_output.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "setup/onboarding_progress.h"
#include "setup/quick_setup_window_controller.h"
#include "setup/setup_page_services.h"

#include <QRectF>

#include <memory>
#include <optional>

class AccountViewModel;
class Announcer;
class InlineSettings;
class AccessibilityOnboardingViewModel;
class CaptureWiring;
class CloudWiring;
class Defaults;
class HotkeyCenter;
class LaunchAtLoginViewModel;
class SettingsOpener;
class TrayStatusItem;
class TranslateWiring;
class Workspace;

struct SetupNeeds {
    Defaults& defaults;
    Workspace& workspace;
};

// What Setup reaches in the subsystems built after it.
struct SetupLinks {
    // The AI services model's operations.
    CloudWiring* cloud = nullptr;
    AccountViewModel* account = nullptr;
    // What the AI services model of the window reaches.
    InlineSettings* inlineSettings = nullptr;
    Announcer* announcer = nullptr;
    // Where the AI services model's Sign In shows the Account tab.
    SettingsOpener* settings = nullptr;
    // Its accessibility model is none until launching has connected the accessibility switch.
    CaptureWiring* capture = nullptr;
    // The speaker the demos read with.
    TranslateWiring* translate = nullptr;
    // Where the mark flies when Setup finishes; none flies it to the screen's corner.
    const TrayStatusItem* statusItem = nullptr;
    // The done page's; the announcer above speaks its announcements.
    LaunchAtLoginViewModel* launchAtLogin = nullptr;
    // The check shortcut the pages show.
    HotkeyCenter* shortcuts = nullptr;
};

class SetupWiring final : private SetupWindowEnvironment, private SetupPageServices {
public:
    explicit SetupWiring(SetupNeeds needs);
    SetupWiring(const SetupWiring&) = delete;
    SetupWiring& operator=(const SetupWiring&) = delete;

    void wire(SetupLinks links);

private:
    AccessibilityOnboardingViewModel* accessibility() const;
    bool isReady() override;
    SetupModel::Services modelServices() override;
    bool isTrusted() override;
    std::unique_ptr<SetupWindowHost> makeWindow(SetupModel& model, SetupWindowActions& actions) override;
    std::unique_ptr<HelloOverlay> makeHelloOverlay(SetupWindowHost& window) override;
    void startHelloSounds() override;
    void stopSpeech() override;
    std::optional<QRectF> statusItemFrame() override;
    std::optional<QRectF> screenArea() override;
    void fly(const QRectF& from, const QRectF& to) override;
    std::optional<QKeyCombination> checkShortcut() override;
    void announce(const QString& text) override;
    void speak(const QString& text) override;

    SetupNeeds m_needs;
    SetupLinks m_links;
    std::optional<CloudAIPanelViewModel> m_cloudAI;  // the Setup window's own, made with the model
    std::unique_ptr<SoundOutput> m_soundOutput;  // made with the first hello entry

public:
    StoredOnboardingProgress onboarding;
    QuickSetupWindowController window;
};
