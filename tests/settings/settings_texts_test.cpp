/*
 * Pins the settings window's tab navigation and the exact wording of its texts. The navigation
 * tests drive a navigator object and count its signals, while the text tests pass state into
 * functions and compare the returned strings, mostly through tables with one row per situation.
 * Functions that depend on time are given the current instant as an argument, so one fixed instant
 * shared by the tests makes their results repeatable. Because whole sentences are compared, a
 * change of wording, punctuation or rule order has to be made here too.
 */
#include "settings/settings_texts.h"

#include "support/settings/settings_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Credit resets, holds and sync times below are offsets from this instant, so boundaries such as
// 59 against 60 seconds are exact and don't depend on when the tests run.
const QDateTime now(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);

// A request for a tab that isn't shown lands on account: models becomes account, while the other
// four requests come back unchanged.
TEST(SettingsNavigation, TabsNormaliseToTheShownOnes)
{
    struct Case {
        SettingsTab requested;
        SettingsTab shown;
    };
    const Case cases[] = {{SettingsTab::models, SettingsTab::account},
                          {SettingsTab::account, SettingsTab::account},
                          {SettingsTab::general, SettingsTab::general},
                          {SettingsTab::apps, SettingsTab::apps},
                          {SettingsTab::about, SettingsTab::about}};
    // Each row checks the free function and the navigator's setter, so the two can't drift apart.
    // Streaming the tab id names the failing row.
    for (const Case& c : cases) {
        EXPECT_EQ(settings::shownOrAccount(c.requested), c.shown) << settings::tabId(c.requested).toStdString();
        SettingsNavigator navigator;
        navigator.setSelection(c.requested);
        EXPECT_EQ(navigator.selection(), c.shown);
    }
    EXPECT_EQ(settings::shownTabs().size(), 6u);
    EXPECT_EQ(settings::tabFromId("apps"), SettingsTab::apps);
    // Unmatched text gives nullopt rather than the account fallback, which leaves the caller to
    // decide what an unknown id means.
    EXPECT_EQ(settings::tabFromId("Models"), std::nullopt);
    // The starting tab differs from the fallback: a fresh navigator is on general, but a request
    // for a hidden tab goes to account.
    EXPECT_EQ(SettingsNavigator().selection(), SettingsTab::general);
}

TEST(SettingsNavigation, ArrowKeysStepThroughTheShownTabsAndStopAtTheEnds)
{
    struct Case {
        SettingsTab from;
        int step;
        SettingsTab to;
    };
    // The rows fix the order at both ends and in one middle pair. Account comes first, so -1 from
    // it stays put; about comes last, so +1 stays put, with no wrapping round. Shortcuts and apps
    // are neighbours, checked in both directions.
    const Case cases[] = {{SettingsTab::general, -1, SettingsTab::account},
                          {SettingsTab::account, -1, SettingsTab::account},
                          {SettingsTab::about, 1, SettingsTab::about},
                          {SettingsTab::shortcuts, 1, SettingsTab::apps},
                          {SettingsTab::apps, -1, SettingsTab::shortcuts}};
    for (const Case& c : cases)
        EXPECT_EQ(settings::steppedTab(c.from, c.step), c.to) << settings::tabId(c.from).toStdString() << c.step;
}

TEST(SettingsNavigation, TheSelectionNotifiesAlwaysTheRequestsOnlyOnAChange)
{
    SettingsNavigator navigator;
    // The spies have to be connected before the first setter call, since they record only signals
    // emitted after that.
    QSignalSpy selection(&navigator, &SettingsNavigator::selectionChanged);
    QSignalSpy profile(&navigator, &SettingsNavigator::profileToOpenChanged);
    QSignalSpy row(&navigator, &SettingsNavigator::rowToLightChanged);
    // General is already selected in a new navigator, so neither call changes the value, yet both
    // must notify. Adding an equality check to this setter would break the count of 2.
    navigator.setSelection(SettingsTab::general);
    navigator.setSelection(SettingsTab::general);
    EXPECT_EQ(selection.count(), 2);

    const QUuid id = QUuid::createUuid();
    navigator.setProfileToOpen(id);
    navigator.setProfileToOpen(id);
    // The repeated id is swallowed, unlike a repeated selection.
    EXPECT_EQ(profile.count(), 1);
    navigator.setProfileToOpen(std::nullopt);  // the Profile tab read it
    navigator.setProfileToOpen(id);  // a second request for the same profile opens it again
    // Clearing counts as a change as well: one signal for the first request, one for the reset to
    // nullopt and one for the same id again make 3. Without the reset, the last call would be
    // silent.
    EXPECT_EQ(profile.count(), 3);

    navigator.setRowToLight(SettingsRow::surroundingContext);
    navigator.setRowToLight(SettingsRow::surroundingContext);
    navigator.setRowToLight(std::nullopt);
    // Set, repeat and clear give 2 signals, as the repeat is dropped.
    EXPECT_EQ(row.count(), 2);
}

