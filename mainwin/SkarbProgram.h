#pragma once

// The program's entry: the units' start, the application object titled
// "Heftarchiv", the data module, the main window, the event loop.
// Returns the exit code (1 when the start failed).
int SkarbMain(int argc, char **argv);
