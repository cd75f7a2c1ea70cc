#pragma once
// The app comes in two parts. The executable, the launcher, shows the tray icon, takes the global
// shortcuts and listens for later processes: all an app idle in the tray needs. The rest of the
// app (every service and window, Qt Quick and the views, networking) is a library of its own,
// lib/parlavent/libparlavent_shell.so beside the executable's bin/ folder, which the launcher
// loads at the first use: once the app is idle after launching, at a click on the icon, a
// shortcut or another process's request, or at once when Setup may open or Settings reopens. The launcher hands over
// what it made, and the library takes it on: the icon stays shown, and the use that loaded the
// library is acted on once launching finishes.

#include <QString>

#include <chrono>

class QSystemTrayIcon;

namespace launch {

// How long after launching the app counts as idle: the desktop session's other programs have
// started, and the app's own start-up no longer competes with them.
inline constexpr std::chrono::seconds idleAfterLaunch{5};

// Why the launcher loaded the library.
enum class FirstUse {
    idle,  // the app is idle after launching
    setup,  // Setup may open (its hello not seen yet): no wait
    reopenSettings,  // Settings reopens after a relaunch for a new language: no wait
    trayClicked,  // a click on the icon opens the tray
    shortcut,  // a global shortcut was released: `shortcut` names it
    request,  // a later process connected: its request waits on `instances`
};

struct Handover {
    int argc = 0;
    char** argv = nullptr;
    QSystemTrayIcon* icon = nullptr;  // shown; the library's status item takes it over
    int instances = -1;  // the socket listening for later processes; taken over with its pending connections
    FirstUse firstUse = FirstUse::idle;
    QString shortcut;
    // Lets the single-instance lock go (before the app re-executes itself).
    void (*releaseInstance)() = nullptr;
};

}  // namespace launch

// The library's entry points, looked up by these names.
extern "C" {
// Builds the app's services on what the launcher made, and starts them.
void parlavent_shell_start(const launch::Handover* handover);
// After the event loop: ends the services and returns the exit code.
int parlavent_shell_finish(int exitCode);
// Once the application object is gone: re-executes the app when a relaunch was asked for (then it
// does not return).
void parlavent_shell_relaunch_if_asked();
// A later process hands its command line's request to the running one; returns the exit code.
int parlavent_shell_hand_over(int argc, char** argv);
}
