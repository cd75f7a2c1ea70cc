/*
 * Exercises shortcut storage, key grabs and the registry of posted key events without a real
 * keyboard. The simulated center reads shortcuts from in-memory defaults, lists held combinations
 * in grabbed and refuses those in takenElsewhere; the tests release keys or change the keymap by
 * hand and watch the keyUp and registrationChanged signals. A name has to be taken before it is
 * registered, and its grab then follows the stored combination and the enabled switches until it
 * is let go.
 */
#include "platform/posted_key_registry.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"

#include <gtest/gtest.h>

namespace {
// The default of readSelection, which the tests rely on when nothing is stored. Qt's Meta modifier
// appears as Super in the display text.
const QKeyCombination checkDefault(Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier, Qt::Key_D);
const QKeyCombination altK(Qt::AltModifier, Qt::Key_K);
}  // namespace

TEST(HotkeyCenter, DefaultsStoredShortcutsAndDisplayText)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    EXPECT_EQ(HotkeyCenter::allShortcutNames(),
              (QStringList{QStringLiteral("readSelection"), QStringLiteral("translateSelection"),
                           QStringLiteral("pronounceSelection")}));
    EXPECT_EQ(center.shortcut(ShortcutName::readSelection), checkDefault);
    EXPECT_EQ(HotkeyCenter::displayText(*center.shortcut(ShortcutName::translateSelection)), QStringLiteral("Ctrl+Shift+Super+T"));
    // The flags carry no order, so the text puts the modifiers in its own: Ctrl, Alt, Super.
    EXPECT_EQ(HotkeyCenter::displayText(QKeyCombination(Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier, Qt::Key_P)),
              QStringLiteral("Ctrl+Alt+Super+P"));
    EXPECT_EQ(HotkeyCenter::keyCharacter(checkDefault), QStringLiteral("d"));
    EXPECT_EQ(center.shortcut(QStringLiteral("other")), std::nullopt);

    center.setShortcut(ShortcutName::readSelection, altK);
    EXPECT_EQ(defaults.stringValue(ShortcutName::readSelection), QStringLiteral("Alt+K"));
    // A second center over the same defaults sees the change, so the shortcut has to come from the
    // store and not from the first center's memory.
    SimulatedHotkeyCenter reopened(defaults);
    EXPECT_EQ(reopened.shortcut(ShortcutName::readSelection), altK);

    // A cleared shortcut is not the same as an absent key: absent, as at the start of this test,
    // gives the default, while cleared gives none. Resetting therefore removes the key.
    center.setShortcut(ShortcutName::readSelection, std::nullopt);
    EXPECT_EQ(center.shortcut(ShortcutName::readSelection), std::nullopt);
    defaults.setString(ShortcutName::readSelection, QStringLiteral("Nonsense+"));
    EXPECT_EQ(center.shortcut(ShortcutName::readSelection), checkDefault) << "an unreadable value stands for the default";
    center.resetToDefault(ShortcutName::readSelection);
    EXPECT_FALSE(defaults.contains(ShortcutName::readSelection));
}

TEST(HotkeyCenter, GrabsWhileTakenAndEnabled)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    int checks = 0;
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    center.take(ShortcutName::readSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& released) {
        if (released == ShortcutName::readSelection)
            ++checks;
    });
    EXPECT_TRUE(center.isRegistered(ShortcutName::readSelection));
    center.release(checkDefault);
    EXPECT_EQ(checks, 1);

    // Disabling the center drops the grab itself, so the same release is no longer counted. The
    // name stays taken meanwhile: the grab comes back later without a second take.
    center.setEnabled(false);
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    EXPECT_TRUE(center.grabbed.isEmpty());
    center.release(checkDefault);
    EXPECT_EQ(checks, 1);
    center.setEnabled(true);

    center.setEnabled(ShortcutName::readSelection, false);
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    center.setEnabled(ShortcutName::readSelection, true);

    // A new combination replaces the grab, also when another writer changes the stored value.
    defaults.setString(ShortcutName::readSelection, QStringLiteral("Alt+K"));
    // The list has to hold altK alone, so the old combination was given up, and writing to the
    // defaults was enough to cause it.
    EXPECT_EQ(center.grabbed, QList<QKeyCombination>{altK});
    center.release(altK);
    EXPECT_EQ(checks, 2);

    center.letGo(ShortcutName::readSelection);
    EXPECT_TRUE(center.grabbed.isEmpty());
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
}

