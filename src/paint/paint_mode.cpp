#include "paint/paint_mode.h"

#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/line_routines.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

PaintModeState paintModes;

const uint16_t kModeTable[kPaintModeCount] = {
    0x0B00,  // Paint
    0x0102,  // Single-Color
    0x0A00,  // Replace
    0x0400,  // Smear
    0x0400,  // Shade
    0x0400,  // no menu item
    0x0102,  // Cycle
    0x0400,  // Smooth
    0x0400,  // no menu item
    0x0400,  // no menu item
    0x0301,  // Complement
};

void setPaintMode(int mode) {
  paintModes.mode = uint8_t(mode);
  if (plotTarget) plotTarget->mode = mode == MODE_COMPLEMENT ? PLOT_XOR : PLOT_REPLACE;
  chooseStamp();
  chooseLineRoutine();
}

void applyRememberedMode() {
  int mode = paintModes.remembered;
  const bool builtIn = brushes.current == &brushes.builtin;
  if (builtIn && (mode == MODE_PAINT || mode == MODE_REPLACE)) mode = MODE_SINGLE_COLOR;
  setPaintMode(mode);
}

void beginErase() {
  if (paintModes.eraseDepth++ == 0) chooseLineRoutine();
}

void endErase() {
  if (paintModes.eraseDepth == 0) return;
  if (--paintModes.eraseDepth == 0) chooseLineRoutine();
}

uint16_t plotColour() { return erasing() ? picture.backgroundColour : picture.foregroundColour; }

uint16_t complementColour() { return uint16_t(pixelLayout.colourCount - 1); }

bool effectsActive() {
  const PaintModeState& m = paintModes;
  const bool any = m.antiAlias || m.colorize || m.translucent;
  return any && surface.permanent && pixelLayout.colourCount >= 16;
}
