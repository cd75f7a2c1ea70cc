/*
 * Turns the inline settings, the profile store and the provider catalog into values a settings
 * view can bind to, and writes its toggles back to them. Getters work out their answer at read
 * time, so the single changed signal is enough to refresh the properties tied to it; the
 * constructor forwards the settings' and the store's signals into it, and the setters that go
 * through appSwitches emit it themselves. appSwitches, environment and links may be null and are
 * tested before use, while inlineSettings, store, navigator and clock must be set. Separately,
 * lightRequestedRow starts a coroutine that holds a highlight, uses up the navigator's request and
 * fades the ring.
 */
#include "settings/apps_panel_model.h"

#include "cloud/check_sources.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/stored_inline_settings.h"
#include "model/own_key_provider.h"
#include "platform/link_opener.h"
#include "profiles/profile_store.h"
#include "settings/settings_texts.h"
#include "ui/motion.h"

#include <algorithm>

PARLAVENT_LOGGER(lcAppsPanel, "Settings")

bool StoredInlineAppSwitches::predictOn() const
{
    return m_settings.predictOn();
}

void StoredInlineAppSwitches::setPredictOn(bool on)
{
    m_settings.setPredictOn(on);
}

bool StoredInlineAppSwitches::predictOwnKeyOn() const
{
    return m_settings.predictOwnKeyOn();
}

void StoredInlineAppSwitches::setPredictOwnKeyOn(bool on)
{
    m_settings.setPredictOwnKeyOn(on);
}

bool StoredInlineAppSwitches::pillOn() const
{
    return m_settings.pillOn();
}

void StoredInlineAppSwitches::setPillOn(bool on)
{
    m_settings.setPillOn(on);
}

QStringList StoredInlineAppSwitches::predictAppsOff() const
{
    return m_settings.predictAppsOff();
}

void StoredInlineAppSwitches::setPredictAppsOff(const QStringList& ids)
{
    m_settings.setPredictAppsOff(ids);
}

std::vector<InlineAppOff> StoredInlineAppSwitches::appsOffNow(const QDateTime& now) const
{
    return m_settings.appsOffNow(now);
}

void StoredInlineAppSwitches::turnBackOn(const QString& id)
{
    m_settings.turnBackOn(id);
}

AppsPanelModel::AppsPanelModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_ring(lcAppsPanel)
{
    connect(m_services.inlineSettings, &InlineSettings::changed, this, &AppsPanelModel::changed);
    connect(m_services.store, &ProfileStore::readingPreferencesChanged, this, &AppsPanelModel::changed);
    connect(m_services.navigator, &SettingsNavigator::rowToLightChanged, this, &AppsPanelModel::rowToLightChanged);
}

void AppsPanelModel::setCatalog(const CloudProviderCatalogSnapshot& catalog)
{
    // An equal catalog stops here, so repeated snapshots do not make the view read its properties
    // again.
    if (catalog == m_catalog)
        return;
    m_catalog = catalog;
    Q_EMIT changed();
}

QString AppsPanelModel::checkSource() const
{
    const CheckSources sources = CheckSources::make(m_catalog);
    return sources.cloud ? sources.shortLabel() : QString();
}

std::optional<QString> AppsPanelModel::ownKeyProviderName(const CloudProviderCatalogSnapshot& catalog)
{
    // The leading :: selects the free function; without it this static member would call itself
    // without end.
    return ::ownKeyProviderName(catalog);
}

bool AppsPanelModel::autoCheckOn() const
{
    return m_services.inlineSettings->isOn();
}

void AppsPanelModel::setAutoCheckOn(bool on)
{
    if (on == autoCheckOn())
        return;
    m_services.inlineSettings->chooseAutoCheck(on, AutoCheckSource::settings);
    Q_EMIT changed();
}

bool AppsPanelModel::predictionsOn() const
{
    InlineAppSwitches* switches = m_services.appSwitches;
    if (!switches)
        return false;
    // Two separate switches stand behind this one value, and the catalog picks which. A new
    // catalog can therefore flip the shown state without a write, which is one reason setCatalog
    // emits changed. setPredictionsOn must choose by the same test, or it would write a switch the
    // view is not showing.
    return ownKeyProviderName(m_catalog) ? switches->predictOwnKeyOn() : switches->predictOn();
}

void AppsPanelModel::setPredictionsOn(bool on)
{
    InlineAppSwitches* switches = m_services.appSwitches;
    if (!switches || on == predictionsOn())
        return;
    if (ownKeyProviderName(m_catalog))
        switches->setPredictOwnKeyOn(on);
    else
        switches->setPredictOn(on);
    Q_EMIT changed();
}

QString AppsPanelModel::predictDetail() const
{
    const QDateTime now = m_services.clock->now();
    const std::optional<QString> ownKey = ownKeyProviderName(m_catalog);
    const bool signedIn = m_catalog.account.has_value();
    std::optional<QDateTime> spentUntil;
    // The hold concerns the hosted service alone, so it is looked up just for a signed-in account
    // with no own key selected; otherwise spentUntil stays empty.
    if (!ownKey && signedIn && m_services.environment)
        spentUntil = m_services.environment->predictSpentUntil(now);
    const std::optional<HostedCredits> credits = signedIn ? m_catalog.account->credits : std::nullopt;
    return settings::predictDetail(ownKey, signedIn, spentUntil, credits, now);
}