TEST(HotkeyCenter, ACombinationHeldElsewhereIsNotRegisteredUntilRetried)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    center.takenElsewhere = {checkDefault};
    int changes = 0;
    QObject::connect(&center, &HotkeyCenter::registrationChanged, [&] { ++changes; });
    center.take(ShortcutName::readSelection);
    center.take(ShortcutName::translateSelection);
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    EXPECT_TRUE(center.isRegistered(ShortcutName::translateSelection));
    // Each take reports once, the refused one as well as the successful one.
    EXPECT_EQ(changes, 2);

    center.takenElsewhere.clear();
    // Switching off and on again tries the taken names anew, which picks up the combination that
    // has become free.
    center.setEnabled(false);
    center.setEnabled(true);
    EXPECT_TRUE(center.isRegistered(ShortcutName::readSelection));
}

TEST(HotkeyCenter, AKeymapChangeTakesEveryShortcutAgainAndReportsIt)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    center.takenElsewhere = {checkDefault};  // as when the layout had no key for the letter
    center.take(ShortcutName::readSelection);
    center.take(ShortcutName::translateSelection);
    ASSERT_FALSE(center.isRegistered(ShortcutName::readSelection));
    int changes = 0;
    // Connected after the two takes, so their signals are not in the count.
    QObject::connect(&center, &HotkeyCenter::registrationChanged, [&] { ++changes; });

    center.takenElsewhere.clear();
    center.changeKeymap();
    // One signal covers the whole keymap change, although two names were taken again.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(center.isRegistered(ShortcutName::readSelection));
    EXPECT_TRUE(center.isRegistered(ShortcutName::translateSelection));
    EXPECT_EQ(center.grabbed.size(), 2) << "each combination held once";

    // A keymap change can also cost a grab: readSelection is refused this time, which leaves one
    // combination held.
    center.takenElsewhere = {checkDefault};
    center.changeKeymap();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    EXPECT_EQ(center.grabbed.size(), 1);
}

TEST(HotkeyCenter, TwoNamesOnOneCombinationShareTheGrab)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    QStringList fired;
    // Puts translateSelection on the default of readSelection, so both names want the same keys
    // before either is taken.
    center.setShortcut(ShortcutName::translateSelection, checkDefault);
    center.take(ShortcutName::readSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& released) {
        if (released == ShortcutName::readSelection)
            fired.append(ShortcutName::readSelection);
    });
    center.take(ShortcutName::translateSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& released) {
        if (released == ShortcutName::translateSelection)
            fired.append(ShortcutName::translateSelection);
    });
    EXPECT_EQ(center.grabbed.size(), 1);
    // A single release of the shared combination emits keyUp once for each of the two names.
    center.release(checkDefault);
    EXPECT_EQ(fired.size(), 2);

    center.letGo(ShortcutName::readSelection);
    EXPECT_TRUE(center.isRegistered(ShortcutName::translateSelection)) << "the other name keeps the grab";
    EXPECT_EQ(center.grabbed.size(), 1);
}

TEST(PostedKeyRegistry, RecognisesEachPostedEventOnceWhileFresh)
{
    ManualClock clock;
    PostedKeyRegistry registry(clock);
    registry.notePosted(55, true);
    registry.notePosted(55, false);
    EXPECT_FALSE(registry.recognise(54, true));
    EXPECT_TRUE(registry.recognise(55, false));
    // A match uses up its entry, so asking for 55 with false a second time fails, although 55 was
    // also noted with true.
    EXPECT_FALSE(registry.recognise(55, false));

    // One millisecond past the lifetime; the manual clock gets there without waiting.
    clock.advance(PostedKeyRegistry::lifetime + std::chrono::milliseconds(1));
    EXPECT_FALSE(registry.recognise(55, true)) << "an event no tap saw in time is forgotten";
    // The expired entry is no longer pending, even though nothing matched it.
    EXPECT_EQ(registry.pendingCount(), 0u);
}
