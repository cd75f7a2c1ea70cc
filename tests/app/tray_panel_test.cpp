/*
 * Checks the tray's helper functions with plain values, without a window or a real tray. The
 * placement tests hand over a panel size, an icon rectangle or none, the screens and the pointer,
 * and expect the panel's top left corner. The others cover the mapping of keys to commands, the
 * choice of badge and label, and the short texts of the panel.
 */
#include "app/status_icon.h"
#include "app/tray_panel.h"
#include "app/tray_view_model.h"

#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

namespace {
const QSize trayPanelSize(320, 400);
// The first rectangle is the whole screen, the second the part that a 24-point panel at the top
// leaves free.
const TrayScreen wideScreen{QRect(0, 0, 1920, 1080), QRect(0, 24, 1920, 1056)};
}  // namespace

// The panel's x is the icon's right edge less the panel's width, then held inside the screen: 1524
// - 320 = 1204 stays, 124 - 320 = -196 is raised to 8, and 1920 - 320 = 1600 is lowered to 1592.
TEST(TrayPanelPlacement, UnderTheIconItsRightEdgesAligned)
{
    // A tray in a 24-point top panel: 6 points below the panel's edge.
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, QRect(1500, 0, 24, 24), {wideScreen}, {}), QPoint(1524 - 320, 24 + 6));
    // Near the left edge: kept 8 points inside.
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, QRect(100, 0, 24, 24), {wideScreen}, {}).x(), 8);
    // At the right edge the icon's right edge leaves the panel 8 points inside too.
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, QRect(1910, 0, 10, 24), {wideScreen}, {}).x(), 1920 - 320 - 8);
}

TEST(TrayPanelPlacement, ATrayAtTheBottomOpensThePanelUpwards)
{
    // The free area ends at 1050 and the icon lies below that, so the panel's bottom edge goes 6
    // points above it, at 1044, and its top to 644.
    const TrayScreen bottomPanel{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1050)};
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, QRect(1800, 1054, 22, 22), {bottomPanel}, {}),
              QPoint(1822 - 320, 1050 - 6 - 400));
}

TEST(TrayPanelPlacement, OnTheScreenThatHoldsTheIcon)
{
    const TrayScreen left{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800)};
    const TrayScreen right{QRect(1280, 0, 1920, 1080), QRect(1280, 30, 1920, 1050)};
    // Aligned with the icon, the panel would start at 1314 - 320 = 994, on the left screen. It is
    // held 8 points inside the screen with the icon instead, and its top follows that screen's
    // free area.
    const QPoint origin = trayPanelOrigin(trayPanelSize, QRect(1290, 2, 24, 24), {left, right}, {});
    EXPECT_EQ(origin, QPoint(1280 + 8, 30 + 6));
}

TEST(TrayPanelPlacement, WithoutAnIconCentredUnderTheTopOfThePointersScreen)
{
    const TrayScreen left{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800)};
    const TrayScreen right{QRect(1280, 0, 1920, 1080), QRect(1280, 30, 1920, 1050)};
    // The pointer at x 2000 picks the right screen. Centring gives 1280 + 800 = 2080, and the top
    // lies 80 points below the free area's edge, at 110.
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, std::nullopt, {left, right}, QPoint(2000, 500)),
              QPoint(1280 + (1920 - 320) / 2, 30 + 80));
    // No screen at all: a 1440 × 900 one stands in.
    EXPECT_EQ(trayPanelOrigin(trayPanelSize, std::nullopt, {}, {}), QPoint((1440 - 320) / 2, 80));
}

TEST(TrayPanelKeys, KeysAndTheirTrayCommands)
{
    // The keypad modifier does not change a command, so Enter and the arrows work from the keypad
    // too. Shift+Tab arrives as Backtab with Shift still set. Control does matter: it turns Q into
    // quit, and Return into a key that is passed on.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        TrayKey expected;
    } cases[] = {
        {Qt::Key_Escape, {}, TrayKey::escape},
        {Qt::Key_Return, {}, TrayKey::activate},
        {Qt::Key_Enter, Qt::KeypadModifier, TrayKey::activate},
        {Qt::Key_Space, {}, TrayKey::activate},
        {Qt::Key_Left, Qt::KeypadModifier, TrayKey::left},
        {Qt::Key_Right, {}, TrayKey::right},
        {Qt::Key_Up, {}, TrayKey::up},
        {Qt::Key_Down, {}, TrayKey::down},
        {Qt::Key_Tab, {}, TrayKey::next},
        {Qt::Key_Backtab, Qt::ShiftModifier, TrayKey::previous},
        {Qt::Key_Q, Qt::ControlModifier, TrayKey::quit},
        {Qt::Key_Comma, Qt::ControlModifier, TrayKey::settings},
        {Qt::Key_Q, {}, TrayKey::other},  // reaches the views
        {Qt::Key_Return, Qt::ControlModifier, TrayKey::other},
        {Qt::Key_A, {}, TrayKey::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trayKeyFor(c.key, c.modifiers), c.expected) << c.key;
}