QString AppsPanelModel::offInLine() const
{
    InlineAppSwitches* switches = m_services.appSwitches;
    if (!switches)
        return {};
    const QStringList ids = switches->predictAppsOff();
    if (ids.isEmpty())
        return {};
    QStringList names;
    for (const QString& id : ids) {
        const std::optional<AppEntryInfo> app = m_services.environment ? m_services.environment->lookupApp(id) : std::nullopt;
        // An app without a desktop entry is listed by its stored id, so it still appears in the
        // line.
        names << (app ? settings::offInName(app->name) : id);
    }
    return settings::offInLine(names);
}

bool AppsPanelModel::pillOn() const
{
    return m_services.appSwitches && m_services.appSwitches->pillOn();
}

void AppsPanelModel::setPillOn(bool on)
{
    if (!m_services.appSwitches || on == pillOn())
        return;
    m_services.appSwitches->setPillOn(on);
    Q_EMIT changed();
}

bool AppsPanelModel::explainAround() const
{
    return m_services.store->explainAround();
}

void AppsPanelModel::setExplainAround(bool on)
{
    // Nothing is emitted here: the view hears of the change through the store's
    // readingPreferencesChanged, which the constructor connects to changed.
    m_services.store->setExplainAround(on);
}

QVariantList AppsPanelModel::appsOff() const
{
    if (!m_services.appSwitches)
        return {};
    QVariantList rows;
    for (const InlineAppOff& app : m_services.appSwitches->appsOffNow(m_services.clock->now())) {
        // The desktop entry supplies just the icon. The name and its tile letter come from the
        // stored record, so a row keeps them when the entry is not found.
        const std::optional<AppEntryInfo> entry = m_services.environment ? m_services.environment->lookupApp(app.id) : std::nullopt;
        // These keys are the contract with the view. An app that is off with no end time gets an
        // empty "until".
        rows << QVariantMap{{QStringLiteral("id"), app.id},
                            {QStringLiteral("name"), app.name},
                            {QStringLiteral("letter"), settings::tileLetter(app.name)},
                            {QStringLiteral("icon"), entry ? entry->iconName : QString()},
                            {QStringLiteral("until"), app.until ? settings::untilText(*app.until) : QString()}};
    }
    return rows;
}

bool AppsPanelModel::surroundingContextRequested() const
{
    return m_services.navigator->rowToLight() == SettingsRow::surroundingContext;
}

void AppsPanelModel::turnOnPredictionsEverywhere()
{
    if (!m_services.appSwitches)
        return;
    m_services.appSwitches->setPredictAppsOff({});
    Q_EMIT changed();
}

void AppsPanelModel::turnBackOn(const QString& id)
{
    if (!m_services.appSwitches)
        return;
    m_services.appSwitches->turnBackOn(id);
    Q_EMIT changed();
}

void AppsPanelModel::openExtensionPage()
{
    if (m_services.extensionLink && m_services.links)
        m_services.links->open(*m_services.extensionLink);
}

bool AppsPanelModel::lightRequestedRow()
{
    if (!surroundingContextRequested())
        return false;
    setRingOpacity(1);
    // Restarting replaces a fade still in progress, so two coroutines do not write the opacity at
    // once.
    m_ring.restart([this](std::stop_token token) { return fadeRing(token); });
    return true;
}

QCoro::Task<> AppsPanelModel::fadeRing(std::stop_token token)
{
    Clock& clock = motion::uiClock();
    try {
        auto holding = clock.sleep(ringHold, token);
        co_await std::move(holding);
    } catch (const Cancelled&) {
        // A newer request lit the ring again; this one still gives up its request.
    }
    // This stands after the catch so that both a finished and a cancelled hold use up the request.
    // The check that follows then ends a cancelled run before it can dim a ring that a newer one
    // has lit.
    m_services.navigator->setRowToLight(std::nullopt);
    throwIfCancelled(token);
    // Ease in: slow at first, then quicker.
    const auto start = clock.uptime();
    for (;;) {
        // Progress comes from elapsed time, not from a count of ticks, so a late tick does not
        // lengthen the fade. Halfway through, t is 0.5 and the opacity 1 - 0.25 = 0.75. The clamp
        // to 1 makes the last step land exactly on 0 even when it comes late.
        const double t = std::min(1.0, double((clock.uptime() - start).count()) / double(ringFade.count()));
        setRingOpacity(1 - t * t);
        if (t >= 1)
            co_return;
        auto ticking = clock.sleep(std::chrono::milliseconds(16), token);
        co_await std::move(ticking);
    }
}

void AppsPanelModel::setRingOpacity(double opacity)
{
    // The exact comparison is enough, as it just drops repeats, such as setting 1 on a ring that
    // is already fully lit.
    if (opacity == m_ringOpacity)
        return;
    m_ringOpacity = opacity;
    Q_EMIT ringOpacityChanged();
}
