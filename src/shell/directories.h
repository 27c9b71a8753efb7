// The home directory from the command line. The directory texts and the moves between
// directories are platform/dos_directories.h.
#pragma once

#include "platform/dos_directories.h"

// The home directory from the command line's argument; the start directory when the
// argument is absent or names no directory. The current place is left unchanged.
void resolveHomeDirectory(const char* argument, const char* startDirectory, char* out);
