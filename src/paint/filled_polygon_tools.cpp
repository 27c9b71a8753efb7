#include "paint/filled_polygon_tools.h"

#include <algorithm>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "page/page_document.h"
#include "paint/direction_drag.h"
#include "paint/line_routines.h"
#include "paint/point_list.h"
#include "paint/polygon_fill.h"
#include "paint/polygon_tools.h"
#include "paint/shaped_fill.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/tool_feedback.h"

namespace {

enum : int { kFilledPolygon = 28, kFurtherVertices = 29 };
constexpr int kCloseDistance = 3;
constexpr uint16_t kSpaceKey = ' ';

Point lastPoint() { return pointListAt(pointList.count - 1); }
Point firstPoint() { return pointListAt(0); }

void bandFromLast() {
  if (pointList.count == 0) return;
  const Point from = lastPoint();
  rubberLine(from.x, from.y, toolState.current.x, toolState.current.y);
}

// The list's points, which symmetry moves to each copy's place.
struct Vertices {
  Point points[kPointListCapacity];
  int count = 0;
};
Vertices vertices;

void fillVertices() { fillPolygon(vertices.points, vertices.count); }

// A symmetric shape keeps only its first points, the list as well.
void fillList() {
  vertices.count = pointList.count;
  for (int i = 0; i < vertices.count; ++i) vertices.points[i] = pointListAt(i);
  replicateList(&vertices.count, vertices.points, fillVertices);
  pointList.count = vertices.count;
}

void finishShaped() {
  // Without symmetry the points stay where they are.
  Point* points[kShapedFigurePoints];
  const int n = std::min(vertices.count, kShapedFigurePoints);
  for (int i = 0; i < n; ++i) points[i] = &vertices.points[i];
  shapedFigureFill(fillVertices, points, n);
}

// A shaped gradient asks for its direction from the points' average first. A symmetric
// shape keeps only its first points.
void handOver() {
  long sumX = 0, sumY = 0;
  vertices.count = pointList.count;
  if (symmetry.symmetryOn && !symmetry.tileActive) vertices.count = std::min(vertices.count, kShapedFigurePoints);
  for (int i = 0; i < vertices.count; ++i) {
    vertices.points[i] = pointListAt(i);
    sumX += vertices.points[i].x;
    sumY += vertices.points[i].y;
  }
  pointListFree();
  if (vertices.count == 0) return;
  const Point centre{int16_t(sumX / vertices.count), int16_t(sumY / vertices.count)};
  gradientDirectionDrag(centre, fillVertices, erasePreview, finishShaped);
}

// The bands go, the list's points are filled, the list is freed.
void fillAndEnd() {
  erasePreview();
  if (directionNeeded()) {
    handOver();
    return;
  }
  drawPermanentlyOnce(fillList);
  pointListFree();
  toolState.forceReturn = true;
}

void abandon() {
  erasePreview();
  pointListFree();
}

void closePolygon() {
  if (pointList.count <= 2) {
    abandon();
    toolState.forceReturn = true;
    return;
  }
  pointListAdd(firstPoint());
  fillAndEnd();
}

bool isLast(Point p) {
  if (pointList.count == 0) return false;
  const Point last = lastPoint();
  return last.x == p.x && last.y == p.y;
}

// A point that repeats the last one is left out.
void addPoint(Point p) {
  if (!isLast(p)) pointListAdd(p);
}

// A vertex stays shown by its band from the vertex before.
void addVertex(Point p) {
  if (pointList.count > 0) {
    const Point from = lastPoint();
    rubberLine(from.x, from.y, p.x, p.y);
  }
  addPoint(p);
}

void releaseVertex() {
  const Point p = toolState.releasePoint;
  if (pointList.count > 2 && nearPoint(p, firstPoint(), kCloseDistance)) {
    closePolygon();
    return;
  }
  addVertex(p);
}

// The first point, at the press.
void startList() {
  pointListStart();
  pointListAdd(toolState.anchor);
}

// A band drawn again is gone.
void setupFirst(int) {
  ToolSlots& s = toolState.slots;
  s.press = startList;
  feedbackSlots(s, bandFromLast, bandFromLast, false);
  s.release = releaseVertex;
}

void setupFurther(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, bandFromLast, bandFromLast, true);
  s.release = releaseVertex;
  s.exitHook = abandon;
  s.secondExitHook = closePolygon;
}

// The filled freehand shape: every pointer report adds a point.
void freehandPoint() {
  const ToolState& t = toolState;
  rubberLine(t.previous.x, t.previous.y, t.current.x, t.current.y);
  addPoint(t.current);
}

// Shapes along the right or bottom edge fill their last column or row: the scan
// conversion leaves the right and bottom edges out.
void reachPageEdges() {
  const int w = picture.usableWidth, h = picture.page.bounds.h;
  for (int i = 0; i < pointList.count; ++i) {
    Point p = pointListAt(i);
    if (p.x == w - 1) p.x = int16_t(w);
    if (p.y == h - 1) p.y = int16_t(h);
    pointListSet(i, p);
  }
}

void releaseFreehand() {
  addPoint(toolState.releasePoint);
  reachPageEdges();
  fillAndEnd();
}

// Space while the shape is drawn abandons it.
int freehandKeys(uint16_t key) {
  if (key == kSpaceKey && toolState.dragging) abandon();
  return 1;
}

void setupFreehand(int) {
  ToolSlots& s = toolState.slots;
  s.press = startList;
  s.dragMove = freehandPoint;
  s.release = releaseFreehand;
  s.keyFilter = freehandKeys;
  s.exitHook = abandon;
}

}  // namespace

void filledPolygonToolsInstall() {
  toolSetupInstall(kFilledPolygon, setupFirst);
  toolSetupInstall(kFurtherVertices, setupFurther);
  toolSetupInstall(TOOL_FILLED_FREEHAND, setupFreehand);
}
