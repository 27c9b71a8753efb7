/*
 * Turns a brush code into the current brush and keeps what depends on it in step. A user's request
 * is recorded and passed to selection, which skips a code already built; otherwise the ghost is
 * hidden, the shape built, and the mode, effects cache, handle, stamp and line routine follow. A
 * forced rebuild takes the same path without the skip and leaves the paint mode alone.
 */
#include "paint/brush_select.h"

#include <memory>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/brush_shapes.h"
#include "paint/ghost.h"
#include "paint/paint_mode.h"
#include "paint/line_routines.h"
#include "paint/stamp.h"

BrushState brushes;

void applyHandleRule(Brush& b) {
  const int w = b.image.bounds.w, h = b.image.bounds.h;
  // An image 5 wide gets handle 2 when centred, otherwise 4, its last column.
  b.handleX = int16_t(brushes.handleCentred ? w / 2 : w - 1);
  b.handleY = int16_t(brushes.handleCentred ? h / 2 : h - 1);
}

void customBrushFree() {
  Brush& c = brushes.custom;
  // The mask may be the image itself, which must not be freed twice.
  if (c.mask && c.mask != &c.image) rasterFree(c.mask);
  rasterFree(&c.image);
  c.mask = nullptr;
}

namespace {

// The shape, or after a failed allocation (the custom brush given up for it) the single
// pixel; answers the code built.
BrushCode buildShapeCode(BrushCode code) {
  Brush& b = brushes.builtin;
  const bool aa = paintModes.antiAlias;
  if (buildShape(code, aa, b, &brushes.sweep) == 0) return code;
  if (customBrushExists()) {
    customBrushFree();
    if (buildShape(code, aa, b, &brushes.sweep) == 0) return code;
  }
  buildShape(0, aa, b, &brushes.sweep);
  // Answering 0 records the single pixel as built, so selecting the wanted code later is not
  // skipped and tries the allocation again.
  return 0;
}

BrushCode buildBuiltin(BrushCode code) {
  const BrushCode built = buildShapeCode(code);
  if (paintModes.antiAlias) buildFineSweep(built, brushes.fineSize, brushes.fineSweep);
  return built;
}

void afterBuild(bool forced) {
  if (!forced) applyRememberedMode();
  effectsCacheUpdate();
  // Only a built-in brush gets its handle from the rule here; a custom brush keeps the one it has.
  if (brushes.current == &brushes.builtin) applyHandleRule(brushes.builtin);
  chooseStamp();
  chooseLineRoutine();
}

void build(BrushCode code, bool forced) {
  // The ghost goes first, while current still names the brush that drew it and its image has not
  // been rebuilt.
  hideGhost(currentBrush());
  if (code == kCustomBrush) {
    brushes.current = &brushes.custom;
    brushes.built = kCustomBrush;
  } else {
    brushes.built = buildBuiltin(code);
    brushes.current = &brushes.builtin;
  }
  afterBuild(forced);
}

}  // namespace

void placeBrush(Brush& brush, int x, int y) {
  brush.placeRect.x = int16_t(x - brush.handleX);
  brush.placeRect.y = int16_t(y - brush.handleY);
  brush.placeRect.w = brush.image.bounds.w;
  brush.placeRect.h = brush.image.bounds.h;
}

void selectBrush(BrushCode code) {
  if (code == brushes.built) return;
  if (code == kCustomBrush && !customBrushExists()) return;
  build(code, false);
}

void requestBrush(BrushCode code) {
  brushes.requested = code;
  // Code 0 counts as a selector choice but not as the last non-zero one; the custom code is the
  // reverse.
  if (code != kCustomBrush) brushes.lastSelector = code;
  if (code != 0) brushes.lastNonZero = code;
  selectBrush(code);
  const int tool = toolState.currentTool;
  // Asks which brush really became current, since a request for a custom brush that does not exist
  // changes nothing.
  const bool custom = brushes.current == &brushes.custom;
  if (custom && tool == TOOL_FREEHAND) selectTool(TOOL_DOTTED_FREEHAND);
  if (!custom && tool == TOOL_DOTTED_FREEHAND) selectTool(TOOL_FREEHAND);
}

void rebuildBrush(bool forced) {
  const bool custom = brushes.current == &brushes.custom && customBrushExists();
  const BrushCode code = custom ? kCustomBrush : brushes.requested;
  if (!forced) {
    selectBrush(code);
    return;
  }
  // The requested code can itself be the custom one after that brush has been freed; there is then
  // nothing to build.
  if (code == kCustomBrush && !customBrushExists()) return;
  build(code, true);
}

// Under anti-alias each code has four fine steps, -3 to 0. Growing 0x1002 from -1 gives the same
// code at 0, and once more gives 0x1003 at -3; shrinking runs back the same way and stops at code
// 0 with -3.
BrushCode nextSizeCode(BrushCode code, bool larger, bool antiAlias, int8_t& fineSize) {
  const auto up = [](BrushCode c) { return c == 0 ? kSmallestDisc : BrushCode(c + 1); };
  const auto down = [](BrushCode c) { return brushSize(c) > 1 ? BrushCode(c - 1) : BrushCode(0); };
  if (!antiAlias) return larger ? up(code) : down(code);
  if (larger) {
    if (fineSize < 0) {
      ++fineSize;
      return code;
    }
    fineSize = -3;
    return up(code);
  }
  if (fineSize > -3) {
    --fineSize;
    return code;
  }
  if (code == 0) return code;
  fineSize = 0;
  return down(code);
}

void brushSizeKey(bool larger) {
  if (brushes.current != &brushes.builtin) return;
  const BrushCode code = nextSizeCode(brushes.built, larger, paintModes.antiAlias, brushes.fineSize);
  if (code != brushes.built) {
    requestBrush(code);
    return;
  }
  // Only the fine size may have changed, and selection would skip a code already built, so the
  // build is forced.
  rebuildBrush(true);
}

void brushesRelease() {
  Brush& b = brushes.builtin;
  hideGhost(b);
  rasterFree(&b.image);
  rasterFree(&b.underImage);
  customBrushFree();
  rasterFree(&brushes.custom.underImage);
  // Marks that no built-in shape is built, so the next selection of one is not skipped.
  brushes.built = kCustomBrush;
  brushes.current = &brushes.builtin;
}

void brushesReset() {
  brushesRelease();
  // Made again where it lies, so that current names this record's own built-in brush.
  std::destroy_at(&brushes);
  std::construct_at(&brushes);
}
