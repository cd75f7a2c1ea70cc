#pragma once
// The maker's feedback page, opened in the browser with a few facts about this setup in its
// query so the page can pre-fill them: the app's version, the distribution, and which AI service
// checks text. The same facts feed the About panel's support text.

#include "cloud/cloud_operations_port.h"
#include "common/task_scope.h"
#include "model/provider_catalog.h"

#include <QString>
#include <QUrl>

#include <stop_token>
#include <optional>

class LinkOpener;

class FeedbackLink {
public:
    struct Fields {
        QString version;  // "—" when the build has none
        QString os;  // the distribution's name and version ("Debian GNU/Linux 12")
        std::optional<QString> provider;  // "custom" for a user-defined service; absent when none is selected
        std::optional<QString> providerName;  // "Custom" for a user-defined service
        bool signedOut = true;
        friend bool operator==(const Fields&, const Fields&) = default;

        // From the provider catalog snapshot: the first selected provider and the account.
        static Fields gather(const CloudProviderCatalogSnapshot& snapshot, const QString& version, const QString& os);
    };

    virtual ~FeedbackLink() = default;
    // Whether a feedback page is configured (an https address).
    virtual bool isConfigured() const = 0;
    // Opens the feedback page with the facts about this setup; nothing without a page.
    virtual void open() = 0;

    // The feedback page's base address from its configured text: trimmed, and only an address
    // whose scheme is written exactly "https".
    static std::optional<QUrl> baseURL(const QString& configured);
    // A user-defined service is reported as "custom", never by its own identifier.
    static QString providerID(const ProviderConnectionView& connection);
    // The base with "client", "v", "os" and (when present) "provider" after any query it has,
    // then the campaign items.
    static QUrl url(const QUrl& base, const Fields& fields);
};

// The feedback page of the build's settings, opened through the system's browser.
class ConfiguredFeedbackLink final : public FeedbackLink {
public:
    ConfiguredFeedbackLink(CloudOperationsPort& cloud, LinkOpener& links, QString configured);
    // With the build's feedback page.
    ConfiguredFeedbackLink(CloudOperationsPort& cloud, LinkOpener& links);

    bool isConfigured() const override { return m_base.has_value(); }
    void open() override;

private:
    QCoro::Task<> openWithFields(QUrl base, std::stop_token token);

    CloudOperationsPort& m_cloud;
    LinkOpener& m_links;
    const std::optional<QUrl> m_base;
    TaskScope m_opens;
};
