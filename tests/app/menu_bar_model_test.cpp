/*
 * Checks what MenuBarModel works out from its inputs: the source line, the resting mood, the
 * badge, the share of credits used and the rows of tiles. A test changes a field of a double and
 * reads the model again at once, since the answers are derived when asked for. The sources and the
 * model's own time are different: they are handed in through setSources and setNow. The last tests
 * cover the timing of one-shot moods and the changed signal.
 */
#include "app/menu_bar_fixture.h"
#include "cloud/account/checks_widget_texts.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Mood = AnimatedMark::Mood;
using MoodKind = AnimatedMark::MoodKind;
using Pose = AnimatedMark::Pose;

TEST(MenuBarModel, BeforeTheFirstSourcesLoad)
{
    MenuBarFixture f;
    // The fixture has already given the model a hosted source; this puts it back to the state
    // before any load.
    f.model.setSources(std::nullopt);
    f.onboarding.suggestionSeen = false;
    f.onboarding.demo = true;  // everything else done: only the AI source is unknown
    EXPECT_EQ(f.model.sourceLine(), (SourceLine{"Parlavent", std::nullopt}));
    EXPECT_EQ(f.model.restingMood(), Mood::of(MoodKind::think));
    // An unknown source doesn't block checking. Only a known one that needs a sign-in does so in
    // the tests here.
    EXPECT_TRUE(f.model.canCheck());
    // The source is not ready, yet setup doesn't count as unfinished: while the answer is still
    // open, the user isn't sent to setup.
    EXPECT_FALSE(f.model.setupUnfinished());
    EXPECT_FALSE(f.model.checklist().aiSourceReady);
}

TEST(MenuBarModel, SetupIsUnfinishedUntilASuggestionWasSeen)
{
    MenuBarFixture f;
    f.onboarding.suggestionSeen = false;
    EXPECT_TRUE(f.model.setupUnfinished());
    EXPECT_EQ(f.model.badgeKey(), QString("setup"));
    EXPECT_EQ(f.model.restingMood(), Mood::of(MoodKind::look));

    f.onboarding.suggestionSeen = true;
    f.trust.granted = false;
    // Trust is gone and no step is marked as visited, but a suggestion once seen keeps setup
    // finished.
    f.onboarding.visited.clear();
    EXPECT_FALSE(f.model.setupUnfinished());
}

TEST(MenuBarModel, AnAvailableUpdateHidesTheUpdatedRow)
{
    MenuBarFixture f;
    f.notice.record("1.0", true);
    f.notice.record("1.1", false);
    ASSERT_TRUE(f.model.showsUpdatedRow());
    EXPECT_EQ(f.model.badgeKey(), QString("updated 1.1"));

    f.updater.available = true;
    f.updater.version = "1.2";
    // The notice still holds 1.1, so the available update outranks it in the badge and doesn't
    // erase it.
    EXPECT_EQ(f.model.badgeKey(), QString("update 1.2"));
    EXPECT_FALSE(f.model.showsUpdatedRow());
    const auto rows = f.model.rows();
    // The checkForUpdates tile is gone from the last row, as the update now has a row of its own.
    EXPECT_EQ(rows.back(), (std::vector<TrayTile>{TrayTile::help, TrayTile::quit}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::vector<TrayTile>{TrayTile::update}), 1);
    for (const auto& row : rows)
        EXPECT_EQ(std::find(row.begin(), row.end(), TrayTile::updated), row.end());

    f.updater.version.reset();
    // Without a version the key is the bare prefix with its trailing space, so the badge still
    // shows.
    EXPECT_EQ(f.model.badgeKey(), QString("update "));
}

