#include "paint/polygon_tools.h"

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "page/page_window.h"
#include "paint/line_routines.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "paint/tool_feedback.h"
#include "paint/window_points.h"

namespace {

enum : int { kPolygon = 26, kFurtherEdges = 27, kConnectedLines = 44 };
constexpr int kCloseDistance = 3;

struct Outline {
  Point first;
  Point last;
  bool closed = true;  // the polygon closes at Space, connected lines do not
};
Outline outline;

void outlineFollow(int dx, int dy) {
  outline.first = pointFollowingWindow(outline.first, dx, dy);
  outline.last = pointFollowingWindow(outline.last, dx, dy);
}

// The edge from the last point; every symmetric copy moves both ends, so the last point
// moves on only after all copies are drawn.
void edgeToRelease() {
  drawLine(outline.last.x, outline.last.y, toolState.releasePoint.x, toolState.releasePoint.y);
}
void closingEdge() { drawLine(outline.last.x, outline.last.y, outline.first.x, outline.first.y); }

void drawEdgeToRelease() {
  drawPermanently(edgeToRelease, {&outline.last, &toolState.releasePoint});
  outline.last = toolState.releasePoint;
}
void drawClosingEdge() {
  drawPermanently(closingEdge, {&outline.last, &outline.first});
  outline.last = outline.first;
}

// A drawn edge goes into the page at once: the next edge's feedback is erased from the
// page.
void commitEdge() {
  commit(false);
  surface.pending = PENDING_POLYGON_EDGE;
}


void lineFromLast() { drawLine(outline.last.x, outline.last.y, toolState.current.x, toolState.current.y); }

void endFigure() { toolState.forceReturn = true; }

void releaseFurther() {
  if (nearPoint(toolState.releasePoint, outline.first, kCloseDistance)) {
    drawClosingEdge();
    endFigure();
    return;
  }
  drawEdgeToRelease();
  commitEdge();
}

void setupFirst(int) {
  outline.closed = toolState.currentTool == kPolygon;
  ToolSlots& s = toolState.slots;
  hoverGhost(s);
  s.press = [] { outline.first = outline.last = toolState.anchor; };
  feedbackSlots(s, lineFromAnchor, erasePreview, false);
  s.release = [] {
    drawEdgeToRelease();
    commitEdge();
  };
}

void setupFurther(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, lineFromLast, erasePreview, true);
  s.release = releaseFurther;
  s.secondExitHook = [] {
    if (outline.closed) drawClosingEdge();
    endFigure();
  };
}

}  // namespace

bool nearPoint(Point a, Point b, int pixels) {
  const int64_t dx = a.x - b.x, dy = a.y - b.y;
  return integerSqrt(uint64_t(dx * dx + dy * dy)) < uint32_t(pixels);
}

void polygonToolsInstall() {
  toolSetupInstall(kPolygon, setupFirst);
  toolSetupInstall(kConnectedLines, setupFirst);
  toolSetupInstall(kFurtherEdges, setupFurther);
  pageWindowWatch(outlineFollow);
}
