/*
 * Runs plain functions, with no window and no QML: some turn a settings button's flags into three
 * colour names, others build help and shortcut text. The colour test chains three calls, role
 * flags to look, pointer flags to state, then look and state to colours, and compares the whole
 * result with a table row. The text tests compare finished strings, so separators and modifier
 * order count too.
 */
#include "ui/control_styles.h"

#include "ui/key_names.h"

#include <gtest/gtest.h>

TEST(SettingsButtonStyle, ColoursFollowLookAndState)
{
    // The first two flags choose the look and the last three the state, in the order the two
    // helpers take them.
    struct Case {
        bool destructive, prominent, enabled, pressed, hovered;
        ButtonColors expected;
    };
    const Case cases[] = {
        {false, false, true, false, false, {"controlFill", "controlBorder", "textPrimary"}},
        {false, false, true, false, true, {"controlFillHover", "controlBorderHover", "textPrimary"}},
        // A press wins over hovering.
        {false, false, true, true, true, {"controlFillPressed", "controlBorderPressed", "textPrimary"}},
        {false, true, true, false, true, {"accentHover", "accentHover", "onAccent"}},
        // Disabled buttons rest, whatever the pointer does.
        {false, true, false, true, true, {"accent", "accent", "onAccent"}},
        // The destructive role wins over prominence, with white text.
        {true, true, true, false, false, {"destructive", "destructive", "white"}},
        {true, false, true, true, false, {"destructivePressed", "destructivePressed", "white"}},
    };
    for (const auto& c : cases) {
        const auto colors = settingsButtonColors(settingsButtonLook(c.destructive, c.prominent),
                                                 settingsButtonState(c.enabled, c.pressed, c.hovered));
        EXPECT_EQ(colors, c.expected) << colors.fill.toStdString();
    }
}

TEST(KeyHelp, NamesTheKeyAfterAMiddleDot)
{
    EXPECT_EQ(keyHelp("Accept", QString("Return")), QString::fromUtf8("Accept \u00B7 Return"));
    // No key means no help at all here, whereas closeButtonHelp falls back to the bare word.
    EXPECT_EQ(keyHelp("Accept", std::nullopt), QString());
    EXPECT_EQ(closeButtonHelp(std::nullopt), "Close");
    EXPECT_EQ(closeButtonHelp(QString("esc")), QString::fromUtf8("Close \u00B7 esc"));
}

TEST(KeyNames, UseTheDesktopsModifierNamesNeverGlyphs)
{
    // Modifiers have a fixed order, Shift before Super but after Ctrl. A two-step sequence keeps
    // both chords, joined by a comma.
    const std::vector<std::pair<QString, QString>> cases{
        {key_names::commandReturn(), "Ctrl+Return"},
        {key_names::shiftCommandReturn(), "Ctrl+Shift+Return"},
        {key_names::optionCommandReturn(), "Ctrl+Alt+Return"},
        {shortcutText(QKeySequence(Qt::CTRL | Qt::Key_B)), "Ctrl+B"},
        {shortcutText(QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_D)), "Shift+Super+D"},
        {shortcutText(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1)), "Ctrl+Alt+1"},
        {shortcutText(QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C)), "Ctrl+K, Ctrl+C"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}
