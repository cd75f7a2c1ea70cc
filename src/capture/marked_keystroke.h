#pragma once
// The key presses this app makes in another app (copy, paste, undo), and the text folding with
// which callers compare what that app then holds with what was sent.

#include "platform/key_poster.h"

// Hardware key codes of C, V and Z on the US layout, used when the current layout has no key for
// the character.
namespace FallbackKeyCode {
inline constexpr int c = 54;
inline constexpr int v = 55;
inline constexpr int z = 52;
}  // namespace FallbackKeyCode

// Presses and releases Control with the key that types `character` in the keyboard's layouts (a
// spare key given the character on X11, or else the fallback key code, when none does), with no
// other modifier held. The events are noted as our own
// so that our key taps let them pass. Nothing waits for the other app.
void postMarkedKeystroke(KeyPoster& poster, const QString& character, int fallbackKeyCode);

// Replaces a no-break space by a space, curly single quotes by "'" and curly double quotes by '"',
// each only where it stands alone as a character (not under a combining mark). The length stays.
QString foldTypography(const QString& text);
