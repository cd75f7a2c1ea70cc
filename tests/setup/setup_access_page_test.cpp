/*
 * Checks the Setup page on which the user grants accessibility access, from its state rule and
 * texts to its reactions. Granting asks the desktop to turn the switch on and, if that is refused,
 * opens the settings with a guide. The page then follows the switch, whether it is flipped by the
 * request or later by the user.
 */
#include "setup/setup_access_page_model.h"
#include "setup_fixture.h"

#include <gtest/gtest.h>

using setup_access::PageState;

TEST(SetupAccessPage, StateGrantedWinsOverRequested)
{
    struct Case {
        bool granted, requested;
        PageState state;
    };
    for (const Case& c : std::vector<Case>{{false, false, PageState::firstLook},
                                           {false, true, PageState::waiting},
                                           {true, false, PageState::granted},
                                           {true, true, PageState::granted}})
        EXPECT_EQ(setup_access::pageState(c.granted, c.requested), c.state) << c.granted << c.requested;
}

TEST(SetupAccessPage, TextsNameTheDesktopsSettings)
{
    const QString path = "Settings › Accessibility";
    EXPECT_EQ(setup_access::illustrationLabel(path), "In Settings › Accessibility, turn on Assistive technologies.");
    EXPECT_EQ(setup_access::illustrationCaption(path), "SETTINGS › ACCESSIBILITY");
    EXPECT_EQ(setup_access::openFailure(path), "Settings couldn’t be opened. Go to Settings › Accessibility.");
    EXPECT_EQ(setup_access::showGuideHint("Accessibility"), "Opens Accessibility in Settings again, with the guide.");
}

TEST(SetupAccessPage, GrantAccessTurnsTheSwitchOnOrGuides)
{
    struct Case {
        const char* name;
        bool desktopAllows, settingsOpen;
        PageState state;
        int guides, settingsOpened;
        bool failure;
    };
    // One request is made in each case. When the desktop refuses, the guide and the settings are
    // both tried once, and settingsOpened counts the attempt, so it is 1 even where opening fails
    // and the failure is reported.
    const std::vector<Case> cases{
        {"the desktop lets the app turn it on", true, true, PageState::granted, 0, 0, false},
        {"the user must turn it on in the settings", false, true, PageState::waiting, 1, 1, false},
        {"the settings do not open", false, false, PageState::waiting, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupFixture f;
        f.desktopSwitch.desktopAllowsRequest = c.desktopAllows;
        f.settingsOpen = c.settingsOpen;
        SetupModel model(f.services());
        f.hear(model);
        SetupAccessPageModel& page = *model.accessPage();
        int changes = 0;
        QObject::connect(&page, &SetupAccessPageModel::changed, [&] { ++changes; });
        EXPECT_EQ(page.state(), PageState::firstLook);
        page.grantAccess();
        EXPECT_EQ(page.state(), c.state);
        // It matters that observers were told, not how often, so the number of signals is left
        // open.
        EXPECT_GT(changes, 0);
        EXPECT_EQ(f.desktopSwitch.requests, 1);
        EXPECT_EQ(f.guides, c.guides);
        EXPECT_EQ(f.settingsOpened, c.settingsOpened);
        EXPECT_EQ(page.deepLinkFailed(), c.failure);
    }
}

TEST(SetupAccessPage, ShowTheGuideAgainClearsAnEarlierFailureAndTheStateFollowsTheSwitch)
{
    SetupFixture f;
    SetupModel model(f.services());
    f.hear(model);
    SetupAccessPageModel& page = *model.accessPage();
    f.settingsOpen = false;
    page.grantAccess();
    ASSERT_TRUE(page.deepLinkFailed());

    f.settingsOpen = true;
    page.showGuideAgain();
    EXPECT_FALSE(page.deepLinkFailed());
    // One guide came from grantAccess() and one from showGuideAgain().
    EXPECT_EQ(f.guides, 2);

    f.grant(true);  // the user turned it on in the settings
    EXPECT_EQ(page.state(), PageState::granted);
    // The earlier request is remembered, so losing access leads to waiting and not back to
    // firstLook.
    f.grant(false);  // and off again: the page waits again
    EXPECT_EQ(page.state(), PageState::waiting);
}
