// The tool state machine with fake tools: the order of the slot calls, the stages of
// multi-stage tools, the return to the last drawing tool, the right-button erase, the grid
// and the Shift axis lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_events.h"
#include "input/screen_regions.h"
#include "input/tool_mouse.h"
#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "input/tool_table.h"

namespace {

// The log that the fake tools and hooks write to and the tests compare. The slots and hooks are
// filled with lambdas without captures, so what they record has to go into a global or static
// variable.
std::vector<std::string> calls;

void note(const char* what) { calls.emplace_back(what); }

// A tool that fills every slot with a logger; hover-move stays the no-op so that the
// state machine's own hide-move-show path runs for hovering.
void loggingSetup(int reactivate) {
  // Tells the two uses apart: selecting a tool calls its setup with 0, the pointer entering the
  // view calls it with 1.
  note(reactivate ? "setup1" : "setup0");
  ToolSlots& s = toolState.slots;
  s.hoverShow = [] { note("hoverShow"); };
  s.hoverHide = [] { note("hoverHide"); };
  s.hoverBracket = [] { note("bracket"); };
  s.press = [] { note("press"); };
  s.dragShow = [] { note("dragShow"); };
  s.dragMove = [] { note("dragMove"); };
  s.dragHide = [] { note("dragHide"); };
  s.release = [] { note("release"); };
  s.exitHook = [] { note("exit"); };
}

// The machine's state, the installed setups and the hooks are all global. They are reset before
// each test so that it starts from a known state, and afterwards so that no fake tool is left for
// tests elsewhere.
class ToolMachine : public testing::Test {
 protected:
  void SetUp() override {
    toolSetupsReset();
    toolStateReset();
    toolHooks = ToolHooks{};
    // Cleared last, so that nothing the resets may log counts for the test.
    calls.clear();
  }
  void TearDown() override {
    toolSetupsReset();
    toolStateReset();
    toolHooks = ToolHooks{};
  }

  // The order of the arguments differs from toolMouse, which takes the button second. To name a
  // button here, the modifiers have to be given too.
  static void mouse(int code, int x, int y, uint8_t modifiers = 0, int button = BUTTON_LEFT) {
    toolMouse(code, button, int16_t(x), int16_t(y), modifiers);
  }
  // Enter at (x1, y1), press, drag in one step to (x2, y2) and release there.
  static void stroke(int x1, int y1, int x2, int y2, int button = BUTTON_LEFT) {
    // No button is down on entering. A stroke is four events in all, which the test of the
    // after-event hook counts on.
    mouse(MOUSE_ENTER, x1, y1, 0, 0);
    mouse(MOUSE_DOWN, x1, y1, 0, button);
    mouse(MOUSE_MOVE, x2, y2, 0, button);
    mouse(MOUSE_UP, x2, y2, 0, button);
  }
};

// A sample of the table, with some entries whose flags and next tools the tests below depend on.
TEST_F(ToolMachine, TableHoldsTheListedEntries) {
  EXPECT_EQ(toolEntry(0).flags, 0x408C);
  EXPECT_EQ(toolEntry(2).flags, 0x0213);
  EXPECT_EQ(toolEntry(2).symmetryPoints, 2);
  EXPECT_EQ(toolEntry(4).next, 5);
  EXPECT_EQ(toolEntry(16).pointer, POINTER_BUCKET);
  // The pointer field holds a shape number in its low bits together with option bits.
  EXPECT_EQ(toolEntry(36).pointer, 1 | TP_SWITCH_BRUSH | TP_ONE_PIXEL);
  EXPECT_EQ(toolEntry(45).next, 60);
  EXPECT_EQ(toolEntry(59).highlight, 43);
  EXPECT_EQ(toolEntry(66).flags, 0x4088);
}

TEST_F(ToolMachine, InstalledSetupRunsOnSelectAndFallsBackToNoOp) {
  toolSetupInstall(TOOL_LINE, loggingSetup);
  selectTool(TOOL_LINE);
  EXPECT_EQ(calls, std::vector<std::string>{"setup0"});
  // Removing the setup leaves the slots it filled in place; they are replaced at the next
  // selection, which first calls the old exit hook.
  toolSetupInstall(TOOL_LINE, nullptr);
  calls.clear();
  selectTool(TOOL_LINE);
  EXPECT_EQ(calls, std::vector<std::string>{"exit"});  // the earlier tool's exit hook
  EXPECT_EQ(toolState.slots.press, nullptr);            // and its slots were reset
}

TEST_F(ToolMachine, Tool255ChangesNothing) {
  toolSetupInstall(TOOL_FREEHAND, loggingSetup);
  selectTool(TOOL_FREEHAND);
  calls.clear();
  // Kept for comparison: an unchanged slot shows that the slots were not reset and filled again.
  const ToolSlot press = toolState.slots.press;
  selectTool(kToolReturn);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  EXPECT_EQ(toolState.slots.press, press);
  EXPECT_TRUE(calls.empty());  // neither the exit hook nor a setup ran
}

// The release of the first drag moves on to the bending stage, and the release of the second
// returns to the curve, ready for the next one.
TEST_F(ToolMachine, CurveNeedsTwoDrags) {
  selectTool(TOOL_CURVE);
  stroke(10, 10, 40, 10);
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE_BEND);
  stroke(25, 10, 25, 30);
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE);
  // The chord of the second stage is the first stroke.
  EXPECT_EQ(toolState.previousAnchor.x, 25);
}

