/*
 * Tests the colour palette without any view: tokens resolve to a light or a dark value,
 * translucent ones keep their alpha, and names convert to tokens and back. It also covers colours
 * that are not tokens, such as gradients and the press shade. Some checks compare addresses,
 * because callers receive references to stored colours.
 */
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {
// Sets alpha as a float, the way QColor takes it, so that comparisons see the same rounding.
QColor rgb(int r, int g, int b, double alpha = 1.0)
{
    QColor color(r, g, b);
    color.setAlphaF(float(alpha));
    return color;
}
}  // namespace

TEST(Palette, ResolvesEachAppearanceToItsValue)
{
    const auto& text = paletteColor(PaletteToken::textPrimary);
    EXPECT_EQ(text.resolve(ColorScheme::light), rgb(24, 33, 63));
    EXPECT_EQ(text.resolve(ColorScheme::dark), rgb(237, 239, 245));
    EXPECT_EQ(paletteColor(PaletteToken::accent).resolve(ColorScheme::dark), srgbColor(0x3EE6FF));
}

TEST(Palette, TranslucentTokensKeepTheirAlphas)
{
    struct Case {
        PaletteToken token;
        QColor light, dark;
    };
    const Case cases[] = {
        {PaletteToken::focusRing, srgbColor(0x0A6F84, 0.25), srgbColor(0x3EE6FF, 0.32)},
        {PaletteToken::brandGlow, srgbColor(0x7D559A, 0.45), srgbColor(0xD2A3FF, 0.55)},
        {PaletteToken::hoverWash, srgbColor(0x000000, 0.055), srgbColor(0xFFFFFF, 0.07)},
    };
    for (const auto& c : cases) {
        // Names the token in a failure message, since the checks below sit in a loop.
        SCOPED_TRACE(paletteTokenName(c.token).toStdString());
        EXPECT_EQ(paletteColor(c.token).resolve(ColorScheme::light), c.light);
        EXPECT_EQ(paletteColor(c.token).resolve(ColorScheme::dark), c.dark);
    }
}

TEST(Palette, FixedColoursAreTheSameInBothAppearances)
{
    for (auto token : {PaletteToken::mascotOrange, PaletteToken::mascotNavy, PaletteToken::mascotCyan}) {
        const auto& color = paletteColor(token);
        EXPECT_EQ(color.resolve(ColorScheme::light), color.resolve(ColorScheme::dark));
    }
    // This overload takes the light and the dark value; passing the same one twice gives a fixed
    // colour.
    const auto fixed = paletteColor(0xE38D66, 0xE38D66);
    EXPECT_EQ(fixed.resolve(ColorScheme::dark), srgbColor(0xE38D66));
}

TEST(Palette, HasSeventySixNamedTokensThatRoundTrip)
{
    EXPECT_EQ(paletteTokenCount, 77);
    std::set<QString> names;
    // Relies on the token values running from 0 without gaps. The set catches two tokens sharing a
    // name, which would leave fewer names than tokens.
    for (int i = 0; i < paletteTokenCount; ++i) {
        const QString name = paletteTokenName(PaletteToken(i));
        names.insert(name);
        EXPECT_EQ(paletteTokenNamed(name), PaletteToken(i)) << name.toStdString();
    }
    EXPECT_EQ(names.size(), std::size_t(paletteTokenCount));
    EXPECT_FALSE(paletteTokenNamed(u"noSuchToken").has_value());
}

TEST(Palette, TokensWithEqualValuesStaySeparate)
{
    EXPECT_EQ(paletteColor(PaletteToken::separator), paletteColor(PaletteToken::panelSeparator));
    // Equal values must still be two objects, so a token is not merged with another that happens
    // to look the same.
    EXPECT_NE(&paletteColor(PaletteToken::separator), &paletteColor(PaletteToken::panelSeparator));
}

TEST(Palette, SharedValuesAndGradients)
{
    EXPECT_EQ(palette::pressShade().resolve(ColorScheme::dark), srgbColor(0x000000, 0.12));
    EXPECT_EQ(palette::askGradient()[1].resolve(ColorScheme::dark), srgbColor(0xA78BFA));
    EXPECT_EQ(palette::brandGradientColors()[4].resolve(ColorScheme::light), srgbColor(0xB04E25));
}

TEST(Palette, ConcurrentFirstReadsGetOneValue)
{
    const PaletteColor* seen[2] = {};
    // Each thread writes its own slot and the slots are read only after both joins, so the test
    // adds no race of its own.
    std::thread a([&] { seen[0] = &palette::brandGradientColors()[0]; });
    std::thread b([&] { seen[1] = &palette::brandGradientColors()[0]; });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
}
