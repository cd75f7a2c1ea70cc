/*
 * Overwrites roles of the given palette with token colours resolved for one scheme and returns the
 * changed copy. The colours are fixed values, so a change of scheme needs another call. Roles not
 * named here keep what the caller passed in.
 */
#include "ui/widget_palette.h"

#include "ui/palette.h"

QPalette widgetPalette(QPalette colours, ColorScheme scheme)
{
    const auto set = [&](QPalette::ColorRole role, PaletteToken token) {
        colours.setColor(QPalette::All, role, paletteColor(token).resolve(scheme));
    };
    set(QPalette::Window, PaletteToken::windowBackground);
    set(QPalette::WindowText, PaletteToken::textPrimary);
    set(QPalette::Base, PaletteToken::fieldBackground);
    set(QPalette::AlternateBase, PaletteToken::sectionFill);
    set(QPalette::Text, PaletteToken::textPrimary);
    set(QPalette::PlaceholderText, PaletteToken::textMuted);
    set(QPalette::Button, PaletteToken::controlFill);
    set(QPalette::ButtonText, PaletteToken::textPrimary);
    // The bevels, lightest to darkest, from the controls' fills and borders.
    set(QPalette::Light, PaletteToken::controlFillHover);
    set(QPalette::Midlight, PaletteToken::controlFill);
    set(QPalette::Mid, PaletteToken::controlBorder);
    set(QPalette::Dark, PaletteToken::controlBorderHover);
    set(QPalette::Shadow, PaletteToken::controlBorderHover);
    set(QPalette::ToolTipBase, PaletteToken::panelBackground);
    set(QPalette::ToolTipText, PaletteToken::textPrimary);
    set(QPalette::Link, PaletteToken::tealText);
    // Must follow the calls above: QPalette::All writes the disabled group too, so textPrimary
    // would overwrite these colours if they were set first.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, paletteColor(PaletteToken::textFaint).resolve(scheme));
    return colours;
}
