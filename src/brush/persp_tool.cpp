/*
 * Moves a brush plane through space with the pointer and the keys, stamps the brush where it lies,
 * and lets a second tool place the vanishing centre. The setup functions fill the tool slots,
 * through which pointer events reach perspMoveTo; it turns a page point into a new planeOrigin.
 * Settings, view and render records are shared with the geometry and drawing code. Hover marks
 * vanish when drawn a second time, so they must come off before the scene they were drawn from
 * changes.
 */
#include "brush/persp_tool.h"

#include <algorithm>

#include "brush/custom_brush.h"
#include "brush/persp_frame.h"
#include "brush/persp_render.h"
#include "brush/perspective.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/ghost.h"
#include "paint/paint_mode.h"
#include "paint/span_fill.h"
#include "paint/square_units.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "platform/bios.h"
#include "platform/key_codes.h"

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;
PerspectiveRender& r = perspRender;

constexpr int kMarkerArm = 12;
constexpr uint8_t kCtrl = 0x04;

bool ctrlHeld() { return kbdShiftState() & kCtrl; }

// Two complement lines through the vanishing centre: drawn again they are gone.
void centreMarker() {
  const int x = s.centreX >> aspectConversion.xs, y = s.centreY >> aspectConversion.ys;
  perspComplementLine(Point{int16_t(x - kMarkerArm), int16_t(y)}, Point{int16_t(x + kMarkerArm), int16_t(y)});
  perspComplementLine(Point{int16_t(x), int16_t(y - kMarkerArm)}, Point{int16_t(x), int16_t(y + kMarkerArm)});
}

void showFeedbackHere() {
  perspMoveTo(toolState.current.x, toolState.current.y);
  Brush& b = perspBrush();
  hideGhost(b);
  if (perspFacesScreen()) {
    placeBrush(b, v.boxMin.x + b.handleX, v.boxMin.y + b.handleY);
    PerspBrushInForce brush;
    showGhost(b);
  }
  perspDrawGrid();
  r.feedbackShown = true;
}

void hoverShow() {
  centreMarker();
  showFeedbackHere();
}

void hoverHide() {
  // Without this check a hide with no show before it would draw the marks instead of erasing them.
  if (!r.feedbackShown) return;
  perspDrawGrid();
  hideGhost(perspBrush());
  centreMarker();
  r.feedbackShown = false;
}

void hoverMove() {
  if (ctrlHeld()) {
    hoverHide();
    hoverShow();
    return;
  }
  // The old grid must go before showFeedbackHere moves the plane, as it is erased by drawing it
  // again from the same position. The centre marker does not move, so it is drawn only when
  // nothing was shown yet.
  if (r.feedbackShown) {
    perspDrawGrid();
  } else {
    centreMarker();
  }
  showFeedbackHere();
}

void press() {
  // Once stamping begins, keys no longer reach perspKeys; setupPerspective puts the filter back.
  toolState.slots.keyFilter = nullptr;
  perspStampHere();
}

void redrawText() {
  if (perspectiveHooks.redrawText) perspectiveHooks.redrawText();
}

void setupPerspective(int) {
  perspSetAntiAlias(r.antiAlias);
  ToolSlots& t = toolState.slots;
  t.keyFilter = perspKeys;
  perspRebuild();
  t.exitHook = redrawText;
  t.hoverShow = hoverShow;
  t.hoverMove = hoverMove;
  t.hoverHide = hoverHide;
  t.press = press;
  t.dragMove = perspStampHere;
  perspShowAngles();
}

void placeCentre() {
  const int oldX = s.centreX, oldY = s.centreY;
  s.centreX = int16_t(toolState.current.x << aspectConversion.xs);
  s.centreY = int16_t(toolState.current.y << aspectConversion.ys);
  // The origin is measured from the centre, so it shifts the opposite way to keep its place: a
  // centre moved from 160 to 200 takes 40.0 off x. The 64-bit product cannot overflow before it is
  // clamped.
  s.homeOrigin[0] = perspSaturate(s.homeOrigin[0] + int64_t(oldX - s.centreX) * 65536);
  s.homeOrigin[1] = perspSaturate(s.homeOrigin[1] + int64_t(oldY - s.centreY) * 65536);
  for (int i = 0; i < 3; ++i) {
    s.anchorOrigin[i] = s.homeOrigin[i];
    v.planeOrigin[i] = s.anchorOrigin[i];
  }
  perspEyeInPlane();
}

