// Encoding a raster (and a mask bitmap) as BODY rows.
#pragma once

#include <cstdint>

#include "files/bitmap_header.h"
#include "files/iff_group.h"
#include "raster/raster.h"

// Planes from the raster, plus the mask plane from `mask` when the header says masking 1.
IffResult writeIlbmBody(IffGroup& form, const BitmapHeader& header, Raster& raster, uint16_t mask);
// One byte per pixel; needs the 256-colour one-plane layout.
IffResult writePbmBody(IffGroup& form, const BitmapHeader& header, Raster& raster);
