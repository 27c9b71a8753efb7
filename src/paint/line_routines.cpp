/*
 * Draws brush lines by one of three routes: a stamp at each Bresenham point, a clipped one-pixel
 * line straight on the screen raster, or a sweep that merges the brush's rows into spans.
 * chooseLineRoutine stores the route for the brush and mode; drawSegment reads it, and so does
 * drawLine unless the stroke needs a count. The sweep keeps its state in one shared ring, so
 * sweeps cannot be nested: sweepBegin, then the points, then sweepEnd.
 */
#include "paint/line_routines.h"

#include <algorithm>
#include <cstdlib>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/brush.h"
#include "paint/fixed_background.h"
#include "paint/paint_mode.h"
#include "paint/span_fill.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

uint8_t lineRoutine = LINE_WALKER;

namespace {

// One bit per clip edge, so two outcodes with a common bit mean that both ends lie beyond the same
// edge and the line misses the clip.
enum : int { OUT_LEFT = 1, OUT_RIGHT = 2, OUT_ABOVE = 4, OUT_BELOW = 8 };

int outcode(int x, int y, const Rect& c) {
  int code = 0;
  if (x < c.x) code |= OUT_LEFT;
  if (x > c.x + c.w - 1) code |= OUT_RIGHT;
  if (y < c.y) code |= OUT_ABOVE;
  if (y > c.y + c.h - 1) code |= OUT_BELOW;
  return code;
}

// Moves (x, y) onto the clip edge its lowest outside bit names.
void clipPoint(int& x, int& y, int code, int ox, int oy, const Rect& c) {
  // The divisor cannot be 0, since clipLine has ruled out both ends being beyond this edge. With
  // the left edge at 0, (-10, 0) toward (10, 20) moves to (0, 0 + 10 * 20 / 20) = (0, 10).
  if (code & (OUT_LEFT | OUT_RIGHT)) {
    const int edge = (code & OUT_LEFT) ? c.x : c.x + c.w - 1;
    y = y + int(int32_t(edge - x) * int32_t(oy - y) / int32_t(ox - x));
    x = edge;
    return;
  }
  const int edge = (code & OUT_ABOVE) ? c.y : c.y + c.h - 1;
  x = x + int(int32_t(edge - y) * int32_t(ox - x) / int32_t(oy - y));
  y = edge;
}

// The line cut to the clip; false when nothing of it is inside.
bool clipLine(int& x0, int& y0, int& x1, int& y1, const Rect& c) {
  if (!rectNonEmpty(&c)) return false;
  int a = outcode(x0, y0, c), b = outcode(x1, y1, c);
  while (a || b) {
    if (a & b) return false;
    if (a) {
      clipPoint(x0, y0, a, x1, y1, c);
      a = outcode(x0, y0, c);
    } else {
      clipPoint(x1, y1, b, x0, y0, c);
      b = outcode(x1, y1, c);
    }
  }
  return true;
}

void thinOnScreen(int x0, int y0, int x1, int y1) {
  Raster& screen = surfaceRaster();
  const bool complement = paintModes.mode == MODE_COMPLEMENT && !erasing();
  const uint16_t colour = complement ? complementColour() : plotColour();
  const uint16_t* pattern = colourPattern[colour & 0xFF];
  Rect box;
  rectFromCorners(&box, x0, y0, x1, y1);
  PointerExclusion off(screen, box.x, box.y, box.w, box.h);
  if (y0 == y1) {
    (complement ? spanXor : spanFill)(screen, std::min(x0, x1), std::max(x0, x1), y0, pattern);
  } else if (x0 == x1) {
    (complement ? columnXor : columnFill)(screen, x0, y0, y1, pattern);
  } else if (plotTarget) {
    // xorLine works through the shared plot target, whose mode is left as the caller set it;
    // without a target a sloped line is not drawn.
    plotTarget->raster = &screen;
    plotTarget->colour = colour;
    xorLine(x0, y0, x1, y1);
  }
}

// The sweeper's shape for the stamp code: the single pixel, or the built-in brush's rows.
struct Sweep {
  const SweepRow* rows;
  int count;
  int handleX;
  int handleY;
};
const SweepRow kPixelRow{0, 0};

// Under anti-alias the brush's rows four times finer, the handle scaled with them.
Sweep currentSweep(bool fine) {
  const Brush& b = brushes.builtin;
  if (fine) {
    const SweepShape& f = brushes.fineSweep;
    return {f.row, f.rows, 4 * b.handleX, 4 * b.handleY - f.top};
  }
  // A brush without sweep rows falls back to the single pixel, so the ring does not get a row
  // count of 0, by which the flushes would divide.
  if (isSinglePixel(brushes.stamp) || brushes.sweep.rows == 0) return {&kPixelRow, 1, 0, 0};
  return {brushes.sweep.row, brushes.sweep.rows, b.handleX, b.handleY};
}

// The rows of the sweep that are still open, one page row each.
constexpr int16_t kEmptyLeft = 10000;
constexpr int16_t kEmptyRight = -10000;
// A circular window of open rows: entry[(start + k) % rows] collects page row firstRow + k. Moving
// the window by one row flushes a slot and reuses it at the other end, so no entries are shifted.
struct Ring {
  SweepRow entry[kMaxSweepRows];
  int rows = 0;
  int start = 0;
  int firstRow = 0;
  bool started = false;
  int lastDirection = 0;  // of the last flush: 1 down, -1 up, 0 none yet
  bool fine = false;  // anti-alias: rows are sub-rows, four to a pixel row
};
Ring ring;

// Left beyond right marks a row without pixels, and the first real span replaces both values
// through min and max.
void emptyEntry(SweepRow& e) { e = SweepRow{kEmptyLeft, kEmptyRight}; }

void flushEntry(int index, int pageRow, bool paint) {
  SweepRow& e = ring.entry[index];
  if (paint && e.left <= e.right) fillSpan(e.left, e.right, pageRow);
  emptyEntry(e);
}

void flushTop(bool paint) {
  flushEntry(ring.start, ring.firstRow, paint);
  ring.start = (ring.start + 1) % ring.rows;
  ++ring.firstRow;
}

void flushBottom(bool paint) {
  const int bottom = (ring.start + ring.rows - 1) % ring.rows;
  flushEntry(bottom, ring.firstRow + ring.rows - 1, paint);
  ring.start = bottom;
  --ring.firstRow;
}

// Kept here because sweepPoint is passed as a PointFunction, which takes only the coordinates.
Sweep activeSweep{&kPixelRow, 1, 0, 0};

}  // namespace

