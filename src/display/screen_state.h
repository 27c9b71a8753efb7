// The screen as the block operations see it: the screen raster of the current format, its
// row table, the bank of every row of a banked Super-VGA screen, and the screen's drawing
// port. Built by screenSetup.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/raster_draw.h"

inline constexpr int kMaxScreenRows = 768;
inline constexpr int kMaxBanks = 16;  // 1 MB of video memory
inline constexpr uint8_t kBankStraddle = 0x80;

struct ScreenState {
  Raster screen;
  uint16_t screenRowTable[kMaxScreenRows];
  // Banked screens: the row's 64 KB bank, plus kBankStraddle when the row runs into the next.
  uint8_t screenBankOfRow[kMaxScreenRows];
  // Per bank: the row after the last row that lies wholly in it.
  uint16_t bankEndRow[kMaxBanks];
  PlotTarget screenPlot;
  int format;           // internal format 0..24; -1 before the first set-up
  int bitsPerPixel;
  uint16_t colourMask;  // colourCount - 1
};

extern ScreenState screenState;
