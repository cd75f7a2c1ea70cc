/*
 * Builds the web and mail addresses from bases fixed at build time. The functions join strings or
 * edit the URL path, and `campaignLink` adds the tracking items to a finished link.
 */
#include "app/web_links.h"

#include <QUrlQuery>

#include <algorithm>

namespace {
// The maker's addresses, set by the build (src/CMakeLists.txt).
const auto siteBase = QStringLiteral(PARLAVENT_SITE_URL);
const auto webAppBase = QStringLiteral(PARLAVENT_WEB_APP_URL);
const auto docsBase = QStringLiteral(PARLAVENT_DOCS_URL);
const auto changelogBase = QStringLiteral(PARLAVENT_CHANGELOG_URL);
const auto extensionStore = QStringLiteral(PARLAVENT_EXTENSION_STORE_URL);
const auto supportAddress = QStringLiteral(PARLAVENT_SUPPORT_ADDRESS);
}  // namespace

namespace web_links {

QUrl siteURL(const QString& path)
{
    // Joined as plain strings, so the path brings its own leading slash, as "/pricing" does.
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
        // Only an identifier of exactly 32 letters from a to z counts as assigned; an empty one
        // gives no link. The result is worked out once, on the first call.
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
    // Keeps the component a path segment of its own: a base path "/go" with "help" gives
    // "/go/help", not "/gohelp".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + component);
    return url;
}

QUrl changelogURL(const QString& version)
{
    QString page = version;
    // "1.10.2" becomes the page "1-10-2".
    page.replace(u'.', u'-');
    return QUrl(changelogBase + page);
}

QUrl upgradeURL()
{
    return campaignLink(siteURL(QStringLiteral("/pricing")), QStringLiteral("upgrade"));
}

QUrl moreUseMailURL()
{
    return QUrl(QStringLiteral("mailto:") + supportAddress + QStringLiteral("?subject=More%20daily%20use%20on%20Velto"));
}

}  // namespace web_links

QUrl campaignLink(const QUrl& url, const std::optional<QString>& campaign)
{
    // Starting from the link's own query keeps its items: "?a=1" becomes
    // "?a=1&utm_source=linux&utm_medium=app".
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("linux"));
    query.addQueryItem(QStringLiteral("utm_medium"), QStringLiteral("app"));
    if (campaign)
        query.addQueryItem(QStringLiteral("utm_campaign"), *campaign);
    QUrl result = url;
    result.setQuery(query);
    return result;
}
