#pragma once
// Start at login as an entry in the user's XDG autostart folder
// ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart). The state is read back from
// that file each time, so a change made by the desktop's own settings shows.

#include "platform/login_item.h"

#include <QString>

class XdgAutostartLoginItem final : public LoginItemControlling {
public:
    // program: what the entry starts; empty for the running program (the AppImage when it runs
    // from one).
    explicit XdgAutostartLoginItem(QString program = {});

    LoginItemStatus status() const override;
    bool setRegistered(bool registered) override;

    // The entry's path, in the autostart folder as the environment names it now.
    static QString entryPath();

private:
    QString m_program;
};
