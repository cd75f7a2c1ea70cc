/*
 * Chooses a settings button's colours in steps: the role flags give a look, the interaction flags
 * give a state, and the two together give palette token names. The QML method runs these steps and
 * packs the names into a map.
 */
#include "ui/control_styles.h"

ButtonLook settingsButtonLook(bool destructive, bool prominent)
{
    if (destructive)
        return ButtonLook::destructive;
    return prominent ? ButtonLook::prominent : ButtonLook::plain;
}

ButtonState settingsButtonState(bool enabled, bool pressed, bool hovered)
{
    if (!enabled)
        return ButtonState::rest;
    if (pressed)
        return ButtonState::pressed;
    return hovered ? ButtonState::hovered : ButtonState::rest;
}

ButtonColors settingsButtonColors(ButtonLook look, ButtonState state)
{
    // Indexed by ButtonState, so the order must stay rest, hovered, pressed. A pressed prominent
    // button gets "accentPressed" for fill and border, while its text token takes no suffix.
    static const QString suffix[] = {QString(), QStringLiteral("Hover"), QStringLiteral("Pressed")};
    const QString& s = suffix[int(state)];
    switch (look) {
    case ButtonLook::destructive:
        return {QStringLiteral("destructive") + s, QStringLiteral("destructive") + s, QStringLiteral("white")};
    case ButtonLook::prominent: return {QStringLiteral("accent") + s, QStringLiteral("accent") + s, QStringLiteral("onAccent")};
    case ButtonLook::plain: break;
    }
    return {QStringLiteral("controlFill") + s, QStringLiteral("controlBorder") + s, QStringLiteral("textPrimary")};
}

QVariantMap QmlControlStyles::settingsButtonColors(bool destructive, bool prominent, bool enabled, bool pressed,
                                                   bool hovered) const
{
    // The leading :: reaches the free function, which the method of the same name hides here.
    const auto colors =
        ::settingsButtonColors(settingsButtonLook(destructive, prominent), settingsButtonState(enabled, pressed, hovered));
    return {
        {QStringLiteral("fill"), colors.fill}, {QStringLiteral("border"), colors.border}, {QStringLiteral("text"), colors.text}};
}
