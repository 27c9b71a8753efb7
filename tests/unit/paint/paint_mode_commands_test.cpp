// The modes from the menus and keys with their marks, the colour pick tool, and the
// right button's erasing, which gives the foreground colour back whatever the stroke did.
#include "display/cycle_ranges.h"
#include "input/commands.h"
#include "input/menu_marks.h"
#include "input/menu_records.h"
#include "paint/nearest_colour.h"
#include "shell/commands_install.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintModeCommands : PaintToolRig, ::testing::Test {
  PaintModeCommands() : PaintToolRig(kLayouts[3]) {
    menuTreeBuild();
    installCommands();
    refreshMarks();
  }
  ~PaintModeCommands() override {
    commandTableClear();
    paletteState = PaletteState{};
  }
  void drag(int button, int x0, int y0, int x1, int y1) {
    mouse(MOUSE_DOWN, button, x0, y0);
    for (int i = 1; i <= 4; ++i) mouse(MOUSE_MOVE, button, x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
    mouse(MOUSE_UP, button, x1, y1);
  }
};

TEST_F(PaintModeCommands, TheTechniqueItemsChooseTheModesAndTheirRadioMarks) {
  EXPECT_TRUE(itemMarked(CMD_MODE_PAINT));
  const int modes[] = {MODE_PAINT, MODE_SINGLE_COLOR, MODE_REPLACE, MODE_SMEAR, MODE_SHADE, MODE_CYCLE, MODE_SMOOTH};
  for (int item = 0; item < 7; ++item) {
    runCommand(uint16_t(CMD_MODE_PAINT + item));
    EXPECT_EQ(paintModes.remembered, modes[item]);
    // The built-in brush paints Paint and Replace by the Single-Color rule.
    const bool single = modes[item] == MODE_PAINT || modes[item] == MODE_REPLACE;
    EXPECT_EQ(paintModes.mode, single ? MODE_SINGLE_COLOR : modes[item]);
    for (int other = 0; other < 7; ++other) EXPECT_EQ(itemMarked(uint16_t(CMD_MODE_PAINT + other)), other == item);
  }
  // Brush changes keep the chosen mode.
  runCommand(CMD_MODE_PAINT + 4);
  requestBrush(0x2005);
  EXPECT_EQ(paintModes.mode, MODE_SHADE);
}

TEST_F(PaintModeCommands, TheSwitchesToggleWithTheirChecks) {
  const struct {
    uint16_t code;
    bool PaintModeState::*field;
  } switches[] = {{CMD_MULTI_CYCLE, &PaintModeState::multiCycle},
                  {CMD_ANTI_ALIAS, &PaintModeState::antiAlias},
                  {CMD_COLORIZE, &PaintModeState::colorize},
                  {CMD_TRANSLUCENT, &PaintModeState::translucent}};
  for (const auto& s : switches) {
    EXPECT_FALSE(itemMarked(s.code));
    runCommand(s.code);
    EXPECT_TRUE(paintModes.*s.field);
    EXPECT_TRUE(itemMarked(s.code));
    runCommand(s.code);
    EXPECT_FALSE(paintModes.*s.field);
    EXPECT_FALSE(itemMarked(s.code));
  }
}

TEST_F(PaintModeCommands, AntiAliasRebuildsTheBrushWithinItsLimitAndHoldsTheCache) {
  requestBrush(0x1014);  // a disc of size 20
  EXPECT_EQ(currentBrush().image.bounds.w, 41);
  runCommand(CMD_ANTI_ALIAS);
  EXPECT_EQ(currentBrush().image.bounds.w, 21);  // at most half of 20 under anti-alias
  EXPECT_GT(brushes.fineSweep.rows, 0);
  EXPECT_TRUE(nearestCacheHeld());
  runCommand(CMD_ANTI_ALIAS);
  EXPECT_EQ(currentBrush().image.bounds.w, 41);
  EXPECT_FALSE(nearestCacheHeld());
}

TEST_F(PaintModeCommands, TheColourPickTakesTheColourUnderThePointer) {
  for (int x = 0; x < 30; ++x) setPixel(rig.screen, x + surface.offsetX, 10 + surface.offsetY, 100 + x);
  picture.foregroundColour = 1;
  picture.backgroundColour = 0;
  runCommand(CMD_KEY_COLOUR_PICK);
  EXPECT_EQ(toolState.currentTool, TOOL_COLOUR_PICK);
  mouse(MOUSE_MOVE, BUTTON_NONE, 5, 10);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 5, 10);
  EXPECT_EQ(picture.foregroundColour, 105);
  // Every position of the drag picks; the release ends the tool.
  mouse(MOUSE_MOVE, BUTTON_LEFT, 12, 10);
  EXPECT_EQ(picture.foregroundColour, 112);
  mouse(MOUSE_UP, BUTTON_LEFT, 12, 10);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  EXPECT_EQ(rig.onScreen(12, 10), 112);  // it painted nothing
  selectTool(TOOL_COLOUR_PICK);
  mouse(MOUSE_MOVE, BUTTON_NONE, 20, 10);
  mouse(MOUSE_DOWN, BUTTON_RIGHT, 20, 10);
  mouse(MOUSE_UP, BUTTON_RIGHT, 20, 10);
  EXPECT_EQ(picture.backgroundColour, 120);
  EXPECT_EQ(picture.foregroundColour, 112);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
}

TEST_F(PaintModeCommands, ErasingGivesTheForegroundColourBack) {
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = CycleRange{0, 0, 0, 20, 30};
  cycleRangesSet(ranges);
  runCommand(CMD_MODE_PAINT + 5);  // Cycle
  picture.foregroundColour = 22;
  picture.backgroundColour = 7;
  drag(BUTTON_RIGHT, 10, 10, 40, 10);
  EXPECT_EQ(rig.onScreen(25, 10), 7);
  EXPECT_EQ(picture.foregroundColour, 22);
  // With the left button the colour steps along the range, once a segment.
  drag(BUTTON_LEFT, 10, 20, 40, 20);
  EXPECT_NE(picture.foregroundColour, 22);
}

}  // namespace
}  // namespace painttest