TEST(SettingsTexts, TheAccountRowAndPhaseFollowTheStatus)
{
    const AccountSummary paid = summaryOf("ada@example.com", AccountTier::paid);
    const AccountSignInAttempt browser = attemptOf(AccountSignInAttempt::Mode::browser);
    const AccountSignInAttempt code = attemptOf(AccountSignInAttempt::Mode::code);
    const AccountSignInAttempt expired = attemptOf(AccountSignInAttempt::Mode::code, AccountSignInAttempt::Status::expired);
    const AccountSignInAttempt failed = attemptOf(AccountSignInAttempt::Mode::browser, AccountSignInAttempt::Status::failed);
    struct Case {
        AccountStatus status;
        QString title;
        QString subtitle;
        int phase;
    };
    // Phase 0 is signed out, 1 waits on a browser attempt, 2 on a code attempt, 3 is an expired or
    // failed attempt of either mode, and 4 is signed in. The subtitle doesn't tell 1 from 2, so
    // the phase has to.
    const Case cases[] = {
        {AccountStatus::signedOut(false), "Sign In", "Free: 1,000 credits a day.", 0},
        {AccountStatus::signedOut(true), "Sign In", "Your sign-in ended", 0},
        {AccountStatus::signingIn(browser), "Sign In", "Waiting for your browser", 1},
        {AccountStatus::signingIn(code), "Sign In", "Waiting for your browser", 2},
        // An attempt that no longer waits reads as the Account page says.
        {AccountStatus::signingIn(expired), "Sign In", "The sign-in timed out", 3},
        {AccountStatus::signingIn(failed), "Sign In", "Couldn\u2019t sign in", 3},
        {AccountStatus::signedIn(paid), "ada@example.com", "Velto", 4},
        {AccountStatus::signedIn(placeholderAccountSummary()), "Signed in", "Free", 4},
    };
    for (const Case& c : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(settings::accountRowText(c.status), (settings::AccountRowText{c.title, c.subtitle}));
        EXPECT_EQ(settings::accountPhase(c.status), c.phase) << c.title.toStdString();
    }
    // A browser that did not open is said on the row as on the page, for either kind of attempt.
    for (const AccountSignInAttempt& attempt : {browser, code})
        EXPECT_EQ(settings::accountRowText(AccountStatus::signingIn(attempt), true).subtitle, "Your browser didn\u2019t open");
}

TEST(SettingsTexts, TheSignOutMessageNamesWhatWouldBeLost)
{
    const QString first = "This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent "
                          "afresh. What\u2019s in your account comes back when you sign in again.";
    const QString unsynced = "Some changes haven\u2019t reached your account and will be lost.";
    // The message grows by appending sentences in a fixed order: the base text, then unsynced
    // changes, then drafts. With no drafts, turning the third argument off adds nothing; with 3
    // drafts it selects the wording for sync being off.
    EXPECT_EQ(settings::signOutMessage(false, 0, true, false), first);
    EXPECT_EQ(settings::signOutMessage(false, 0, false, false), first);
    EXPECT_EQ(settings::signOutMessage(false, 0, true, true), first + " " + unsynced);
    EXPECT_EQ(settings::signOutMessage(true, 2, true, false),
              first + " " + unsynced + " 2 drafts haven\u2019t reached your account. Signing out deletes them from this computer.");
    EXPECT_EQ(settings::signOutMessage(false, 3, false, false),
              first + " Write sync is off, so your 3 drafts are only on this computer. Signing out deletes them.");

    // Sync being off isn't destructive by itself. A single draft, or either the first or the last
    // flag alone, is enough to make it so.
    EXPECT_FALSE(settings::signOutIsDestructive({}));
    EXPECT_FALSE(settings::signOutIsDestructive(lossesOf(false, {}, false, false)));
    EXPECT_TRUE(settings::signOutIsDestructive(lossesOf(false, {"d1"}, true, false)));
    EXPECT_TRUE(settings::signOutIsDestructive(lossesOf(false, {}, true, true)));
    EXPECT_TRUE(settings::signOutIsDestructive(lossesOf(true, {}, true, false)));
}

