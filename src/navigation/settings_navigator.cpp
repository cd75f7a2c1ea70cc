#include "navigation/settings_navigator.h"

namespace settings {

QString tabId(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account: return QStringLiteral("account");
    case SettingsTab::general: return QStringLiteral("general");
    case SettingsTab::profile: return QStringLiteral("profile");
    case SettingsTab::shortcuts: return QStringLiteral("shortcuts");
    case SettingsTab::models: return QStringLiteral("models");
    case SettingsTab::apps: return QStringLiteral("apps");
    case SettingsTab::about: return QStringLiteral("about");
    }
    return {};
}

SettingsTab shownOrAccount(SettingsTab tab)
{
    return tab == SettingsTab::models ? SettingsTab::account : tab;
}

}  // namespace settings