TEST(MenuBarModel, HostedCreditsLineAndUsedUpMood)
{
    MenuBarFixture f;
    const QDateTime resets = f.clock.now().addSecs(3600);
    // Used up exactly: 50 of 50 gives a share of 1.0, and the reset lies 3600 s ahead.
    CheckSources::Cloud hosted{.provider = "Parlavent",
                               .model = "Parlavent",
                               .credential = "account",
                               .isHosted = true,
                               .needsSignIn = false,
                               .credits = HostedCredits{.used = 50, .limit = 50, .resetsAt = resets}};
    f.model.setSources(CheckSources{hosted});
    const auto line = f.model.sourceLine();
    EXPECT_EQ(line.title, "Parlavent");
    // The ending is built with the checks widget's own function, so both places must word the
    // reset time alike.
    EXPECT_EQ(line.detail, QString("50 of 50 credits today \u00B7 ") + ChecksWidget::resetText(resets));
    EXPECT_EQ(f.model.restingMood(), Mood::hold(Pose::failed));
    EXPECT_EQ(f.model.usedShare(), 1.0);

    // Past the reset time the used count starts again from 0.
    f.clock.advance(2h);
    // Two hours are past the reset after one hour. The credits are not loaded again: the model
    // itself counts the stored 50 as 0, giving a share of 0.0, and leaves out the reset text.
    f.model.setNow(f.clock.now());
    EXPECT_EQ(f.model.usedShare(), 0.0);
    EXPECT_EQ(f.model.sourceLine().detail, QString("0 of 50 credits today"));
    EXPECT_EQ(f.model.restingMood(), Mood::of(MoodKind::idle));
}

TEST(MenuBarModel, SourceLineForSignInAndOwnKeys)
{
    MenuBarFixture f;
    // A hosted source without a sign-in: the line becomes a request, checking is off and the
    // signIn tile gets a row of its own.
    f.model.setSources(CheckSources{CheckSources::Cloud{.provider = "Parlavent",
                                                        .model = "",
                                                        .credential = "account",
                                                        .isHosted = true,
                                                        .needsSignIn = true,
                                                        .credits = std::nullopt}});
    EXPECT_EQ(f.model.sourceLine(), (SourceLine{"Sign in to check with Parlavent", std::nullopt}));
    EXPECT_FALSE(f.model.canCheck());
    EXPECT_EQ(f.model.rows().at(1), std::vector<TrayTile>{TrayTile::signIn});

    f.model.setSources(CheckSources{CheckSources::Cloud{.provider = "OpenAI",
                                                        .model = "",
                                                        .credential = "key",
                                                        .isHosted = false,
                                                        .needsSignIn = false,
                                                        .credits = std::nullopt}});
    // The model name is empty, so the detail is made of the provider and the credential.
    EXPECT_EQ(f.model.sourceLine(), (SourceLine{"OpenAI", QString("OpenAI, key")}));
    EXPECT_EQ(f.model.credits(), std::nullopt);
    // No value rather than 0.0: an own key has no credits to count, which is not the same as
    // having used none.
    EXPECT_EQ(f.model.usedShare(), std::nullopt);
}

TEST(MenuBarModel, RestingMoodFollowsTheInlineSwitchAndPause)
{
    MenuBarFixture f;
    EXPECT_EQ(f.model.restingMood(), Mood::of(MoodKind::idle));
    // The states below are added without undoing the earlier ones, which shows their rank:
    // switched off beats paused, and outdated beats both.
    f.inlineSettings.pausedUntil = f.clock.now().addSecs(600);
    EXPECT_EQ(f.model.restingMood(), Mood::hold(Pose::snoozed));
    f.inlineSettings.on = false;
    EXPECT_EQ(f.model.restingMood(), Mood::hold(Pose::rest));
    f.updateRequired.outdated = true;
    EXPECT_EQ(f.model.restingMood(), Mood::hold(Pose::failed));
}

TEST(MenuBarModel, RowsFollowWhatTheTrayShows)
{
    MenuBarFixture f;
    f.inlineSettings.on = false;
    // The outer list runs from top to bottom and the inner ones from left to right, the order in
    // which the arrow keys move. With inline checking off there is no pause beside marks.
    const TrayRows plain = {
        {TrayTile::settings},
        {TrayTile::marks},
        {TrayTile::check, TrayTile::translate, TrayTile::pronounce, TrayTile::newDraft},
        {TrayTile::otherExtension, TrayTile::otherWeb, TrayTile::otherAll},
        {TrayTile::help, TrayTile::checkForUpdates, TrayTile::quit},
    };
    EXPECT_EQ(f.model.rows(), plain);

    // Predictions bring the pause tile back although inline checking itself is still off.
    f.inlineSettings.predictions = true;
    f.feedback.configured = true;
    f.updateRequired.outdated = true;
    f.onboarding.suggestionSeen = false;
    f.hotkeyStatus.problemTexts["translateSelection"] = "In use";
    // The rows that ask for action stand above settings. In this state the check tile and the row
    // of other apps are missing, and feedback appears because it is configured.
    const TrayRows busy = {
        {TrayTile::outdated},
        {TrayTile::setup},
        {TrayTile::shortcut},
        {TrayTile::settings},
        {TrayTile::marks, TrayTile::pause},
        {TrayTile::translate, TrayTile::pronounce, TrayTile::newDraft},
        {TrayTile::help, TrayTile::feedback, TrayTile::checkForUpdates, TrayTile::quit},
    };
    EXPECT_EQ(f.model.rows(), busy);
}

