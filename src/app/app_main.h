#pragma once
// The app's life once the launcher has loaded it (app/launch_handover.h): its services are built
// on what the launcher made and run in the launcher's event loop; after the loop they end, and once
// the application object is gone a relaunch, when asked for, re-executes the app.

#include "app/launch_handover.h"

void startParlavent(const launch::Handover& handover);
// After the event loop: ends the services; returns the exit code.
int finishParlavent(int exitCode);
// Once the application object is gone: re-executes the app when a relaunch was asked for (and then
// does not return).
void relaunchParlaventIfAsked();
// A later process: hands its command line's request to the running instance; returns the exit code.
int handOverToRunningInstance(int argc, char** argv);
