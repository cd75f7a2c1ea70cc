#pragma once

// Runs the app: start-up, the event loop, and a clean quit. Returns the process's exit code.
int runParlavent(int argc, char** argv);
