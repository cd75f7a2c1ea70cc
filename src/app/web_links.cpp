#include "app/web_links.h"

#include <QUrlQuery>

#include <algorithm>

// The store identifier of the browser extension (32 lower-case letters), set by the build.
#ifndef PARLAVENT_EXTENSION_ID
#define PARLAVENT_EXTENSION_ID ""
#endif

namespace {
// Addresses of the maker's sites; configuration of the build.
const auto siteBase = QStringLiteral("https://parlavent.com");
const auto webAppBase = QStringLiteral("https://app.parlavent.com/");
const auto docsBase = QStringLiteral("https://docs.parlavent.com/go");
const auto changelogBase = QStringLiteral("https://changelog.parlavent.com/mac/");
const auto extensionStore = QStringLiteral("https://chromewebstore.google.com/detail/parlavent/");
}  // namespace

namespace web_links {

QUrl siteURL(const QString& path)
{
    return QUrl(siteBase + path);
}

QUrl webAppURL()
{
    return QUrl(webAppBase);
}

std::optional<QUrl> extensionStoreLink()
{
    static const std::optional<QUrl> link = []() -> std::optional<QUrl> {
        const QString id = QStringLiteral(PARLAVENT_EXTENSION_ID);
        const bool assigned =
            id.size() == 32 && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
        if (!assigned)
            return std::nullopt;
        return QUrl(extensionStore + id);
    }();
    return link;
}

QUrl docsBaseURL()
{
    static const QUrl base(docsBase);
    return base;
}

QUrl docsLink(const QString& component)
{
    QUrl url = docsBaseURL();
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + component);
    return url;
}

QUrl changelogURL(const QString& version)
{
    QString page = version;
    page.replace(u'.', u'-');
    return QUrl(changelogBase + page);
}

}  // namespace web_links

QUrl campaignLink(const QUrl& url, const std::optional<QString>& campaign)
{
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("mac"));
    query.addQueryItem(QStringLiteral("utm_medium"), QStringLiteral("app"));
    if (campaign)
        query.addQueryItem(QStringLiteral("utm_campaign"), *campaign);
    QUrl result = url;
    result.setQuery(query);
    return result;
}
