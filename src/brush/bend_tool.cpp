// Bend: left-and-right (32) the brush's rows follow a curve down its right edge, up-and-down
// (33) its columns follow a curve along its bottom edge. The curve's ends and its bend
// follow the pointer; the release spreads the base copy's rows (columns) along the curve
// by its point count, so a longer curve repeats rows rather than leaving gaps.
#include <cstring>

#include "brush/brush_pixels.h"
#include "brush/custom_brush.h"
#include "brush/transform_feedback.h"
#include "brush/transform_tools.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "page/page_document.h"
#include "paint/curve.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"

namespace {

struct Bend {
  bool upDown = false;  // tool 33: columns along the bottom edge
  Point p0, p1, p2;     // the curve's ends and control point
  Point edge[4];        // the end edges drawn while dragging
};
Bend bend;

// The brush's extent across the curve: its width for 32, its height for 33.
int across() { return bend.upDown ? customBrush.base.h : customBrush.base.w; }

void curvePointTwice(int x, int y) {
  complementPoint(x, y);
  if (bend.upDown) {
    complementPoint(x, y - (across() - 1));
  } else {
    complementPoint(x - (across() - 1), y);
  }
}

void drawCurve() {
  const Point* e = bend.edge;
  rubberLine(e[0].x, e[0].y, e[1].x, e[1].y);
  rubberLine(e[2].x, e[2].y, e[3].x, e[3].y);
  traceConic(bend.p0, bend.p1, bend.p2, curvePointTwice);
}

// The end edges: from a pixel beyond the brush's far side to each end of the curve.
void curveShow() {
  const int a = across();
  const Point p0 = bend.p0, p2 = bend.p2;
  Point* e = bend.edge;
  if (bend.upDown) {
    e[0] = Point{p0.x, int16_t(p0.y - a)};
    e[2] = Point{p2.x, int16_t(p2.y - a)};
  } else {
    e[0] = Point{int16_t(p0.x - a), p0.y};
    e[2] = Point{int16_t(p2.x - a), p2.y};
  }
  e[1] = p0;
  e[3] = p2;
  drawCurve();
}

void pressed() {
  const Point p = toolState.current;
  const Brush& b = theCustomBrush();
  bend.p0 = bend.p1 = bend.p2 = p;
  if (bend.upDown) {
    bend.p0.x = int16_t(p.x - b.handleX);
    bend.p2.x = int16_t(bend.p0.x + customBrush.base.w - 1);
  } else {
    bend.p0.y = int16_t(p.y - b.handleY);
    bend.p2.y = int16_t(bend.p0.y + customBrush.base.h - 1);
  }
}

// Beyond an end the end follows the pointer; between them the curve passes through it.
void dragged() {
  const Point p = toolState.current;
  Point& p0 = bend.p0;
  Point& p2 = bend.p2;
  if (bend.upDown) {
    if (p.x < p0.x) {
      p0.y = p.y;
    } else if (p.x > p2.x) {
      p2.y = p.y;
    } else {
      bend.p1 = Point{int16_t(3 * p.x - p0.x - p2.x), int16_t(3 * p.y - p0.y - p2.y)};
    }
  } else if (p.y < p0.y) {
    p0.x = p.x;
  } else if (p.y > p2.y) {
    p2.x = p.x;
  } else {
    bend.p1 = Point{int16_t(3 * p.x - p0.x - p2.x), int16_t(3 * p.y - p0.y - p2.y)};
  }
}

// The curve walked twice: counted with its bounding box, then with a row of the base copy
// laid at each point.
struct Walk {
  int points = 0;
  Rect box;
  int k = 0;
  const PixelGrid* base = nullptr;
  PixelGrid* out = nullptr;
};
Walk walk;

void countPoint(int x, int y) {
  rectUnion(&walk.box, Rect{int16_t(x), int16_t(y), 1, 1});
  ++walk.points;
}

void layPoint(int x, int y) {
  const PixelGrid& base = *walk.base;
  PixelGrid& out = *walk.out;
  x -= walk.box.x;
  y -= walk.box.y;
  if (bend.upDown) {
    const int column = int(int64_t(base.w) * walk.k / walk.points);
    for (int i = 0; i < base.h && y + i < out.h; ++i) out.row(y + i)[x] = base.at(column, i);
  } else {
    const int row = int(int64_t(base.h) * walk.k / walk.points);
    std::memcpy(out.row(y) + x, base.row(row), size_t(base.w));
  }
  ++walk.k;
}

void released() {
  if (customBrush.transformKind != (bend.upDown ? TRANSFORM_BEND_VERTICAL : TRANSFORM_BEND_HORIZONTAL)) return;
  const BusyPointer busy;
  walk = Walk{};
  if (!traceConic(bend.p0, bend.p1, bend.p2, countPoint)) {
    restoreBase();
    return;
  }
  const BrushBase& base = customBrush.base;
  const int w = walk.box.w + (bend.upDown ? 0 : base.w), h = walk.box.h + (bend.upDown ? base.h : 0);
  if (w > picture.screenRect.w || h > picture.screenRect.h) {
    restoreBase();
    alertMemoryOperation();
    return;
  }
  PixelGrid from, to;
  baseGrid(from);
  to.resize(w, h);
  to.fill(base.transparentColour);
  walk.base = &from;
  walk.out = &to;
  if (!traceConic(bend.p0, bend.p1, bend.p2, layPoint)) {
    restoreBase();
    return;
  }
  if (brushFromGrid(to) != 0) {
    restoreBase();
    alertMemoryOperation();
    return;
  }
  setRuleHandle();
}

bool start() {
  if (!customBrushInUse()) return false;
  bend.upDown = toolState.currentTool == TOOL_BEND_UP_DOWN;
  if (beginTransform(bend.upDown ? TRANSFORM_BEND_VERTICAL : TRANSFORM_BEND_HORIZONTAL) != 0) return false;
  Brush& b = theCustomBrush();
  const int16_t hx = b.handleX, hy = b.handleY;
  if (brushFromBase() != 0) {
    transformFailed(false);
    return false;
  }
  customBrush.base.handleX = hx;
  customBrush.base.handleY = hy;
  const int w = brushWidth(), h = brushHeight();
  b.handleX = int16_t(bend.upDown ? (w - 1) / 2 : w - 1);
  b.handleY = int16_t(bend.upDown ? h - 1 : (h - 1) / 2);
  return true;
}

void bendDragged() {
  drawCurve();
  dragged();
  curveShow();
}

constexpr TransformTool kBend{start, true, pressed, curveShow, bendDragged, drawCurve, released, restoreBase};
void setup(int reactivate) { transformToolSetup(kBend, reactivate); }

}  // namespace

void bendToolInstall() {
  toolSetupInstall(TOOL_BEND, setup);
  toolSetupInstall(TOOL_BEND_UP_DOWN, setup);
}
