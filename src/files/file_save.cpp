// Saving under a scratch name first: the old file is replaced only by a complete new one.
#include <cstdio>
#include <cstring>

#include "files/image_file.h"
#include "files/load_save_parts.h"
#include "files/pcx_file.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"

namespace {
constexpr char kScratchName[] = "zu_save.$$$";
constexpr char kBackupStem[] = "old_bkup.";
constexpr int kExtensionChars = 3;

bool fileExists(const char* name) {
  const int attributes = dosGetAttributes(name);
  return lastCriticalError() == 0 && attributes >= 0;
}

// "old_bkup." and the name's extension.
void backupNameOf(const char* name, char* out, size_t size) {
  const char* dot = std::strrchr(name, '.');
  std::snprintf(out, size, "%s%.*s", kBackupStem, kExtensionChars, dot ? dot + 1 : "");
}

// An existing file of the name becomes the backup; what fails here is not reported.
void keepBackup(const char* name) {
  if (!fileExists(name)) return;
  char backup[kFileNameBuffer];
  backupNameOf(name, backup, sizeof backup);
  dosDelete(backup);
  lastCriticalError();
  dosRename(name, backup);
  lastCriticalError();
}

// The IFF or the PCX writer; nullptr, or the second line of "cAN't sAVe fILe:" (empty for
// PCX files). IFF files get a thumbnail; PCX files have none.
const char* writeImage(int file, ImageWrite& w) {
  if (w.pcx) return writePcxFile(file, w.info, w.palette, false) == PCX_OK ? nullptr : "";
  writeImageFile(file, w.info, w.palette, true);
  const IffResult result = takeWriteResult();
  return result == iff::Ok ? nullptr : iffResultMessage(result);
}

void dropScratch() {
  dosDelete(kScratchName);
  lastCriticalError();
}

// The written scratch file takes the name, replacing the file there in one step.
bool takeName(const char* name) {
  const int result = dosRename(kScratchName, name);
  return lastCriticalError() == 0 && result == 0;
}
}  // namespace

bool saveFile(const char* name, bool backup, ImageWrite& write) {
  if (backup) keepBackup(name);
  takeCriticalError();
  const int file = dosCreate(kScratchName);
  const uint16_t createError = lastCriticalError();
  if (createError != 0 || file < 0) {
    if (file >= 0) dosClose(file);
    alertCreateFailed(createError);
    return false;
  }
  const char* failure = nullptr;
  {
    BusyPointer busy;
    failure = writeImage(file, write);
  }
  const bool closed = dosClose(file) == 0;
  if (!failure && (!closed || criticalErrorSince() != 0)) failure = "I/O eRROr.";
  if (!failure && !takeName(name)) failure = "I/O eRROr.";
  if (!failure) return true;
  dropScratch();
  alertCantSave(failure);
  return false;
}
