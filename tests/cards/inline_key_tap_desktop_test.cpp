// The card keys against the X server of the test desktop and a real text field: while a card
// shows, the keys it takes never reach the field and every other key does; once it closes, all
// of them reach the field again.
#include "cards/inline_key_tap.h"
#include "platform/linux/x11_key_tap.h"
#include "support/platform/text_app_keyboard_fixture.h"

#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {
// Key codes of the server's default (evdev) keymap.
constexpr unsigned returnKey = 36;
constexpr unsigned backspaceKey = 22;
constexpr unsigned escapeKey = 9;
constexpr unsigned superKey = 133;
constexpr unsigned letterAKey = 38;
constexpr unsigned tabKey = 23;
constexpr unsigned shiftKey = 50;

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

// Whether the window that held the keyboard focus still holds it, as its toolkit tracks it from
// the focus events the X server tells it (seen from a connection of our own).
class FocusOfFocusedWindow {
public:
    FocusOfFocusedWindow() : m_connection(xcb_connect(nullptr, nullptr))
    {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        m_window = focus ? focus->focus : XCB_NONE;
        free(focus);
        const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &mask);
    }
    ~FocusOfFocusedWindow() { xcb_disconnect(m_connection); }
    bool watches() const { return m_window != XCB_NONE && m_window != XCB_INPUT_FOCUS_POINTER_ROOT; }
    bool holdsFocus()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const uint8_t type = event->response_type & 0x7f;
            // Those of detail NotifyPointer only say the pointer lies within.
            if ((type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT)
                && reinterpret_cast<const xcb_focus_in_event_t*>(event)->detail != XCB_NOTIFY_DETAIL_POINTER)
                m_holds = type == XCB_FOCUS_IN;
            free(event);
        }
        return m_holds;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window = XCB_NONE;
    bool m_holds = true;
};

}  // namespace

TEST_F(InlineKeyTapDesktopTest, TabAndShiftTabReachTheCardAloneAndTheAppKeepsTheFocus)
{
    // A card's buttons: Tab and Shift+Tab are its keys, and taking them moves no focus away
    // from the app, not even while the key is held (its screen reader would read it anew).
    FocusOfFocusedWindow focus;
    ASSERT_TRUE(focus.watches());
    tap.watched = {Qt::Key_Tab};
    tap.keys = {Key::nextAction, Key::previousAction};
    tap.start();
    ASSERT_TRUE(tap.isRunning());
    const std::vector<std::pair<std::vector<unsigned>, Key>> keys = {{{}, Key::nextAction}, {{shiftKey}, Key::previousAction}};
    for (const auto& [modifiers, key] : keys) {
        delivered.clear();
        for (const unsigned modifier : modifiers)
            user.post(modifier, true);
        user.post(tabKey, true);
        ASSERT_TRUE(waitForCondition([&] { return !delivered.empty(); }, 3000));
        EXPECT_EQ(delivered.front(), key);
        EXPECT_TRUE(focus.holdsFocus()) << "while the key is held, " << int(key);
        user.post(tabKey, false);
        for (const unsigned modifier : modifiers)
            user.post(modifier, false);
        EXPECT_TRUE(focus.holdsFocus()) << int(key);
    }
    ASSERT_TRUE(typeAndExpect(letterAKey, {}, u"a"_qs)) << "a card key reached the field: " << area().toStdString();

    tap.stop();
    ASSERT_TRUE(typeAndExpect(tabKey, {}, u"a\t"_qs)) << area().toStdString();
}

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
