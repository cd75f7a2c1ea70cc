#pragma once
// Secure input on X11: another client holds an active grab of the keyboard (a password prompt, a
// screen locker). Our own grab attempt answers AlreadyGrabbed then; when it succeeds, the grab is
// released at once. The attempt freezes the keyboard rather than taking its keys: what the user
// types meanwhile waits in the server and reaches the app in front once the grab is gone.
//
// Even a grab that ends at once takes the focus from the window in front and gives it back (its
// app, its input method and a screen reader all hear it), so the attempt is made only when the
// keyboard's focus moved since the last one (a prompt or a locker that grabs takes the focus too);
// in between the last answer stands.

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
