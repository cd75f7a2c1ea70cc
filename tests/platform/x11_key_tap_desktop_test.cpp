// The key tap against the X server of the test desktop and a real text field: what the tap
// swallows never reaches the field, everything else does.
#include "platform/linux/x11_key_tap.h"
#include "support/platform/text_app_keyboard_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {
// Key codes of the server's default (evdev) keymap.
constexpr unsigned tabKey = 23;
constexpr unsigned leftAltKey = 64;
constexpr unsigned leftShiftKey = 50;

using X11KeyTapTest = TextAppKeyboardTest;
}  // namespace

TEST_F(X11KeyTapTest, SwallowedKeysNeverReachTheFieldAndAllOthersDo)
{
    X11KeyTap tap(ours.postedKeys());
    std::vector<TappedKey> seen;
    const auto a = ours.keyCodeForCharacter(QStringLiteral("a"));
    const auto b = ours.keyCodeForCharacter(QStringLiteral("b"));
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(tap.start({Qt::Key_Tab, Qt::Key_A}, [&](const TappedKey& key) {
        seen.push_back(key);
        // Tab alone is taken; A and every other Tab go on.
        return key.key == Qt::Key_Tab && key.modifiers == Qt::NoModifier ? KeyTapVerdict::swallow : KeyTapVerdict::pass;
    }));
    EXPECT_TRUE(tap.isRunning());

    // A held Tab: its press, its repeats and its release reach the tap, none the field.
    user.post(tabKey, true);
    QTest::qWait(900);  // past the keyboard's repeat delay
    user.post(tabKey, false);
    user.type(unsigned(*a));  // watched, passed
    user.type(unsigned(*b));  // not watched
    ASSERT_TRUE(waitForCondition([&] { return area() == u"ab"; }, appReactionLimit)) << area().toStdString();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), (TappedKey{Qt::Key_Tab, {}, true, false}));
    for (auto repeat = seen.begin() + 1; repeat < seen.end() - 2; ++repeat)
        EXPECT_EQ(*repeat, (TappedKey{Qt::Key_Tab, {}, true, true}));
    EXPECT_EQ(seen[seen.size() - 2], (TappedKey{Qt::Key_Tab, {}, false, false}));
    EXPECT_EQ(seen.back(), (TappedKey{Qt::Key_A, {}, true, false})) << "a passed press's release goes straight to the app";

    // Our own posted Tab passes without reaching the handler.
    seen.clear();
    ours.postKeystroke(int(tabKey), Qt::NoModifier);
    ASSERT_TRUE(waitForCondition([&] { return area() == u"ab\t"; }, appReactionLimit));
    EXPECT_TRUE(seen.empty());

    // Once stopped, Tab reaches the field again.
    tap.stop();
    EXPECT_FALSE(tap.isRunning());
    user.type(tabKey);
    EXPECT_TRUE(waitForCondition([&] { return area() == u"ab\t\t"; }, appReactionLimit));
    EXPECT_TRUE(seen.empty());
}

TEST_F(X11KeyTapTest, ACombinationAnotherClientHoldsStaysWithItAndALockNeverCounts)
{
    // The window manager's way: Alt+Tab held by another client, with and without Caps Lock.
    DesktopKeyboard windowManager;
    const Window root = DefaultRootWindow(windowManager.display());
    for (const unsigned lock : {0u, unsigned(LockMask)})
        XGrabKey(windowManager.display(), tabKey, Mod1Mask | lock, root, False, GrabModeAsync, GrabModeAsync);
    XSync(windowManager.display(), False);

    X11KeyTap tap(ours.postedKeys());
    std::vector<TappedKey> seen;
    ASSERT_TRUE(tap.start({Qt::Key_Tab}, [&](const TappedKey& key) {
        seen.push_back(key);
        return KeyTapVerdict::swallow;
    }));
    user.type(tabKey, {leftAltKey});
    user.type(tabKey, {leftShiftKey});
    ours.postKeystroke(66, Qt::NoModifier);  // Caps Lock on
    QTest::qWait(50);
    user.type(tabKey);
    ours.postKeystroke(66, Qt::NoModifier);  // and off
    ASSERT_TRUE(waitForCondition([&] { return seen.size() >= 4; }, appReactionLimit));
    QTest::qWait(200);
    const std::vector<TappedKey> expected{{Qt::Key_Tab, Qt::ShiftModifier, true, false},
                                          {Qt::Key_Tab, Qt::ShiftModifier, false, false},
                                          {Qt::Key_Tab, {}, true, false},
                                          {Qt::Key_Tab, {}, false, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(area(), QString()) << "nothing reached the field";

    // A second tap cannot take the key without modifiers from the first.
    X11KeyTap second(ours.postedKeys());
    EXPECT_FALSE(second.start({Qt::Key_Tab}, [](const TappedKey&) { return KeyTapVerdict::swallow; }));
    EXPECT_FALSE(second.isRunning());
}
