#pragma once
// The app's registration as a program that starts when the user logs in.

enum class LoginItemStatus {
    disabled,
    enabled,
    // The desktop waits for the user's approval. Linux desktops ask for none, so their
    // registrations never report it.
    requiresApproval,
};

class LoginItemControlling {
public:
    virtual ~LoginItemControlling() = default;
    virtual LoginItemStatus status() const = 0;
    // Registers (true) or unregisters (false) the app. False when the change could not be made.
    virtual bool setRegistered(bool registered) = 0;
};