// The user's choice commits before the tool's setup runs; the stages a release moves on to
// and the returns to the last drawing tool commit nothing (the next press does).
TEST_F(ToolMachine, ChoosingAToolCommitsButTheStagesAndReturnsDoNot) {
  toolSetupInstall(TOOL_CURVE, loggingSetup);
  toolHooks.undoSnapshot = [] { note("commit"); };
  chooseTool(TOOL_CURVE);
  EXPECT_EQ(calls, (std::vector<std::string>{"commit", "setup0"}));
  calls.clear();
  // Tool 255 means no choice, so there is neither a commit nor a setup.
  chooseTool(255);
  EXPECT_TRUE(calls.empty());
  // selectTool makes the line the last drawing tool without logging a commit.
  selectTool(TOOL_LINE);
  chooseTool(TOOL_COLOUR_PICK);
  calls.clear();
  // The press commits once. The release then returns to the line, and a commit there would show as
  // a second entry.
  stroke(5, 5, 5, 5);
  EXPECT_EQ(toolState.currentTool, TOOL_LINE);
  EXPECT_EQ(calls, (std::vector<std::string>{"commit"})) << "the press alone";
}

TEST_F(ToolMachine, ColourPickReturnsToThePreviousDrawingTool) {
  // The line is remembered as the last drawing tool and the colour pick is not, so the release has
  // somewhere to return to.
  selectTool(TOOL_LINE);
  selectTool(TOOL_COLOUR_PICK);
  EXPECT_EQ(toolState.currentTool, TOOL_COLOUR_PICK);
  stroke(5, 5, 5, 5);
  EXPECT_EQ(toolState.currentTool, TOOL_LINE);
}

struct Remembered {
  int tool;
  bool remembered;
};

TEST_F(ToolMachine, LastDrawingToolFollowsTheFlags) {
  const Remembered cases[] = {
      {1, true}, {3, true}, {4, true},   {5, false},  {6, true},  {7, true},
      {14, false}, {16, true}, {17, false}, {21, false}, {26, true}, {27, false},
      {36, true}, {40, true}, {46, true}, {59, true},  {63, true},
  };
  for (const Remembered& c : cases) {
    // Puts a known tool in lastDrawingTool before each case. If the tool under test is not
    // remembered, this one must still be there.
    selectTool(TOOL_FREEHAND);
    selectTool(c.tool);
    EXPECT_EQ(toolState.lastDrawingTool, c.remembered ? c.tool : TOOL_FREEHAND) << c.tool;
  }
}

// The erase hooks stand in for the painting modes: the background colour becomes the
// drawing colour for the stroke.
int drawingColour = 0;
// -1 is neither colour, so a press that never reached the slot cannot pass for a result.
int colourAtPress = -1;
constexpr int kForeground = 1;
constexpr int kBackground = 0;

