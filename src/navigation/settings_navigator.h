#pragma once
// The Settings window's tabs and its shared navigation state: other windows open a tab by
// setting the selection, a profile for the Profile tab to open, or a row of the Apps tab to light.

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

enum class SettingsTab { account, general, profile, shortcuts, models, apps, about };

// The rows another window can ask the Settings window to light up.
enum class SettingsRow { surroundingContext };

namespace settings {
// The tab's id ("account", "general", …).
QString tabId(SettingsTab tab);
// The tab of an id; none for an id of no tab (ids are case-sensitive).
std::optional<SettingsTab> tabFromId(const QString& id);
// The tabs the sidebar offers, in order: every tab but models.
const std::vector<SettingsTab>& shownTabs();
// The tab itself when the sidebar shows it (every tab but models), otherwise account.
SettingsTab shownOrAccount(SettingsTab tab);
QString rowId(SettingsRow row);
}  // namespace settings

class SettingsNavigator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    SettingsTab selection() const { return m_selection; }
    // Always notifies, also when the tab does not change, so the window follows every request.
    // The tab goes through shownOrAccount.
    void setSelection(SettingsTab tab)
    {
        m_selection = settings::shownOrAccount(tab);
        Q_EMIT selectionChanged();
    }

    // The writing profile the Profile tab opens next; the Profile tab clears it once read.
    const std::optional<QUuid>& profileToOpen() const { return m_profileToOpen; }
    // Notifies only on a change.
    void setProfileToOpen(const std::optional<QUuid>& profile)
    {
        if (profile == m_profileToOpen)
            return;
        m_profileToOpen = profile;
        Q_EMIT profileToOpenChanged();
    }

    // The row the Apps tab scrolls to and lights; the lit row clears it.
    std::optional<SettingsRow> rowToLight() const { return m_rowToLight; }
    // Notifies only on a change.
    void setRowToLight(std::optional<SettingsRow> row)
    {
        if (row == m_rowToLight)
            return;
        m_rowToLight = row;
        Q_EMIT rowToLightChanged();
    }

Q_SIGNALS:
    void selectionChanged();
    void profileToOpenChanged();
    void rowToLightChanged();

private:
    SettingsTab m_selection = SettingsTab::general;
    std::optional<QUuid> m_profileToOpen;
    std::optional<SettingsRow> m_rowToLight;
};
