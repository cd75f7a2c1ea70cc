/*
 * Expands one token list into a table of names with light and dark colours, and answers lookups by
 * token or by name from it. A token's numeric value is its row, so both directions share the same
 * table. The press shade and the gradients stand apart from the tokens, as fixed values built on
 * first use.
 */
#include "ui/palette.h"

QColor srgbColor(quint32 rgb, double alpha)
{
    // Only the low 24 bits count: 0x0891B2 gives red 8, green 145, blue 178. Opacity comes from
    // `alpha` alone.
    QColor color(QRgb(rgb & 0xFFFFFFu));
    color.setAlphaF(float(alpha));
    return color;
}

PaletteColor paletteColor(quint32 light, quint32 dark)
{
    return {srgbColor(light), srgbColor(dark)};
}

PaletteColor paletteColor(QColor light, QColor dark)
{
    return {std::move(light), std::move(dark)};
}

namespace {
struct TokenEntry {
    const char* name;
    PaletteColor color;
};

// Function-local statics: built once, thread-safely, on first read.
const std::array<TokenEntry, paletteTokenCount>& tokenTable()
{
    // Rows follow the order of the macro's list, which must match the enum's order, since lookups
    // index by the token's value.
    static const std::array<TokenEntry, paletteTokenCount> table = {{
#define PARLAVENT_TOKEN_ENTRY(name, l, la, d, da) {#name, paletteColor(srgbColor(l, la), srgbColor(d, da))},
        PARLAVENT_PALETTE_TOKENS(PARLAVENT_TOKEN_ENTRY)
#undef PARLAVENT_TOKEN_ENTRY
    }};
    return table;
}
}  // namespace

const PaletteColor& paletteColor(PaletteToken token)
{
    // The index is not checked: `token` must be below paletteTokenCount.
    return tokenTable()[std::size_t(token)].color;
}

QString paletteTokenName(PaletteToken token)
{
    return QString::fromLatin1(tokenTable()[std::size_t(token)].name);
}

std::optional<PaletteToken> paletteTokenNamed(QStringView name)
{
    const auto& table = tokenTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The match is exact and case-sensitive; the row found converts straight back to its
        // token.
        if (name == QLatin1String(table[i].name))
            return PaletteToken(i);
    }
    return std::nullopt;
}

namespace palette {
const PaletteColor& pressShade()
{
    static const PaletteColor shade = paletteColor(srgbColor(0x000000, 0.12), srgbColor(0x000000, 0.12));
    return shade;
}

const std::array<PaletteColor, 3>& askGradient()
{
    static const std::array<PaletteColor, 3> stops = {paletteColor(0x0891B2, 0x22D3EE), paletteColor(0x7C3AED, 0xA78BFA),
                                                      paletteColor(0xEA580C, 0xFB923C)};
    return stops;
}

const std::array<PaletteColor, 5>& brandGradientColors()
{
    static const std::array<PaletteColor, 5> colors = {paletteColor(0x0A6F84, 0x3EE6FF), paletteColor(0x4865A0, 0x8DC6FF),
                                                       paletteColor(0x7D559A, 0xD2A3FF), paletteColor(0xA34970, 0xF68BB6),
                                                       paletteColor(0xB04E25, 0xF08A5E)};
    return colors;
}
}  // namespace palette
