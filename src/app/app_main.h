#pragma once
// The app's life once the launcher has loaded it (app/launch_handover.h): its services are built
// on what the launcher made and run in the launcher's event loop; after the loop they end, and a
// relaunch, when asked for, re-executes the app.

#include "app/launch_handover.h"

void startParlavent(const launch::Handover& handover);
// Returns the exit code; re-executes the app instead when a relaunch was asked for.
int finishParlavent(int exitCode);
// A later process: hands its command line's request to the running instance; returns the exit code.
int handOverToRunningInstance(int argc, char** argv);
