/*
 * Answers requests to open Settings by building the window on the first one, and adapts other
 * subsystems to the interfaces its panels read. The constructor settles the interface language;
 * wireWindow then stores the needs, makes the adapters and listens to the opener. The first
 * request makes the panel models, then the window, and replays the recorded panels into it; a
 * request that finds the window there just opens it. The window and its views hold plain pointers
 * to models and adapters owned by SettingsWiring, so the window has to go before them.
 */
#include "app/settings_wiring.h"

#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/drafts_wiring.h"
#include "app/feed_app_updater.h"
#include "app/profiles_wiring.h"
#include "app/relaunch.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "cloud/cloud_operations.h"
#include "cloud/hosted/predict_client.h"
#include "inline/stored_inline_settings.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "model/language_names.h"
#include "model/language_tags.h"
#include "platform/link_opener.h"
#include "platform/linux/x11_workspace.h"
#include "review/announcer.h"
#include "settings/general_panel_environment.h"
#include "settings/settings_sources.h"
#include "settings/settings_syncs.h"
#include "ui/current_appearance.h"

#include <QApplication>

namespace {

// The Settings window's re-reads: the catalog through the cloud operations, the rest the account's.
class SettingsAccountSources final : public SettingsSources {
public:
    SettingsAccountSources(CloudWiring& cloud, AccountViewModel& account) : m_cloud(cloud), m_account(account) {}
    QCoro::Task<CloudProviderCatalogSnapshot> loadCatalog() override { return m_cloud.operations().catalogSnapshot(); }
    QCoro::Task<> reloadAccount() override { return m_account.reload(); }
    QCoro::Task<> refreshPlanIfDue(std::chrono::milliseconds now) override { return m_account.refreshPlanIfDue(now); }

private:
    CloudWiring& m_cloud;
    AccountViewModel& m_account;
};

// The account's syncs once the profiles wiring has made them, and the drafts' sync pass.
class SettingsAccountSyncs final : public SettingsSyncs {
public:
    SettingsAccountSyncs(ProfilesWiring& profiles, DraftsWiring& drafts) : m_profiles(profiles), m_drafts(drafts) {}
    ProfileSyncEngine* profileEngine() override
    {
        // The pointer form of the cast gives null when the sync that was made is of another class,
        // so callers must expect no engine. Nothing is cached: made() is asked at each call.
        return dynamic_cast<ProfileSyncEngine*>(&m_profiles.accountSyncs.made().profiles);
    }
    DictionarySyncEngine* dictionaryEngine() override
    {
        return dynamic_cast<DictionarySyncEngine*>(&m_profiles.accountSyncs.made().dictionary);
    }
    QCoro::Task<> syncDrafts() override
    {
        co_await m_drafts.syncPass();
    }

private:
    ProfilesWiring& m_profiles;
    DraftsWiring& m_drafts;
};

// The Apps tab's reach: the predictions hold and the workspace's desktop entries.
class SettingsAppsEnvironment final : public AppsPanelEnvironment {
public:
    SettingsAppsEnvironment(CloudWiring& cloud, X11Workspace& workspace) : m_cloud(cloud), m_workspace(workspace) {}
    std::optional<QDateTime> predictSpentUntil(const QDateTime& now) override
    {
        return m_cloud.operations().predictHold().spentUntil(now);
    }
    std::optional<AppEntryInfo> lookupApp(const QString& id) override
    {
        const auto entry = m_workspace.desktopEntry(id);
        // An id without a desktop entry gives no info at all, so the caller can tell it from an
        // app whose name is empty.
        if (!entry)
            return std::nullopt;
        return AppEntryInfo{.name = entry->name, .iconName = entry->icon};
    }

private:
    CloudWiring& m_cloud;
    X11Workspace& m_workspace;
};

// The General tab's reach: the desktop's languages, the relaunch, the updater, and the
// Accessibility row, made once the trust model exists.
class SettingsGeneralEnvironment final : public GeneralPanelEnvironment {
public:
    SettingsGeneralEnvironment(AppUpdater& updater, CaptureWiring& capture, SetupWindowController& setup)
        : m_updater(updater), m_capture(capture), m_setup(setup)
    {
    }
    // The leading :: is needed: an unqualified call would find this method itself and recurse
    // without end.
    QStringList preferredLanguages() override { return ::preferredLanguages(); }
    void relaunch() override { relaunchApp(); }
    bool relaunchUnderWay() override { return relaunch::isRequested(); }
    bool automaticUpdates() override { return m_updater.automaticChecks(); }
    void setAutomaticUpdates(bool on) override { m_updater.setAutomaticChecks(on); }
    QObject* accessibilityRow() override
    {
        // A missing trust model is not remembered: the call returns null and the next one asks
        // again. Once made, the same row is returned each time and stays owned here.
        if (!m_row) {
            AccessibilityOnboardingViewModel* trust = m_capture.accessibilityOnboarding();
            if (!trust)
                return nullptr;
            m_row = std::make_unique<AccessibilityStatusRowModel>(*trust, m_setup);
        }
        return m_row.get();
    }

private:
    AppUpdater& m_updater;
    CaptureWiring& m_capture;
    SetupWindowController& m_setup;
    std::unique_ptr<AccessibilityStatusRowModel> m_row;
};

}  // namespace

