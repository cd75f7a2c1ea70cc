/*
 * Answers the views' property reads by asking the navigator, account, store and clock at the time
 * of the call, and turns those services' signals into the notifications that make the views read
 * again. A setter works the same way round: it writes to a service, and the service's own signal
 * brings the change back. One flag, m_shown, gates the window's work, so the shown and hidden
 * calls must come in pairs for the pollers to stay balanced. Work tied to visibility runs in
 * m_loads, which hiding cancels, while the plan refresh runs in m_tasks, which hiding leaves
 * alone.
 */
#include "settings/settings_view_model.h"

#include "common/clock.h"
#include "common/logging.h"
#include "platform/link_opener.h"
#include "profiles/profile_store.h"
#include "settings/observed_poller.h"
#include "settings/settings_sources.h"
#include "settings/settings_texts.h"

PARLAVENT_LOGGER(lcSettingsWindow, "Settings")

namespace {

// The icon tile's gradient, top leading to bottom trailing; -1 stands for the palette's green.
std::pair<int, int> tabGradient(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general: return {-1, 0x216E30};
    case SettingsTab::profile: return {0x2279DC, 0x003E8F};
    case SettingsTab::shortcuts: return {0x9554D2, 0x581A88};
    case SettingsTab::models: return {0x009098, 0x005259};
    case SettingsTab::apps: return {0xE08700, 0x8A4E00};
    case SettingsTab::account:
    case SettingsTab::about: return {0x606369, 0x2B2E32};
    }
    // Reached only by a value outside the enumerators, which gets the same grey as the account and
    // about tabs.
    return {0x606369, 0x2B2E32};
}

}  // namespace

// The panels are built from m_services, not from the parameter, which has been moved from by then;
// this works because m_services is declared before them. The navigator, account, store and clock
// must not be null, since they are used without a check, while sources and links may be.
SettingsViewModel::SettingsViewModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_accountPanel(*m_services.account, m_services.accountPanel),
      m_syncSection(m_services.sync), m_appsPanel(m_services.apps),
      m_checksCard(*m_services.account, *m_services.clock),
      m_loads(lcSettingsWindow), m_tasks(lcSettingsWindow)
{
    connect(&m_checksCard, &ChecksWidgetCard::accountTabRequested, this,
            [this] { m_services.navigator->setSelection(SettingsTab::account); });
    connect(m_services.navigator, &SettingsNavigator::selectionChanged, this, [this] {
        qCInfo(lcSettingsWindow).noquote() << "settings: tab" << selectedTab();
        Q_EMIT selectionChanged();
    });
    // The row says what the page says: a browser that did not open is part of the attempt's state.
    connect(m_services.account, &AccountViewModel::flagsChanged, this, &SettingsViewModel::accountChanged);
    connect(m_services.account, &AccountViewModel::statusChanged, this, [this] {
        Q_EMIT accountChanged();
        // The catalog carries the account's summary: it follows the account while shown.
        if (m_shown)
            loadCatalog();
    });
    connect(m_services.store, &ProfileStore::appearanceSettingChanged, this, &SettingsViewModel::appearanceChanged);
}

SettingsViewModel::~SettingsViewModel()
{
    // Ends the observing that windowShown() began when the model is destroyed with its window
    // still on screen, so no poller is left with an unmatched begin.
    if (m_shown)
        windowHidden();
}

QString SettingsViewModel::selectedTab() const
{
    return settings::tabId(m_services.navigator->selection());
}

QString SettingsViewModel::title() const
{
    return settings::tabTitle(m_services.navigator->selection());
}

QString SettingsViewModel::subtitle() const
{
    return settings::tabSubtitle(m_services.navigator->selection());
}

QVariantList SettingsViewModel::tabs() const
{
    QVariantList list;
    for (SettingsTab tab : settings::shownTabs()) {
        if (tab == SettingsTab::account)
            continue;  // the account row stands for it
        const auto [from, to] = tabGradient(tab);
        list << QVariantMap{{QStringLiteral("id"), settings::tabId(tab)},
                            {QStringLiteral("title"), settings::tabTitle(tab)},
                            {QStringLiteral("symbol"), settings::tabSymbol(tab)},
                            {QStringLiteral("hint"), settings::tabHint(tab)},
                            {QStringLiteral("from"), from},
                            {QStringLiteral("to"), to}};
    }
    return list;
}

QString SettingsViewModel::accountRowTitle() const
{
    return settings::accountRowText(m_services.account->status(), m_services.account->browserFailed()).title;
}

QString SettingsViewModel::accountRowSubtitle() const
{
    return settings::accountRowText(m_services.account->status(), m_services.account->browserFailed()).subtitle;
}

QString SettingsViewModel::accountEmail() const
{
    // The status is held in a local for the whole function, so a summary pointer that refers into
    // it stays valid while the email is read.
    const AccountStatus status = m_services.account->status();
    const AccountSummary* summary = status.summary();
    return summary ? summary->email : QString();
}

bool SettingsViewModel::isReadingPlan() const
{
    return m_services.account->isReadingPlan();
}

int SettingsViewModel::appearance() const
{
    return int(m_services.store->appearanceSetting());
}

