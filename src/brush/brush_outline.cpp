/*
 * Draws a ring round the custom brush by stamping its old shape in the foreground colour, shifted
 * one pixel each way, and then laying the old pixels on top. The base copy supplies both shape and
 * pixels, since the brush's own raster is replaced by a larger one.
 */
#include "brush/brush_outline.h"

#include "brush/custom_brush.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/ghost.h"
#include "paint/masked_blit.h"
#include "raster/raster_draw.h"

namespace {

// The base copy's mask at (dx, dy) of the brush image: its pixels (copy) or the colour.
void throughBaseMask(int op, int dx, int dy, uint16_t colour) {
  BrushBase& base = customBrush.base;
  MaskedBlit b;
  b.src = &base.image;
  b.dst = &theCustomBrush().image;
  b.dx = dx;
  b.dy = dy;
  b.w = base.w;
  b.h = base.h;
  b.op = op;
  b.colour = colour;
  b.brushMask = &base.mask;
  maskedBlit(b);
}

}  // namespace

void outlineBrush() {
  if (!customBrushInUse() || !toolPaintsWithBrush()) return;
  removeFeedback();
  Brush& brush = theCustomBrush();
  hideGhost(brush);
  // beginTransform keeps a base copy of the same kind, so without this a second outline would
  // start from the unringed brush.
  discardBase();
  if (beginTransform(TRANSFORM_OUTLINE) != 0) return;
  const BrushBase& base = customBrush.base;
  // One more pixel on each side: a 10 x 6 brush becomes 12 x 8.
  if (fitBrushRaster(base.w + 2, base.h + 2) != 0) {
    restoreBase();
    return;
  }
  // The new raster's pixels are undefined until filled.
  rasterFill(brush.image, base.transparentColour);
  // Offsets around (1, 1), where the copy lands last and covers the inner part of the stamps.
  static constexpr Point kRing[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
  for (const Point& at : kRing) throughBaseMask(BLIT_COLOUR, at.x, at.y, picture.foregroundColour);
  throughBaseMask(BLIT_COPY, 1, 1, 0);
  rebuildBrushMask();
  setRuleHandle();
}

void commandOutline(uint16_t) { outlineBrush(); }
