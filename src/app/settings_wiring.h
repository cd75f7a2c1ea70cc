#pragma once
// Settings: the navigation other windows open a tab through, start at login and the shortcut
// status. Until the Settings window lands no one sets the opener's window opener: opening
// Settings only selects the tab and brings the app forward, and the shortcut status has no
// problems to show.

#include "app/settings_opener.h"
#include "app/standin_services.h"
#include "settings/launch_at_login.h"

struct SettingsNeeds {
    LoginItemControlling& loginItem;
};

struct SettingsWiring {
    explicit SettingsWiring(SettingsNeeds needs);

    SettingsNavigator navigator;
    SettingsOpener opener;
    LaunchAtLoginViewModel launchAtLogin;
    standin::Hotkeys hotkeyStatus;
};