// Rows the brush has left vertically are painted, then its rows at this point widen the open ones.
// A three-row brush with handleY 1 at y = 10 has rows 9 to 11 open; at y = 11 row 9 is flushed and
// 10 to 12 are open.
void sweepPoint(int x, int y) {
  const Sweep& s = activeSweep;
  const int ox = x - s.handleX, oy = y - s.handleY;
  if (!ring.started) {
    ring.started = true;
    ring.firstRow = oy;
    ring.start = 0;
  }
  // Turning round under anti-alias, the pixel row being flushed gets its other sub-rows first.
  if (ring.fine && oy > ring.firstRow && ring.lastDirection < 0) {
    while ((ring.firstRow + ring.rows) & 3) flushBottom(true);
  }
  if (ring.fine && oy < ring.firstRow && ring.lastDirection > 0) {
    while (ring.firstRow & 3) flushTop(true);
  }
  for (int k = oy - ring.firstRow; k > 0; --k) {
    flushTop(true);
    ring.lastDirection = 1;
  }
  for (int k = ring.firstRow - oy; k > 0; --k) {
    flushBottom(true);
    ring.lastDirection = -1;
  }
  for (int j = 0, i = ring.start; j < s.count; ++j, i = i + 1 == ring.rows ? 0 : i + 1) {
    SweepRow& e = ring.entry[i];
    e.left = int16_t(std::min(int(e.left), ox + s.rows[j].left));
    e.right = int16_t(std::max(int(e.right), ox + s.rows[j].right));
  }
}

int sweepBegin() {
  const bool fine = antiAliasInForce() && brushes.fineSweep.rows > 0;
  activeSweep = currentSweep(fine);
  ring.rows = activeSweep.count;
  ring.start = 0;
  ring.started = false;
  ring.lastDirection = 0;
  ring.fine = fine;
  for (int i = 0; i < ring.rows; ++i) emptyEntry(ring.entry[i]);
  return fine ? 4 : 1;
}

void sweepEnd(bool paint) {
  for (int i = 0; i < ring.rows; ++i) {
    // The remaining rows leave in the direction of the last flush, continuing the order in which
    // fillSpan has been getting them.
    if (ring.lastDirection > 0) {
      flushTop(paint);
    } else {
      flushBottom(paint);
    }
  }
  fillEnd(paint);
}

