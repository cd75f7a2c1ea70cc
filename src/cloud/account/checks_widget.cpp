/*
 * Serves the view from live data: the getters rebuild the summary from the account model and the
 * clock, so changed() carries no values and only tells bindings to read again. It fires when the
 * model's status or flags change and when a catalog turns the card on or off. The one state kept
 * here is m_shown.
 */
#include "cloud/account/checks_widget.h"

#include "cloud/account/sign_in_addresses.h"
#include "cloud/providers/provider_registry.h"
#include "common/clock.h"
#include "common/logging.h"

#include <algorithm>

PARLAVENT_LOGGER(lcChecksWidget, "ChecksWidget")

ChecksWidgetCard::ChecksWidgetCard(AccountViewModel& account, const Clock& clock, QObject* parent)
    : QObject(parent), m_account(account), m_clock(clock), m_tasks(lcChecksWidget)
{
    connect(&m_account, &AccountViewModel::statusChanged, this, &ChecksWidgetCard::changed);
    connect(&m_account, &AccountViewModel::flagsChanged, this, &ChecksWidgetCard::changed);
}

bool ChecksWidgetCard::showsFor(const CloudProviderCatalogSnapshot& catalog)
{
    const auto selected = std::find_if(catalog.providers.begin(), catalog.providers.end(),
                                       [](const ProviderConnectionView& view) { return view.selected; });
    // The end() test comes first, so an empty catalog, or one with nothing selected, hides the
    // card.
    return selected != catalog.providers.end() && selected->provider.id == ProviderRegistry::hostedProviderID;
}

void ChecksWidgetCard::setCatalog(const CloudProviderCatalogSnapshot& catalog)
{
    const bool shown = showsFor(catalog);
    if (shown == m_shown)
        return;
    // Stored before the signal, because bindings read shown() while it is being emitted.
    m_shown = shown;
    Q_EMIT changed();
}

ChecksWidget::Summary ChecksWidgetCard::summary() const
{
    return ChecksWidget::summary(m_account.status(), m_clock.now());
}

QVariant ChecksWidgetCard::share() const
{
    const auto share = summary().share;
    // An invalid QVariant reaches QML as undefined, which keeps "no credits known" apart from a
    // share of 0.
    return share ? QVariant(*share) : QVariant();
}

QString ChecksWidgetCard::signInHint()
{
    return tr("Opens %1 in your browser.").arg(AccountEndpoints::live().accountServiceBaseURL.host());
}

void ChecksWidgetCard::signIn()
{
    Q_EMIT accountTabRequested();
    m_tasks.start([this](std::stop_token) { return m_account.startSignIn(false); });
}