TEST(MenuBarModel, TheExtensionEntryIsHiddenWhileItsStorePageIsUnknown)
{
    MenuBarFixture f;
    // A copy, so dropping the link leaves the fixture's own model as it was; the second model
    // still reads the same doubles.
    MenuBarInputs inputs = f.model.inputs();
    inputs.extensionStoreLink.reset();
    MenuBarModel model(inputs);
    const auto rows = model.rows();
    // The row stays with its two other entries; only the extension drops out of it.
    const TrayRows::value_type others{TrayTile::otherWeb, TrayTile::otherAll};
    EXPECT_NE(std::find(rows.begin(), rows.end(), others), rows.end());
    for (const auto& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), TrayTile::otherExtension), 0);
}

TEST(MenuBarModel, ShortcutProblemKeysOfTheFirstNameWithAProblem)
{
    MenuBarFixture f;
    EXPECT_EQ(f.model.shortcutProblemKeys(), std::nullopt);
    f.shortcuts.setShortcut(ShortcutName::pronounceSelection, std::nullopt);
    f.hotkeyStatus.problemTexts["pronounceSelection"] = "In use";
    // An empty text means a problem with a shortcut that has no keys, while nullopt above means no
    // problem at all.
    EXPECT_EQ(f.model.shortcutProblemKeys(), QString(""));  // no keys set: the empty text
    f.hotkeyStatus.problemTexts["translateSelection"] = "In use";
    // Translate's problem came second but is reported first: the order of the names decides, not
    // the order in which the problems appeared.
    EXPECT_EQ(f.model.shortcutProblemKeys(), QStringLiteral("Ctrl+Shift+Super+T"));
}

TEST(MenuBarModel, ASecondOneShotMoodPlaysItsFullLength)
{
    MenuBarFixture f;
    // With moods of 1000 ms, raise would end at 1000. Lower starts at 600 and must last until
    // 1600, so it still plays at 1200 and is gone after the final 400.
    f.model.playOneShot(Mood::of(MoodKind::raise));
    f.clock.advance(600ms);
    f.model.playOneShot(Mood::of(MoodKind::lower));
    f.clock.advance(600ms);  // the first one's end would have come here
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::lower));
    f.clock.advance(400ms);
    EXPECT_EQ(f.model.oneShot(), std::nullopt);

    f.model.playOneShot(Mood::of(MoodKind::happy));
    f.model.playOneShot(std::nullopt);
    EXPECT_EQ(f.model.oneShot(), std::nullopt);
    MenuBarFixture::settle();
    // Stopping a mood must also take its wait off the clock, or a stale end could cut short a
    // later mood.
    EXPECT_EQ(f.clock.sleeperCount(), 0u);
}

TEST(MenuBarModel, SettersNotifyOnlyOnChange)
{
    MenuBarFixture f;
    int changes = 0;
    QObject::connect(&f.model, &MenuBarModel::changed, [&] { ++changes; });
    f.model.setFocused(TrayTile::help);
    f.model.setFocused(TrayTile::help);
    f.model.setSources(f.model.sources());
    f.model.setBadgeSeen(std::nullopt);
    // Only the first setFocused counts: the second repeats the tile, the sources are the model's
    // own, and no badge had been seen yet.
    EXPECT_EQ(changes, 1);
    f.notice.record("9.9", false);  // a model it reads
    EXPECT_EQ(changes, 2);
}
