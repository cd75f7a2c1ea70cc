/*
 * Builds the feedback page's address from a catalog snapshot and opens it. ConfiguredFeedbackLink
 * checks the configured text once with baseURL; open then starts a task that waits for the
 * snapshot, has Fields::gather reduce it to a few values and has url append them to the base.
 * Without a base nothing starts.
 */
#include "app/feedback_link.h"

#include "platform/link_opener.h"
#include "app/web_links.h"
#include "common/logging.h"
#include "platform/operating_system.h"

#include "common/async.h"

#include <QCoro/QCoroTask>

// The feedback page's address, set by the build; empty for none.
#ifndef PARLAVENT_FEEDBACK_URL
#define PARLAVENT_FEEDBACK_URL ""
#endif

PARLAVENT_LOGGER(lcFeedbackLink, "FeedbackLink")

FeedbackLink::Fields FeedbackLink::Fields::gather(const CloudProviderCatalogSnapshot& snapshot, const QString& version,
                                                  const QString& os)
{
    Fields fields;
    fields.version = version.isEmpty() ? QStringLiteral("\u2014") : version;
    fields.os = os;
    const auto selected = std::find_if(snapshot.providers.begin(), snapshot.providers.end(),
                                       [](const ProviderConnectionView& view) { return view.selected; });
    if (selected != snapshot.providers.end()) {
        fields.provider = providerID(*selected);
        // The fixed id decides the name too, so the name a user gave an own service stays out of
        // the fields.
        fields.providerName = *fields.provider == QLatin1String("custom") ? QStringLiteral("Custom") : selected->provider.name;
    }
    fields.signedOut = !snapshot.account.has_value();
    return fields;
}

std::optional<QUrl> FeedbackLink::baseURL(const QString& configured)
{
    const QString text = configured.trimmed();
    // Strict parsing rejects malformed text instead of repairing it.
    const QUrl url(text, QUrl::StrictMode);
    // Compared as written: QUrl lower-cases the scheme it parses.
    if (!url.isValid() || url.host().isEmpty() || !text.startsWith(QLatin1String("https:")))
        return std::nullopt;
    return url;
}

QString FeedbackLink::providerID(const ProviderConnectionView& connection)
{
    return connection.customDefinition ? QStringLiteral("custom") : connection.provider.id;
}

QUrl FeedbackLink::url(const QUrl& base, const Fields& fields)
{
    std::vector<std::pair<QString, QString>> items{
        {QStringLiteral("client"), QStringLiteral("linux")}, {QStringLiteral("v"), fields.version}, {QStringLiteral("os"), fields.os}};
    if (fields.provider)
        items.emplace_back(QStringLiteral("provider"), *fields.provider);
    // An os of "Debian GNU/Linux 12" becomes os=Debian%20GNU/Linux%2012: the slash is in the kept
    // set, the space is not.
    QStringList encoded;
    for (const auto& [key, value] : items) {
        // "&", "=" and "+" are encoded too, so a value cannot split or add items.
        encoded << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,;:@/?-._~"));
    }
    QUrl result = base;
    // Read fully encoded so that an escaped %26 in the base's own query stays part of its value;
    // a=1 there gives a=1&client=linux and so on.
    const QString existing = base.query(QUrl::FullyEncoded);
    result.setQuery(existing.isEmpty() ? encoded.join(u'&') : existing + u'&' + encoded.join(u'&'), QUrl::StrictMode);
    // Falls back to the page without the fields, so the user still gets there.
    if (!result.isValid())
        result = base;
    return campaignLink(result);
}

ConfiguredFeedbackLink::ConfiguredFeedbackLink(CloudOperationsPort& cloud, LinkOpener& links, QString configured)
    : m_cloud(cloud), m_links(links), m_base(baseURL(configured)), m_opens(lcFeedbackLink)
{
}

ConfiguredFeedbackLink::ConfiguredFeedbackLink(CloudOperationsPort& cloud, LinkOpener& links)
    : ConfiguredFeedbackLink(cloud, links, QStringLiteral(PARLAVENT_FEEDBACK_URL))
{
}

void ConfiguredFeedbackLink::open()
{
    if (m_base)
        m_opens.start([this, base = *m_base](std::stop_token token) { return openWithFields(base, token); });
}

QCoro::Task<> ConfiguredFeedbackLink::openWithFields(QUrl base, std::stop_token token)
{
    const auto snapshot = co_await m_cloud.catalogSnapshot();
    // The link may have been destroyed during the wait, so m_links is touched only after this
    // check.
    throwIfCancelled(token);
    m_links.open(url(base, Fields::gather(snapshot, QStringLiteral(PARLAVENT_VERSION), currentOperatingSystemTexts().os)));
}
