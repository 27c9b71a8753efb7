#include "shell/initial_file.h"

#include <cstring>

#include "display/palette.h"
#include "files/picture_startup.h"
#include "page/page_document.h"
#include "platform/dos.h"
#include "platform/alerts.h"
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

bool fileOpens(const char* name) {
  const int handle = dosOpen(name, DOS_READ);
  const bool failed = lastCriticalError() != 0 || handle < 0;
  if (handle >= 0) dosClose(handle);
  lastCriticalError();
  return !failed;
}

struct Alert {
  const char* line1;
  const char* line2;
};

constexpr Alert kNoAlert = {nullptr, nullptr};
constexpr Alert kInvalidName = {"Initial file name is an", "invalid MS-DOS file name."};
constexpr Alert kDriveLetter = {"Sorry, a drive letter is not",
                                "permitted in the initial file name."};
constexpr Alert kNoDirectory = {"Initial file name refers to a", "directory that does not exist."};
constexpr Alert kNoFile = {"Specified initial file", "does not exist."};
constexpr char kCantLoad[] = "cAN't lOAd fILe:";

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

Alert check(char* name) {
  if (name[0] == '\0') return kInvalidName;
  if (std::strchr(name, ':')) return kDriveLetter;
  const char* file = enterDirectory(name);
  if (!file) return kNoDirectory;
  if (file[0] == '\0') return kInvalidName;
  if (!fileOpens(file)) return kNoFile;
  std::memmove(name, file, std::strlen(file) + 1);
  return kNoAlert;
}

}  // namespace

void validateInitialFile() {
  if (!runState.initialFileSet) return;
  char before[kDosPathText] = {};
  currentDrivePath(before);
  const Alert problem = check(runState.initialFileName);
  if (!problem.line1) return;
  alert(problem.line1, problem.line2);
  dosChangeDirectory(before);
  lastCriticalError();
  runState.initialFileSet = false;
  runState.initialFileName[0] = '\0';
}

void loadInitialPicture() {
  if (const char* failure = loadPictureAtStartup(runState.initialFileName)) {
    alert(kCantLoad, failure);
    pageClear(true);
    return;
  }
  paletteShow(picture.palette);
  showPageOnScreen();
}
