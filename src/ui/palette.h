/*
 * One macro list drives the tokens: PARLAVENT_PALETTE_TOKENS takes the name of another macro as X
 * and applies it to each row, here once for the enumerators of PaletteToken and once for their
 * count. A row is therefore the single place to add, rename or recolour a token, and the order of
 * the rows is the numeric order of the enum. Code that draws holds a PaletteColor with both
 * appearances and picks a side late, by passing a ColorScheme to resolve. The colours in namespace
 * palette have no row, so they have no PaletteToken and do not enter the count.
 */
#pragma once
// The palette: the named colours with which every view draws. Each token holds a light and a
// dark value, defined once here; views read them through the QML singleton Palette, C++ drawing
// code through paletteColor(token).resolve(scheme).

#include "platform/appearance.h"

#include <QColor>
#include <QStringView>

#include <array>
#include <optional>

// A colour that follows the appearance: one value for light, one for dark.
struct PaletteColor {
    // Used for each scheme that is not ColorScheme::dark, because resolve tests for dark alone. It
    // must stay the first member: PaletteColor{a, b} fills members in order, and light before dark
    // is also the order of the token rows and of the paletteColor parameters.
    QColor light;
    // Used for ColorScheme::dark alone. A colour that ignores the appearance still needs this
    // member filled with the same value as light, as the mascotOrange row does with 0xD7784F on
    // both sides. Left out of a braced initialiser it becomes an invalid QColor, not a copy of
    // light.
    QColor dark;

    // The result is a plain copy with no tie to the appearance, so code that stores it has to
    // resolve again when the scheme changes. The alpha travels with the chosen side: the values of
    // the hoverWash row give black at 0.055 for light and white at 0.07 for dark.
    QColor resolve(ColorScheme scheme) const { return scheme == ColorScheme::dark ? dark : light; }
    // Compares both sides, so two colours that look alike in one appearance can still differ. The
    // accent and teal rows share 0x3EE6FF in dark but have 0x18213F and 0x0A6F84 in light, which
    // makes them unequal. The reverse holds too: teal and tealText carry the same four values, so
    // equality of colours does not tell which token a colour came from.
    bool operator==(const PaletteColor&) const = default;
};

// Two 24-bit sRGB values 0xRRGGBB with alpha 1; equal values make a fixed colour.
PaletteColor paletteColor(quint32 light, quint32 dark);
// Two colours with alphas of their own.
PaletteColor paletteColor(QColor light, QColor dark);
// A 24-bit sRGB value 0xRRGGBB with an alpha.
QColor srgbColor(quint32 rgb, double alpha = 1.0);

