// The painting engine's masked block transfer: a block of the destination gets the
// operation's colour words wherever the brush mask (in source coordinates) is set.
#pragma once

#include <cstdint>

#include "raster/raster.h"

enum : int {
  BLIT_XOR = 1,     // exclusive-or the colour's pattern into the destination
  BLIT_COLOUR = 2,  // write the colour's pattern
};

struct MaskedBlit {
  int sx = 0;  // where the block starts in the brush mask
  int sy = 0;
  Raster* dst = nullptr;
  int dx = 0;
  int dy = 0;
  int w = 0;
  int h = 0;
  int op = BLIT_COLOUR;
  uint16_t colour = 0;
  Raster* brushMask = nullptr;  // one plane in mask form; null: the whole block
};

void maskedBlit(const MaskedBlit& b);

// The set pixels of w pixels of a mask row from x, as bits MSB first: bit i is pixel x + i.
// Answers false when the row cannot be read (no memory).
bool maskRowBits(Raster& mask, int x, int y, int w, uint8_t* bits);
