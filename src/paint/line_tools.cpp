#include "paint/line_tools.h"

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/curve.h"
#include "paint/line_routines.h"
#include "paint/surface.h"
#include "paint/tool_feedback.h"

namespace {

enum : int {
  kMultiCurve = 45,
  kMultiCurveFirstBend = 60,
  kMultiCurveNextEnd = 61,
  kMultiCurveBend = 62,
};

// The multi-point curve's segment: from the last end to the end chosen next.
struct MultiCurve {
  Point end;
  Point nextEnd;
};
MultiCurve multi;

void lineToRelease() {
  const ToolState& t = toolState;
  drawLine(t.anchor.x, t.anchor.y, t.releasePoint.x, t.releasePoint.y);
}

void lineFromSegmentEnd() { drawLine(multi.end.x, multi.end.y, toolState.current.x, toolState.current.y); }

// The curves bend through the pointer (the release point when drawn for good).
void chordCurve() { drawCurve(toolState.previousAnchor, toolState.current, toolState.previousRelease); }
void chordCurveToRelease() {
  drawCurve(toolState.previousAnchor, toolState.releasePoint, toolState.previousRelease);
}
void segmentCurve() { drawCurve(multi.end, toolState.current, multi.nextEnd); }
void segmentCurveToRelease() { drawCurve(multi.end, toolState.releasePoint, multi.nextEnd); }

// A finished segment goes into the page at once: the next segment's feedback is erased
// from the page.
void commitSegment() {
  commit(false);
  surface.pending = PENDING_CURVE_SEGMENT;
}

void setupLine(int) {
  ToolSlots& s = toolState.slots;
  hoverGhost(s);
  feedbackSlots(s, lineFromAnchor, erasePreview, false);
  s.release = [] { drawPermanently(lineToRelease, {&toolState.releasePoint}); };
}

// The chord of the curve and of the multi-point curve's first segment.
void setupChord(int) {
  ToolSlots& s = toolState.slots;
  hoverGhost(s);
  feedbackSlots(s, lineFromAnchor, erasePreview, false);
  if (toolState.currentTool == kMultiCurve) s.release = [] { multi.end = toolState.releasePoint; };
}

void setupBend(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, chordCurve, erasePreview, true);
  s.release = [] { drawPermanently(chordCurveToRelease); };
}

void setupFirstSegmentBend(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, chordCurve, erasePreview, true);
  s.release = [] {
    drawPermanently(chordCurveToRelease);
    commitSegment();
  };
}

void setupNextEnd(int) {
  ToolSlots& s = toolState.slots;
  s.hoverShow = lineFromSegmentEnd;
  s.hoverHide = erasePreview;
  s.press = [] { multi.nextEnd = toolState.anchor; };
}

void setupSegmentBend(int) {
  ToolSlots& s = toolState.slots;
  feedbackSlots(s, segmentCurve, erasePreview, true);
  s.release = [] {
    drawPermanently(segmentCurveToRelease, {&multi.end, &toolState.releasePoint, &multi.nextEnd});
    multi.end = multi.nextEnd;
    commitSegment();
  };
}

}  // namespace

void lineToolsInstall() {
  toolSetupInstall(TOOL_LINE, setupLine);
  toolSetupInstall(TOOL_CURVE, setupChord);
  toolSetupInstall(TOOL_CURVE_BEND, setupBend);
  toolSetupInstall(kMultiCurve, setupChord);
  toolSetupInstall(kMultiCurveFirstBend, setupFirstSegmentBend);
  toolSetupInstall(kMultiCurveNextEnd, setupNextEnd);
  toolSetupInstall(kMultiCurveBend, setupSegmentBend);
}