void setupPlaceCentre(int) {
  ToolSlots& t = toolState.slots;
  t.hoverShow = t.hoverHide = t.dragShow = t.dragHide = centreMarker;
  t.release = placeCentre;
}

// After D or the origin changed by key.
void settle() {
  perspEyeInPlane();
  perspSetEyeSide();
  perspFrame();
}

void scaleEye(Fixed factor) {
  s.eyeDistance = std::clamp<Fixed>(fxMul(s.eyeDistance, factor), 1, kMaxEyeDistance);
  settle();
}

void setMoveAxis(int axis) {
  s.moveAxis = int16_t(axis);
  perspSetEyeSide();
}

// The turn of a rotation key: axis and degrees, or axis -1 for another key.
struct KeyTurn {
  int axis;
  int degrees;
};
KeyTurn turnOf(uint16_t key) {
  const int step = s.angleStep;
  switch (key) {
    case '1': return {2, -step};
    case '3': return {2, step};
    case '4': return {1, -step};
    case '6': return {1, step};
    case '7': return {0, -step};
    case '9': return {0, step};
    case KEY_HOME: return {0, -1};
    case KEY_PAGE_UP: return {0, 1};
    case KEY_LEFT: return {1, -1};
    case KEY_RIGHT: return {1, 1};
    case KEY_END: return {2, -1};
    case KEY_PAGE_DOWN: return {2, 1};
    default: return {-1, 0};
  }
}

constexpr uint16_t kInsert = 0x5200;
constexpr uint16_t kCtrlPageUp = 0x8400;
constexpr uint16_t kCtrlRight = 0x7400;
constexpr uint16_t kCtrlPageDown = 0x7600;

// Runs the key's action when `run` is set; false for a key that is not the tool's.
bool keyAction(uint16_t key, bool run) {
  const KeyTurn turn = turnOf(key);
  if (turn.axis >= 0) {
    if (run) perspRotate(turn.axis, turn.degrees);
    return true;
  }
  switch (key) {
    // With run clear, !run ends the expression and the key is merely recognised; otherwise the
    // comma drops the action's result and answers true.
    case '"': return !run || (perspStep(1, true), true);
    case '\'': return !run || (perspStep(1, false), true);
    case ':': return !run || (perspStep(-1, true), true);
    case ';': return !run || (perspStep(-1, false), true);
    case '-': return !run || (perspFillView(), true);
    case '.':
    case KEY_DELETE: return !run || (selectTool(TOOL_PLACE_CENTRE), true);
    case '0':
    case kInsert: return !run || (perspReset(), true);
    // The factors are about 1/1.05 and 1.05 in 16.16, so the two keys nearly cancel: 200.0 goes to
    // about 190.5 and back.
    case '<': return !run || (scaleEye(62415), true);
    case '>': return !run || (scaleEye(68812), true);
    case kCtrlPageUp: return !run || (setMoveAxis(0), true);
    case kCtrlRight: return !run || (setMoveAxis(1), true);
    case kCtrlPageDown: return !run || (setMoveAxis(2), true);
    default: return false;
  }
}

}  // namespace

