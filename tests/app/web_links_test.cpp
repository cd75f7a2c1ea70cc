/*
 * Checks the addresses the app opens for its site, its documentation, feedback and support mail,
 * along with the next getting-started step and the relaunch request. A feedback address is made in
 * stages: the configured text becomes a page or nothing, the provider catalog becomes a set of
 * fields, and these go into the page's query ahead of the campaign items. Several expected values
 * use the same PARLAVENT_ macros as the build, so they follow its configuration. The relaunch case
 * works on state shared by the whole process, so its steps depend on their order.
 */
#include "app/web_links.h"

#include "app/feedback_link.h"
#include "app/relaunch.h"
#include "platform/operating_system.h"
#include "setup/onboarding_progress.h"
#include "support/platform/recording_links.h"
#include "support/cloud/cloud_fakes.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

// The source and medium are added in each case, the campaign item when a name is given. A query
// already in the address keeps its place in front.
TEST(CampaignLink, AppendsTheItemsAfterAnyExistingQuery)
{
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/download")).query(), "utm_source=linux&utm_medium=app");
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/pricing"), QString("upgrade")).query(),
              "utm_source=linux&utm_medium=app&utm_campaign=upgrade");
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/feedback?client=linux&v=2.3.1")).query(),
              "client=linux&v=2.3.1&utm_source=linux&utm_medium=app");
}

TEST(WebLinks, DocumentationAndChangelogPages)
{
    EXPECT_EQ(web_links::docsLink("help").path(), "/go/help");
    // The dots of the version become dashes, so 2.3.1 ends the address as 2-3-1.
    EXPECT_EQ(web_links::changelogURL("2.3.1").toString(), QStringLiteral(PARLAVENT_CHANGELOG_URL "2-3-1"));
    EXPECT_EQ(web_links::docsBaseURL().scheme(), "https");
    if (QStringLiteral(PARLAVENT_EXTENSION_ID).isEmpty()) {
        EXPECT_EQ(web_links::extensionStoreLink(), std::nullopt);  // a build without the store identifier
    }
}

