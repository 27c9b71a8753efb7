/*
 * Sprays ten brush dabs per step along the segment the pointer has just covered, each thrown off
 * it by a bell-shaped random offset. The press and the drag moves run the same step, and each dab
 * passes through symmetry by way of one shared point.
 */
#include "paint/airbrush.h"

#include "display/random_numbers.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/airbrush_size.h"
#include "paint/freehand_tools.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/tool_feedback.h"

namespace {

constexpr int kDotsPerStep = 10;

// About -r .. r, bell-shaped: the sum of four random bytes around its middle, scaled.
int offset() {
  // Two 16-bit random words supply the four bytes, so the sum runs from -512 to 508; with radius
  // 24 the offset runs from -24 to 23.
  const uint16_t a = randomNext(), b = randomNext();
  const int sum = (a >> 8) + (b >> 8) + (a & 0xFF) + (b & 0xFF) - 512;
  return (sum * airbrushRadius) >> 9;
}

// The dot being sprayed: symmetry moves it to each copy's place.
Point sprayPoint;
void dotAtSprayPoint() { dab(sprayPoint.x, sprayPoint.y); }

void sprayStep() {
  const ToolState& t = toolState;
  spray(t.previous, t.current);
  cycleStep();
}

void setup(int) {
  ToolSlots& s = toolState.slots;
  hoverGhost(s);
  s.press = sprayStep;
  s.dragMove = sprayStep;
}

}  // namespace

void spray(Point from, Point to) {
  const int32_t stepX = (int32_t(to.x - from.x) << 16) / kDotsPerStep;
  const int32_t stepY = (int32_t(to.y - from.y) << 16) / kDotsPerStep;
  // Adding half a pixel makes the later shift by 16 round to the nearest pixel. When both ends are
  // the same point the steps are zero and all ten dots scatter around it.
  int32_t x = (int32_t(from.x) << 16) + 0x8000, y = (int32_t(from.y) << 16) + 0x8000;
  for (int i = 0; i < kDotsPerStep; ++i, x += stepX, y += stepY) {
    const int oy = offset() >> aspectConversion.ys;
    const int ox = offset() >> aspectConversion.xs;
    sprayPoint = Point{int16_t((x >> 16) + ox), int16_t((y >> 16) + oy)};
    Point* const at[] = {&sprayPoint};
    replicate(1, at, dotAtSprayPoint);
  }
  Rect area;
  rectFromCorners(&area, from.x, from.y, to.x, to.y);
  rectInset(&area, -airbrushRadius, -airbrushRadius);
  damageNotify(area);
}

void airbrushSizeKey(bool larger) { setAirbrushRadius(airbrushRadius + (larger ? 1 : -1)); }

void airbrushInstall() { toolSetupInstall(TOOL_AIRBRUSH, setup); }
