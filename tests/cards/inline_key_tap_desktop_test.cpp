// The card keys against the X server of the test desktop and a real text field: while a card
// shows, the keys it takes never reach the field and every other key does; once it closes, all
// of them reach the field again.
#include "cards/inline_key_tap.h"
#include "platform/linux/x11_key_tap.h"
#include "support/platform/text_app_keyboard_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
// Key codes of the server's default (evdev) keymap.
constexpr unsigned returnKey = 36;
constexpr unsigned backspaceKey = 22;
constexpr unsigned escapeKey = 9;
constexpr unsigned superKey = 133;
constexpr unsigned letterAKey = 38;

using Key = InlineKeyTap::Key;

class InlineKeyTapDesktopTest : public TextAppKeyboardTest {
protected:
    InlineKeyTapDesktopTest()
    {
        QObject::connect(&tap, &InlineKeyTap::keyTaken, [this](Key key) { delivered.push_back(key); });
    }
    // Types the key and waits until the field holds `expected`.
    bool typeAndExpect(unsigned keyCode, std::initializer_list<unsigned> modifiers, const QString& expected)
    {
        user.type(keyCode, modifiers);
        return waitForCondition([&] { return area() == expected; }, 3000);
    }

    InlineKeyTap tap{[this] { return std::make_unique<X11KeyTap>(ours.postedKeys()); }};
    std::vector<Key> delivered;
};

}  // namespace

TEST_F(InlineKeyTapDesktopTest, TheOpenCardsKeysAreSwallowedAndReachTheAppOnceItCloses)
{
    ASSERT_TRUE(typeAndExpect(letterAKey, {}, u"a"_qs)) << area().toStdString();

    // The issues card: Return, Backspace and Escape are its own; a letter is the app's.
    tap.keys = {Key::up, Key::down, Key::accept, Key::skip, Key::close};
    tap.start();
    ASSERT_TRUE(tap.isRunning());
    user.type(returnKey);
    user.type(backspaceKey);
    user.type(escapeKey);
    ASSERT_TRUE(typeAndExpect(letterAKey, {}, u"aa"_qs)) << "a card key reached the field: " << area().toStdString();
    EXPECT_EQ(delivered, (std::vector<Key>{Key::accept, Key::skip, Key::close}));

    // The mark card takes Super+Return, not Return: that one is replayed to the app.
    delivered.clear();
    tap.keys = {Key::close, Key::markAccept, Key::markUp, Key::markDown};
    user.type(returnKey, {superKey});
    ASSERT_TRUE(typeAndExpect(returnKey, {}, u"aa\n"_qs)) << area().toStdString();
    EXPECT_EQ(delivered, (std::vector<Key>{Key::markAccept}));

    // Closed: the card keys are the app's again.
    delivered.clear();
    tap.stop();
    EXPECT_FALSE(tap.isRunning());
    ASSERT_TRUE(typeAndExpect(backspaceKey, {}, u"aa"_qs)) << area().toStdString();
    ASSERT_TRUE(typeAndExpect(returnKey, {}, u"aa\n"_qs)) << area().toStdString();
    EXPECT_TRUE(delivered.empty());
}
