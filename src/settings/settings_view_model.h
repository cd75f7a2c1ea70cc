#pragma once
// The Settings window's content as its views read it: the selected tab (through the shared
// navigator), the sidebar's tabs and account row, the detail header, the panels' models, the
// appearance choice and the footer. It also runs the window's life: loading the AI-service
// catalog and the account when the window comes on screen, reloading the catalog when the account
// changes, refreshing the plan when the window becomes active (at most once a minute), and keeping
// the pollers that a view observes polling only while the window is open.

#include "cloud/account/checks_widget.h"
#include "common/task_scope.h"
#include "model/provider_catalog.h"
#include "navigation/settings_navigator.h"
#include "settings/account_panel_model.h"
#include "settings/apps_panel_model.h"
#include "settings/sync_section_model.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class Clock;
class LinkOpener;
class ObservedPoller;
class SettingsSources;
class ProfileStore;

class SettingsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY selectionChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(QString accountRowTitle READ accountRowTitle NOTIFY accountChanged)
    Q_PROPERTY(QString accountRowSubtitle READ accountRowSubtitle NOTIFY accountChanged)
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY accountChanged)
    Q_PROPERTY(bool isReadingPlan READ isReadingPlan NOTIFY accountChanged)
    Q_PROPERTY(int appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(QString copyrightLine READ copyrightLine CONSTANT)
    Q_PROPERTY(QObject* accountPanel READ accountPanel CONSTANT)
    Q_PROPERTY(QObject* syncSection READ syncSection CONSTANT)
    Q_PROPERTY(QObject* appsPanel READ appsPanel CONSTANT)
    Q_PROPERTY(QObject* checksCard READ checksCard CONSTANT)
public:
    struct Services {
        SettingsNavigator* navigator = nullptr;
        AccountViewModel* account = nullptr;
        ProfileStore* store = nullptr;
        Clock* clock = nullptr;
        // None: nothing is re-read.
        SettingsSources* sources = nullptr;
        // The pollers a view of the window observes.
        std::vector<ObservedPoller*> observed;
        LinkOpener* links = nullptr;
        QUrl privacyLink;
        QUrl termsLink;
        AccountPanelModel::Services accountPanel;
        SyncSectionModel::Services sync;
        AppsPanelModel::Services apps;
    };

    explicit SettingsViewModel(Services services, QObject* parent = nullptr);
    ~SettingsViewModel() override;

    QString selectedTab() const;
    QString title() const;
    QString subtitle() const;
    QVariantList tabs() const;
    QString accountRowTitle() const;
    QString accountRowSubtitle() const;
    QString accountEmail() const;
    bool isReadingPlan() const;
    int appearance() const;
    void setAppearance(int setting);
    QString copyrightLine() const;
    QObject* accountPanel() { return &m_accountPanel; }
    QObject* syncSection() { return &m_syncSection; }
    QObject* appsPanel() { return &m_appsPanel; }
    QObject* checksCard() { return &m_checksCard; }
    const CloudProviderCatalogSnapshot& catalog() const { return m_catalog; }

    // The sidebar: a tab by its id, and the arrow keys (-1 up, +1 down).
    Q_INVOKABLE void select(const QString& tabId);
    Q_INVOKABLE void step(int direction);
    Q_INVOKABLE void openPrivacy();
    // The view of another feature that a tab shows (a QQmlComponent), and its properties; none
    // for a tab whose panel is not plugged in or did not load.
    Q_INVOKABLE QObject* panelComponent(const QString& tabId);
    Q_INVOKABLE QVariantMap panelProperties(const QString& tabId) const;
    // Makes a panel's component, a child of `parent`; none when it does not load.
    using PanelMaker = std::function<QObject*(QObject* parent)>;
    // Plugs a tab's panel in. Its component is made when the tab first shows, so an opening
    // compiles only the panels shown.
    void setPanel(SettingsTab tab, PanelMaker make, const QVariantMap& properties);
    // Drops the panels' components once their views are gone: what they compiled is released, and
    // a later showing makes them again.
    void releasePanelComponents();
    Q_INVOKABLE void openTerms();

    // The window came on screen, left it, or became the active window.
    void windowShown();
    void windowHidden();
    void windowActivated();
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void selectionChanged();
    void accountChanged();
    void appearanceChanged();

private:
    void loadCatalog();
    void setCatalog(const CloudProviderCatalogSnapshot& catalog);

    Services m_services;
    bool m_shown = false;
    CloudProviderCatalogSnapshot m_catalog;
    AccountPanelModel m_accountPanel;
    SyncSectionModel m_syncSection;
    AppsPanelModel m_appsPanel;
    ChecksWidgetCard m_checksCard;
    struct Panel {
        PanelMaker make;
        QVariantMap properties;
        std::optional<QPointer<QObject>> component = {};  // none until made
    };
    std::unordered_map<QString, Panel> m_panels;
    TaskScope m_loads;
    TaskScope m_tasks;
};
