/*
 * Turns the view keys and the toolbox's magnifier pop-up into calls on the page view and the
 * magnifier. What differs between the commands is the picture point handed on: the direct factor
 * keys, the centring key and switching the magnifier on use the point under the pointer, while
 * stepping the factor and the pop-up keep the centre of the magnified area. The pop-up arrives
 * through a toolbox hook.
 */
#include "paint/page_view_commands.h"

#include <algorithm>

#include "input/commands_codes.h"
#include "input/input_events.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "paint/magnifier.h"
#include "paint/page_view.h"

namespace {

// The picture point under the pointer.
Point pointerPage() {
  int16_t x, y;
  pointerPosition(x, y);
  const int view = viewAt(x, y);
  // Each view has its own corner on the screen, and pictureFromView expects a position relative to
  // it, so the origin must belong to the same view that viewAt found.
  const Rect& origin = view == VIEW_MAGNIFIED ? pageView.magnified : pageView.area;
  return pictureFromView(view, x - origin.x, y - origin.y);
}

// The centre of the magnified area.
Point magnifiedCentre() {
  const PageViewLayout& v = pageView;
  return Point{int16_t(v.mx + magnifiedAreaWidth() / 2), int16_t(v.my + magnifiedAreaHeight() / 2)};
}

void stepFactor(int by) {
  const int f = pageView.magFactor + by;
  // A step past either limit is ignored rather than clamped: at factor 24 a step up gives 25 and
  // nothing is redrawn.
  if (!pageView.magnifierActive || f < kMagFactorMin || f > kMagFactorMax) return;
  const Point c = magnifiedCentre();
  setMagFactor(f, c.x, c.y);
}

void toggleMagnifier() {
  if (pageView.magnifierActive) {
    magnifierOff();
    return;
  }
  if (toolState.currentTool == TOOL_MAGNIFIER) return;
  const Point p = pointerPage();
  magnifierOn(p.x, p.y);
}

// The toolbox pop-up: with the magnifier off a factor picks the place-the-magnifier tool.
void toolboxMagnifier(int factor) {
  if (factor > 1 && !pageView.magnifierActive) {
    // With the magnifier off the factor is only stored, clamped to 2..24, so 30 becomes 24; the
    // tool chosen next does the placing.
    pageView.magFactor = int16_t(std::clamp(factor, kMagFactorMin, kMagFactorMax));
    chooseTool(TOOL_MAGNIFIER);
    return;
  }
  const Point c = magnifiedCentre();
  setMagFactor(factor, c.x, c.y);
}

}  // namespace

void commandScrollView(uint16_t code) {
  switch (code) {
    case CMD_KEY_SCROLL_UP: scrollByKey(0, -1); return;
    case CMD_KEY_SCROLL_DOWN: scrollByKey(0, 1); return;
    case CMD_KEY_SCROLL_LEFT: scrollByKey(-1, 0); return;
    default: scrollByKey(1, 0); return;
  }
}

void commandMagnifierKey(uint16_t code) {
  if (code == CMD_KEY_MAGNIFY_LESS || code == CMD_KEY_MAGNIFY_MORE) {
    stepFactor(code == CMD_KEY_MAGNIFY_LESS ? -1 : 1);
    return;
  }
  if (code == CMD_KEY_MAGNIFIER) {
    toggleMagnifier();
    return;
  }
  const Point p = pointerPage();
  if (code == CMD_KEY_CENTRE_VIEW) {
    centreOn(p.x, p.y);
    return;
  }
  if (code == CMD_KEY_MAGNIFIER_OFF) {
    magnifierOff();
    return;
  }
  // Relies on the direct factor codes being consecutive: CMD_KEY_MAGNIFY_2 + 3 gives factor 5.
  setMagFactor(code - CMD_KEY_MAGNIFY_2 + 2, p.x, p.y);
}

void pageViewCommandsInstall() { toolboxHooks.setMagnifier = toolboxMagnifier; }