// name, light value, light alpha, dark value, dark alpha. hoverWash is black and white with alphas.
#define PARLAVENT_PALETTE_TOKENS(X)                                                                                              \
    X(windowBackground, 0xFFFFFF, 1.0, 0x141822, 1.0)                                                                            \
    X(sidebarBackground, 0xF6F7F9, 1.0, 0x12151F, 1.0)                                                                           \
    X(panelBackground, 0xFFFFFF, 1.0, 0x161A26, 1.0)                                                                             \
    X(sectionFill, 0xF6F7F9, 1.0, 0x1D2231, 1.0)                                                                                 \
    X(panelInsetFill, 0xEEF1F7, 1.0, 0x242A3B, 1.0)                                                                              \
    X(fieldBackground, 0xFFFFFF, 1.0, 0x12151F, 1.0)                                                                             \
    X(panelFieldFill, 0xF1F3F7, 1.0, 0x12151F, 1.0)                                                                              \
    X(panelFieldBorder, 0xE6E9EF, 1.0, 0x2A3044, 1.0)                                                                            \
    X(controlFill, 0xEEF0F4, 1.0, 0x2A3044, 1.0)                                                                                 \
    X(controlFillHover, 0xE6E9EF, 1.0, 0x333A4F, 1.0)                                                                            \
    X(controlFillPressed, 0xDDE1EA, 1.0, 0x1D2231, 1.0)                                                                          \
    X(controlBorder, 0xD5D9E2, 1.0, 0x3C4459, 1.0)                                                                               \
    X(controlBorderHover, 0xC3C8D3, 1.0, 0x5C6378, 1.0)                                                                          \
    X(controlBorderPressed, 0xC3C8D3, 1.0, 0x3C4459, 1.0)                                                                        \
    X(separator, 0xE1E4EA, 1.0, 0x30374B, 1.0)                                                                                   \
    X(panelSeparator, 0xE1E4EA, 1.0, 0x30374B, 1.0)                                                                              \
    X(sidebarSelection, 0xE3E8F4, 1.0, 0x262D40, 1.0)                                                                            \
    X(selectedText, 0xB4D7FF, 1.0, 0x3A5F8C, 1.0)                                                                                \
    X(sidebarHover, 0xECEFF5, 1.0, 0x1A1F2D, 1.0)                                                                                \
    X(hoverWash, 0x000000, 0.055, 0xFFFFFF, 0.07)                                                                                \
    X(textPrimary, 0x18213F, 1.0, 0xEDEFF5, 1.0)                                                                                 \
    X(textSecondary, 0x474E6A, 1.0, 0xB2B8C9, 1.0)                                                                               \
    X(textTertiary, 0x5F6680, 1.0, 0x8A91A6, 1.0)                                                                                \
    X(textFaint, 0x7A8099, 1.0, 0x5C6378, 1.0)                                                                                   \
    X(textMuted, 0x5F6680, 1.0, 0x868DA2, 1.0)                                                                                   \
    X(keycapText, 0x474E6A, 1.0, 0xC6CBD9, 1.0)                                                                                  \
    X(accent, 0x18213F, 1.0, 0x3EE6FF, 1.0)                                                                                      \
    X(accentHover, 0x2A3563, 1.0, 0x7AEEFF, 1.0)                                                                                 \
    X(accentPressed, 0x0F1530, 1.0, 0x22C3DC, 1.0)                                                                               \
    X(onAccent, 0xFFFFFF, 1.0, 0x0E1119, 1.0)                                                                                    \
    X(badgeCountText, 0xFFFFFF, 1.0, 0x0E1119, 1.0)                                                                              \
    X(teal, 0x0A6F84, 1.0, 0x3EE6FF, 1.0)                                                                                        \
    X(tealText, 0x0A6F84, 1.0, 0x3EE6FF, 1.0)                                                                                    \
    X(focusRing, 0x0A6F84, 0.25, 0x3EE6FF, 0.32)                                                                                 \
    X(tealWash, 0xE6F7FB, 1.0, 0x123447, 1.0)                                                                                    \
    X(tealWashBorder, 0x9ED7E3, 1.0, 0x2E6F86, 1.0)                                                                              \
    X(tealWashText, 0x0A6F84, 1.0, 0x9FEFFF, 1.0)                                                                                \
    X(tealHighlight, 0xD9F8FF, 1.0, 0x123447, 1.0)                                                                               \
    X(pillOutline, 0xA9B7C0, 1.0, 0x48606F, 1.0)                                                                                 \
    X(success, 0x2F7D3A, 1.0, 0x4DB956, 1.0)                                                                                     \
    X(successBadgeFill, 0xDCEBD9, 1.0, 0x1C2E20, 1.0)                                                                            \
    X(successBannerFill, 0xE4F2E6, 1.0, 0x16241A, 1.0)                                                                           \
    X(successBannerBorder, 0xAFCFB4, 1.0, 0x27452C, 1.0)                                                                         \
    X(danger, 0xA8372A, 1.0, 0xF58D7C, 1.0)                                                                                      \
    X(dangerBannerBorder, 0xD8AFA6, 1.0, 0x5E3733, 1.0)                                                                          \
    X(destructive, 0x9E3324, 1.0, 0x8E2C20, 1.0)                                                                                 \
    X(destructiveHover, 0xAA3B2B, 1.0, 0x9A3326, 1.0)                                                                            \
    X(destructivePressed, 0x862A1E, 1.0, 0x7A2519, 1.0)                                                                          \
    X(warning, 0x9A6510, 1.0, 0xE08700, 1.0)                                                                                     \
    X(betaBadgeText, 0x9A6510, 1.0, 0xF0AA50, 1.0)                                                                               \
    X(betaBadgeFill, 0xFAECD0, 1.0, 0x362B20, 1.0)                                                                               \
    X(issueInk, 0xB04227, 1.0, 0xD9694A, 1.0)                                                                                    \
    X(issueTint, 0xF7E0D6, 1.0, 0x3A1F18, 1.0)                                                                                   \
    X(toneInk, 0x3D4E59, 1.0, 0x9FBDCE, 1.0)                                                                                     \
    X(slate, 0x3D4E59, 1.0, 0x9FBDCE, 1.0)                                                                                       \
    X(slateTint, 0xDEE8EE, 1.0, 0x1E2C34, 1.0)                                                                                   \
    X(removedText, 0xB04E25, 1.0, 0xF08A5E, 1.0)                                                                                 \
    X(neutralBadgeFill, 0xE6E9EF, 1.0, 0x2A3044, 1.0)                                                                            \
    X(neutralBadgeText, 0x5F6680, 1.0, 0x868DA2, 1.0)                                                                            \
    X(tagFill, 0xDDE1EA, 1.0, 0x333A4F, 1.0)                                                                                     \
    X(tagText, 0x474E6A, 1.0, 0xC6CBD9, 1.0)                                                                                     \
    X(overlayBorder, 0xC6CCD8, 1.0, 0x3C4459, 1.0)                                                                               \
    X(overlayText, 0x474E6A, 1.0, 0xC6CBD9, 1.0)                                                                                 \
    X(switchOffTrack, 0xC6CCD8, 1.0, 0x3C4459, 1.0)                                                                              \
    X(switchOffKnob, 0x5F6680, 1.0, 0x868DA2, 1.0)                                                                               \
    X(systemSwitchOffTrack, 0xD9D9DE, 1.0, 0x39393D, 1.0)                                                                        \
    X(brandGlow, 0x7D559A, 0.45, 0xD2A3FF, 0.55)                                                                                 \
    X(mascotOrange, 0xD7784F, 1.0, 0xD7784F, 1.0)                                                                                \
    X(mascotNavy, 0x18213F, 1.0, 0x18213F, 1.0)                                                                                  \
    X(mascotCyan, 0x3EE6FF, 1.0, 0x3EE6FF, 1.0)                                                                                  \
    X(trayCardFill, 0xFFFFFF, 0.74, 0xFFFFFF, 0.08)                                                                              \
    X(trayCardBorder, 0x000000, 0.10, 0xFFFFFF, 0.14)                                                                            \
    X(trayWell, 0x000000, 0.07, 0xFFFFFF, 0.10)                                                                                  \
    X(accentWash, 0x0A6F84, 0.10, 0x3EE6FF, 0.12)                                                                                \
    X(accentTrack, 0x0A6F84, 0.16, 0x3EE6FF, 0.18)                                                                               \
    X(warningWash, 0xE08700, 0.13, 0xE08700, 0.16)                                                                               \
    X(trayBadgeFill, 0xFFFFFF, 0.22, 0xFFFFFF, 0.22)

