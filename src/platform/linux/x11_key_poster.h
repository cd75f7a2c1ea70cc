#pragma once
// Posts key presses through the XTest extension. Key codes for characters come from the keyboard's
// keymap (xkbcommon), read afresh for every lookup so that a layout switch is followed. A shortcut's
// character that no layout group has is typed by a spare key that is given it for the keystroke.
// Presses are counted on the same connection, so a count made after a keystroke never sees it.

#include "platform/key_poster.h"

class X11KeyPoster final : public KeyPoster {
    Q_OBJECT
public:
    explicit X11KeyPoster(const Clock& clock, QObject* parent = nullptr);
    ~X11KeyPoster() override;

    bool isConnected() const;

    std::optional<int> keyCodeForCharacter(const QString& character) override;
    bool typeCharacter(const QString& character) override;
    void postCharacterKeystroke(const QString& character, int fallbackKeyCode, Qt::KeyboardModifiers modifiers) override;
    void postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers) override;
    Qt::KeyboardModifiers heldModifiers() override;
    // Through the raw events of the X Input extension (2.1 or later), read on this connection
    // while a count is kept.
    std::unique_ptr<PressCount> countPresses() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
