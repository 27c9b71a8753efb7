#include "paint/shape_tools.h"

#include <algorithm>

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/direction_drag.h"
#include "paint/shape_fill.h"
#include "paint/shaped_fill.h"
#include "paint/polygon_fill.h"
#include "paint/shape_outline.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/tool_feedback.h"

namespace {

enum : int { kSquareTool = 46, kFilledSquareTool = 47 };

// Shift at the figure's press: the direction drag's press comes later.
bool shiftAtPress = false;

bool squaredByTool();

Rect toolRect(Point end) { return dragRect(toolState.anchor, end, squaredByTool()); }

EllipsePoints boxEllipse(const Rect& r) {
  return axisEllipse(r.x + r.w / 2, r.y + r.h / 2, r.w / 2, r.h / 2);
}

void rectOutline(Point end) { drawRectOutline(toolRect(end)); }
void rectFilled(Point end) { fillRect(toolRect(end)); }
void circleOutline(Point end) {
  const Point c = toolState.anchor;
  drawCircle(c.x, c.y, circleRadius(c, end));
}
void circleFilled(Point end) {
  const Point c = toolState.anchor;
  fillCircle(c.x, c.y, circleRadius(c, end));
}
void ellipseOutline(Point end) { drawEllipse(boxEllipse(toolRect(end))); }
void ellipseFilled(Point end) { fillEllipse(boxEllipse(toolRect(end))); }

// Where the direction drag of a shaped gradient starts.
Point rectCentre(Point end) {
  const Rect r = toolRect(end);
  return Point{int16_t(r.x + (r.w - 1) / 2), int16_t(r.y + (r.h - 1) / 2)};
}
Point circleCentre(Point) { return toolState.anchor; }
Point ellipseCentre(Point end) {
  const Rect r = toolRect(end);
  return Point{int16_t(r.x + r.w / 2), int16_t(r.y + r.h / 2)};
}

// With symmetry on, a rectangle turned by any angle is a four-point polygon: its corners
// top-right, bottom-right, bottom-left, top-left. A filled one is the polygon round the
// outer edges of its corner pixels, whose right and bottom edges the scan conversion leaves
// out; which edges those are is known only after the turn. So each corner pixel travels
// with a guide point kGuide pixels out along the corner's diagonal, and a copy's polygon
// corner is the pixel's centre moved half a pixel toward its guide.
constexpr int kGuideShift = 5;
constexpr int kGuide = 1 << kGuideShift;
constexpr int kCorners = 4;

struct Corners {
  Point points[2 * kCorners];  // the corner pixels, then their guides
  int count = kCorners;
};
Corners corners;

void cornersOf(const Rect& r, bool guided) {
  const int16_t right = int16_t(r.x + r.w - 1), bottom = int16_t(r.y + r.h - 1);
  corners = Corners{{{right, r.y}, {right, bottom}, {r.x, bottom}, {r.x, r.y}}, kCorners};
  if (!guided) return;
  constexpr int kOut[kCorners][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (int k = 0; k < kCorners; ++k) {
    const Point p = corners.points[k];
    corners.points[kCorners + k] = Point{int16_t(p.x + kGuide * kOut[k][0]), int16_t(p.y + kGuide * kOut[k][1])};
  }
  corners.count = 2 * kCorners;
}

// The pixel's centre moved toward the guide by (guide - pixel) / (2 kGuide), to the
// nearest polygon coordinate (for the scan conversion, pixel p spans p to p + 1).
int16_t outerEdge(int16_t pixel, int16_t guide) {
  return int16_t(pixel + ((2 * kGuide + guide - pixel) >> (kGuideShift + 1)));
}

void cornersOutline() { drawPolygon(corners.points, kCorners); }
void cornersFilled() {
  Point outer[kCorners];
  for (int k = 0; k < kCorners; ++k) {
    const Point p = corners.points[k], g = corners.points[kCorners + k];
    outer[k] = Point{outerEdge(p.x, g.x), outerEdge(p.y, g.y)};
  }
  fillPolygon(outer, kCorners);
}

void rectPolygonOutline() {
  cornersOf(toolRect(toolState.releasePoint), false);
  replicateList(&corners.count, corners.points, cornersOutline);
}
void rectPolygonFilled() {
  cornersOf(toolRect(toolState.releasePoint), true);
  replicateList(&corners.count, corners.points, cornersFilled);
}

struct ShapeTool {
  int tool;
  void (*figure)(Point end);
  bool ghost;  // the outlines show the brush under the pointer between figures
  void (*asPolygon)();  // a rectangle's figure with symmetry on
  Point (*centre)(Point end);  // a filled figure's centre
};

constexpr ShapeTool kShapeTools[] = {
    {6, rectOutline, true, rectPolygonOutline, nullptr},
    {7, rectFilled, false, rectPolygonFilled, rectCentre},
    {8, circleOutline, true, nullptr, nullptr},
    {9, circleFilled, false, nullptr, circleCentre},
    {10, ellipseOutline, true, nullptr, nullptr},
    {11, ellipseFilled, false, nullptr, ellipseCentre},
    {kSquareTool, rectOutline, true, rectPolygonOutline, nullptr},
    {kFilledSquareTool, rectFilled, false, rectPolygonFilled, rectCentre},
};

const ShapeTool* active = &kShapeTools[0];

bool squaredByTool() {
  const int tool = active->tool;
  return tool == kSquareTool || tool == kFilledSquareTool || shiftAtPress;
}

void showFigure() { active->figure(toolState.current); }
void drawFigure() { active->figure(toolState.releasePoint); }

bool turnable() { return symmetry.symmetryOn && !symmetry.tileActive; }

void finishShaped() {
  if (turnable() && active->asPolygon) {
    cornersOf(toolRect(toolState.releasePoint), 1);
    Point* const points[] = {&corners.points[0], &corners.points[1], &corners.points[2], &corners.points[3]};
    shapedFigureFill(cornersFilled, points, 4);
    return;
  }
  Point* const points[] = {&toolState.anchor, &toolState.releasePoint};
  shapedFigureFill(drawFigure, points, 2);
}

void releaseFigure() {
  if (active->centre && directionNeeded()) {
    const Point end = toolState.releasePoint;
    gradientDirectionDrag(active->centre(end), drawFigure, erasePreview, finishShaped);
    return;
  }
  if (turnable() && active->asPolygon) {
    drawPermanentlyOnce(active->asPolygon);
    return;
  }
  drawPermanently(drawFigure, {&toolState.releasePoint});
}

void setup(int) {
  for (const ShapeTool& s : kShapeTools) {
    if (s.tool == toolState.currentTool) active = &s;
  }
  ToolSlots& s = toolState.slots;
  if (active->ghost) hoverGhost(s);
  feedbackSlots(s, showFigure, erasePreview, false);
  s.press = [] { shiftAtPress = toolState.shiftAtPress; };
  s.release = releaseFigure;
}

}  // namespace

Rect dragRect(Point anchor, Point end, bool squared) {
  Rect r;
  rectFromCorners(&r, anchor.x, anchor.y, end.x, end.y);
  if (!squared) return r;
  const int side = std::max(toSquareX(r.w), toSquareY(r.h));
  r.w = fromSquareX(side);
  r.h = fromSquareY(side);
  if (end.x < anchor.x) r.x = int16_t(anchor.x - r.w + 1);
  if (end.y < anchor.y) r.y = int16_t(anchor.y - r.h + 1);
  return r;
}

int circleRadius(Point centre, Point end) { return fromSquareX(squareDistance(end.x - centre.x, end.y - centre.y)); }

void shapeToolsInstall() {
  for (const ShapeTool& s : kShapeTools) toolSetupInstall(s.tool, setup);
}
