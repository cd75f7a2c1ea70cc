/*
 * Drives the tray controller through openPanel, closePanel, act and handleKey, and reads the
 * effects back from the doubles in MenuBarFixture. Each test builds its own fixture, so nothing
 * carries over between tests. Direct effects show at once in the call log, the counters and the
 * opened pages, while work that goes through the event loop is checked after settle(). Time stands
 * still unless a test advances the manual clock, which is how the ends of moods and pauses are
 * reached.
 */
#include "app/menu_bar_fixture.h"
#include "app/web_links.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Mood = AnimatedMark::Mood;
using MoodKind = AnimatedMark::MoodKind;

TEST(MenuBarController, OpeningRegistersTheTrayAndSwitchesShortcutsOffUntilClosed)
{
    MenuBarFixture f;
    int cardCloses = 0;
    // The card is an overlay that was open before the tray. Its callback counts the closes, so a
    // missing close and a double one both fail the check.
    f.layers.push(Layers::Kind::inlineCard, [&] { ++cardCloses; });
    // A focus left over from before, so that the nullopt check below proves that opening clears it
    // and not merely that it was never set.
    f.model.setFocused(TrayTile::help);

    f.controller.openPanel();
    EXPECT_TRUE(f.controller.isOpen());
    EXPECT_EQ(cardCloses, 1);
    // A single entry means that the tray took the card's place and was not stacked on top of it.
    ASSERT_EQ(f.layers.stack().size(), 1u);
    EXPECT_EQ(f.layers.stack().front()->kind(), Layers::Kind::tray);
    EXPECT_FALSE(f.shortcuts.isEnabled(ShortcutName::readSelection));
    EXPECT_EQ(f.model.focused(), std::nullopt);

    // Another overlay closes the tray through its layer.
    f.layers.push(Layers::Kind::review, [] {});
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_TRUE(f.shortcuts.isEnabled(ShortcutName::pronounceSelection));
    // The count covers the opening and the closing together: one refresh in total.
    EXPECT_EQ(f.hotkeyStatus.refreshes, 1);
    ASSERT_EQ(f.layers.stack().size(), 1u);
    EXPECT_EQ(f.layers.stack().front()->kind(), Layers::Kind::review);
}

TEST(MenuBarController, GreetingOnOpening)
{
    MenuBarFixture f;
    // The fixture starts with a user who was already met, so the first greeting has to be made
    // possible again.
    f.onboarding.met = false;
    f.controller.openPanel();
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::meet));
    EXPECT_TRUE(f.onboarding.met);
    f.controller.closePanel();

    // Five seconds outlast the fixture's one-second mood, so a leftover meet mood can't pass for a
    // new one.
    f.clock.advance(5s);
    f.controller.openPanel();  // nothing special: no mood
    EXPECT_EQ(f.model.oneShot(), std::nullopt);
    f.controller.closePanel();

    f.notice.record("1.0", true);
    f.notice.record("1.1", false);
    f.controller.openPanel();
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::happy));
    // Opening also marks the badge as seen. The stored key holds the version, so a later version
    // gives a different key and counts as unseen.
    EXPECT_EQ(f.model.badgeSeen(), QString("updated 1.1"));
    f.controller.closePanel();
    f.controller.openPanel();  // greeted once per launch
    EXPECT_EQ(f.model.oneShot(), std::nullopt);
    f.controller.closePanel();

    // The update greeting is used up by now, so the concern mood is tested without a rival.
    f.hotkeyStatus.problemTexts["readSelection"] = "In use";
    f.controller.openPanel();
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::concern));
}

TEST(MenuBarController, PauseTwiceDozesThenWakesAndDropsThePauseEnd)
{
    MenuBarFixture f;
    f.controller.openPanel();
    f.controller.act(TrayTile::pause);
    EXPECT_TRUE(f.controller.isOpen());
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::doze));
    EXPECT_TRUE(f.inlineSettings.pausedUntil.has_value());
    const auto sleepersWhilePaused = f.clock.sleeperCount();
    EXPECT_EQ(sleepersWhilePaused, 2u);  // the mood's end and the pause's end

    f.controller.act(TrayTile::pause);
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::wake));
    EXPECT_FALSE(f.inlineSettings.pausedUntil.has_value());
    // A cancelled wait leaves the clock only when the event loop resumes it; without this the
    // pause's wait could still be counted.
    MenuBarFixture::settle();
    EXPECT_EQ(f.clock.sleeperCount(), 1u);  // only the mood's end is left
}

