#include "paint/rotated_ellipse.h"

#include "input/commands_codes.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/direction_drag.h"
#include "paint/shape_fill.h"
#include "paint/shaped_fill.h"
#include "paint/shape_outline.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/tool_feedback.h"

namespace {

enum : int { kSizeOutline = 48, kSizeFilled = 49, kTurnOutline = 50, kTurnFilled = 51 };

constexpr int32_t kOne = 0x10000;

// 16.16 cosine and sine.
struct Direction {
  int32_t cos = kOne;
  int32_t sin = 0;
};

struct RotatedEllipse {
  Direction rotation;  // of the ellipse
  Direction corner;    // from the centre to the dragged corner (a, b) at the first release
  int32_t a = 0;       // radii in square units
  int32_t b = 0;
  bool filled = false;  // of the tool that set it up (the direction drag comes between)
};
RotatedEllipse rotated;

int32_t fixedMul(int64_t v, int32_t f) { return int32_t((v * f + 0x8000) >> 16); }

// (x, y) / |(x, y)| in 16.16, |(4x, 4y)| taken for precision; (1, 0) for the zero vector.
Direction directionOf(int64_t x, int64_t y) {
  const uint32_t length = integerSqrt(uint64_t(16 * (x * x + y * y)));
  if (length == 0) return Direction{};
  return Direction{int32_t((x << 18) / length), int32_t((y << 18) / length)};
}

// A point from the centre in square units.
struct Offset {
  int32_t x, y;
};
Offset fromCentre(Point c, Point p) { return Offset{toSquareX(p.x - c.x), toSquareY(p.y - c.y)}; }

Point plus(Point c, int32_t sx, int32_t sy) {
  return Point{int16_t(c.x + fromSquareX(sx)), int16_t(c.y + fromSquareY(sy))};
}

// The ellipse of radii a and b turned by d, round the centre.
EllipsePoints turned(Point centre, const Direction& d) {
  const RotatedEllipse& r = rotated;
  return EllipsePoints{centre, plus(centre, fixedMul(r.a, d.cos), fixedMul(r.a, d.sin)),
                       plus(centre, fixedMul(-int64_t(r.b), d.sin), fixedMul(r.b, d.cos))};
}

void noteFilled() {
  const int t = toolState.currentTool;
  rotated.filled = t == kSizeFilled || t == kTurnFilled;
}

void drawFigure(const EllipsePoints& e) {
  if (rotated.filled) {
    fillEllipse(e);
  } else {
    drawEllipse(e);
  }
}

// Stage 1: the radii along the turned axes.
void radiiTo(Point p) {
  const Offset o = fromCentre(toolState.anchor, p);
  const Direction& d = rotated.rotation;
  rotated.a = fixedMul(o.x, d.cos) + fixedMul(o.y, d.sin);
  rotated.b = fixedMul(o.y, d.cos) - fixedMul(o.x, d.sin);
}

void showSized() {
  radiiTo(toolState.current);
  drawFigure(turned(toolState.anchor, rotated.rotation));
}

void endSizing() {
  radiiTo(toolState.releasePoint);
  rotated.corner = directionOf(rotated.a, rotated.b);
}

// Stage 2: the corner follows the pointer round the centre, the first stage's anchor.
Point centre() { return toolState.previousAnchor; }

// The rotation that brings the dragged corner onto the direction from c to p.
Direction turnTo(Point c, Point p) {
  const Offset o = fromCentre(c, p);
  const Direction phi = directionOf(o.x, o.y);
  const Direction& k = rotated.corner;
  return Direction{fixedMul(phi.cos, k.cos) + fixedMul(phi.sin, k.sin),
                   fixedMul(phi.sin, k.cos) - fixedMul(phi.cos, k.sin)};
}

void showTurned() {
  rotated.rotation = turnTo(centre(), toolState.current);
  drawFigure(turned(centre(), rotated.rotation));
}

// One symmetric copy. The two points do not tell a mirror image from a turned copy, so a
// mirrored copy is worked out from its points mirrored back and then mirrored whole.
void drawCopyAtRelease() {
  const bool mirrored = replicaMirrored();
  const auto own = [mirrored](Point p) { return mirrored ? symmetryMirrored(p) : p; };
  const Point c = own(centre());
  const EllipsePoints e = turned(c, turnTo(c, own(toolState.releasePoint)));
  drawFigure(mirrored ? EllipsePoints{own(e.c), own(e.p), own(e.q)} : e);
}

void finishShaped() {
  Point* const points[] = {&toolState.previousAnchor, &toolState.releasePoint};
  shapedFigureFill(drawCopyAtRelease, points, 2);
}

// The rotation kept for the next ellipse is the one drawn where the user dragged.
void releaseTurned() {
  rotated.rotation = turnTo(centre(), toolState.releasePoint);
  if (rotated.filled && directionNeeded()) {
    gradientDirectionDrag(centre(), drawCopyAtRelease, erasePreview, finishShaped);
    return;
  }
  drawPermanently(drawCopyAtRelease, {&toolState.previousAnchor, &toolState.releasePoint});
}

void setupSizing(int) {
  noteFilled();
  ToolSlots& s = toolState.slots;
  if (toolState.currentTool == kSizeOutline) hoverGhost(s);
  feedbackSlots(s, showSized, erasePreview, false);
  s.release = endSizing;
}

void setupTurning(int) {
  noteFilled();
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, showTurned, erasePreview, true);
  s.release = releaseTurned;
}

}  // namespace

void selectRotatedEllipse(bool filled) {
  const int tool = toolState.currentTool;
  if (tool == kTurnOutline || tool == kTurnFilled) rotated.rotation = Direction{};
  chooseTool(filled ? kSizeFilled : kSizeOutline);
}

void keyRotatedEllipse(uint16_t code) { selectRotatedEllipse(code == CMD_KEY_FILLED_ELLIPSE); }

void rotatedEllipseInstall() {
  toolSetupInstall(kSizeOutline, setupSizing);
  toolSetupInstall(kSizeFilled, setupSizing);
  toolSetupInstall(kTurnOutline, setupTurning);
  toolSetupInstall(kTurnFilled, setupTurning);
}
