#include "app/settings_wiring.h"

SettingsWiring::SettingsWiring(SettingsNeeds needs)
    : opener(navigator, [] {}), launchAtLogin(needs.loginItem, [](const QString&) {})
{
}
