#pragma once
// What the X11 key grabs share: the keysym of a Qt key and the modifier masks of the keyboard as
// it stands (Alt and Super sit on whichever ModN the keymap gives them; the lock keys on theirs).

#include <QList>
#include <QtGlobal>

// Xlib's own types, without its macros (which break the Qt headers after them).
struct _XDisplay;

// The X keysym of a Qt key: a character key types its small letter (Qt names a letter by its
// capital: Ö, É, Я), found by that character in every layout group; the rest are the function and
// editing keys a shortcut or a tap may use. NoSymbol for any other key.
unsigned long keysymForKey(Qt::Key key);

struct X11ModifierMasks {
    unsigned alt = 0;
    unsigned super = 0;
    // Every combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock), none included.
    QList<unsigned> lockVariants;

    static X11ModifierMasks read(_XDisplay* display);
    // Shift, Control, Alt and Super together.
    unsigned relevant() const;
    // The Shift, Control, Alt and Super of an event's state; locks and other modifiers never count.
    Qt::KeyboardModifiers modifiersOf(unsigned state) const;
};
