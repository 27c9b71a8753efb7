#include "paint/freehand_tools.h"

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/brush.h"
#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "paint/tool_feedback.h"
#include "paint/symmetry.h"

namespace {

constexpr int kSingleDabTool = 40;

void paintSegment() {
  const ToolState& t = toolState;
  drawSegment(t.previous.x, t.previous.y, t.current.x, t.current.y);
}

void segment() {
  replicateToolPoints(3, paintSegment);
  cycleStep();
}

void segmentToRelease() {
  ToolState& t = toolState;
  t.previous = t.current;
  t.current = t.releasePoint;
  segment();
}

void paintDab() { dab(toolState.current.x, toolState.current.y); }

void dabAtPointer() {
  replicateToolPoints(toolState.currentEntry ? toolState.currentEntry->symmetryPoints : 1, paintDab);
  cycleStep();
}

constexpr uint16_t kSpaceKey = ' ';

// Space during a permanent stroke takes the stroke back; the key goes on to finish the tool.
int strokeKeys(uint16_t key) {
  if (key == kSpaceKey && toolState.dragging && surface.permanent) abortStroke();
  return 1;
}

// The three tools differ in what the press, the moves with the button held and the
// release do; between strokes each shows the ghost.
struct StrokeSlots {
  ToolSlot press;
  ToolSlot dragMove;
  ToolSlot release;
};

void install(const StrokeSlots& stroke) {
  ToolSlots& s = toolState.slots;
  hoverGhost(s);
  s.keyFilter = strokeKeys;
  s.press = stroke.press;
  s.dragMove = stroke.dragMove;
  s.release = stroke.release;
}

void setupContinuous(int) { install({segment, segment, segmentToRelease}); }
void setupDotted(int) { install({dabAtPointer, dabAtPointer, nullptr}); }
void setupSingleDab(int) { install({dabAtPointer, nullptr, nullptr}); }

}  // namespace

void dab(int x, int y) {
  const bool sweep = effectsActive() && sweeperPaintsEffects();
  if (paintModes.mode != MODE_COMPLEMENT && sweep) {
    sweepLine(x, y, x, y);
    damageNotify(stampRect(x, y));
    return;
  }
  stampAt(x, y);
}

void freehandToolsInstall() {
  toolSetupInstall(TOOL_FREEHAND, setupContinuous);
  toolSetupInstall(TOOL_DOTTED_FREEHAND, setupDotted);
  toolSetupInstall(kSingleDabTool, setupSingleDab);
}
