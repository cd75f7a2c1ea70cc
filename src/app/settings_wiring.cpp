#include "app/settings_wiring.h"

#include "app/drafts_wiring.h"
#include "app/profiles_wiring.h"
#include "app/web_links.h"
#include "cloud/cloud_operations.h"
#include "cloud/hosted/predict_client.h"
#include "inline/inline_settings.h"
#include "platform/linux/x11_workspace.h"
#include "ui/current_appearance.h"

#include <QDesktopServices>

SettingsWiring::SettingsWiring(SettingsNeeds needs)
    : opener(navigator, [] {}), launchAtLogin(needs.loginItem, [](const QString&) {})
{
}

SettingsWiring::~SettingsWiring() = default;

void SettingsWiring::wireWindow(SettingsWindowNeeds needs)
{
    // Built on the first opening: the stores behind it are read only after the device reset.
    m_windowServices = [this, needs] {
        ProfilesWiring& profiles = needs.profiles;
        X11Workspace& workspace = needs.workspace;
        auto openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
        SettingsViewModel::Services model{
            .navigator = &navigator,
            .account = &needs.account,
            .store = &profiles.profileStore(),
            .clock = &needs.clock,
            .loadCatalog = [operations = needs.cloudOperations]() { return operations().catalogSnapshot(); },
            .reloadAccount = [&account = needs.account] { return account.reload(); },
            .refreshPlanIfDue = [&account =
                                     needs.account](std::chrono::milliseconds now) { return account.refreshPlanIfDue(now); },
            .observed = {{.begin = [this] { launchAtLogin.beginObserving(); }, .end = [this] { launchAtLogin.endObserving(); }}},
            .openURL = openURL,
            .privacyLink = campaignLink(web_links::siteURL(QStringLiteral("/privacy"))),
            .termsLink = campaignLink(web_links::siteURL(QStringLiteral("/terms"))),
            .accountPanel = {.clock = &needs.clock,
                             .openURL = openURL,
                             .upgradeLink = web_links::upgradeURL(),
                             .confirmSignOut = {}},
            .sync = {.store = &profiles.profileStore(),
                     .engine = [&profiles] { return dynamic_cast<ProfileSyncEngine*>(&profiles.accountSyncs.made().profiles); },
                     .syncDrafts = needs.drafts.syncPass,
                     .clock = &needs.clock},
            .apps = {.inlineSettings = &needs.inlineSettings,
                     .store = &profiles.profileStore(),
                     .navigator = &navigator,
                     .clock = &needs.clock,
                     .appSwitches = needs.appSwitches,
                     .predictSpentUntil = [operations = needs.cloudOperations](
                                              const QDateTime& now) { return operations().predictHold().spentUntil(now); },
                     .lookupApp = [&workspace](const QString& id) -> std::optional<AppEntryInfo> {
                         const auto entry = workspace.desktopEntry(id);
                         if (!entry)
                             return std::nullopt;
                         return AppEntryInfo{.name = entry->name, .iconName = entry->icon};
                     },
                     .openURL = openURL,
                     .extensionLink = web_links::extensionStoreLink()},
        };
        return SettingsWindow::Services{
            .model = std::move(model),
            .activateWindow = [&workspace](quint64 window) { workspace.activateWindow(window); },
        };
    };
    opener.setWindowOpener([this] {
        if (!m_window) {
            m_window = std::make_unique<SettingsWindow>(m_windowServices());
            for (const Panel& panel : m_panels)
                m_window->setPanel(panel.tab, panel.type, panel.properties);
        }
        m_window->open();
    });
}

void SettingsWiring::setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties)
{
    m_panels.push_back({tab, type, properties});
    if (m_window)
        m_window->setPanel(tab, type, properties);
}

void SettingsWiring::plugAbout(AboutInputs inputs)
{
    m_about = std::make_unique<AboutViewModel>(std::move(inputs));
    m_acknowledgments = std::make_unique<AcknowledgmentsModel>();
    setPanel(SettingsTab::about, QStringLiteral("AboutView"),
             {{QStringLiteral("about"), QVariant::fromValue<QObject*>(m_about.get())},
              {QStringLiteral("acknowledgments"), QVariant::fromValue<QObject*>(m_acknowledgments.get())}});
}

void SettingsWiring::applyAppearance(ProfileStore& store)
{
    auto apply = [&store] {
        switch (store.appearanceSetting()) {
        case AppearanceSetting::automatic: CurrentAppearance::instance().setOverride(std::nullopt); break;
        case AppearanceSetting::light: CurrentAppearance::instance().setOverride(ColorScheme::light); break;
        case AppearanceSetting::dark: CurrentAppearance::instance().setOverride(ColorScheme::dark); break;
        }
    };
    apply();
    QObject::connect(&store, &ProfileStore::appearanceSettingChanged, &opener, apply);
}
