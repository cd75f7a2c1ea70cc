#pragma once
// Whether another program takes every key press for itself now (a password prompt or a locker
// holding the keyboard), so that nothing should be posted to, or read from, the app in front.

class SecureEventInput {
public:
    virtual ~SecureEventInput() = default;
    virtual bool isEnabled() = 0;
};