// Members are built in the order the header declares them: navigator comes before the opener that
// refers to it, and m_translations after m_runningLanguage. A stored language wins; the desktop's
// list is matched only when none is stored.
SettingsWiring::SettingsWiring(SettingsNeeds needs)
    : opener(navigator),
      launchAtLogin(needs.loginItem, needs.announcer),
      hotkeyStatus(needs.shortcuts), m_shortcuts(needs.shortcuts), m_defaults(needs.defaults),
      m_runningLanguage(
          language_row::storedAppLanguage(needs.defaults).value_or(language_row::matchInterfaceLanguage(preferredLanguages())))
{
    // Done in the body because it installs into m_translations, which does not exist yet while
    // m_runningLanguage is being initialized.
    applyInterfaceLanguage();
}

// The interface language applies from the start of a run, before any window is made: the stored
// choice, else the desktop's language. Without a translation of it the app stays English and says
// so in the log; the Language row then names English as the running language.
void SettingsWiring::applyInterfaceLanguage()
{
    // This passes on the stored choice as it is, possibly none, while install below gets the
    // resolved language. With nothing stored, the first receives no value and the second the
    // language matched from the desktop.
    setChosenInterfaceLanguage(language_row::storedAppLanguage(m_defaults));
    if (!m_translations.install(m_runningLanguage))
        m_runningLanguage = QStringLiteral("en");
}

// Members are destroyed in reverse order of declaration, and m_window is declared before the panel
// models. Left to that order, the models would be gone while the window still used them.
SettingsWiring::~SettingsWiring()
{
    // The views first: leaving the screen, they still call their models.
    releaseWindow();
}

// To be called once, before the first request to open Settings. Each call adds a connection and
// replaces the adapters, to which panel models already made would still point.
void SettingsWiring::wireWindow(SettingsWindowNeeds needs)
{
    // The struct holds references, so it cannot be assigned; emplace constructs the copy in place.
    // The adapters below take their references from the parameter, which name the same subsystems.
    m_windowNeeds.emplace(needs);
    m_appSwitches = std::make_unique<StoredInlineAppSwitches>(needs.inlineSettings);
    m_sources = std::make_unique<SettingsAccountSources>(needs.cloud, needs.account);
    m_appsEnvironment = std::make_unique<SettingsAppsEnvironment>(needs.cloud, needs.workspace);
    m_syncs = std::make_unique<SettingsAccountSyncs>(needs.profiles, needs.drafts);
    // The opener is also the context object, so the connection ends with it. Capturing this is
    // enough because the opener is a member.
    QObject::connect(&opener, &SettingsOpener::windowRequested, &opener, [this] {
        if (!m_window) {
            // While this runs m_window is still null, so setPanel only records. The loop below
            // then passes everything on once: if plugAbout alone ran earlier, that is five panels,
            // About first, then profile, models, shortcuts and general.
            makePanels();
            m_window = std::make_unique<SettingsWindow>(windowServices());
            for (const Panel& panel : m_panels)
                m_window->setPanel(panel.tab, panel.type, panel.properties);
        }
        m_window->open();
    });
}

