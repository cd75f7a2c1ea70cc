#pragma once
// The addresses of the product's web pages. Campaign items are added only by campaignLink.

#include <QString>
#include <QUrl>

#include <optional>

namespace web_links {
// The web site ("/download", "/pricing", …), the web app's root page, the browser extension's
// store page, the documentation short links and the changelog pages.
QUrl siteURL(const QString& path);
QUrl webAppURL();
// None while the build has no store identifier for the extension.
std::optional<QUrl> extensionStoreLink();
QUrl docsBaseURL();
// A documentation short link: the base with one path component appended ("help").
QUrl docsLink(const QString& component);
// The changelog page of a version: the changelog base with every "." of the version as "-".
QUrl changelogURL(const QString& version);
// The pricing page with the campaign "upgrade", for upgrade offers.
QUrl upgradeURL();
// A new mail to the maker's support address asking for more daily use on the paid plan.
QUrl moreUseMailURL();
}  // namespace web_links

// The link with "utm_source" = "linux", "utm_medium" = "app" and, when given, "utm_campaign"
// appended after any query it already has.
QUrl campaignLink(const QUrl& url, const std::optional<QString>& campaign = std::nullopt);