namespace {

bool previewDrawing() { return toolState.dragging && !surface.permanent; }

bool sweepableShape() {
  if (isSinglePixel(brushes.stamp)) return true;
  if (brushes.current != &brushes.builtin) return false;
  const int shape = brushShape(brushes.stamp);
  return shape == SHAPE_DISC || shape == SHAPE_SQUARE;
}

bool cycleFreehand() { return paintModes.mode == MODE_CYCLE && toolState.currentTool == TOOL_FREEHAND; }

uint8_t routineFor() {
  const PaintModeState& m = paintModes;
  // The order of the tests decides: effects come first, then the single pixel, and other brushes
  // are swept only in a single colour.
  if (effectsActive()) return sweeperPaintsEffects() ? LINE_SWEEPER : LINE_WALKER;
  const bool singleColour = m.mode == MODE_SINGLE_COLOR || cycleFreehand();
  if (isSinglePixel(brushes.stamp)) {
    if ((m.fastFeedback && previewDrawing()) || m.mode == MODE_COMPLEMENT) return LINE_THIN;
    // Over a fixed background every pixel goes through the stamp, which records it.
    if (backgroundActive()) return LINE_WALKER;
    // Shade's right button shades down instead of erasing.
    if ((erasing() && m.mode != MODE_SHADE) || singleColour) return LINE_THIN;
    return LINE_WALKER;
  }
  return sweepableShape() && singleColour ? LINE_SWEEPER : LINE_WALKER;
}

// The segment's area: both ends' stamps and everything between.
Rect lineArea(int x0, int y0, int x1, int y1) {
  Rect r = stampRect(x0, y0);
  rectUnion(&r, stampRect(x1, y1));
  return r;
}

// fn matters only to the walker; the other two routines paint without it, and the thin line cannot
// be stopped.
bool runLine(int x0, int y0, int x1, int y1, PointFunction fn) {
  switch (lineRoutine) {
    case LINE_THIN: thinLine(x0, y0, x1, y1); return true;
    case LINE_SWEEPER: return sweepLine(x0, y0, x1, y1);
    default: return walkLine(x0, y0, x1, y1, fn);
  }
}

}  // namespace

bool walkLine(int x0, int y0, int x1, int y1, PointFunction fn) {
  int x = x0, y = y0;
  fn(x, y);
  if (userAbort()) return false;
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  const bool alongX = dy < dx;
  const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
  // The sign of e decides the minor step, a tie stepping. From (0, 0) to (5, 2) it runs -1, 3, -3,
  // 1, -5, so y steps on the second and fourth moves. With equal ends the loop does not run and fn
  // has been called once.
  int e = 2 * minor - major;
  for (int i = 0; i < major; ++i) {
    const bool step = e >= 0;
    if (alongX) {
      x += sx;
      if (step) y += sy;
    } else {
      if (step) x += sx;
      y += sy;
    }
    fn(x, y);
    e += 2 * minor;
    if (step) e -= 2 * major;
    if (userAbort()) return false;
  }
  return true;
}

void thinLine(int x0, int y0, int x1, int y1) {
  if (!clipLine(x0, y0, x1, y1, surface.visible)) return;
  const int ox = surface.offsetX, oy = surface.offsetY;
  thinOnScreen(x0 + ox, y0 + oy, x1 + ox, y1 + oy);
}

bool sweepLine(int x0, int y0, int x1, int y1) {
  const int scale = sweepBegin();
  const bool done = walkLine(scale * x0, scale * y0, scale * x1, scale * y1, sweepPoint);
  sweepEnd(done);
  return done;
}

void chooseLineRoutine() { lineRoutine = routineFor(); }

bool sweeperPaintsEffects() {
  if (brushes.current != &brushes.builtin) return false;
  return (antiAliasInForce() ? brushes.fineSweep.rows : brushes.sweep.rows) > 0;
}

void rubberLine(int x0, int y0, int x1, int y1) {
  if (!plotTarget) return;
  PaintModeState& m = paintModes;
  const PaintModeState savedModes = m;
  const PlotTarget savedPlot = *plotTarget;
  // thinOnScreen takes the complement colour only in this mode and when not erasing, so both are
  // set for this call and restored after it.
  m.mode = MODE_COMPLEMENT;
  m.eraseDepth = 0;
  plotTarget->mode = PLOT_XOR;
  thinLine(x0, y0, x1, y1);
  // A second XOR cancels the first point. Outside the visible area the clipped line did not draw
  // that point, so plotting it would leave a stray dot.
  if (rectContainsPoint(surface.visible, x0, y0)) {
    const int sx = x0 + surface.offsetX, sy = y0 + surface.offsetY;
    PointerExclusion off(surfaceRaster(), sx, sy, 1, 1);
    plotTarget->raster = &surfaceRaster();
    plotTarget->colour = complementColour();
    plot(sx, sy);
  }
  m = savedModes;
  *plotTarget = savedPlot;
  // Rubber bands are feedback even during permanent drawing: the preview erase removes them.
  const bool permanent = surface.permanent;
  surface.permanent = false;
  Rect r;
  damageNotify(*rectFromCorners(&r, x0, y0, x1, y1));
  surface.permanent = permanent;
}

void drawSegment(int x0, int y0, int x1, int y1) {
  runLine(x0, y0, x1, y1, stampAt);
  damageNotify(lineArea(x0, y0, x1, y1));
}

bool drawLine(int x0, int y0, int x1, int y1) {
  bool done;
  if (strokeNeedsCount()) {
    beginStroke();
    beginCount();
    // The points are walked twice, within the count and then after it, both times through
    // strokeStamp whatever lineRoutine says; a stop during the count skips the second walk.
    done = walkLine(x0, y0, x1, y1, strokeStamp);
    endCount(false);
    done = done && walkLine(x0, y0, x1, y1, strokeStamp);
  } else {
    done = runLine(x0, y0, x1, y1, strokeStamp);
  }
  damageNotify(lineArea(x0, y0, x1, y1));
  return done;
}
