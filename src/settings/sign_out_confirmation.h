#pragma once
// Asks the user before signing out: the Settings window shows the question as a dialog, tests
// answer it themselves.

class QString;

class SignOutConfirmation {
public:
    virtual ~SignOutConfirmation() = default;
    // Shows the confirmation with its message and the destructive mark; true for "Sign Out".
    virtual bool confirmSignOut(const QString& message, bool destructive) = 0;
};
