#pragma once
// Posts key presses through the XTest extension. Key codes for characters come from the current
// keyboard layout (xkbcommon), read afresh for every lookup so a layout switch is followed.

#include "platform/key_poster.h"

class X11KeyPoster final : public KeyPoster {
    Q_OBJECT
public:
    explicit X11KeyPoster(const Clock& clock, QObject* parent = nullptr);
    ~X11KeyPoster() override;

    bool isConnected() const;

    std::optional<int> keyCodeForCharacter(const QString& character) override;
    void postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers) override;
    Qt::KeyboardModifiers heldModifiers() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
