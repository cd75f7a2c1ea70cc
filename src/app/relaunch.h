#pragma once
// Relaunching (after a change of the interface language): the app quits through its quit
// checks, then re-executes its own binary.

#include <functional>

// Starts a relaunch; does nothing before the app runs.
void relaunchApp();

namespace relaunch {
// Set by the app while it runs: quits through the quit checks and tells whether the quit is
// under way (the user may keep the app open instead).
void setQuitter(std::function<bool()> quit);
bool isRequested();
// Replaces this process with a new run of the binary. Returns only when that failed.
void execBinary(const char* path);
}  // namespace relaunch
