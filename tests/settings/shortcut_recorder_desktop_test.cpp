// The Shortcuts panel's recorder against the desktop's real key grabs: another program (a second
// hotkey center on its own X connection) holds a combination first, and a letter that only a
// German keyboard has is recorded and grabbed, and is missed once the layout has no such key.
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "profiles/profile_store.h"
#include "settings/hotkey_panel_model.h"
#include "settings/shortcut_status.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/keyboard_layout_switch.h"
#include "support/ui/view_harness.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto ctrlShiftSuper = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;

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
    theirs.onKeyUp(check, [] {});
    ASSERT_TRUE(theirs.isRegistered(check));

    InMemoryDefaults defaults;
    X11HotkeyCenter center(defaults);
    QStringList fired;
    for (const QString& name : HotkeyCenter::allShortcutNames())
        center.onKeyUp(name, [&fired, name] { fired << name; });
    HotkeyRegistrationStatus status(center);
    status.refresh();
    ProfileStore store(defaults, [] { return QStringList{"en-US"}; });
    HotkeyPanelModel model({.center = &center,
                            .status = &status,
                            .store = &store,
                            .voices = {},
                            .beep = [] {},
                            .openProfileTab = {},
                            .markVisited = {}});
    ViewHarness view;
    ASSERT_TRUE(view.load("HotkeyPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}))
        << view.errors().toStdString();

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
    EXPECT_TRUE(waitForCondition([&] { return fired.contains(check); }, 3000));

    // The US layout has no Ö: the card says so at the switch, blaming no other app, and the
    // problem goes when the layout comes back.
    const QString offLayout = "Ctrl+Shift+Super+\u00D6 isn\u2019t on the current keyboard layout, so Parlavent can\u2019t use it. "
                              "Switch the layout back, record another, or use Check Selection in the tray menu.";
    ASSERT_TRUE(layouts.set("us", "", 0));
    EXPECT_TRUE(waitForCondition([&] { return view.text("shortcuts.message." + check) == offLayout; }, 5000))
        << view.text("shortcuts.message." + check).toStdString();
    ASSERT_TRUE(layouts.set("de", "", 0));
    EXPECT_TRUE(waitForCondition([&] { return view.text("shortcuts.message." + check).isEmpty(); }, 5000))
        << view.text("shortcuts.message." + check).toStdString();
}

}  // namespace
