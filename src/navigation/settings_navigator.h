#pragma once
// The Settings window's tabs and its shared navigation state: other windows open a tab by
// setting the selection.

#include <QObject>
#include <QString>

#include <optional>

enum class SettingsTab { account, general, profile, shortcuts, models, apps, about };

namespace settings {
// The tab's id ("account", "general", …).
QString tabId(SettingsTab tab);
// The tab itself when the sidebar shows it (every tab but models), otherwise account.
SettingsTab shownOrAccount(SettingsTab tab);
}  // namespace settings

class SettingsNavigator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    SettingsTab selection() const { return m_selection; }
    // Always notifies, also when the tab does not change, so the window follows every request.
    void setSelection(SettingsTab tab)
    {
        m_selection = tab;
        Q_EMIT selectionChanged();
    }

Q_SIGNALS:
    void selectionChanged();

private:
    SettingsTab m_selection = SettingsTab::general;
};
