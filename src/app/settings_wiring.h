#pragma once
// Settings: the navigation other windows open a tab through, the Settings window, start at login,
// the shortcut status and the appearance the user chose. The window is made on its first opening;
// wireWindow hands it the services of the subsystems built after this one.

#include "app/about_view_model.h"
#include "app/acknowledgments.h"
#include "app/settings_opener.h"
#include "app/standin_services.h"
#include "settings/launch_at_login.h"
#include "settings/settings_window.h"

#include <memory>
#include <vector>

class AccountViewModel;
class CloudOperations;
class InlineSettings;
class ProfileStore;
class ProfilesWiring;
class X11Workspace;
class DraftsWiring;

struct SettingsNeeds {
    LoginItemControlling& loginItem;
};

// What the Settings window reaches of the subsystems built after Settings.
struct SettingsWindowNeeds {
    Clock& clock;
    X11Workspace& workspace;
    AccountViewModel& account;
    InlineSettings& inlineSettings;
    // The predictions, pill and per-app switches the Apps panel shows.
    InlineAppSwitches appSwitches;
    ProfilesWiring& profiles;
    DraftsWiring& drafts;
    std::function<CloudOperations&()> cloudOperations;
};

struct SettingsWiring {
    explicit SettingsWiring(SettingsNeeds needs);
    ~SettingsWiring();

    // Sets the opener's window opener: from now on opening Settings shows the window.
    void wireWindow(SettingsWindowNeeds needs);
    // The panel a tab shows (a view of the Parlavent module and its properties), from the first
    // opening on; a tab without one shows a placeholder.
    void setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties = {});
    // The About tab: the version, updates, links, support text, acknowledgments and the
    // app-results switch.
    void plugAbout(AboutInputs inputs);
    // Applies the stored appearance now and whenever it changes (after the device reset ran).
    void applyAppearance(ProfileStore& store);

    SettingsNavigator navigator;
    SettingsOpener opener;
    LaunchAtLoginViewModel launchAtLogin;
    standin::Hotkeys hotkeyStatus;

private:
    std::unique_ptr<SettingsWindow> m_window;
    std::function<SettingsWindow::Services()> m_windowServices;
    struct Panel {
        SettingsTab tab;
        QString type;
        QVariantMap properties;
    };
    std::vector<Panel> m_panels;
    std::unique_ptr<AboutViewModel> m_about;
    std::unique_ptr<AcknowledgmentsModel> m_acknowledgments;
};