// The enumerators count up from 0 without gaps in the order of the rows: windowBackground is 0,
// sidebarBackground 1, and the last row is paletteTokenCount - 1. A token cast to int can thus
// index an array of paletteTokenCount entries. Inserting or moving a row renumbers the tokens
// after it, so a number kept outside the program would then point at another colour; the name does
// not shift that way.
enum class PaletteToken {
// Keeps the name of a row and drops its four values, which must still be accepted because X is
// called with five arguments. The comma after the last enumerator is allowed in C++. The helper is
// undefined straight after use so that it does not reach the files that include this header, while
// the list macro stays defined for them to expand again.
#define PARLAVENT_TOKEN_ENUM(name, l, la, d, da) name,
    // Becomes windowBackground, sidebarBackground, panelBackground and so on. A row with more or
    // fewer than five arguments stops the build here. Within the list, each row but the last needs
    // its closing backslash, and a // comment between rows would swallow all the rows after it,
    // because lines are joined before comments are removed.
    PARLAVENT_PALETTE_TOKENS(PARLAVENT_TOKEN_ENUM)
#undef PARLAVENT_TOKEN_ENUM
};

// Each row adds the text +1 behind the leading 0, so a list of three rows would read 0 +1 +1 +1
// and give 3, and an empty list would still compile and give 0. The sum is a constant expression,
// fit for array sizes and static_assert, and it follows the list without a number to update by
// hand. The semicolon stands alone at the end because the directives need lines of their own.
inline constexpr int paletteTokenCount = 0
#define PARLAVENT_TOKEN_COUNT(name, l, la, d, da) +1
    PARLAVENT_PALETTE_TOKENS(PARLAVENT_TOKEN_COUNT)
#undef PARLAVENT_TOKEN_COUNT
    ;

// The token's value; built once, read-only.
const PaletteColor& paletteColor(PaletteToken token);
// C++ enumerators carry no text at run time, so a token cannot be printed or stored by name
// without this function; a cast to int yields just the position of its row. The string is returned
// by value and belongs to the caller.
QString paletteTokenName(PaletteToken token);
// The optional keeps an unknown name apart from a real token. A plain default would not do, since
// value 0 is windowBackground and would pass for a valid colour. Callers have to test the result
// before they read it. The QStringView parameter accepts a QString or a slice of one without
// copying the characters, which need to live just as long as the call.
std::optional<PaletteToken> paletteTokenNamed(QStringView name);

namespace palette {
// Black at opacity 0.12 in both appearances: laid over a pressed button.
const PaletteColor& pressShade();
// The Ask gradient's stops, leading to trailing: cyan, violet, orange.
const std::array<PaletteColor, 3>& askGradient();
// The five colours of the brand gradient, leading to trailing.
const std::array<PaletteColor, 5>& brandGradientColors();
}  // namespace palette
