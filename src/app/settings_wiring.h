#pragma once
// Settings: the navigation other windows open a tab through, the Settings window, start at login,
// the shortcut status and the appearance the user chose. The window is made on its first opening;
// wireWindow hands it the services of the subsystems built after this one.

#include "app/about_view_model.h"
#include "app/acknowledgments.h"
#include "app/settings_opener.h"
#include "app/app_updater.h"
#include "app/interface_translations.h"
#include "capture/accessibility_trust.h"
#include "capture/hotkey_press_router.h"
#include "capture/services_provider.h"
#include "platform/settings_keys.h"
#include "capture/accessibility_status_row.h"
#include "settings/dictionary_section.h"
#include "settings/general_panel_model.h"
#include "settings/hotkey_panel_model.h"
#include "settings/launch_at_login_view_model.h"
#include "settings/profile_panel_model.h"
#include "settings/settings_window.h"
#include "settings/shortcut_status.h"

#include <memory>
#include <optional>
#include <vector>

class AccountViewModel;
class Announcer;
class CloudAIPanelViewModel;
class AppUpdater;
class CaptureWiring;
class CloudWiring;
class HotkeyCenter;
class InlineSettings;
class OnboardingProgress;
class StoredInlineSettings;
class ProfileStore;
class ProfilesWiring;
class X11Workspace;
class DraftsWiring;
class AppsPanelEnvironment;
class GeneralPanelEnvironment;
class SettingsSources;
class SettingsSyncs;
class TranslateWiring;

struct SettingsNeeds {
    LoginItemControlling& loginItem;
    HotkeyCenter& shortcuts;
    Defaults& defaults;
    // Where start at login says that it changed.
    Announcer& announcer;
};

// What the Settings window reaches of the subsystems built after Settings.
struct SettingsWindowNeeds {
    Clock& clock;
    X11Workspace& workspace;
    AccountViewModel& account;
    // Also the predictions, pill and per-app switches the Apps panel shows.
    StoredInlineSettings& inlineSettings;
    ProfilesWiring& profiles;
    DraftsWiring& drafts;
    // The AI services and the predictions hold, through its operations.
    CloudWiring& cloud;
    Announcer& announcer;
    AppUpdater& updater;
    // The General tab's Accessibility row: the trust model (none before launching connected it)
    // and the Setup window its button opens.
    CaptureWiring& capture;
    SetupWindowController& setup;
    // The installed voices, for what the pronounce shortcut reads with.
    TranslateWiring& translate;
    // The getting-started checklist, which counts the Shortcuts tab's opening.
    OnboardingProgress& onboarding;
};

struct SettingsWiring {
    explicit SettingsWiring(SettingsNeeds needs);
    ~SettingsWiring();

    // Answers the opener's window requests: from now on opening Settings shows the window.
    void wireWindow(SettingsWindowNeeds needs);
    // The panel a tab shows (a view of the Parlavent module and its properties), from the first
    // opening on; a tab without one shows a placeholder.
    void setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties = {});
    // The About tab: the version, updates, links, support text, acknowledgments and the
    // app-results switch.
    void plugAbout(AboutInputs inputs);
    // Applies the stored appearance now and whenever it changes (after the device reset ran).
    void applyAppearance(ProfileStore& store);
    // Takes the window down for good (at quit): its panels read the stores of later subsystems.
    void releaseWindow() { m_window.reset(); }

    SettingsNavigator navigator;
    SettingsOpener opener;
    LaunchAtLoginViewModel launchAtLogin;
    HotkeyRegistrationStatus hotkeyStatus;

private:
    void applyInterfaceLanguage();
    // Built on the first opening: the stores behind them are read only after the device reset.
    SettingsWindow::Services windowServices();
    // The models of the panels this subsystem plugs in, made with the window.
    void makePanels();

    std::unique_ptr<StoredInlineAppSwitches> m_appSwitches;
    std::unique_ptr<SettingsSources> m_sources;
    std::unique_ptr<AppsPanelEnvironment> m_appsEnvironment;
    std::unique_ptr<SettingsSyncs> m_syncs;
    std::unique_ptr<SettingsWindow> m_window;
    std::optional<SettingsWindowNeeds> m_windowNeeds;
    std::unique_ptr<ProfilePanelModel> m_profilePanel;
    std::unique_ptr<DictionarySectionModel> m_dictionarySection;
    std::unique_ptr<HotkeyPanelModel> m_hotkeyPanel;
    std::unique_ptr<CloudAIPanelViewModel> m_cloudAI;
    std::unique_ptr<GeneralPanelEnvironment> m_generalEnvironment;
    std::unique_ptr<GeneralPanelModel> m_generalPanel;
    HotkeyCenter& m_shortcuts;
    Defaults& m_defaults;
    // The interface language this run started in.
    QString m_runningLanguage;
    InterfaceTranslations m_translations;
    struct Panel {
        SettingsTab tab;
        QString type;
        QVariantMap properties;
    };
    std::vector<Panel> m_panels;
    std::unique_ptr<AboutViewModel> m_about;
    std::unique_ptr<AcknowledgmentsModel> m_acknowledgments;
};
