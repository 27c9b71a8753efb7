// Decoding BODY (and TINY) rows into a raster and a mask bitmap.
#pragma once

#include <cstdint>

#include "files/iff_group.h"
#include "raster/raster.h"

struct BodyFormat {
  int width = 0;  // pixels per file row
  int nPlanes = 0;
  int masking = 0;
  int compression = 0;
};

struct BodyTarget {
  Raster* raster = nullptr;  // a raster without memory takes no pixels
  int x = 0;                 // first pixel in the raster row, on a byte boundary
  int y = 0;                 // raster row of file row 0
  int rows = 0;              // file rows to decode
  int width = 0;             // pixels to keep per row
  uint16_t mask = 0;         // mask bitmap for an ILBM mask plane; 0 = drop it
};

// The group's current chunk holds the rows.
IffResult readIlbmBody(IffGroup& group, const BodyFormat& format, const BodyTarget& target);
IffResult readPbmBody(IffGroup& group, const BodyFormat& format, const BodyTarget& target);
