// What the shell keeps for the whole run: one global record. The critical error code
// lives with the DOS services (lastCriticalError) and the temporary raster buffer with
// the rasters (the scratch segment); they are not repeated here.
#pragma once

#include <cstdint>

#include "platform/dos_directories.h"

// Directory texts: drive letter, colon, path and closing backslash, lower case.
inline constexpr int kDirectoryBytes = kDirectoryTextBytes;
inline constexpr int kFileNameBytes = 128;
inline constexpr int kNoFormat = -1;

struct RunState {
  char startDirectory[kDirectoryBytes];
  char homeDirectory[kDirectoryBytes];
  // The -f name; initialFileSet tells an absent name from an empty one.
  char initialFileName[kFileNameBytes];
  bool initialFileSet;
  bool restartRequest;
  bool quitLoopRequest;
  bool preferencesDirty;
  bool kerning;
  bool emsSwitch;
  uint16_t adapterFlags;
  int currentFormat;     // 0..22 for a..w
  int lastUsedFormat;    // remembered in the preferences
  int formatArgument;    // the command line's letter, kNoFormat when absent
  char homeArgument[kDirectoryBytes];
  bool homeArgumentSet;
};

extern RunState runState;

// The state a fresh run starts with (kerning and expanded memory on).
void runStateReset();

// The Quit command: ends the current event loop.
void requestQuit();
// A screen-format change: ends the event loop and runs the per-format start-up again.
void requestRestart();
