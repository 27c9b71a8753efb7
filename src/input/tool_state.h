// The tool state machine: the current tool, its callback slots, the grid, the Shift axis
// lock and the points the tools work with. The page view's mouse calls drive it; the
// tools fill the slots from their setup routines.
#pragma once

#include <cstdint>

#include "input/tool_table.h"
#include "raster/rect.h"

// A callback slot; nullptr is the no-op.
using ToolSlot = void (*)();
// Given every key before the global key handler; answering 0 consumes the key.
using ToolKeyFilter = int (*)(uint16_t key);

// Reset to the no-op whenever a tool is selected.
struct ToolSlots {
  ToolSlot hoverShow = nullptr;
  // Left as the no-op: hover-hide, new position, hover-show.
  ToolSlot hoverMove = nullptr;
  ToolSlot hoverHide = nullptr;
  ToolSlot hoverBracket = nullptr;  // after hover-show and before hover-hide
  ToolSlot press = nullptr;
  ToolSlot dragShow = nullptr;
  // Left as the no-op: drag-hide, new position, drag-show.
  ToolSlot dragMove = nullptr;
  ToolSlot dragHide = nullptr;
  ToolSlot release = nullptr;
  ToolSlot exitHook = nullptr;
  ToolSlot secondExitHook = nullptr;  // instead of the exit hook under TF_CONTINUATION
  ToolKeyFilter keyFilter = nullptr;  // cleared with the exit hook
};

// Shift axis lock states.
enum : uint8_t { LOCK_OFF = 0, LOCK_STARTED = 1, LOCK_Y = 2, LOCK_X = 3 };

struct ToolState {
  bool gridAllowed = true;
  bool feedbackShown = false;
  uint8_t dragging = 0;
  bool active = false;  // the pointer is in the page view with a tool running
  int16_t gridOriginX = 0;  // picture coordinates
  int16_t gridOriginY = 0;
  int16_t gridSpacingX = 8;
  int16_t gridSpacingY = 8;
  int16_t gridHalfX = 4;
  int16_t gridHalfY = 4;
  bool gridOn = false;
  bool shiftAtPress = false;
  bool altAtPress = false;
  bool ctrlAtPress = false;
  bool forceRedraw = false;
  uint16_t toolBrush = 0;  // brush code the tool runs with
  uint8_t lastDrawingTool = TOOL_FREEHAND;
  uint8_t currentTool = TOOL_NONE;
  uint8_t pendingNext = 0;  // instead of the entry's next; 0 = none
  uint16_t currentFlags = 0;
  const ToolEntry* currentEntry = nullptr;
  bool busy = false;

  // Set by a tool that has completed; the mouse call then finishes it.
  bool completed = false;
  bool forceReturn = false;       // finishing returns to the last drawing tool
  int pendingTool = kToolReturn;  // selected at the next mouse call; kToolReturn = none
  uint8_t button = 0;             // pressed in the page view: BUTTON_LEFT or BUTTON_RIGHT
  bool permanent = false;         // permanent drawing since the press
  bool erasing = false;           // the background colour is swapped in since the press
  bool pointerWithBrush = false;  // F8: the pointer stays over the page with the brush
  uint8_t lockState = LOCK_OFF;
  Point lockOrigin;

  ToolSlots slots;
  ToolSlot afterEvent = nullptr;  // after every page-view mouse call; kept across tools

  // Page coordinates.
  Point current;
  Point previous;
  Point anchor;
  Point releasePoint;
  Point previousAnchor;
  Point previousRelease;
};

extern ToolState toolState;

// What the state machine needs from the rooms that own the drawing; every entry may stay
// null, and then that step does nothing.
struct ToolHooks {
  void (*brushSwitch)(bool onePixel) = nullptr;  // the pointer byte's brush switch
  void (*feedbackBrush)() = nullptr;             // choose the brush shown for feedback
  // Complement copies of the feedback at the symmetric positions (drawn again to remove).
  void (*symmetricFeedback)(bool dragging) = nullptr;
  // Commit, then snapshot for undo: at a press, and when the user chooses a tool.
  void (*undoSnapshot)() = nullptr;
  void (*beginErase)() = nullptr;    // the background colour becomes the drawing colour
  void (*endErase)() = nullptr;
  void (*beginStroke)() = nullptr;   // prepare the brush and start the stroke
  void (*endStroke)() = nullptr;     // clear the stroke state
  void (*beginPermanent)() = nullptr;
  void (*endPermanent)() = nullptr;
  // The conditions besides TF_SHORT_RELEASE under which a release keeps the feedback.
  bool (*shortRelease)() = nullptr;
  // Page view position (relative to the region) to page coordinates.
  void (*pageFromView)(int16_t* x, int16_t* y) = nullptr;
  // The coordinates display: a position, or while dragging the size from the anchor.
  void (*showCoordinates)(int16_t a, int16_t b, bool size) = nullptr;
  bool (*excludeEdge)() = nullptr;  // the brush pick-up excludes the edge
  // The brush is drawn under the pointer over the page (then the pointer is not).
  bool (*brushShown)() = nullptr;
  // Filled in by the main screen: the pointer shape and the toolbox highlight.
  void (*setPointer)(int shape) = nullptr;
  void (*highlight)(int picture) = nullptr;
};

extern ToolHooks toolHooks;

// A fresh state: no tool, no slots, the grid off with spacing 8 at (0, 0).
void toolStateReset();

void selectTool(int n);
// The user's choice of a tool (toolbox, keys): what the surface shows goes into the page
// first, so that undo reaches no further back than the choice. The stages a release moves
// on to, and the returns to the last drawing tool, are selected without it.
void chooseTool(int n);
void finishTool();
void selectNextTool();
void setPendingTool(int n);

// The tool's setup with 1 (a keyboard command ran, the pointer came back).
void reactivateTool();
// Calls the exit hook, resets it and the key filter (the event loop ended).
void toolExit();
// The feedback on or off the screen (only while active / only while shown).
void showFeedback();
void removeFeedback();
// The pointer shape over the page for the current tool: none where the brush shows the
// place, unless the F8 switch keeps the pointer.
int toolPointerShape();