// The result is mostly borrowed pointers, into this object and into the subsystems in the needs,
// so all of those must outlive the window built from it.
SettingsWindow::Services SettingsWiring::windowServices()
{
    // Dereferenced without a check: the only caller is the handler wireWindow connects, after it
    // has filled the needs.
    const SettingsWindowNeeds& needs = *m_windowNeeds;
    ProfilesWiring& profiles = needs.profiles;
    SettingsViewModel::Services model{
        .navigator = &navigator,
        .account = &needs.account,
        .store = &profiles.profileStore(),
        .clock = &needs.clock,
        .sources = m_sources.get(),
        .observed = {&launchAtLogin},
        .links = &desktopLinks(),
        .privacyLink = campaignLink(web_links::siteURL(QStringLiteral("/privacy"))),
        .termsLink = campaignLink(web_links::siteURL(QStringLiteral("/terms"))),
        .accountPanel = {.clock = &needs.clock, .links = &desktopLinks(), .upgradeLink = web_links::upgradeURL()},
        .sync = {.store = &profiles.profileStore(), .syncs = m_syncs.get(), .clock = &needs.clock},
        .apps = {.inlineSettings = &needs.inlineSettings,
                 .store = &profiles.profileStore(),
                 .navigator = &navigator,
                 .clock = &needs.clock,
                 .appSwitches = m_appSwitches.get(),
                 .environment = m_appsEnvironment.get(),
                 .links = &desktopLinks(),
                 .extensionLink = web_links::extensionStoreLink()},
    };
    return SettingsWindow::Services{
        .model = std::move(model),
        .workspace = &needs.workspace,
    };
}

