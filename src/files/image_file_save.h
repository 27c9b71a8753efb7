// Saving a picture, brush or stencil under a DOS name as the save commands do: a file that
// could not be written whole is deleted again.
#pragma once

#include "files/image_file.h"

// Ok, or the failure: NoFile when the file cannot be created, the writer's result, or
// DosError when a critical error was recorded on the way. criticalError receives the
// critical-error code of a failed create (0 when there was none), for the alert's wording.
IffResult saveImageFile(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                        bool withThumbnail, uint16_t* criticalError = nullptr);
