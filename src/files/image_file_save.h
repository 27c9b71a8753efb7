// Saving a picture, brush or stencil under a DOS name as the save commands do: the file is
// written under the scratch name "zu_save.$$$" in the directory of the name and takes the
// name only when it was written whole, so a save that fails leaves what was there before
// and no part file.
#pragma once

#include <cstdint>

#include "files/image_file.h"

// Where a save through the scratch name stopped.
enum : uint8_t {
  SAVE_DONE = 0,
  SAVE_NOT_CREATED,  // the scratch file could not be made (createError says why)
  SAVE_NOT_WRITTEN,  // the writer failed
  SAVE_IO_FAILED,    // closing, a critical error on the way, or the rename failed
};

struct SaveOutcome {
  uint8_t step = SAVE_DONE;
  uint16_t createError = 0;  // the critical-error code of a failed create (0: none)
};

// Writes the file through `write` (true when it wrote all) under the scratch name beside
// `name`, then gives it the name, replacing the file there in one step.
SaveOutcome saveThroughScratch(const char* name, bool (*write)(int file, void* context), void* context);

// Ok, or the failure: NoFile when the file cannot be created, the writer's result, or
// DosError when a critical error was recorded on the way or the rename failed.
// criticalError receives the critical-error code of a failed create (0 when there was
// none), for the alert's wording.
IffResult saveImageFile(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                        bool withThumbnail, uint16_t* criticalError = nullptr);