// A setup that fills only the press slot. It copies the colour at the moment of the press, so the
// swap must have happened before the slot is called.
void pressRecordsColour(int) {
  toolState.slots.press = [] { colourAtPress = drawingColour; };
}

// The colour is the one expected at the press, not after the release.
struct EraseCase {
  int tool;
  int button;
  int colour;
};

// A right-button stroke is wrapped in beginErase and endErase: the background is the drawing
// colour from before the press until the release. The brush size tool opts out by its flag and
// sees the foreground with either button.
TEST_F(ToolMachine, RightButtonSwapsInTheBackgroundUnlessTheToolOptsOut) {
  toolHooks.beginErase = [] { drawingColour = kBackground; };
  toolHooks.endErase = [] { drawingColour = kForeground; };
  const EraseCase cases[] = {
      {TOOL_FREEHAND, BUTTON_LEFT, kForeground},
      {TOOL_FREEHAND, BUTTON_RIGHT, kBackground},
      {TOOL_LINE, BUTTON_RIGHT, kBackground},
      {TOOL_BRUSH_SIZE, BUTTON_RIGHT, kForeground},  // flag 0x1000
  };
  for (const EraseCase& c : cases) {
    toolSetupInstall(c.tool, pressRecordsColour);
    drawingColour = kForeground;
    colourAtPress = -1;
    selectTool(c.tool);
    stroke(3, 3, 8, 8, c.button);
    EXPECT_EQ(colourAtPress, c.colour) << "tool " << c.tool << " button " << c.button;
    // Checked in every case, so a swap that was not undone would show here and not spoil the next
    // case.
    EXPECT_EQ(drawingColour, kForeground) << "restored at the release";
  }
}

TEST_F(ToolMachine, SlotsAreCalledInOrderAtPressDragAndRelease) {
  toolSetupInstall(TOOL_LINE, loggingSetup);
  // The flag says whether the feedback belongs to a drag or to hovering.
  toolHooks.symmetricFeedback = [](bool dragging) { note(dragging ? "symDrag" : "symHover"); };
  toolHooks.undoSnapshot = [] { note("undo"); };
  toolHooks.beginStroke = [] { note("beginStroke"); };
  toolHooks.endStroke = [] { note("endStroke"); };
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 10, 10);
  mouse(MOUSE_MOVE, 12, 10);
  mouse(MOUSE_MOVE, 12, 10);  // same place: nothing
  mouse(MOUSE_DOWN, 12, 10);
  mouse(MOUSE_MOVE, 20, 10);
  mouse(MOUSE_UP, 20, 10);
  // Feedback comes off in the reverse of the order it went on: hoverShow, symHover, bracket, and
  // then bracket, symHover, hoverHide. The hover feedback is gone before the undo snapshot and the
  // press, and the drag feedback is gone before the release draws. The drag's own move is framed
  // by two symDrag calls, the first for the old place and the second for the new.
  const std::vector<std::string> expected = {
      "setup0",
      // enter
      "setup1", "hoverShow", "symHover", "bracket",
      // hover move
      "bracket", "symHover", "hoverHide", "hoverShow", "symHover", "bracket",
      // press
      "bracket", "symHover", "hoverHide", "undo", "beginStroke", "press", "dragShow", "symDrag",
      // drag
      "symDrag", "dragMove", "symDrag",
      // release; the line is its own next tool, so it is selected again
      "symDrag", "dragHide", "release", "endStroke", "setup0", "hoverShow", "symHover",
      "bracket",
  };
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(toolState.releasePoint.x, 20);
  // The press point, 12, and not the 10 where the pointer entered.
  EXPECT_EQ(toolState.previousAnchor.x, 12);
}