TEST(MenuBarController, ThePauseEndRefreshesNowAndWakes)
{
    MenuBarFixture f;
    // The doze has to be over long before the pause ends, so that the wake mood below can come
    // only from the pause's end.
    f.moodLength = 100ms;
    f.controller.openPanel();
    f.controller.act(TrayTile::pause);
    f.clock.advance(1s);
    MenuBarFixture::settle();
    EXPECT_EQ(f.model.oneShot(), std::nullopt);
    // Together with the second above this makes 3600.05 s: one hour of pause and the margin.
    f.clock.advance(3599s + 50ms);  // the pause's end, plus the 0.05 s margin
    MenuBarFixture::settle();
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::wake));
    // The test never calls setNow, so the model's time was refreshed by the pause's end itself.
    EXPECT_EQ(f.model.now(), f.clock.now());
}

TEST(MenuBarController, MarksTogglesAutoCheckAndKeepsTheTrayOpen)
{
    MenuBarFixture f;
    f.controller.openPanel();
    f.controller.act(TrayTile::marks);
    EXPECT_TRUE(f.controller.isOpen());
    EXPECT_FALSE(f.inlineSettings.on);
    ASSERT_EQ(f.inlineSettings.chosen.size(), 1u);
    // The pair is the new value and where the choice came from: the first press switches checking
    // off, from the tile.
    EXPECT_EQ(f.inlineSettings.chosen[0], std::make_pair(false, AutoCheckSource::tile));
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::lower));
    f.controller.act(TrayTile::marks);
    // The mood follows the new state: lower after switching off, raise after switching on again.
    EXPECT_EQ(f.model.oneShot(), Mood::of(MoodKind::raise));
}

TEST(MenuBarController, SetupOpensAtTheStepTheChecklistAsksFor)
{
    MenuBarFixture f;
    // The fixture's checklist is complete, so the steps are taken away one at a time: no sources
    // leads to signIn, missing trust to accessibility, and nothing missing to demos. The tray
    // stays closed throughout, as act() doesn't need it open.
    f.model.setSources(std::nullopt);
    f.controller.act(TrayTile::setup);
    f.model.setSources(f.cloud.sources);
    f.trust.granted = false;
    f.controller.act(TrayTile::setup);
    f.trust.granted = true;
    f.controller.act(TrayTile::setup);
    EXPECT_EQ(f.setup.shownAt, (std::vector<SetupStep>{SetupStep::signIn, SetupStep::accessibility, SetupStep::demos}));
}

TEST(MenuBarController, SelectionCommandsCloseTheTrayAndFollowTheRead)
{
    MenuBarFixture f;
    f.router.readable = false;
    f.controller.openPanel();
    f.controller.act(TrayTile::translate);
    EXPECT_FALSE(f.controller.isOpen());
    // The read is tried, but since nothing is readable no action window follows.
    EXPECT_EQ(f.log, QStringList{"router.read 1"});

    f.router.readable = true;
    f.log.clear();
    f.controller.act(TrayTile::pronounce);
    f.controller.act(TrayTile::check);
    // Pronounce reads first and then shows its window, while check goes straight to the router
    // with no read before it.
    EXPECT_EQ(f.log, (QStringList{"router.read 2", "actionWindows.showPronounce", "router.checkPress default"}));
}

TEST(MenuBarController, SelectionCommandsWaitForTheFocusToComeBackFromTheTray)
{
    MenuBarFixture f;
    std::vector<std::function<void()>> held;
    // Keeps the commands instead of running them, as if the focus had not yet returned to the
    // front app.
    f.afterTrayCloses = [&](std::function<void()> command) { held.push_back(std::move(command)); };
    for (const TrayTile tile : {TrayTile::check, TrayTile::translate, TrayTile::pronounce}) {
        f.controller.openPanel();
        f.controller.act(tile);
        EXPECT_FALSE(f.controller.isOpen());
    }
    // FakeWrite doesn't write to the shared log, so it is the count of three held commands after
    // four presses that shows the draft did not wait.
    f.controller.act(TrayTile::newDraft);  // reads nothing: at once
    EXPECT_TRUE(f.log.isEmpty());
    ASSERT_EQ(held.size(), 3u);
    // Run in the order of the presses: check logs one entry, translate and pronounce two each,
    // which gives the five below.
    for (auto& command : held)
        command();
    EXPECT_EQ(f.log,
              (QStringList{"router.checkPress default", "router.read 1", "actionWindows.showTranslate", "router.read 2",
                           "actionWindows.showPronounce"}));
}

TEST(MenuBarController, UpdatedOpensTheChangelogOfTheNotedVersionThenClearsTheNote)
{
    MenuBarFixture f;
    // With no version noted the tile opens no page.
    f.controller.act(TrayTile::updated);
    EXPECT_TRUE(f.opened.empty());
    f.notice.record("2.3.0", true);
    f.notice.record("2.3.1", false);
    f.controller.act(TrayTile::updated);
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_EQ(f.opened[0], web_links::changelogURL("2.3.1")) << f.opened[0].toString().toStdString();
    // Clearing the note is enough to remove the row and the badge as well, because the model works
    // both out from the notice.
    EXPECT_EQ(f.notice.version(), std::nullopt);
    EXPECT_FALSE(f.model.showsUpdatedRow());
    EXPECT_EQ(f.model.badgeKey(), std::nullopt);
}

