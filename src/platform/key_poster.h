#pragma once
// Posts key presses to the app in front as if the user typed them (simulated copy, paste, undo),
// and reads the state of the keyboard that such posting depends on.
// Key codes are the hardware key codes of the desktop (X11: 8...255). Every event posted is noted
// in postedKeys(), so that our own key taps can let it pass.

#include "platform/posted_key_registry.h"

#include <QObject>

#include <memory>

// A count of the presses of keys and pointer buttons on the desktop, kept from the moment it was
// made until it is dropped.
class PressCount {
public:
    virtual ~PressCount() = default;
    // The presses since the count was made.
    virtual qint64 presses() = 0;
};

class KeyPoster : public QObject {
    Q_OBJECT
public:
    explicit KeyPoster(const Clock& clock, QObject* parent = nullptr) : QObject(parent), m_postedKeys(clock) {}

    // The first key code, in increasing order, whose key types `character` in the current
    // keyboard layout (its base level, as shortcut keys are matched); when the keyboard has several
    // layouts and the active one has no such key, the key of the first other layout that has one
    // (toolkits match a shortcut's letter there). None when no key does or no layout is known.
    virtual std::optional<int> keyCodeForCharacter(const QString& character) = 0;
    // Types one character as the user would, with Shift where its key needs it. When the active
    // layout has no key for it, the key of another layout types it, that layout being active for
    // this keystroke alone. False, and nothing posted, when no layout types it.
    virtual bool typeCharacter(const QString& character) = 0;
    // Presses and releases the key with exactly `modifiers` held: modifiers the user still holds
    // are released first, so that they do not change the shortcut.
    virtual void postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers) = 0;
    // Presses and releases the key for `character` (keyCodeForCharacter) with exactly `modifiers`
    // held. When no key types it, a port that can lend a key the character for the keystroke does
    // so; otherwise the fallback key code is pressed.
    virtual void postCharacterKeystroke(const QString& character, int fallbackKeyCode, Qt::KeyboardModifiers modifiers)
    {
        postKeystroke(keyCodeForCharacter(character).value_or(fallbackKeyCode), modifiers);
    }
    // The modifiers held down on the keyboard right now.
    virtual Qt::KeyboardModifiers heldModifiers() = 0;
    // Starts counting the presses of keys and pointer buttons (the wheel aside) on the desktop:
    // the user's, and those any app posts, ours included. None when the port cannot see them.
    virtual std::unique_ptr<PressCount> countPresses() { return nullptr; }

    PostedKeyRegistry& postedKeys() { return m_postedKeys; }

private:
    PostedKeyRegistry m_postedKeys;
};
