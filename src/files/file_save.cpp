// The save commands' file: the backup of the old file, then the new one written under the
// scratch name (image_file_save.h); failures are told.
#include <cstdio>
#include <cstring>

#include "files/image_file.h"
#include "files/image_file_save.h"
#include "files/load_save_parts.h"
#include "files/pcx_file.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"

namespace {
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

// The IFF or the PCX writer, under the busy pointer; the failure's text in `failure`: the
// second line of "cAN't sAVe fILe:" (empty for PCX files). IFF files get a thumbnail; PCX
// files have none.
struct Writing {
  ImageWrite& image;
  const char* failure = nullptr;
};

bool writeImage(int file, void* context) {
  Writing& w = *static_cast<Writing*>(context);
  ImageWrite& image = w.image;
  BusyPointer busy;
  if (image.pcx) {
    if (writePcxFile(file, image.info, image.palette, false) != PCX_OK) w.failure = "";
    return !w.failure;
  }
  writeImageFile(file, image.info, image.palette, true);
  const IffResult result = takeWriteResult();
  if (result != iff::Ok) w.failure = iffResultMessage(result);
  return !w.failure;
}
}  // namespace

bool saveFile(const char* name, bool backup, ImageWrite& write) {
  if (backup) keepBackup(name);
  Writing w{write};
  const SaveOutcome outcome = saveThroughScratch(name, writeImage, &w);
  switch (outcome.step) {
    case SAVE_DONE: return true;
    case SAVE_NOT_CREATED: alertCreateFailed(outcome.createError); return false;
    case SAVE_NOT_WRITTEN: alertCantSave(w.failure); return false;
    default: alertCantSave("I/O eRROr."); return false;
  }
}
