#include "app/web_links.h"

#include "app/relaunch.h"
#include "setup/onboarding_progress.h"

#include <gtest/gtest.h>

TEST(CampaignLink, AppendsTheItemsAfterAnyExistingQuery)
{
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/download")).query(), "utm_source=mac&utm_medium=app");
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/pricing"), QString("upgrade")).query(),
              "utm_source=mac&utm_medium=app&utm_campaign=upgrade");
    EXPECT_EQ(campaignLink(QUrl("https://parlavent.com/feedback?client=mac&v=2.3.1")).query(),
              "client=mac&v=2.3.1&utm_source=mac&utm_medium=app");
}

TEST(WebLinks, DocumentationAndChangelogPages)
{
    EXPECT_EQ(web_links::docsLink("help").path(), "/go/help");
    EXPECT_EQ(web_links::changelogURL("2.3.1").path(), "/mac/2-3-1");
    EXPECT_EQ(web_links::docsBaseURL().scheme(), "https");
#ifndef PARLAVENT_EXTENSION_ID
    EXPECT_EQ(web_links::extensionStoreLink(), std::nullopt);  // a build without the store identifier
#endif
}

TEST(GettingStarted, NextStepInChecklistOrder)
{
    GettingStartedChecklist list;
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
    relaunch::setQuitter([] { return false; });
    relaunchApp();
    EXPECT_FALSE(relaunch::isRequested());
    relaunch::setQuitter([] { return true; });
    relaunchApp();
    EXPECT_TRUE(relaunch::isRequested());
    relaunch::setQuitter(nullptr);
}