void perspMoveTo(int x, int y) {
  if (x == v.lastPointer.x && y == v.lastPointer.y) {
    perspFrame();
    return;
  }
  // Ctrl swaps the plane of coordinate 2 = 0 for that of coordinate 1 = 0, so the brush can leave
  // its own plane along axis 2.
  const int axis = ctrlHeld() && s.moveAxis == 2 ? 1 : s.moveAxis;
  Vec3 p{};
  if (!perspHitAxis(x, y, axis, &p)) return;
  if (toolState.gridOn) {
    for (int i = 0; i < 3; ++i) {
      // Rounds to the nearest multiple of the spacing. With 10.0, a p of 17.0 gives c = 22.0 and
      // then 20.0; -17.0 gives c = -12.0, whose floor remainder 8.0 leads to -20.0, where a plain
      // % would end at -10.0. The max keeps a zero spacing from dividing by zero.
      const Fixed c = p[i] + s.spacing[i] / 2;
      p[i] = c - perspFloorMod(c, std::max<Fixed>(s.spacing[i], 1));
    }
  }
  Vec3 o = perspToSpace(p);
  for (int i = 0; i < 3; ++i) o[i] = perspSaturate(int64_t(o[i]) + v.planeOrigin[i]);
  if (perspWithinReach(o)) {
    v.planeOrigin = o;
    perspEyeInPlane();
    perspFrame();
    // Stored only for an accepted move, so a refused one is tried again at the same pixel.
    v.lastPointer = Point{int16_t(x), int16_t(y)};
  }
  perspShowAngles();
}

void perspStep(int direction, bool bySpacing) {
  const int axis = s.moveAxis;
  Vec3 d{};
  d[axis] = bySpacing ? s.spacing[axis] : 8 << 16;
  if (direction < 0) d[axis] = -d[axis];
  Vec3 o = perspToSpace(d);
  for (int i = 0; i < 3; ++i) o[i] = perspSaturate(int64_t(o[i]) + v.planeOrigin[i]);
  if (!perspWithinReach(o)) return;
  v.planeOrigin = o;
  // perspKeys shows the feedback again after the step, which calls perspMoveTo with this same
  // pointer. Matching lastPointer makes it return early; otherwise the plane would jump back under
  // the pointer and undo the step.
  v.lastPointer = toolState.current;
  for (int i = 0; i < 3; ++i) s.lastOrigin[i] = o[i];
  settle();
  perspShowAngles();
}

int perspKeys(uint16_t key) {
  // A dry run first: a key of no use here leaves the feedback alone, and for a known one the marks
  // come off before the action changes the scene.
  if (!keyAction(key, false)) return 1;
  const bool shown = r.feedbackShown;
  hoverHide();
  keyAction(key, true);
  // Placing the centre is another tool, with feedback of its own.
  if (shown && toolState.currentTool == TOOL_PERSPECTIVE) hoverShow();
  return 0;
}

void perspStampHere() {
  perspMoveTo(toolState.current.x, toolState.current.y);
  for (int i = 0; i < 3; ++i) s.lastOrigin[i] = v.planeOrigin[i];
  perspSetEyeSide();
  {
    PerspBrushInForce brush;
    perspDrawBrush();
  }
  damageNotify(r.drawArea);
  // The colour steps after the drawing, so the first stamp takes the colour as it was.
  if (paintModes.mode == MODE_CYCLE) {
    picture.foregroundColour = rangeStep(picture.foregroundColour, currentColourRange());
  }
}

// The vanishing centre (and with it the plane, placed from it) stays on its picture
// pixel when the window of a picture in the page file moves.
void centreFollowsWindow(int dx, int dy) {
  s.centreX = int16_t(s.centreX - (dx << aspectConversion.xs));
  s.centreY = int16_t(s.centreY - (dy << aspectConversion.ys));
}

void perspectiveStart() {
  pageWindowWatch(centreFollowsWindow);
  toolSetupInstall(TOOL_PERSPECTIVE, setupPerspective);
  toolSetupInstall(TOOL_PLACE_CENTRE, setupPlaceCentre);
  toolboxHooks.perspectiveAvailable = customBrushExists;
  spanFillHooks.perspectiveSpan = perspSpan;
  stampHooks.scaledStamp = perspScaledStamp;
}

void perspectiveStop() {
  // Only the flag is cleared, so a later hoverHide returns without drawing.
  r.feedbackShown = false;
  perspStop();
  toolSetupInstall(TOOL_PERSPECTIVE, nullptr);
  toolSetupInstall(TOOL_PLACE_CENTRE, nullptr);
  toolboxHooks.perspectiveAvailable = nullptr;
  spanFillHooks.perspectiveSpan = nullptr;
  stampHooks.scaledStamp = nullptr;
}
