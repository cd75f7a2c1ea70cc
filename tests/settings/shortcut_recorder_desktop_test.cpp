// The Shortcuts panel's recorder against the desktop's real key grabs: another program (a second
// hotkey center on its own X connection) holds a combination first, a letter that only a German
// keyboard has is recorded and grabbed and is missed once the layout has no such key, and keys
// that another program holds reach the recorder through the X server.
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "profiles/profile_store.h"
#include "settings/hotkey_panel_model.h"
#include "settings/shortcut_status.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/keyboard_layout_switch.h"
#include "support/ui/view_harness.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto ctrlShiftSuper = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;

// The Shortcuts panel over a hotkey center on the desktop, each name's releases recorded.
struct RecorderOnDesktop {
    RecorderOnDesktop()
    {
        for (const QString& name : HotkeyCenter::allShortcutNames())
            center.take(name);
        QObject::connect(&center, &HotkeyCenter::keyUp, [this](const QString& name) { fired << name; });
        status.refresh();
    }
    bool load() { return view.load("HotkeyPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}); }
    QString message(const QString& name) const { return view.text("shortcuts.message." + name); }

    InMemoryDefaults defaults;
    X11HotkeyCenter center{defaults};
    QStringList fired;
    HotkeyRegistrationStatus status{center};
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    HotkeyPanelModel model{{.center = &center,
                            .status = &status,
                            .store = &store}};
    ViewHarness view;  // last: taken down before the model
};

TEST(ShortcutRecorderDesktop, ShowsKeysAnotherProgramHoldsAndTakesALetterOfTheLayout)
{
    KeyboardLayoutSwitch layouts;  // puts the layout back at the end
    ASSERT_TRUE(layouts.set("de", "", 0));
    const QKeyCombination k(ctrlShiftSuper, Qt::Key_K);
    const QString check = ShortcutName::readSelection;

    // Another program takes Ctrl+Shift+Super+K first.
    InMemoryDefaults theirDefaults;
    X11HotkeyCenter theirs(theirDefaults);
    theirs.setShortcut(check, k);
    theirs.take(check);
    ASSERT_TRUE(theirs.isRegistered(check));

    RecorderOnDesktop t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    X11HotkeyCenter& center = t.center;
    ViewHarness& view = t.view;

    view.click("shortcuts.recorder." + check);
    view.pressKey(Qt::Key_K, ctrlShiftSuper);
    EXPECT_EQ(center.shortcut(check), k);
    EXPECT_FALSE(center.isRegistered(check));
    EXPECT_EQ(view.text("shortcuts.message." + check),
              "Your desktop didn\u2019t give Ctrl+Shift+Super+K to Parlavent \u2014 another app may have claimed it. Record "
              "another, or use Check Selection in the tray menu.");

    // Ö exists only on the German keyboard: recorded, grabbed, and it runs the check.
    view.click("shortcuts.recorder." + check);
    view.pressKey(Qt::Key_Odiaeresis, ctrlShiftSuper);
    const QKeyCombination o(ctrlShiftSuper, Qt::Key_Odiaeresis);
    EXPECT_EQ(center.shortcut(check), o);
    EXPECT_TRUE(center.isRegistered(check));
    EXPECT_EQ(view.text("shortcuts.message." + check), "");

    X11KeyPoster poster(Clock::system());
    const auto keyCode = poster.keyCodeForCharacter(QStringLiteral("\u00F6"));
    ASSERT_TRUE(keyCode.has_value());
    poster.postKeystroke(*keyCode, ctrlShiftSuper);
    EXPECT_TRUE(waitForCondition([&] { return t.fired.contains(check); }, appReactionLimit));

    // The US layout has no Ö: the card says so at the switch, blaming no other app, and the
    // problem goes when the layout comes back.
    const QString offLayout = "Ctrl+Shift+Super+\u00D6 isn\u2019t on the current keyboard layout, so Parlavent can\u2019t use it. "
                              "Switch the layout back, record another, or use Check Selection in the tray menu.";
    ASSERT_TRUE(layouts.set("us", "", 0));
    EXPECT_TRUE(waitForCondition([&] { return view.text("shortcuts.message." + check) == offLayout; }, appReactionLimit))
        << view.text("shortcuts.message." + check).toStdString();
    ASSERT_TRUE(layouts.set("de", "", 0));
    EXPECT_TRUE(waitForCondition([&] { return view.text("shortcuts.message." + check).isEmpty(); }, appReactionLimit))
        << view.text("shortcuts.message." + check).toStdString();
}

// Keys typed on the keyboard (through the X server, not handed to the view) that another program
// holds with a passive grab: while recording, the window holds the whole keyboard, so the
// recorder gets them, stores them, and the card tells that the desktop did not give them.
TEST(ShortcutRecorderDesktop, TypedKeysThatAnotherProgramHoldsReachTheRecorder)
{
    KeyboardLayoutSwitch layouts;
    ASSERT_TRUE(layouts.set("us", "", 0));
    const QString check = ShortcutName::readSelection;
    const QKeyCombination held(Qt::ControlModifier | Qt::AltModifier, Qt::Key_J);

    InMemoryDefaults theirDefaults;
    X11HotkeyCenter theirs(theirDefaults);
    int theirPresses = 0;
    theirs.setShortcut(check, held);
    theirs.take(check);
    QObject::connect(&theirs, &HotkeyCenter::keyUp, [&theirPresses] { ++theirPresses; });
    ASSERT_TRUE(theirs.isRegistered(check));

    RecorderOnDesktop t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.window()->requestActivate();
    ASSERT_TRUE(waitForCondition([&] { return QGuiApplication::focusWindow() == t.view.window(); }, appReactionLimit));

    t.view.click("shortcuts.recorder." + check);
    ASSERT_EQ(t.model.recordingName(), check);
    X11KeyPoster poster(Clock::system());
    const auto keyCode = poster.keyCodeForCharacter(QStringLiteral("j"));
    ASSERT_TRUE(keyCode.has_value());
    poster.postKeystroke(*keyCode, held.keyboardModifiers());
    EXPECT_TRUE(waitForCondition([&] { return t.center.shortcut(check) == held; }, appReactionLimit)) << "the recorder never got the keys";
    EXPECT_EQ(t.model.recordingName(), "");
    EXPECT_FALSE(t.center.isRegistered(check));
    EXPECT_EQ(t.message(check),
              "Your desktop didn\u2019t give Ctrl+Alt+J to Parlavent \u2014 another app may have claimed it. Record another, "
              "or use Check Selection in the tray menu.");
    QCoreApplication::processEvents();
    EXPECT_EQ(theirPresses, 0) << "the keys went to the program that holds them";
}

}  // namespace
