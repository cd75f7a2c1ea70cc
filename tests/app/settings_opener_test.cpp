/*
 * Checks that SettingsOpener selects the tab and asks for activation, and that its request for the
 * window comes later, through the event loop. The tests differ in what is connected to its
 * signals, as an opener without a window receiver behaves differently.
 */
#include "app/settings_opener.h"

#include "support/common/log_capture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
void settle()
{
    // Several rounds, because handling one event can post the next.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
}  // namespace

TEST(OpenSettings, SelectsTheShownTabThenOpensOneWindowLater)
{
    SettingsNavigator navigator;
    int activations = 0;
    int opens = 0;
    int selections = 0;
    QObject::connect(&navigator, &SettingsNavigator::selectionChanged, [&] { ++selections; });
    SettingsOpener opener(navigator);
    QObject::connect(&opener, &SettingsOpener::activationRequested, [&] { ++activations; });
    QObject::connect(&opener, &SettingsOpener::windowRequested, [&] { ++opens; });

    opener.openSettings(SettingsTab::models);
    // A request for models ends up at account, the tab that is shown for it.
    EXPECT_EQ(navigator.selection(), SettingsTab::account);
    EXPECT_EQ(opens, 0);  // after the caller's current work
    opener.openSettings(SettingsTab::apps);
    settle();
    EXPECT_EQ(navigator.selection(), SettingsTab::apps);
    EXPECT_EQ(opens, 2);  // the opener brings one window forward each time
    EXPECT_EQ(activations, 2);

    opener.openSettings(SettingsTab::apps);  // the same tab notifies again
    opener.openSettings(std::nullopt);
    settle();
    // Account, apps and apps again make three; nullopt keeps the tab and doesn't notify.
    EXPECT_EQ(selections, 3);
    EXPECT_EQ(navigator.selection(), SettingsTab::apps);
}

TEST(OpenSettings, WithoutAWindowOpenerOnlyActivates)
{
    SettingsNavigator navigator;
    int activations = 0;
    SettingsOpener opener(navigator);
    // Nothing is connected to windowRequested here, yet the tab is still selected.
    QObject::connect(&opener, &SettingsOpener::activationRequested, [&] { ++activations; });
    opener.openSettings(SettingsTab::profile);
    settle();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(navigator.selection(), SettingsTab::profile);
}

TEST(OpenSettings, SaysSoWhileNoWindowCanOpen)
{
    SettingsNavigator navigator;
    SettingsOpener opener(navigator);
    // Has to exist before the call in order to catch its message.
    LogCapture log;
    opener.openSettings(SettingsTab::shortcuts);
    settle();
    EXPECT_TRUE(log.contains(QtInfoMsg, "settings: no Settings window yet, tab shortcuts"));
}
