#pragma once
// Secure input on X11: another client holds an active grab of the keyboard (a password prompt, a
// screen locker). Our own grab attempt answers AlreadyGrabbed then; when it succeeds, the grab is
// released at once. The attempt freezes the keyboard rather than taking its keys: what the user
// types meanwhile waits in the server and reaches the app in front once the grab is gone.

#include "platform/secure_event_input.h"

#include <memory>

class X11SecureEventInput final : public SecureEventInput {
public:
    X11SecureEventInput();
    ~X11SecureEventInput() override;
    bool isEnabled() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