TEST(StatusItemLook, TheBadgeFollowsTheFirstThingThatWaitsUntilSeen)
{
    EXPECT_EQ(statusItemLook(false, false, std::nullopt, false), (StatusItemLook{std::nullopt, "Parlavent"}));
    // With all three waiting, the update wins; the next two cases drop one each, which gives the
    // order update, setup, updated.
    EXPECT_EQ(statusItemLook(true, true, QString("2.3"), false),
              (StatusItemLook{StatusBadge::update, "Parlavent, update available"}));
    EXPECT_EQ(statusItemLook(false, true, QString("2.3"), false),
              (StatusItemLook{StatusBadge::setup, "Parlavent, setup unfinished"}));
    EXPECT_EQ(statusItemLook(false, false, QString("2.3"), false),
              (StatusItemLook{StatusBadge::updated, "Parlavent, updated to 2.3"}));
    // Seen: no badge, the label still says what waits.
    EXPECT_EQ(statusItemLook(true, false, std::nullopt, true),
              (StatusItemLook{std::nullopt, "Parlavent, update available"}));
}

TEST(TrayTexts, ToggleValuesAndShortcutHelp)
{
    // Off wins over any text given with it, and an empty text while on falls back to "On".
    EXPECT_EQ(trayToggleValue(false, "1 hour"), "Off");
    EXPECT_EQ(trayToggleValue(true, ""), "On");
    EXPECT_EQ(trayToggleValue(true, "Until 14:30"), "Until 14:30");
    EXPECT_EQ(trayShortcutHelp("Check Selection", QString("Ctrl+Shift+Super+D"), false), "Check Selection · Ctrl+Shift+Super+D");
    // The shortcut is left out when the last argument is true, as well as when there is none to
    // show.
    EXPECT_EQ(trayShortcutHelp("Check Selection", QString("Ctrl+Shift+Super+D"), true), "Check Selection");
    EXPECT_EQ(trayShortcutHelp("Check Selection", std::nullopt, false), "Check Selection");
}

TEST(TrayPanelOrigin, AClickPointStandsInForAnIconWithoutPlace)
{
    // The pointer on a StatusNotifier tray at the top right of the second screen.
    const QList<TrayScreen> screens{{QRect(0, 0, 1600, 1000), QRect(0, 24, 1600, 976)},
                                    {QRect(1600, 0, 1600, 1000), QRect(1600, 24, 1600, 976)}};
    // The one-point rectangle ends at 3151, so the panel starts at 2831, still left of the limit
    // 3200 - 8 - 320 = 2872. The second click would give 3199 - 320 = 2879 and is held at that
    // limit.
    EXPECT_EQ(trayPanelOrigin(QSize(320, 400), QRect(3150, 12, 1, 1), screens, {}), QPoint(3151 - 320, 24 + 6));
    // Near a screen's right edge the panel keeps 8 points inside it.
    EXPECT_EQ(trayPanelOrigin(QSize(320, 400), QRect(3198, 12, 1, 1), screens, {}), QPoint(3200 - 8 - 320, 24 + 6));
}

TEST(TrayTexts, ThePauseEndShowsHoursAndMinutes)
{
    const QTime end(20, 53, 21);
    EXPECT_EQ(trayClockTime(end, QLocale::c()), "20:53");  // the C locale's short style has seconds
    EXPECT_EQ(trayClockTime(end, QLocale(QLocale::German, QLocale::Germany)), "20:53");
    // Locale data differ in whether a narrow no-break space (U+202F) or a plain space stands
    // before PM, so both are taken out before comparing.
    EXPECT_EQ(trayClockTime(end, QLocale(QLocale::English, QLocale::UnitedStates)).remove(QChar(0x202F)).remove(' '), "8:53PM");
}
