/*
 * Maps Settings tabs and rows to their text ids and decides which tabs can be shown. An id can
 * name a tab that the sidebar leaves out, so a tab from tabFromId still needs shownOrAccount
 * before it is displayed.
 */
#include "navigation/settings_navigator.h"

#include <algorithm>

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

std::optional<SettingsTab> tabFromId(const QString& id)
{
    // Searches through tabId, so each id is spelled in one place. A new tab must be added to this
    // list too, or its id will not be found.
    for (SettingsTab tab : {SettingsTab::account, SettingsTab::general, SettingsTab::profile, SettingsTab::shortcuts,
                            SettingsTab::models, SettingsTab::apps, SettingsTab::about})
        if (tabId(tab) == id)
            return tab;
    return std::nullopt;
}

const std::vector<SettingsTab>& shownTabs()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SettingsTab> tabs{SettingsTab::account,   SettingsTab::general, SettingsTab::profile,
                                               SettingsTab::shortcuts, SettingsTab::apps,    SettingsTab::about};
    return tabs;
}

SettingsTab shownOrAccount(SettingsTab tab)
{
    const auto& shown = shownTabs();
    // Turns models into account, since models is missing from shownTabs.
    return std::find(shown.begin(), shown.end(), tab) != shown.end() ? tab : SettingsTab::account;
}

QString rowId(SettingsRow row)
{
    switch (row) {
    case SettingsRow::surroundingContext: return QStringLiteral("surroundingContext");
    }
    return {};
}

}  // namespace settings
