// The painting engine's masked block transfer. Row by row a write mask is formed from the
// brush mask (in source coordinates), less the pixels the stencil protects (in page
// coordinates) and, for the operations that only touch what was painted, less the pixels
// outside the foreground mask; the operation then changes the destination where the write
// mask is set, and the foreground mask records what was painted.
#pragma once

#include <cstdint>

#include "raster/raster.h"

enum : int {
  BLIT_COPY = 0,         // the source pixel
  BLIT_XOR = 1,          // exclusive-or the colour's pattern into the destination
  BLIT_COLOUR = 2,       // write the colour's pattern
  BLIT_UP = 4,           // destination c becomes remap[c] (the up table)
  BLIT_DOWN = 5,         // the same with the down table
  BLIT_BACKGROUND = 6,   // the fixed background's pixel at the destination's page position
  BLIT_COLOUR_CLEAR = 7,  // the colour where the one-plane source has a clear bit
  BLIT_COPY_KEPT = 10,   // the source pixel, the foreground mask left as it is
};

struct MaskedBlit {
  Raster* src = nullptr;  // BLIT_COPY, BLIT_COPY_KEPT: the pixels; BLIT_COLOUR_CLEAR: a mask
  int sx = 0;             // where the block starts in the source and the brush mask
  int sy = 0;
  Raster* dst = nullptr;
  int dx = 0;
  int dy = 0;
  int w = 0;
  int h = 0;
  int op = BLIT_COLOUR;
  uint16_t colour = 0;
  Raster* brushMask = nullptr;       // one plane in mask form; null: the whole block
  Raster* foregroundMask = nullptr;  // one plane (rasterAlloc), destination coordinates
  Raster* stencil = nullptr;         // one plane in mask form, page coordinates; set = protected
  Raster* background = nullptr;      // BLIT_BACKGROUND: page coordinates
  int pageX = 0;                     // the page point of the block's first pixel
  int pageY = 0;
  const uint8_t* remap = nullptr;    // BLIT_UP, BLIT_DOWN
};

void maskedBlit(const MaskedBlit& b);

// The set pixels of w pixels of a mask row from x, as bits MSB first: bit i is pixel x + i.
// maskForm: the raster has one bit a pixel in the 8-bit layout (rasterAllocMask); otherwise
// it has the plane's own pixels, all ones or all zeros. Answers false when the row cannot
// be read (no memory).
bool maskRowBits(Raster& mask, int x, int y, int w, uint8_t* bits, bool maskForm = true);
