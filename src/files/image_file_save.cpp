#include "files/image_file_save.h"

#include "platform/dos.h"

IffResult saveImageFile(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                        bool withThumbnail, uint16_t* criticalError) {
  lastCriticalError();
  const int file = dosCreate(name);
  const uint16_t createError = lastCriticalError();
  if (criticalError) *criticalError = createError;
  if (createError != 0 || file < 0) {
    if (file >= 0) dosClose(file);
    return iff::NoFile;
  }
  writeImageFile(file, info, palette, withThumbnail);
  IffResult result = takeWriteResult();
  dosClose(file);
  if (lastCriticalError() != 0 && result == iff::Ok) result = iff::DosError;
  if (result == iff::Ok) return iff::Ok;
  dosDelete(name);
  lastCriticalError();
  return result;
}