TEST(MenuBarController, ShortcutAndSettingsCloseTheTrayBeforeSettingsOpens)
{
    MenuBarFixture f;
    // The settings tile asks for no particular tab, so the one selected earlier has to survive.
    f.navigator.setSelection(SettingsTab::profile);
    f.controller.openPanel();
    f.controller.act(TrayTile::settings);
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_EQ(f.settingsWindowOpens, 0);  // opens after the current work
    MenuBarFixture::settle();
    EXPECT_EQ(f.settingsWindowOpens, 1);
    EXPECT_EQ(f.navigator.selection(), SettingsTab::profile);

    f.controller.openPanel();
    f.controller.act(TrayTile::shortcut);
    EXPECT_FALSE(f.controller.isOpen());
    MenuBarFixture::settle();
    EXPECT_EQ(f.settingsWindowOpens, 2);
    EXPECT_EQ(f.navigator.selection(), SettingsTab::shortcuts);
}

TEST(MenuBarController, WebAndAppCommands)
{
    MenuBarFixture f;
    f.controller.act(TrayTile::otherAll);
    f.controller.act(TrayTile::help);
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0].path(), "/download");
    EXPECT_EQ(f.opened[0].query(), "utm_source=linux&utm_medium=app");
    EXPECT_TRUE(f.opened[1].path().endsWith("/go/help"));

    f.controller.act(TrayTile::signIn);
    MenuBarFixture::settle();
    EXPECT_EQ(f.navigator.selection(), SettingsTab::account);
    EXPECT_EQ(f.account.signIns, std::vector<bool>{false});

    f.controller.act(TrayTile::outdated);
    ASSERT_EQ(f.updateCard.shownAt.size(), 1u);
    // The card is placed by the status item's frame, which the controller passes on as it gets it.
    EXPECT_EQ(f.updateCard.shownAt[0], f.statusFrame);

    f.controller.act(TrayTile::update);
    f.controller.act(TrayTile::checkForUpdates);
    MenuBarFixture::settle();
    EXPECT_EQ(f.navigator.selection(), SettingsTab::about) << "About shows the outcome of the check";
    f.controller.act(TrayTile::newDraft);
    f.controller.act(TrayTile::feedback);
    f.controller.act(TrayTile::quit);
    // The update and checkForUpdates tiles both lead to the updater, one check for each press.
    EXPECT_EQ(f.updater.checks, 2);
    EXPECT_EQ(f.write.shows, 1);
    EXPECT_EQ(f.feedback.opens, 1);
    EXPECT_EQ(f.quits, 1);
}

TEST(MenuBarController, KeysMoveTheFocusAndPressTheFocusedTile)
{
    MenuBarFixture f;
    EXPECT_FALSE(f.controller.handleKey(TrayKey::escape));  // closed: every key passes on
    f.controller.openPanel();
    EXPECT_TRUE(f.controller.handleKey(TrayKey::activate));  // nothing focused: consumed, nothing done
    EXPECT_TRUE(f.controller.isOpen());
    EXPECT_FALSE(f.controller.handleKey(TrayKey::other));

    // With nothing focused, Down enters at the first row, which holds only settings. The next Down
    // reaches marks, and Right moves to pause in the same row.
    f.controller.handleKey(TrayKey::down);
    EXPECT_EQ(f.model.focused(), TrayTile::settings);
    f.controller.handleKey(TrayKey::down);
    EXPECT_EQ(f.model.focused(), TrayTile::marks);
    f.controller.handleKey(TrayKey::right);
    EXPECT_EQ(f.model.focused(), TrayTile::pause);
    f.controller.handleKey(TrayKey::activate);
    EXPECT_TRUE(f.inlineSettings.pausedUntil.has_value());
    EXPECT_TRUE(f.controller.isOpen());

    f.controller.handleKey(TrayKey::escape);
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_EQ(f.model.focused(), std::nullopt);

    f.controller.openPanel();
    // The quit key closes the tray as well as asking to quit; the request arrives as a signal that
    // the fixture counts.
    f.controller.handleKey(TrayKey::quit);
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_EQ(f.quits, 1);
}

TEST(MenuBarController, OpeningLoadsTheSources)
{
    MenuBarFixture f;
    // It differs from the hosted source that the fixture gave the model, so equality below can
    // only come from the load on opening.
    CheckSources own{CheckSources::Cloud{.provider = "OpenAI",
                                         .model = "gpt",
                                         .credential = "key",
                                         .isHosted = false,
                                         .needsSignIn = false,
                                         .credits = std::nullopt}};
    f.cloud.sources = own;
    f.controller.openPanel();
    MenuBarFixture::settle();
    EXPECT_EQ(f.model.sources(), own);
}