TEST_F(ToolMachine, ShortReleaseKeepsTheFeedbackAndSkipsTheRelease) {
  toolSetupInstall(TOOL_LINE, loggingSetup);
  // Makes every release count as short. The machine then calls neither dragHide nor release, but
  // it still selects the next tool and shows the hover feedback.
  toolHooks.shortRelease = [] { return true; };
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 10, 10);
  mouse(MOUSE_DOWN, 10, 10);
  // Drops what entering and pressing logged, so that the comparison is about the release alone.
  calls.clear();
  mouse(MOUSE_UP, 10, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"setup0", "hoverShow", "bracket"}));
}

TEST_F(ToolMachine, LeaveRemovesTheFeedbackAndEnterShowsIt) {
  toolSetupInstall(TOOL_LINE, loggingSetup);
  // Static, because a lambda without captures can reach it only that way.
  static int pointer = -1;
  toolHooks.setPointer = [](int shape) { pointer = shape; };
  toolHooks.brushShown = [] { return true; };
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 1, 1);
  EXPECT_EQ(pointer, POINTER_NONE);  // the brush shows where the pointer is
  EXPECT_TRUE(toolState.feedbackShown);
  calls.clear();
  mouse(MOUSE_LEAVE, 1, 1);
  // The reverse of the order in which entering showed them.
  EXPECT_EQ(calls, (std::vector<std::string>{"bracket", "hoverHide"}));
  EXPECT_EQ(pointer, POINTER_ARROW);
  EXPECT_FALSE(toolState.active);
  // With this setting the arrow stays visible although the brush is shown.
  toolState.pointerWithBrush = true;  // F8
  mouse(MOUSE_ENTER, 1, 1);
  EXPECT_EQ(pointer, POINTER_ARROW);
  // The pointer is inside the view, so choosing another tool changes its shape at once, without a
  // new enter event.
  selectTool(TOOL_FILL);
  EXPECT_EQ(pointer, POINTER_BUCKET);
}

TEST_F(ToolMachine, FinishingCallsTheExitHookAndReturns) {
  toolSetupInstall(TOOL_CURVE, loggingSetup);
  selectTool(TOOL_LINE);
  // The curve replaces the line as the last drawing tool, so finishing it leads back to the curve.
  selectTool(TOOL_CURVE);
  calls.clear();
  finishTool();
  // Only the first entry is compared, because selecting the curve again logs its setup after the
  // exit.
  EXPECT_EQ(calls.front(), "exit");
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE);  // its own last drawing tool
}

TEST_F(ToolMachine, FinishingAContinuationCallsTheSecondExitHook) {
  static int second = 0;
  toolSetupInstall(27, [](int) {
    // Both exit hooks are filled, so the test shows which of the two is called.
    toolState.slots.secondExitHook = [] { ++second; };
    toolState.slots.exitHook = [] { note("exit"); };
  });
  selectTool(26);
  selectTool(27);
  // Set to 0 just before finishing, so that only calls made by finishTool are counted.
  second = 0;
  finishTool();
  EXPECT_EQ(second, 1);
  // The entry's next follows (27 again), without the first exit hook.
  EXPECT_EQ(toolState.currentTool, 27);
  // Tool 27 is selected again without its ordinary exit hook being called.
  EXPECT_TRUE(calls.empty());
}

// The button is still down, so there is no return to the line: finishing in mid-drag ends with no
// tool.
TEST_F(ToolMachine, FinishingWhileDraggingSelectsToolZero) {
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 1, 1);
  mouse(MOUSE_DOWN, 1, 1);
  finishTool();
  EXPECT_EQ(toolState.currentTool, TOOL_NONE);
}

TEST_F(ToolMachine, CompletionSignalledByTheToolFinishesIt) {
  toolSetupInstall(TOOL_CURVE, [](int) {
    // A tool ends itself by setting this flag in a slot; the machine acts on it after the slot has
    // returned.
    toolState.slots.release = [] { toolState.completed = true; };
  });
  toolSetupInstall(TOOL_CURVE_BEND, [](int) { toolState.slots.exitHook = [] { note("exit5"); }; });
  selectTool(TOOL_CURVE);
  stroke(1, 1, 9, 9);
  // The release went on to stage 2, which finishing ended: back to the curve.
  EXPECT_EQ(toolState.currentTool, TOOL_CURVE);
  EXPECT_EQ(calls, std::vector<std::string>{"exit5"});
  // The flag is taken back once it has been acted on, or it would finish the next tool as well.
  EXPECT_FALSE(toolState.completed);
}

