/*
 * Writes a file under a scratch name and renames it to the wanted one as the last step.
 * saveImageFile wraps its arguments in an IffWrite, whose address passes through
 * saveThroughScratch to writeIff; that calls the writer and keeps its result for the final
 * mapping. A failure after a successful create deletes the scratch file.
 */
#include "files/image_file_save.h"

#include <cstdio>
#include <cstring>

#include "files/load_save_parts.h"
#include "platform/dos.h"

namespace {

constexpr char kScratchName[] = "zu_save.$$$";
constexpr int kPathBytes = 128;

// The scratch file's name in the directory of `name` (a rename cannot change drives).
void scratchBeside(const char* name, char* out, size_t size) {
  const char* slash = std::strrchr(name, '\\');
  const char* colon = std::strrchr(name, ':');
  // The last backslash wins over a colon: C:\ART\CAT.LBM gives C:\ART\zu_save.$$$, and B:CAT.LBM
  // gives B:zu_save.$$$.
  const char* end = slash ? slash + 1 : colon ? colon + 1 : name;
  std::snprintf(out, size, "%.*s%s", int(end - name), name, kScratchName);
}

void deleteQuietly(const char* name) {
  dosDelete(name);
  lastCriticalError();
}

struct IffWrite {
  ImageFileInfo& info;
  PaletteEntry* palette;
  bool withThumbnail;
  IffResult result = iff::Ok;
};

bool writeIff(int file, void* context) {
  IffWrite& w = *static_cast<IffWrite*>(context);
  // The return value is true on failure, the reverse of what this callback reports, so the result
  // code decides.
  writeImageFile(file, w.info, w.palette, w.withThumbnail);
  w.result = takeWriteResult();
  return w.result == iff::Ok;
}

}  // namespace

SaveOutcome saveThroughScratch(const char* name, bool (*write)(int file, void* context), void* context) {
  char scratch[kPathBytes];
  scratchBeside(name, scratch, sizeof scratch);
  SaveOutcome outcome;
  takeCriticalError();
  const int file = dosCreate(scratch);
  outcome.createError = lastCriticalError();
  if (outcome.createError != 0 || file < 0) {
    if (file >= 0) dosClose(file);
    outcome.step = SAVE_NOT_CREATED;
    return outcome;
  }
  const bool written = write(file, context);
  // Closed even after a failed write, so that the rename or delete below works on a closed file.
  const bool closed = dosClose(file) == 0;
  // The rename is tried only when writing and closing succeeded with no critical error; until then
  // the old file is untouched.
  if (!written) outcome.step = SAVE_NOT_WRITTEN;
  else if (!closed || criticalErrorSince() != 0) outcome.step = SAVE_IO_FAILED;
  else if (dosRename(scratch, name) != 0 || lastCriticalError() != 0) outcome.step = SAVE_IO_FAILED;
  if (outcome.step != SAVE_DONE) deleteQuietly(scratch);
  return outcome;
}

IffResult saveImageFile(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                        bool withThumbnail, uint16_t* criticalError) {
  IffWrite w{info, palette, withThumbnail};
  const SaveOutcome outcome = saveThroughScratch(name, writeIff, &w);
  if (criticalError) *criticalError = outcome.createError;
  switch (outcome.step) {
    case SAVE_DONE: return iff::Ok;
    case SAVE_NOT_CREATED: return iff::NoFile;
    case SAVE_NOT_WRITTEN: return w.result;
    default: return iff::DosError;
  }
}
