#include "shell/initial_file.h"

#include <cstring>

#include "platform/dos.h"
#include "platform/alert_messages.h"
#include "shell/directories.h"
#include "shell/run_state.h"

namespace {

bool changeDirectoryOk(const char* path) {
  const int result = dosChangeDirectory(path);
  return lastCriticalError() == 0 && result == 0;
}

const char* lastSeparator(const char* name) {
  const char* back = std::strrchr(name, '\\');
  const char* slash = std::strrchr(name, '/');
  if (!back) return slash;
  if (!slash) return back;
  return back > slash ? back : slash;
}

using Alert = void (*)();

// Changes into the name's directory, if it has one; answers the file's own name or
// nullptr when the directory does not exist.
const char* enterDirectory(const char* name) {
  const char* separator = lastSeparator(name);
  if (!separator) return name;
  char directory[kFileNameBytes] = {};
  const size_t length = size_t(separator - name);
  if (length == 0) {
    directory[0] = '\\';  // "\name": the root
  } else {
    std::memcpy(directory, name, length);
  }
  return changeDirectoryOk(directory) ? separator + 1 : nullptr;
}

// The alert for a name that cannot be loaded, or null.
Alert check(char* name) {
  if (name[0] == '\0') return alertInitialInvalidName;
  if (std::strchr(name, ':')) return alertInitialDriveLetter;
  const char* file = enterDirectory(name);
  if (!file) return alertInitialNoDirectory;
  if (file[0] == '\0') return alertInitialInvalidName;
  if (!dosFileOpens(file)) return alertInitialNoFile;
  std::memmove(name, file, std::strlen(file) + 1);
  return nullptr;
}

}  // namespace

void validateInitialFile() {
  if (!runState.initialFileSet) return;
  char before[kDosPathText] = {};
  currentDrivePath(before);
  const Alert problem = check(runState.initialFileName);
  if (!problem) return;
  problem();
  dosChangeDirectory(before);
  lastCriticalError();
  runState.initialFileSet = false;
  runState.initialFileName[0] = '\0';
}