void SettingsViewModel::setAppearance(int setting)
{
    // The views pass a plain int, so values outside the enum are dropped before the cast. The test
    // relies on automatic being the lowest enumerator and dark the highest. Nothing is emitted
    // here: appearanceChanged follows from the store's signal.
    if (setting < int(AppearanceSetting::automatic) || setting > int(AppearanceSetting::dark))
        return;
    m_services.store->setAppearanceSetting(AppearanceSetting(setting));
}

QString SettingsViewModel::copyrightLine() const
{
    return settings::copyrightLine(m_services.clock->now());
}

void SettingsViewModel::select(const QString& tabId)
{
    // An id that names no tab leaves the selection as it was.
    if (const std::optional<SettingsTab> tab = settings::tabFromId(tabId))
        m_services.navigator->setSelection(*tab);
}

void SettingsViewModel::step(int direction)
{
    m_services.navigator->setSelection(settings::steppedTab(m_services.navigator->selection(), direction));
}

void SettingsViewModel::openPrivacy()
{
    if (m_services.links)
        m_services.links->open(m_services.privacyLink);
}

// The component slot has three states: empty means not tried yet, a live pointer is reused, and a
// null pointer means that loading failed or that the component was deleted elsewhere. The last
// state is kept too, so a panel that failed is not compiled again on each request; setPanel() or
// releasePanelComponents() clears it.
QObject* SettingsViewModel::panelComponent(const QString& tabId)
{
    const auto panel = m_panels.find(tabId);
    if (panel == m_panels.end() || !panel->second.make)
        return nullptr;
    if (!panel->second.component)
        panel->second.component = QPointer<QObject>(panel->second.make(this));
    return panel->second.component->data();
}

QVariantMap SettingsViewModel::panelProperties(const QString& tabId) const
{
    const auto panel = m_panels.find(tabId);
    return panel == m_panels.end() ? QVariantMap() : panel->second.properties;
}

void SettingsViewModel::setPanel(SettingsTab tab, PanelMaker make, const QVariantMap& properties)
{
    // Creates the entry on first use. For a tab plugged in before, the old component is deleted
    // first, because the assignment below would drop the only pointer to it kept here and leave it
    // alive as a child of this model.
    Panel& panel = m_panels[settings::tabId(tab)];
    if (panel.component)
        delete panel.component->data();
    // Leaves the component out, so it falls back to empty and the new maker runs at the next
    // request.
    panel = Panel{.make = std::move(make), .properties = properties};
}

void SettingsViewModel::releasePanelComponents()
{
    for (auto& [tab, panel] : m_panels) {
        if (panel.component)
            delete panel.component->data();
        // Resetting to empty, rather than leaving a null pointer in place, is what lets
        // panelComponent() call the maker again, also for a panel that failed before.
        panel.component.reset();
    }
}

void SettingsViewModel::openTerms()
{
    if (m_services.links)
        m_services.links->open(m_services.termsLink);
}

void SettingsViewModel::windowShown()
{
    // A repeated call must not begin observing twice, as windowHidden() ends it once.
    if (m_shown)
        return;
    // Set before the loads start, so that an account status change they cause finds the window
    // shown and reloads the catalog.
    m_shown = true;
    loadCatalog();
    // A sign-in under way follows its attempt itself; a status read that began before the attempt
    // would land after it and show the attempt as signed out.
    const bool signingIn = m_services.account->isStartingSignIn() || m_services.account->status().isSigningIn();
    if (m_services.sources && !signingIn)
        m_loads.start([sources = m_services.sources](std::stop_token) { return sources->reloadAccount(); });
    // The sync engine may not have existed when the section was built, so each showing looks for
    // it again.
    m_syncSection.followEngine();
    for (ObservedPoller* observed : m_services.observed)
        observed->beginObserving();
}

void SettingsViewModel::windowHidden()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Drops the catalog and account loads, whose results serve only a visible window. Tasks in
    // m_tasks, such as a plan refresh, run on.
    m_loads.cancelAll();
    for (ObservedPoller* observed : m_services.observed)
        observed->endObserving();
}

void SettingsViewModel::windowActivated()
{
    if (!m_shown || !m_services.sources)
        return;
    m_tasks.start([sources = m_services.sources, now = m_services.clock->uptime()](std::stop_token) {
        return sources->refreshPlanIfDue(now);
    });
}

void SettingsViewModel::loadCatalog()
{
    if (!m_services.sources)
        return;
    m_loads.start([this](std::stop_token token) -> QCoro::Task<> {
        auto loading = m_services.sources->loadCatalog();
        const CloudProviderCatalogSnapshot catalog = co_await std::move(loading);
        // The window may have been hidden during the wait. Checking here, before any member is
        // touched, means a cancelled load leaves the previous catalog in place.
        throwIfCancelled(token);
        setCatalog(catalog);
    });
}

// Keeps the model's own copy and hands the same snapshot to both panels in one go, so the three
// agree. A new consumer of the catalog belongs here.
void SettingsViewModel::setCatalog(const CloudProviderCatalogSnapshot& catalog)
{
    m_catalog = catalog;
    m_appsPanel.setCatalog(catalog);
    m_checksCard.setCatalog(catalog);
}