TEST(SettingsTexts, TheSyncStatusLine)
{
    using Case = account_sync::Status::Case;
    // "Just now" covers ages under 60 seconds: 59 is inside and 60 is outside. A sync time 30
    // seconds ahead of now also reads as just now instead of showing a negative age.
    EXPECT_EQ(settings::syncStatusText({Case::synced, now.addSecs(-59)}, now), "Synced \u00B7 just now");
    EXPECT_EQ(settings::syncStatusText({Case::synced, now.addSecs(30)}, now), "Synced \u00B7 just now");
    const QString older = settings::syncStatusText({Case::synced, now.addSecs(-60)}, now);
    EXPECT_TRUE(older.startsWith("Synced \u00B7 ")) << older.toStdString();
    EXPECT_NE(older, "Synced \u00B7 just now");
    EXPECT_TRUE(older.contains("1")) << older.toStdString();
    EXPECT_EQ(settings::syncStatusText({Case::idle, {}}, now), "");
    EXPECT_EQ(settings::syncStatusText({Case::syncing, {}}, now), "Syncing\u2026");
    EXPECT_EQ(settings::syncStatusText({Case::offline, {}}, now), "Not synced \u00B7 offline");
    EXPECT_EQ(settings::syncStatusText({Case::signInEnded, {}}, now), "Sign in again to keep syncing");
    EXPECT_EQ(settings::syncStatusText({Case::tooLarge, {}}, now), "Not synced \u00B7 delete a profile to sync");
    EXPECT_EQ(settings::syncStatusText({Case::failed, {}}, now), "Not synced \u00B7 trying again soon");

    EXPECT_EQ(settings::shortenedNotice({}), "");
    EXPECT_EQ(settings::shortenedNotice({"Work"}),
              "Custom instructions in \u201CWork\u201D were cut to 200 characters, the most a check uses.");
    EXPECT_EQ(settings::shortenedNotice({"Work", "Home", "Blog"}),
              "Custom instructions in \u201CWork\u201D, \u201CHome\u201D, and \u201C"
              "Blog\u201D were cut to 200 characters, the most a check uses.");
}

// Rules apply in order. Being signed out wins even with an own key; an own key then ignores both
// hold and spent credits; without one, a hold reports used-up credits even at 10 of 100. A limit
// of 0 doesn't count as used up although 5 exceeds it, and a reset one second in the past makes
// 100 of 100 stale. Unknown credits fall through to the typing line.
TEST(SettingsTexts, ThePredictionsLineLadder)
{
    const HostedCredits left{.used = 10, .limit = 100, .resetsAt = now.addSecs(3600)};
    const HostedCredits spent{.used = 100, .limit = 100, .resetsAt = now.addSecs(3600)};
    const HostedCredits noLimit{.used = 5, .limit = 0, .resetsAt = now.addSecs(3600)};
    const HostedCredits resetPassed{.used = 100, .limit = 100, .resetsAt = now.addSecs(-1)};
    const QString typing = "The next words appear 1 second after you stop typing.";
    const QString usedUp = "Today\u2019s credits are used up";
    struct Case {
        // Holds the provider's name for the sentence, not the key itself; nullopt means the hosted
        // service is used.
        std::optional<QString> ownKey;
        bool signedIn;
        std::optional<QDateTime> hold;
        std::optional<HostedCredits> credits;
        QString line;
    };
    const Case cases[] = {
        {"OpenAI", false, {}, {}, "Sign in to use predictions with your own key."},
        {"OpenAI", true, now.addSecs(60), spent, "Each pause sends the paragraph to OpenAI: one request on your key."},
        {{}, false, {}, {}, "Sign in to use predictions with Parlavent."},
        {{}, true, now.addSecs(60), left, usedUp},
        {{}, true, {}, spent, usedUp},
        {{}, true, {}, noLimit, typing},
        {{}, true, {}, resetPassed, typing},
        {{}, true, {}, {}, typing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::predictDetail(c.ownKey, c.signedIn, c.hold, c.credits, now), c.line);
}

TEST(SettingsTexts, AppNamesAndTiles)
{
    // The suffix is removed from each word, not just from the end of the whole string.
    EXPECT_EQ(settings::offInName("Text.app Editor.app"), "Text Editor");
    EXPECT_EQ(settings::offInLine({"Mousepad"}), "Off in Mousepad");
    EXPECT_EQ(settings::offInLine({"Mousepad", "Kate"}), "Off in Mousepad and Kate");
    EXPECT_EQ(settings::offInLine({"Mousepad", "Kate", "gedit"}), "Off in Mousepad, Kate, and gedit");
    EXPECT_EQ(settings::tileLetter("kate"), "K");
    // An empty name gives an empty tile, so the first character mustn't be read unchecked.
    EXPECT_EQ(settings::tileLetter(""), "");
    EXPECT_EQ(settings::copyrightLine(now), "\u00A9 2026 Parlavent");
}

}  // namespace
