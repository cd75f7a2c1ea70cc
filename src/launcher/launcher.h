#pragma once
// The executable's part of the app (app/launch_handover.h explains the two parts): the
// single-instance rule, the tray icon, the global shortcuts and the socket for later processes,
// until the first use loads the rest of the app.

int runLauncher(int argc, char** argv);