TEST_F(ToolMachine, PendingToolIsSelectedAtTheNextMouseCall) {
  selectTool(TOOL_TEXT);
  // Only notes the tool. The change waits for the next mouse call, which makes it before handling
  // its own event, and kToolReturn then stands for nothing pending.
  setPendingTool(TOOL_FREEHAND);
  EXPECT_EQ(toolState.currentTool, TOOL_TEXT);
  mouse(MOUSE_ENTER, 0, 0);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  EXPECT_EQ(toolState.pendingTool, kToolReturn);
}

TEST_F(ToolMachine, PendingNextReplacesTheEntrysNext) {
  // Without this the release would go on to the bending stage. The value is used once and goes
  // back to 0, which means that the table decides.
  toolSetupInstall(TOOL_CURVE, [](int) { toolState.pendingNext = TOOL_FILL; });
  selectTool(TOOL_CURVE);
  stroke(1, 1, 5, 5);
  EXPECT_EQ(toolState.currentTool, TOOL_FILL);
  EXPECT_EQ(toolState.pendingNext, 0);
}

TEST_F(ToolMachine, AfterEventHookSurvivesToolChanges) {
  static int after = 0;
  after = 0;
  // Kept outside the slots, so that selecting a tool, which replaces the slots, leaves it in
  // place.
  toolState.afterEvent = [] { ++after; };
  selectTool(TOOL_LINE);
  stroke(1, 1, 2, 2);
  // One call for each of the stroke's four events: enter, press, move and release.
  EXPECT_EQ(after, 4);
  EXPECT_NE(toolState.afterEvent, nullptr);
}

// The hook gets the table's highlight number, 8 for tool 7, and not the tool's own number.
TEST_F(ToolMachine, HighlightNamesTheToolsPicture) {
  static int picture = -1;
  toolHooks.highlight = [](int p) { picture = p; };
  selectTool(7);
  EXPECT_EQ(picture, 8);
  selectTool(27);  // no picture: the highlight stays
  EXPECT_EQ(picture, 8);
}

// One number serves for x and y alike, as both axes get the same origin, spacing and input.
struct Snap {
  int origin;
  int spacing;
  int in;
  int out;
};

// The result is the input less the origin plus half the spacing, rounded down to a multiple of the
// spacing, plus the origin. With origin 3 and spacing 10, 7 gives 4 + 5 = 9, down to 0, so 3; 8
// gives 10, so 13. Rounding has to go down for negatives too: -6 + 5 = -1 goes to -10, where
// cutting off towards zero would give 0.
TEST_F(ToolMachine, GridSnapsToTheNearestPointWithFloorModulo) {
  const Snap cases[] = {
      {0, 10, 4, 0}, {0, 10, -6, -10}, {0, 10, 5, 10}, {0, 10, -5, 0}, {0, 10, 14, 10},
      {0, 10, 0, 0}, {3, 10, 7, 3},    {3, 10, 8, 13}, {0, 1, -7, -7}, {-4, 8, -9, -12},
  };
  // The grid applies only to tools whose flags allow it, and the line's do.
  selectTool(TOOL_LINE);
  toolState.gridOn = true;
  for (const Snap& c : cases) {
    setGrid(c.spacing, c.spacing);
    setGridOrigin(c.origin, c.origin);
    const Point p = gridSnap(Point{int16_t(c.in), int16_t(c.in)});
    EXPECT_EQ(p.x, c.out) << c.in << " origin " << c.origin << " spacing " << c.spacing;
    EXPECT_EQ(p.y, c.out);
  }
}

TEST_F(ToolMachine, GridAppliesToPageViewPointsOfToolsThatAllowIt) {
  setGrid(10, 10);
  // Switches the grid on and leaves its origin at 0.
  toggleGrid(false);
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 4, -6);
  EXPECT_EQ(toolState.current.x, 0);
  EXPECT_EQ(toolState.current.y, -10);
  // The same point now comes through unsnapped although the grid is still on.
  selectTool(TOOL_MAGNIFIER);  // flag 0x0002
  mouse(MOUSE_MOVE, 4, -6);
  EXPECT_EQ(toolState.current.x, 4);
}

