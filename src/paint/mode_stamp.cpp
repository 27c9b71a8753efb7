/*
 * Chooses how one brush stamp reaches the raster. modeStamp looks the mode up in kModeTable, may
 * swap in Single-Color, and then takes one path: Replace, the return of the fixed background, an
 * own routine, or a masked blit. The blits built here start from brushBlit, which sets the
 * geometry and brush mask; the caller adds operation, colour and further masks. modePixelRule
 * makes the matching choice for the single pixel.
 */
#include "paint/mode_stamp.h"

#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/fixed_background.h"
#include "paint/masked_blit.h"
#include "paint/mode_routines.h"
#include "paint/paint_mode.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {

// The stencil as the blit itself honours it: outside the 8-bit layout, where the blit's
// write mask has the pixel packing of the stencil.
Raster* blitStencil() { return stencilActive() && !pixelLayout.chunky256 ? &stencilState.stencil : nullptr; }

// Replace: the whole brush rectangle, transparent pixels included; erasing fills it with
// the background colour, or brings back the fixed background.
void replaceStamp(const StampTarget& t, const Rect& r) {
  MaskedBlit b = brushBlit(t, r);
  b.brushMask = nullptr;
  b.stencil = blitStencil();
  b.foregroundMask = liveForegroundMask();
  if (erasing() && backgroundActive()) {
    b.op = BLIT_BACKGROUND;
    b.background = &backgroundState.backgroundRaster;
  } else if (erasing()) {
    b.op = BLIT_COLOUR;
    b.colour = picture.backgroundColour;
  } else {
    b.op = BLIT_COPY;
    b.src = &t.brush.image;
  }
  maskedBlit(b);
}

// Multi-Cycle: the custom brush's colours move one place along their ranges.
void cycleBrushColours(Brush& brush) { rasterCycle(brush.image, currentColourRange().direction); }

void ownRoutine(int mode, const StampTarget& t) {
  switch (mode) {
    case MODE_SMEAR: smearStamp(t); break;
    case MODE_SHADE: shadeStamp(t); break;
    case MODE_SMOOTH: smoothStamp(t); break;
    default: break;
  }
}

}  // namespace

MaskedBlit brushBlit(const StampTarget& t, const Rect& r) {
  const Rect& place = t.brush.placeRect;
  MaskedBlit b;
  // Clipping moves the start inside the brush: a brush placed at x = -5 and clipped to r.x = 0
  // starts at source column 5.
  b.sx = r.x - place.x;
  b.sy = r.y - place.y;
  b.dst = &t.dst;
  b.dx = r.x + t.offsetX;
  b.dy = r.y + t.offsetY;
  b.w = r.w;
  b.h = r.h;
  b.pageX = r.x;
  b.pageY = r.y;
  b.brushMask = t.brush.mask;
  return b;
}

void modeStamp(Brush& brush, Raster& dst, int offsetX, int offsetY, const Rect& clip) {
  int t = paintModes.mode;
  const bool multiCycle = t == MODE_CYCLE && paintModes.multiCycle && !brush.colourless;
  // Multi-Cycle stamps with Paint's table entry; the colours are stepped only after the blit.
  if (multiCycle) t = MODE_PAINT;
  uint16_t f = kModeTable[t];
  if ((brush.colourless && (f & MF_COLOURLESS_SINGLE)) || ((f & MF_OWN_ROUTINE) && !surface.permanent)) {
    // Changing t as well as f matters: a Shade preview is no longer MODE_SHADE below, so while
    // erasing it takes the ordinary erase paths.
    t = MODE_SINGLE_COLOR;
    f = kModeTable[t];
  }
  Rect r;
  if (!rectIntersect(&r, brush.placeRect, &clip)) return;
  const StampTarget target{brush, dst, offsetX, offsetY, clip};
  if (t == MODE_REPLACE) {
    replaceStamp(target, r);
    return;
  }
  uint16_t colour = plotColour();
  // Shade is left out because erasing there means stepping colours down, which shadeStamp does
  // itself.
  if (erasing() && t != MODE_SHADE && backgroundActive()) {
    eraseToBackground(brush, dst, offsetX, offsetY, clip);
    return;
  }
  if (erasing() && t != MODE_SHADE) {
    f = kModeTable[MODE_SINGLE_COLOR];
    colour = picture.backgroundColour;
  }
  if (f & MF_OWN_ROUTINE) {
    ownRoutine(t, target);
    return;
  }
  if (!(f & MF_MASKED)) return;
  MaskedBlit b = brushBlit(target, r);
  b.op = f & MF_BLIT_OP;
  b.colour = b.op == BLIT_XOR && !erasing() ? complementColour() : colour;
  b.src = &brush.image;
  b.foregroundMask = liveForegroundMask();
  b.stencil = blitStencil();
  maskedBlit(b);
  // The 8-bit layout puts protected pixels back after each preview stamp.
  if (pixelLayout.chunky256 && !surface.permanent && &dst == &surfaceRaster()) restoreProtected(r);
  // Stepping after the blit means each stamp shows the colours the brush had before it, and
  // previews leave the brush image unchanged.
  if (multiCycle && surface.permanent) cycleBrushColours(brush);
}

PixelRule modePixelRule(int mode) {
  switch (mode) {
    case MODE_PAINT:
    case MODE_SINGLE_COLOR:
    case MODE_REPLACE:
    case MODE_CYCLE:
    case MODE_COMPLEMENT: return plotPixel;
    case MODE_SMEAR: return smearPixel;
    case MODE_SHADE: return shadePixel;
    case MODE_SMOOTH: return smoothPixel;
    default: return nullptr;
  }
}
