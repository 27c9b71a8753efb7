#include "paint/tool_feedback.h"

#include "input/tool_table.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/fill_type.h"
#include "paint/fixed_background.h"
#include "paint/ghost.h"
#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "paint/symmetry.h"

namespace {

void drawingChanged() {
  chooseStamp();
  chooseLineRoutine();
}

// The feedback was drawn with what the release draws with: the user's brush (not the
// fast-feedback pixel, for tools that stroke with it), no effects, no Cycle colours.
bool feedbackIsTheFigure() {
  const ToolState& t = toolState;
  const PaintModeState& m = paintModes;
  const bool samePoint = t.releasePoint.x == t.current.x && t.releasePoint.y == t.current.y;
  if (!t.feedbackShown || !samePoint) return false;
  if (m.antiAlias || m.colorize || m.translucent || m.mode == MODE_CYCLE) return false;
  const bool brushless = t.currentFlags & TF_ONE_PIXEL_FEEDBACK;
  // Filled figures preview other fills than patterns in the plot colour.
  if (brushless && fillKind() != FILL_SOLID && fillKind() != FILL_PATTERN) return false;
  return brushless || !m.fastFeedback || isSinglePixel(brushes.built);
}

// What drawPermanently replicates, for the copies' operation.
struct ReplicatedFigure {
  void (*draw)() = nullptr;
  Point* points[kMostFigurePoints] = {};
  int count = 0;
};
ReplicatedFigure replicated;

void drawReplicated() {
  const ToolEntry* entry = toolState.currentEntry;
  replicateToolPointsWith(entry ? entry->symmetryPoints : 1, replicated.points, replicated.count,
                          replicated.draw);
}

}  // namespace

void ghostAtPointer() { moveGhost(toolState.current.x, toolState.current.y); }
void ghostOff() { hideGhost(currentBrush()); }

void hoverGhost(ToolSlots& s) {
  s.hoverShow = ghostAtPointer;
  s.hoverMove = ghostAtPointer;
  s.hoverHide = ghostOff;
}

void feedbackSlots(ToolSlots& s, ToolSlot show, ToolSlot hide, bool hovering) {
  if (hovering) {
    s.hoverShow = show;
    s.hoverHide = hide;
  }
  s.dragShow = show;
  s.dragHide = hide;
}

void lineFromAnchor() {
  const ToolState& t = toolState;
  drawLine(t.anchor.x, t.anchor.y, t.current.x, t.current.y);
}

void permanentOn() {
  beginPermanent();
  drawingChanged();
}

void permanentOff() {
  endPermanent();
  drawingChanged();
}

void drawPermanentlyOnce(void (*draw)()) {
  const bool already = surface.permanent;
  if (!already) permanentOn();
  draw();
  cycleStep();
  if (!already) permanentOff();
}

void drawPermanently(void (*draw)(), std::initializer_list<Point*> figure) {
  replicated.draw = draw;
  replicated.count = 0;
  for (Point* p : figure) {
    if (replicated.count < kMostFigurePoints) replicated.points[replicated.count++] = p;
  }
  drawPermanentlyOnce(drawReplicated);
}

void cycleStep() {
  if (paintModes.mode != MODE_CYCLE || !surface.permanent) return;
  picture.foregroundColour = rangeStep(picture.foregroundColour, currentColourRange());
}

bool keepFeedbackAtRelease() {
  // With symmetry on, the feedback holds complement copies that are not the figure.
  if (symmetry.symmetryOn || !feedbackIsTheFigure()) return false;
  // The preview neither kept protected pixels at its first notification nor recorded
  // what it painted over a fixed background: the figure is drawn again.
  if (stencilActive() || backgroundActive()) return false;
  WorkingSurface& s = surface;
  if (rectNonEmpty(&s.preview)) rectUnion(&s.changed, s.preview);
  rectClear(&s.preview);
  return true;
}