// A spacing of 1 makes every pixel a grid point, and half of it is 0 in whole numbers, so points
// stay as they are. A spacing of 0 would leave the modulo without a valid divisor.
TEST_F(ToolMachine, SpacingBelowOneCountsAsOne) {
  setGrid(0, -3);
  EXPECT_EQ(toolState.gridSpacingX, 1);
  EXPECT_EQ(toolState.gridSpacingY, 1);
  EXPECT_EQ(toolState.gridHalfX, 0);
}

TEST_F(ToolMachine, ToggleWithRealignPutsTheGridUnderThePointer) {
  setGrid(10, 10);
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 23, 47);
  toggleGrid(true);
  EXPECT_TRUE(toolState.gridOn);
  // The origin is the pointer's place modulo the spacing: 23 gives 3 and 47 gives 7. Grid points
  // then fall at 23 and 47, and (24, 46) snaps back to them.
  EXPECT_EQ(toolState.gridOriginX, 3);
  EXPECT_EQ(toolState.gridOriginY, 7);
  mouse(MOUSE_MOVE, 24, 46);
  EXPECT_EQ(toolState.current.x, 23);
  EXPECT_EQ(toolState.current.y, 47);
  // The argument matters only for switching on; this call switches the grid off.
  toggleGrid(true);
  EXPECT_FALSE(toolState.gridOn);
}

// The pointer's place and Shift as sent, and the point the tool should see.
struct LockStep {
  int x;
  int y;
  bool shift;
  int wantX;
  int wantY;
};

// The first step is the press and the others are moves with the button held. The list must not be
// empty, as its first step also gives the place of entry.
void runLock(int tool, const std::vector<LockStep>& steps) {
  selectTool(tool);
  toolMouse(MOUSE_ENTER, 0, steps[0].x, steps[0].y, 0);
  bool first = true;
  for (const LockStep& s : steps) {
    const uint8_t mods = s.shift ? MOD_SHIFT : 0;
    toolMouse(first ? MOUSE_DOWN : MOUSE_MOVE, BUTTON_LEFT, int16_t(s.x), int16_t(s.y), mods);
    first = false;
    EXPECT_EQ(toolState.current.x, s.wantX) << s.x << "," << s.y;
    EXPECT_EQ(toolState.current.y, s.wantY) << s.x << "," << s.y;
  }
  // Ends the drag, so that no button is left held.
  toolMouse(MOUSE_UP, BUTTON_LEFT, 0, 0, 0);
}

// The first move decides: from (10, 10) to (15, 10) only x changes, so y is held at 10 while the
// pointer goes to 14 and 3. Without Shift the real y of 14 comes through at once.
TEST_F(ToolMachine, ShiftAfterAHorizontalStartLocksYUntilReleased) {
  runLock(TOOL_LINE, {
      {10, 10, true, 10, 10},
      {15, 10, true, 15, 10},   // only x changed: y is locked
      {20, 14, true, 20, 10},
      {30, 3, true, 30, 10},
      {25, 14, false, 25, 14},  // Shift released
  });
}

// A move event that stays in place decides nothing. The step to (10, 16) changes only y, so x is
// held at 10 when the pointer goes to 17.
TEST_F(ToolMachine, ShiftAfterAVerticalStartLocksX) {
  runLock(TOOL_LINE, {
      {10, 10, true, 10, 10},
      {10, 10, true, 10, 10},  // no move yet
      {10, 16, true, 10, 16},
      {17, 20, true, 10, 20},
  });
}

// After the diagonal step the lock is decided afresh, and it holds the y reached by then, 13, not
// the 10 of the press.
TEST_F(ToolMachine, ShiftWithADiagonalStartDoesNotLock) {
  runLock(TOOL_LINE, {
      {10, 10, true, 10, 10},
      {12, 13, true, 12, 13},  // both changed: no lock
      {14, 13, true, 14, 13},  // the lock starts again from here
      {18, 13, true, 18, 13},
      {20, 20, true, 20, 13},
  });
}

