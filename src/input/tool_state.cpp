/*
 * Switches tools and puts their feedback on and off the screen. Every change ends in selectTool,
 * which retires the old tool through its own slots, empties them and lets the new setup fill them.
 * chooseTool adds an undo snapshot before that, while selectNextTool and finishTool work out which
 * tool follows.
 */
#include "input/tool_state.h"

#include "input/input_events.h"
#include "input/tool_calls.h"

ToolState toolState;
ToolHooks toolHooks;

namespace {

// Selecting a tool with these flags makes it the last drawing tool.
bool remembered(uint16_t flags) {
  if (flags & TF_NO_UNDO) return false;
  return (flags & TF_DRAWING) || !(flags & TF_UTILITY);
}

int pageShape() {
  const uint8_t pointer = toolState.currentEntry ? toolState.currentEntry->pointer : 0;
  const int shape = pointer & TP_SHAPE;
  // The brush under the pointer shows where it is.
  const bool brushShown = (pointer & TP_SWITCH_BRUSH) && toolHooks.brushShown && toolHooks.brushShown();
  if (shape == POINTER_ARROW && brushShown && !toolState.pointerWithBrush) return POINTER_NONE;
  return shape;
}

void exitAndClearKeys() {
  ToolSlots& s = toolState.slots;
  const ToolSlot exit = s.exitHook;
  // Cleared before the call, so that a hook which itself selects a tool does not run again.
  s.exitHook = nullptr;
  s.keyFilter = nullptr;
  runSlot(exit);
}

}  // namespace

void toolStateReset() {
  toolState = ToolState{};
  // A fresh ToolState has a null entry, which reactivateTool and selectNextTool would dereference.
  toolState.currentEntry = &toolEntry(TOOL_NONE);
  toolState.currentFlags = toolState.currentEntry->flags;
}

void showFeedback() {
  ToolState& t = toolState;
  if (t.feedbackShown || !t.active) return;
  if (t.dragging) {
    runSlot(t.slots.dragShow);
    symmetricCopies(TF_DRAG_SYMMETRY, true);
  } else {
    runSlot(t.slots.hoverShow);
    symmetricCopies(TF_HOVER_SYMMETRY, false);
    runSlot(t.slots.hoverBracket);
  }
  t.feedbackShown = true;
}

void removeFeedback() {
  ToolState& t = toolState;
  if (!t.feedbackShown) return;
  if (t.dragging) {
    // Undoes showFeedback in reverse order.
    symmetricCopies(TF_DRAG_SYMMETRY, true);
    runSlot(t.slots.dragHide);
  } else {
    runSlot(t.slots.hoverBracket);
    symmetricCopies(TF_HOVER_SYMMETRY, false);
    runSlot(t.slots.hoverHide);
  }
  t.feedbackShown = false;
}

void selectTool(int n) {
  if (n < 0 || n >= kToolCount) return;
  ToolState& t = toolState;
  // Has to use the old tool's hide slots, which are emptied further down.
  removeFeedback();
  t.forceRedraw = false;
  exitAndClearKeys();
  const ToolEntry& entry = toolEntry(n);
  t.currentEntry = &entry;
  t.currentFlags = entry.flags;
  if ((entry.pointer & TP_SWITCH_BRUSH) && toolHooks.brushSwitch) {
    toolHooks.brushSwitch(entry.pointer & TP_ONE_PIXEL);
  }
  if (remembered(entry.flags)) t.lastDrawingTool = uint8_t(n);
  t.currentFlags &= uint16_t(~TF_SELECT_CLEARED);
  t.gridAllowed = !(entry.flags & TF_NO_GRID);
  t.slots = ToolSlots{};
  t.currentTool = uint8_t(n);
  if (t.active) setToolPointer(pageShape());
  if (entry.highlight && toolHooks.highlight) toolHooks.highlight(entry.highlight);
  if (toolHooks.feedbackBrush) toolHooks.feedbackBrush();
  // Comes last, because the slots it fills would be wiped by the reset above and it may read the
  // new current tool.
  entry.setup(0);
}

void chooseTool(int n) {
  if (n < 0 || n >= kToolCount) return;
  if (toolHooks.undoSnapshot) toolHooks.undoSnapshot();
  selectTool(n);
}

void selectNextTool() {
  ToolState& t = toolState;
  // 0 means no request, so TOOL_NONE cannot be asked for through pendingNext.
  const int next = t.pendingNext ? t.pendingNext : t.currentEntry->next;
  t.pendingNext = 0;
  // Dropped so that selectTool does not run it: moving on to the next stage is not an exit.
  t.slots.exitHook = nullptr;
  const bool back = t.forceReturn || next == kToolReturn;
  t.forceReturn = false;
  selectTool(back ? t.lastDrawingTool : next);
}

void finishTool() {
  ToolState& t = toolState;
  removeFeedback();
  if (t.dragging) {
    // Finishing in mid-drag ends at no tool; selectTool still runs the exit hook.
    selectTool(TOOL_NONE);
    return;
  }
  if (t.currentFlags & TF_CONTINUATION) {
    const ToolSlot second = t.slots.secondExitHook;
    t.slots.secondExitHook = nullptr;
    runSlot(second);
  } else {
    runSlot(t.slots.exitHook);
    // Without this, finishing tool 26 would go on to its next, 27, instead of the last drawing
    // tool.
    t.forceReturn = true;
  }
  selectNextTool();
}

void setPendingTool(int n) { toolState.pendingTool = n; }

void reactivateTool() { toolState.currentEntry->setup(1); }

void toolExit() { exitAndClearKeys(); }

// The pointer shape the page view shows for the current tool.
int toolPointerShape() { return pageShape(); }