TEST(WebLinks, UpgradeAndMoreUseOffers)
{
    const QUrl upgrade = web_links::upgradeURL();
    EXPECT_EQ(upgrade.toString(QUrl::RemoveQuery), QStringLiteral(PARLAVENT_SITE_URL "/pricing"));
    EXPECT_EQ(upgrade.query(), "utm_source=linux&utm_medium=app&utm_campaign=upgrade");
    // The spaces must be written as %20, because a mail program takes a plus sign in a mailto
    // address literally.
    EXPECT_EQ(web_links::moreUseMailURL().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:" PARLAVENT_SUPPORT_ADDRESS "?subject=More%20daily%20use%20on%20Velto"));
}

namespace {
// Sets the values the feedback fields are drawn from and leaves the rest of the connection at its
// defaults.
ProviderConnectionView connection(const QString& id, const QString& name, bool selected)
{
    ProviderConnectionView view;
    view.provider.id = id;
    view.provider.name = name;
    view.selected = selected;
    return view;
}
}  // namespace

TEST(FeedbackLink, OnlyAnHttpsAddressAsWrittenIsAPage)
{
    // Whitespace around the configured text is cut off before it is judged.
    EXPECT_EQ(FeedbackLink::baseURL(" \n https://parlavent.com/feedback\n"), QUrl("https://parlavent.com/feedback"));
    // The scheme is compared as written, so capital letters are refused although URL schemes
    // ignore case. An address without a host or with a space inside it is refused too.
    for (const char* refused : {"", "http://parlavent.com/feedback", "HTTPS://parlavent.com/feedback", "https://", "not a url",
                                "https://exa mple.com/"})
        EXPECT_EQ(FeedbackLink::baseURL(refused), std::nullopt) << refused;
}

TEST(FeedbackLink, FieldsFromTheCatalog)
{
    CloudProviderCatalogSnapshot snapshot;
    snapshot.providers = {connection("anthropic", "Anthropic", false), connection("openai", "OpenAI", true)};
    auto fields = FeedbackLink::Fields::gather(snapshot, "2.3.1", "Debian GNU/Linux 12");
    // The provider comes from the selected connection, here the second, and not from the first in
    // the list.
    EXPECT_EQ(fields, (FeedbackLink::Fields{"2.3.1", "Debian GNU/Linux 12", "openai", "OpenAI", true}));

    // A user-defined service never shows its own identifier or name.
    snapshot.providers[1].customDefinition = CustomProviderDefinition{};
    snapshot.account = AccountSummary{};
    fields = FeedbackLink::Fields::gather(snapshot, "", "Fedora Linux 41");
    // An empty version is sent as a dash, so the field still has a value.
    EXPECT_EQ(fields, (FeedbackLink::Fields{"\u2014", "Fedora Linux 41", "custom", "Custom", false}));

    // This removes the selected connection. The one left is not selected, and gathering does not
    // fall back to it.
    snapshot.providers.pop_back();
    EXPECT_EQ(FeedbackLink::Fields::gather(snapshot, "2.3.1", "x").provider, std::nullopt);
}

TEST(FeedbackLink, AddressCarriesTheEncodedFieldsAfterAnyQuery)
{
    const FeedbackLink::Fields fields{"2.3.1", "Debian GNU/Linux 12", "openai", "OpenAI", false};
    EXPECT_EQ(FeedbackLink::url(QUrl("https://parlavent.com/feedback"), fields).query(QUrl::FullyEncoded),
              "client=linux&v=2.3.1&os=Debian%20GNU/Linux%2012&provider=openai&utm_source=linux&utm_medium=app");

    // An existing query stays first; "&", "=", "+" and spaces cannot add items; no provider, no item.
    const FeedbackLink::Fields tricky{"1&x=2+3", "Linux", std::nullopt, std::nullopt, true};
    const QUrl url = FeedbackLink::url(QUrl("https://parlavent.com/feedback?ref=a%26b"), tricky);
    // The "%26" already in the page's query is kept as it is and not escaped again to "%2526". In
    // the version, "&", "=" and "+" become %26, %3D and %2B.
    EXPECT_EQ(url.query(QUrl::FullyEncoded), "ref=a%26b&client=linux&v=1%26x%3D2%2B3&os=Linux&utm_source=linux&utm_medium=app");
    // Decoding gives the whole text back as one value, which shows that no separate x item came
    // about.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("v", QUrl::FullyDecoded), "1&x=2+3");
}

TEST(FeedbackLink, OpensTheConfiguredPageWithTheCatalogsFields)
{
    FakeCloudOperations cloud;
    cloud.snapshot.providers = {connection("openai", "OpenAI", true)};
    RecordingLinks links;
    // A plain http page counts as not configured, so opening this link does nothing. The later
    // check for exactly one opened address covers both calls to open.
    ConfiguredFeedbackLink none(cloud, links, "http://parlavent.com/feedback");
    EXPECT_FALSE(none.isConfigured());
    none.open();
    ConfiguredFeedbackLink link(cloud, links, "https://parlavent.com/feedback");
    EXPECT_TRUE(link.isConfigured());
    link.open();
    ASSERT_EQ(links.opened.size(), 1u);
    const QUrlQuery query(links.opened[0]);
    EXPECT_EQ(query.queryItemValue("client"), "linux");
    EXPECT_EQ(query.queryItemValue("v"), PARLAVENT_VERSION);
    // Compared with what this machine reports, so the case holds on any system. The value is
    // decoded first, since a system name may contain spaces.
    EXPECT_EQ(query.queryItemValue("os", QUrl::FullyDecoded), currentOperatingSystemTexts().os);
    EXPECT_EQ(query.queryItemValue("provider"), "openai");
}

TEST(GettingStarted, NextStepInChecklistOrder)
{
    GettingStartedChecklist list;
    // The flags are set one by one in checklist order, and each one moves the answer on to the
    // next open step. With the last one set there is no step left.
    EXPECT_EQ(gettingStartedNextStep(list), GettingStartedStep::aiSource);
    list.aiSourceReady = true;
    EXPECT_EQ(gettingStartedNextStep(list), GettingStartedStep::accessibility);
    list.accessibilityGranted = true;
    EXPECT_EQ(gettingStartedNextStep(list), GettingStartedStep::shortcuts);
    list.shortcutsTabVisited = true;
    EXPECT_EQ(gettingStartedNextStep(list), GettingStartedStep::tryCheck);
    list.demoRan = true;
    EXPECT_EQ(gettingStartedNextStep(list), std::nullopt);
}

TEST(Relaunch, AQuitTheUserCancelsIsNoRelaunch)
{
    relaunchApp();  // before the app runs: nothing
    EXPECT_FALSE(relaunch::isRequested());
    // The quitter's result tells whether the quit goes ahead. False stands for a quit the user
    // cancelled, and then no relaunch may be remembered, or a later ordinary quit would start the
    // app again.
    relaunch::setQuitter([] { return false; });
    relaunchApp();
    EXPECT_FALSE(relaunch::isRequested());
    relaunch::setQuitter([] { return true; });
    relaunchApp();
    EXPECT_TRUE(relaunch::isRequested());
    // The quitter is shared by the process, so it is removed before other cases run.
    relaunch::setQuitter(nullptr);
}