// Relies on the needs being set, as windowServices does. The panel models live as members here,
// since the property maps carry only their addresses.
void SettingsWiring::makePanels()
{
    const SettingsWindowNeeds& needs = *m_windowNeeds;
    ProfilesWiring& profiles = needs.profiles;
    m_profilePanel = std::make_unique<ProfilePanelModel>(profiles.profileStore(), navigator);
    m_dictionarySection = std::make_unique<DictionarySectionModel>(DictionarySectionModel::Services{
        .store = &profiles.dictionaryStore(),
        .account = &needs.account,
        .syncs = m_syncs.get(),
        .clock = &needs.clock,
    });
    // Each key is the property under which the view receives its model. The models are stored as
    // plain QObject pointers, so the variant neither owns nor copies them.
    setPanel(SettingsTab::profile, QStringLiteral("ProfilePanel"),
             {{QStringLiteral("profiles"), QVariant::fromValue<QObject*>(m_profilePanel.get())},
              {QStringLiteral("dictionary"), QVariant::fromValue<QObject*>(m_dictionarySection.get())}});

    // The AI services panel shows for the models tab, which the sidebar never offers.
    m_cloudAI = std::make_unique<CloudAIPanelViewModel>(needs.cloud.operations(), CloudAIPanelViewModel::Services{
                                                                                      .inlineSettings = &needs.inlineSettings,
                                                                                      .announcer = &needs.announcer,
                                                                                      .account = &needs.account,
                                                                                      .links = &desktopLinks(),
                                                                                  });
    // Goes through the opener, which selects the Account tab and then brings the window forward in
    // a later task, not inside this signal.
    QObject::connect(m_cloudAI.get(), &CloudAIPanelViewModel::accountSettingsRequested, &opener,
                     [this] { opener.openSettings(SettingsTab::account); });
    setPanel(SettingsTab::models, QStringLiteral("ModelsView"),
             {{QStringLiteral("cloudAI"), QVariant::fromValue<QObject*>(m_cloudAI.get())}});

    // The voices callback asks the speaker at each call, so it sees the choice of that moment. Its
    // capture binds to the TranslateWiring itself, not to the local needs.
    m_hotkeyPanel = std::make_unique<HotkeyPanelModel>(HotkeyPanelModel::Services{
        .center = &m_shortcuts,
        .status = &hotkeyStatus,
        .store = &profiles.profileStore(),
        .voices = [&translate = needs.translate] { return translate.speaker().voiceChoice(); },
    });
    QObject::connect(m_hotkeyPanel.get(), &HotkeyPanelModel::keyRefused, &opener, [] { QApplication::beep(); });
    // Changes the navigator alone: the request comes from a panel of the Settings window, so there
    // is no window to open.
    QObject::connect(m_hotkeyPanel.get(), &HotkeyPanelModel::profileTabRequested, &navigator,
                     [this] { navigator.setSelection(settings::shownOrAccount(SettingsTab::profile)); });
    QObject::connect(m_hotkeyPanel.get(), &HotkeyPanelModel::visited, &needs.onboarding,
                     [&onboarding = needs.onboarding] { onboarding.markTabVisited(SettingsTab::shortcuts); });
    setPanel(SettingsTab::shortcuts, QStringLiteral("HotkeyPanel"),
             {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_hotkeyPanel.get())}});

    // Null for an updater of another class. The && below then stops before hasFeed, so updates
    // show only for a FeedAppUpdater that has a feed; one without a feed hides them too.
    auto* feedUpdater = dynamic_cast<FeedAppUpdater*>(&needs.updater);
    // Made before the panel model, which is handed it. The header also declares it first, so it is
    // destroyed after that model.
    m_generalEnvironment = std::make_unique<SettingsGeneralEnvironment>(needs.updater, needs.capture, needs.setup);
    m_generalPanel = std::make_unique<GeneralPanelModel>(GeneralPanelModel::Services{
        .defaults = &m_defaults,
        .launchAtLogin = &launchAtLogin,
        .runningLanguage = m_runningLanguage,
        .environment = *m_generalEnvironment,
        .showsUpdates = feedUpdater && feedUpdater->hasFeed(),
    });
    // The panel model is the receiver, so the connection ends with it even when the updater lives
    // longer.
    QObject::connect(&needs.updater, &AppUpdater::changed, m_generalPanel.get(), &GeneralPanelModel::updatesChanged);
    setPanel(SettingsTab::general, QStringLiteral("GeneralPanel"),
             {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_generalPanel.get())}});
}

// The panel is recorded even when the window exists. Setting a tab twice keeps both entries, and
// the replay runs in order, so the later one reaches the window last.
void SettingsWiring::setPanel(SettingsTab tab, const QString& type, const QVariantMap& properties)
{
    m_panels.push_back({tab, type, properties});
    if (m_window)
        m_window->setPanel(tab, type, properties);
}

// Works before or after the first opening, since setPanel covers both cases. The recorded entry
// points to the two models, so they must stay in place while the window lives.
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
    // The store is captured by reference, which holds because it is also the sender: its
    // connections end when it is destroyed.
    auto apply = [&store] {
        // The setting is read anew at each run. Going from dark to automatic passes no value,
        // which lifts the dark override instead of setting another scheme.
        switch (store.appearanceSetting()) {
        case AppearanceSetting::automatic: CurrentAppearance::instance().setOverride(std::nullopt); break;
        case AppearanceSetting::light: CurrentAppearance::instance().setOverride(ColorScheme::light); break;
        case AppearanceSetting::dark: CurrentAppearance::instance().setOverride(ColorScheme::dark); break;
        }
    };
    // The signal reports changes only, so without this call the stored setting would wait for the
    // first change.
    apply();
    QObject::connect(&store, &ProfileStore::appearanceSettingChanged, &opener, apply);
}
