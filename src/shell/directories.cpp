/*
 * Finds the home directory by really moving there and reading back where DOS ended up. The start
 * directory is copied to the result first, so a failed step can simply return.
 */
#include "shell/directories.h"

#include <cstring>

#include "platform/dos.h"
#include "shell/run_state.h"

void resolveHomeDirectory(const char* argument, const char* startDirectory, char* out) {
  std::strcpy(out, startDirectory);
  if (!argument) return;
  const uint8_t startDrive = dosGetDrive();
  uint8_t drive = startDrive;
  const char* path = argument;
  if (drivePrefix(argument) >= 0) {
    drive = uint8_t(drivePrefix(argument));
    path = argument + 2;
    dosSetDrive(drive);
    if (dosGetDrive() != drive || lastCriticalError() != 0) {
      dosSetDrive(startDrive);
      return;
    }
  }
  // Remember the drive's own current directory: changing it is part of the probe only.
  char before[kDosPathText] = {};
  if (!currentDrivePath(before)) {
    dosSetDrive(startDrive);
    return;
  }
  // An empty path, as in "D:", needs no move: that drive's current directory is the answer.
  const bool changed = path[0] == '\0' ||
                       (dosChangeDirectory(path) == 0 && lastCriticalError() == 0);
  if (changed) {
    char found[kDirectoryBytes] = {};
    if (readCurrentDirectory(found)) std::strcpy(out, found);
    // Done while the probed drive is still the current one.
    dosChangeDirectory(before);
    lastCriticalError();
  }
  dosSetDrive(startDrive);
}
