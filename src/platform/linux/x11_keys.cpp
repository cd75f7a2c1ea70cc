/*
 * Translates Qt keys into X keysyms, and X modifier state into Qt modifiers. The masks are a
 * snapshot: read() asks the display where the keymap puts Alt, Super and the locks, and the other
 * two methods use the stored values, so a changed keymap needs a new read().
 */
#include "platform/linux/x11_keys.h"

#include "platform/linux/xkb_keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

unsigned long keysymForKey(Qt::Key key)
{
    // Below Key_Escape, Qt key values are Unicode code points: Key_A (0x41) is looked up as "a"
    // (0x61).
    if (key >= 0x20 && key < Qt::Key_Escape)
        return KeySym(XkbKeymap::keysymOfCharacter(QChar::toLower(char32_t(key))));
    // Both ranges run without gaps, so Key_F5 gives XK_F1 + 4, which is XK_F5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_PageUp: return XK_Page_Up;
    case Qt::Key_PageDown: return XK_Page_Down;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    default: return NoSymbol;
    }
}

X11ModifierMasks X11ModifierMasks::read(Display* display)
{
    X11ModifierMasks masks;
    masks.alt = XkbKeysymToModifiers(display, XK_Alt_L);
    masks.super = XkbKeysymToModifiers(display, XK_Super_L);
    QList<unsigned> locks{LockMask};
    for (const KeySym lock : {KeySym(XK_Num_Lock), KeySym(XK_Scroll_Lock)}) {
        const unsigned mask = XkbKeysymToModifiers(display, lock);
        // A lock on no modifier has mask 0 and adds nothing.
        if (mask != 0 && !locks.contains(mask))
            locks.append(mask);
    }
    // Subset 0 comes first, so lockVariants starts with 0, which the key tap takes as the plain
    // key. Locks 0x02 and 0x10 give 0, 0x02, 0x10, 0x12.
    for (unsigned subset = 0; subset < (1u << locks.size()); ++subset) {
        unsigned variant = 0;
        for (qsizetype bit = 0; bit < locks.size(); ++bit) {
            if (subset & (1u << bit))
                variant |= locks[bit];
        }
        if (!masks.lockVariants.contains(variant))
            masks.lockVariants.append(variant);
    }
    return masks;
}

unsigned X11ModifierMasks::relevant() const
{
    // Masking with this strips the lock bits, leaving the combination that lock variants share.
    return ControlMask | ShiftMask | alt | super;
}

Qt::KeyboardModifiers X11ModifierMasks::modifiersOf(unsigned state) const
{
    Qt::KeyboardModifiers modifiers;
    if (state & ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (state & ControlMask)
        modifiers |= Qt::ControlModifier;
    if (alt != 0 && (state & alt))
        modifiers |= Qt::AltModifier;
    if (super != 0 && (state & super))
        modifiers |= Qt::MetaModifier;
    return modifiers;
}
