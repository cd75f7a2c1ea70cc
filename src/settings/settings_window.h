#pragma once
// The one Settings window: made on the first opening, then shown or brought forward by every
// later one. Its content is SettingsView over a SettingsViewModel; the panels of other features
// plug into the detail pane by tab. Closing hides it; the content stays for an opening soon after,
// and goes once the window has stayed hidden a while (the model stays).

#include "navigation/settings_navigator.h"
#include "settings/settings_view_model.h"
#include "settings/sign_out_confirmation.h"
#include "ui/hidden_window_release.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class Workspace;

class SettingsWindow : public QObject, private SignOutConfirmation {
    Q_OBJECT
public:
    struct Services {
        SettingsViewModel::Services model;
        // Raises the window above the others (the window manager's activation); none: only Qt's.
        Workspace* workspace = nullptr;
    };

    explicit SettingsWindow(Services services, QObject* parent = nullptr);
    ~SettingsWindow() override;

    // Opens the window, or brings the open one forward.
    void open();
    bool isOpen() const;

    // The panel a tab shows: a view of the Parlavent module with its properties. A tab without one
    // shows a placeholder that names it.
    void setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties = {});

    QQuickWindow* window() const { return m_window.get(); }
    SettingsViewModel* model() const { return m_model.get(); }

    // The confirmation before signing out, unless the services bring their own; true for "Sign Out".
    bool confirmSignOut(const QString& message, bool destructive) override;

public Q_SLOTS:
    void close();

private:
    bool load();
    void release();

    Services m_services;
    std::unique_ptr<SettingsViewModel> m_model;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_view = nullptr;
    HiddenWindowRelease m_release{[this] { release(); }};
};
