// The printer settings and the remembered print options between the preferences record
// and printing's own records.
#pragma once

#include "shell/preferences.h"

// After the file was read and applied.
void printerPrefsApply(const Preferences& p);
// Into the record, which is written when the preferences are.
void printerPrefsStore(Preferences& p);
// Printing's way to the driver record kept in the file (prefsRead without apply).
void printerPrefsReadBlock();
// Printing's start-up: its records, the program directory, the screen's aspect and the
// preferences hooks.
void printerPrefsStartup(int format);
