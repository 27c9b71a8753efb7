/*
 * Draws a selector cell by building its code into a temporary brush, blitting that shape clipped
 * to the cell and freeing it again; choosing a cell makes an ordinary brush request.
 */
#include "paint/brush_selector.h"

#include "display/interface_draw.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/brush_shapes.h"
#include "paint/masked_blit.h"
#include "paint/paint_mode.h"

void drawBrushCell(uint16_t code, const Rect& cell) {
  if (!picture.screen) return;
  Brush shape;
  // No sweep is passed, so the rows of the brush in use stay untouched.
  if (buildShape(code, paintModes.antiAlias, shape, nullptr) != 0) return;
  const Rect& size = shape.image.bounds;
  const Rect at{int16_t(cell.x + (cell.w - size.w) / 2), int16_t(cell.y + (cell.h - size.h) / 2), size.w, size.h};
  Rect r;
  if (rectIntersect(&r, at, &cell)) {
    MaskedBlit b;
    // A shape larger than the cell starts inside its own image: 21 wide in a cell of 15 lies 3 to
    // the left, so sx is 3.
    b.sx = r.x - at.x;
    b.sy = r.y - at.y;
    b.dst = picture.screen;
    b.dx = r.x;
    b.dy = r.y;
    b.w = r.w;
    b.h = r.h;
    b.colour = uint16_t(inkColour());
    b.brushMask = &shape.image;
    maskedBlit(b);
  }
  rasterFree(&shape.image);
}

void chooseBrushCell(uint16_t code) { requestBrush(code); }
