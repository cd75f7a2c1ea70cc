#pragma once
// The Write window. Its model is made with the window and is what the draft sync reaches of it.

#include "write/write_window_controller.h"

#include <functional>

class Clock;
class Defaults;
class DraftsWiring;
class ProfileStore;

class Announcer;
class AccountModel;
class Workspace;
class HotkeyCenter;
class SystemSleep;

struct WriteNeeds {
    DraftsWiring& drafts;
    Defaults& defaults;
    Clock& clock;
    std::function<ProfileStore&()> profiles;
    Workspace& workspace;
    HotkeyCenter& shortcuts;
    Announcer& announcer;
    std::function<SystemSleep&()> sleep;
    std::function<AXElement()> ownElement;
    std::function<bool()> signedIn;
};

struct WriteWiring {
    // Made with the app; wired in AppServices::wireWrite.
    WriteWindowController window;

    void wire(WriteNeeds needs);
    // What the model asks of the draft sync engine.
    static WriteWindowModel::Sync modelSync(DraftsWiring& drafts);
    // The model of the open window, for the draft sync; none while no window is open.
    WriteModel* openModel() { return window.model(); }
};
