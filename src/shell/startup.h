// Start-up: once per run (command line, display detection, Ctrl-C and critical errors),
// then once per screen format (directories, format, expanded memory, display, page).
#pragma once

// Resets the program's state and runs the once-per-run steps.
void startupOnce(int argc, char** argv);
// The per-format start-up; after a restart the format comes from the selection screen.
void startupForFormat(bool restart);
