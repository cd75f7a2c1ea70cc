// Global shortcuts and posted keys against the X server of the test desktop.
#include "capture/marked_keystroke.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "support/platform/in_memory_defaults.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
// Qt calls the Super key Meta on X11. With empty defaults the tests expect readSelection to sit on
// these modifiers plus d, so a change of that default has to be followed here.
const auto controlShiftSuper = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;
// Lock keys of the server's default (evdev) keymap.
constexpr int capsLockKey = 66;
constexpr int numLockKey = 77;

// One press and release flips the lock, so calling this twice leaves it as it was. The pause keeps
// the event loop turning for 50 ms before the next key is posted.
void toggleLock(X11KeyPoster& poster, int keyCode)
{
    poster.postKeystroke(keyCode, Qt::NoModifier);
    QTest::qWait(50);
}
}  // namespace

TEST(X11Shortcuts, ARegisteredShortcutFiresOnReleaseWhateverLockIsOn)
{
    InMemoryDefaults defaults;
    X11HotkeyCenter center(defaults);
    X11KeyPoster poster(Clock::system());
    ASSERT_TRUE(center.isConnected());
    ASSERT_TRUE(poster.isConnected());

    int checks = 0;
    center.take(ShortcutName::readSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& released) {
        if (released == ShortcutName::readSelection)
            ++checks;
    });
    ASSERT_TRUE(center.isRegistered(ShortcutName::readSelection));
    const auto d = poster.keyCodeForCharacter(QStringLiteral("d"));
    ASSERT_TRUE(d);

    poster.postKeystroke(*d, controlShiftSuper);
    // qWaitFor turns the event loop while it checks the count, and gives up after 3 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return checks == 1; }, 3000));
    EXPECT_TRUE(poster.postedKeys().recognise(*d, true)) << "our own posted keys are known as ours";

    // A key grab in X matches the exact modifier state, Caps Lock and Num Lock included, so a grab
    // of the bare combination would miss these presses. Each round switches its lock off again,
    // and the two rounds take the count from 1 to 3.
    for (const int lock : {capsLockKey, numLockKey}) {
        toggleLock(poster, lock);
        poster.postKeystroke(*d, controlShiftSuper);
        toggleLock(poster, lock);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return checks == 3; }, 3000));

    // Another combination does not reach the handler; a switched-off center lets keys pass.
    poster.postKeystroke(*d, Qt::ControlModifier | Qt::ShiftModifier);
    center.setEnabled(false);
    poster.postKeystroke(*d, controlShiftSuper);
    // Silence can only be shown by waiting: a release from either post above would have 300 ms to
    // arrive and push the count past 3.
    QTest::qWait(300);
    EXPECT_EQ(checks, 3);
}

TEST(X11Shortcuts, ACombinationAnotherClientHoldsIsReportedAsTaken)
{
    InMemoryDefaults holderDefaults;
    auto holder = std::make_unique<X11HotkeyCenter>(holderDefaults);  // another X client
    holder->take(ShortcutName::readSelection);
    ASSERT_TRUE(holder->isRegistered(ShortcutName::readSelection));

    InMemoryDefaults defaults;
    X11HotkeyCenter center(defaults);
    // The refusal of one combination must not stop the other from being registered.
    center.take(ShortcutName::readSelection);
    center.take(ShortcutName::translateSelection);
    EXPECT_FALSE(center.isRegistered(ShortcutName::readSelection));
    EXPECT_TRUE(center.isRegistered(ShortcutName::translateSelection));

    holder.reset();
    // The holder has to be gone before this: switching off and on makes the center register its
    // combinations again.
    center.setEnabled(false);
    center.setEnabled(true);
    EXPECT_TRUE(center.isRegistered(ShortcutName::readSelection)) << "free again once the other client let go";
}

TEST(X11Shortcuts, MarkedPasteUsesTheLayoutsKey)
{
    InMemoryDefaults defaults;
    X11HotkeyCenter center(defaults);
    X11KeyPoster poster(Clock::system());
    const QKeyCombination paste(Qt::ControlModifier, Qt::Key_V);
    // Putting the shortcut on Ctrl+V lets the posted paste itself set it off, so it can be counted
    // without a text field to paste into.
    center.setShortcut(ShortcutName::pronounceSelection, paste);
    int pastes = 0;
    center.take(ShortcutName::pronounceSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& released) {
        if (released == ShortcutName::pronounceSelection)
            ++pastes;
    });
    ASSERT_TRUE(center.isRegistered(ShortcutName::pronounceSelection));

    EXPECT_EQ(poster.keyCodeForCharacter(QStringLiteral("v")), FallbackKeyCode::v) << "the US layout";
    // No key of this layout types é, so the lookup answers nothing instead of a near match.
    EXPECT_EQ(poster.keyCodeForCharacter(QStringLiteral("\u00E9")), std::nullopt);
    postMarkedKeystroke(poster, QStringLiteral("v"), FallbackKeyCode::v);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pastes == 1; }, 3000));
    EXPECT_EQ(poster.heldModifiers(), Qt::NoModifier) << "no modifier stays down";
}