// The same moves as in the horizontal case, but (20, 14) comes through unchanged.
TEST_F(ToolMachine, ToolsWithFlag2000HaveNoShiftLock) {
  runLock(22, {{10, 10, true, 10, 10}, {15, 10, true, 15, 10}, {20, 14, true, 20, 14}});
}

// Holds the last call of showCoordinates: a position when size is false, a width and height when
// it is true.
struct Shown {
  int a;
  int b;
  bool size;
};
Shown shown;

// A size counts both end pixels: from 7 to 3 is 4 + 1 = 5, and from 9 to 19 is 10 + 1 = 11. The
// direction of the drag does not matter.
TEST_F(ToolMachine, CoordinatesShowThePositionOrTheSizeFromTheAnchor) {
  toolHooks.showCoordinates = [](int16_t a, int16_t b, bool size) { shown = {a, b, size}; };
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 7, 9);
  EXPECT_EQ(shown.a, 7);
  EXPECT_FALSE(shown.size);
  mouse(MOUSE_DOWN, 7, 9);
  mouse(MOUSE_MOVE, 3, 19);
  EXPECT_TRUE(shown.size);
  EXPECT_EQ(shown.a, 5);
  EXPECT_EQ(shown.b, 11);
  mouse(MOUSE_UP, 3, 19);
  // The rectangle pick-up counts the edge only when Exclude Edge equals Alt at the press.
  selectTool(TOOL_PICK_UP_RECT);
  mouse(MOUSE_DOWN, 7, 9);
  mouse(MOUSE_MOVE, 7, 19);
  EXPECT_EQ(shown.a, 1);
  EXPECT_EQ(shown.b, 11);
  mouse(MOUSE_UP, 7, 19);
  selectTool(TOOL_PICK_UP_RECT);
  // Alt at the press now differs from Exclude Edge, so the edge is left out: 10 high instead of
  // 11, and the width of 0 is raised to 1.
  mouse(MOUSE_DOWN, 7, 9, MOD_ALT);
  mouse(MOUSE_MOVE, 7, 19, MOD_ALT);
  EXPECT_EQ(shown.a, 1);  // at least 1
  EXPECT_EQ(shown.b, 10);
}

TEST_F(ToolMachine, PressRecordsModifiersAndPermanentDrawing) {
  static int permanent = 0;
  // Counts up and down, so that a missing end or a second begin would show as well as a missing
  // begin.
  toolHooks.beginPermanent = [] { ++permanent; };
  toolHooks.endPermanent = [] { --permanent; };
  selectTool(TOOL_LINE);
  mouse(MOUSE_ENTER, 0, 0);
  mouse(MOUSE_DOWN, 0, 0, MOD_CTRL | MOD_ALT);
  EXPECT_TRUE(toolState.ctrlAtPress);
  EXPECT_TRUE(toolState.altAtPress);
  EXPECT_FALSE(toolState.shiftAtPress);
  EXPECT_EQ(permanent, 1);  // Ctrl at the press
  mouse(MOUSE_UP, 0, 0);
  EXPECT_EQ(permanent, 0);
  selectTool(TOOL_FREEHAND);  // flag 0x0200
  mouse(MOUSE_DOWN, 0, 0);
  // The freehand tool's flag asks for permanent drawing without Ctrl.
  EXPECT_EQ(permanent, 1);
  EXPECT_TRUE(toolState.forceRedraw == false);
  mouse(MOUSE_UP, 0, 0);
  selectTool(TOOL_AIRBRUSH);  // flag 0x0100
  mouse(MOUSE_DOWN, 0, 0);
  // Holds only for the stroke: the airbrush's flag sets it at the press and the release clears it.
  EXPECT_TRUE(toolState.forceRedraw);
  mouse(MOUSE_UP, 0, 0);
  EXPECT_FALSE(toolState.forceRedraw);
}

}  // namespace
