// The main screen's geometry per screen format, the toolbox's icons, variants and actions,
// the pop-up grids and the palette panel's cells, without a screen to draw on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/palette.h"
#include "display/screen_state.h"
#include "input/fill_patterns.h"
#include "input/main_screen.h"
#include "input/palette_panel.h"
#include "input/popup.h"
#include "input/tool_state.h"
#include "input/toolbox.h"
#include "input/toolbox_actions.h"
#include "input/toolbox_popup.h"
#include "page/page_document.h"
#include "platform/alerts.h"
#include "raster/pixel_layout.h"

namespace {

// One screen format and the geometry it must yield. The name only labels a failure through
// SCOPED_TRACE. The rectangles are in screen coordinates, and an empty scroll rectangle means the
// format has no strip; in the table only the 256-colour formats have one.
struct LayoutCase {
  const char* name;
  ScreenShape shape;
  int menu;
  int iconWidth;
  int iconHeight;
  Rect indicator;
  int rows;
  int cellWidth;
  int cellHeight;
  Rect scroll;
};

// The heights in each row add up to the screen height, so a changed number usually needs another
// one changed with it. For k, the menu bar takes 16 lines and eleven icon rows of 23 take 253,
// which puts the indicator at 269. Its 27 lines end at 296, and eight cells of 23 fill the
// remaining 184 lines to 480. The indicator's height differs between formats because it takes up
// what the equal cell rows cannot divide: 35 lines in w, 21 in l.
TEST(ToolboxLayout, FollowsTheScreenFormat) {
  const LayoutCase cases[] = {
      // k: 640 x 480, 16 colours: 23-line rows, eight rows of two cells.
      {"k", {640, 480, 16, false, false, false}, 16, 24, 22, {592, 269, 48, 27}, 8, 24, 23, {}},
      // f: 320 x 200, 256 colours, narrow icons, eight rows of four and an 8-line strip.
      {"f", {320, 200, 256, false, true, true}, 12, 12, 10, {296, 133, 24, 11}, 8, 6, 6,
       {296, 192, 24, 8}},
      // w: 1024 x 768, 256 colours: sixteen rows and a 16-line strip.
      {"w", {1024, 768, 256, false, false, false}, 16, 24, 22, {976, 269, 48, 35}, 16, 12, 28,
       {976, 752, 48, 16}},
      // q: 480 lines is not more than 480: the strip stays 8 lines.
      {"q", {640, 480, 256, false, false, false}, 16, 24, 22, {592, 269, 48, 27}, 16, 12, 11,
       {592, 472, 48, 8}},
      // p: under 480 lines, eight rows.
      {"p", {640, 400, 256, false, false, false}, 16, 24, 22, {592, 269, 48, 27}, 8, 12, 12,
       {592, 392, 48, 8}},
      // e: 350 lines, 20-line icons.
      {"e", {640, 350, 16, false, false, false}, 16, 24, 20, {592, 247, 48, 23}, 8, 24, 10, {}},
      // l: 348 lines has the large bar and 20-line icons; 2 colours in one column.
      {"l", {720, 348, 2, false, false, false}, 16, 24, 20, {672, 247, 48, 21}, 2, 48, 40, {}},
      // m: the Tandy's 4-bit pixels keep the small bar.
      {"m", {320, 200, 16, true, true, true}, 12, 12, 10, {296, 133, 24, 11}, 8, 12, 7, {}},
      // a: 4 colours in one column.
      {"a", {320, 200, 4, false, true, true}, 12, 12, 10, {296, 133, 24, 11}, 4, 24, 14, {}},
  };
  for (const LayoutCase& c : cases) {
    const MainScreenLayout m = mainScreenLayout(c.shape, true, true);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.menuBarHeight, c.menu);
    EXPECT_EQ(m.iconWidth, c.iconWidth);
    EXPECT_EQ(m.iconHeight, c.iconHeight);
    // An icon row is one line taller than its icon.
    EXPECT_EQ(m.rowHeight, c.iconHeight + 1);
    // The page view gets what the two icon columns and the menu bar leave over: for k that is 640
    // - 48 = 592 wide and 480 - 16 = 464 high.
    EXPECT_EQ(m.pageView, (Rect{0, int16_t(c.menu), int16_t(c.shape.width - 2 * c.iconWidth),
                                int16_t(c.shape.height - c.menu)}));
    // The first group has five icon rows and the last a single one, so the second group starts at
    // 16 + 5 * 23 = 131 for k.
    EXPECT_EQ(m.groups[1].y, c.menu + 5 * (c.iconHeight + 1));
    EXPECT_EQ(m.groups[2].h, c.iconHeight + 1);
    EXPECT_EQ(m.indicator, c.indicator);
    EXPECT_EQ(m.panel.rows, c.rows);
    EXPECT_EQ(m.panel.cellWidth, c.cellWidth);
    EXPECT_EQ(m.panel.cellHeight, c.cellHeight);
    EXPECT_EQ(m.panel.scrollStrip, c.scroll);
    // The strip is used to its last line.
    const int bottom = m.panel.grid.y + m.panel.grid.h + m.panel.scrollStrip.h;
    // With 16 rows of 11 lines, q needs 176 lines for its grid and 8 for the strip; together with
    // the 296 lines above, they make exactly 480.
    EXPECT_EQ(bottom, c.shape.height);
  }
}

TEST(ToolboxLayout, HiddenToolboxLeavesThePageViewTheWholeWidth) {
  const MainScreenLayout m = mainScreenLayout({640, 480, 16}, false, false);
  EXPECT_EQ(m.pageView, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(m.toolbox.w, 0);
}

// Fixture for tests that work on the program's global state: the current screen, pixel layout,
// main screen, tool, toolbox and hooks. Each test starts in 640 x 480 with 16 colours and no hooks
// except the highlight. Tests may replace mainScreen or pixelLayout freely, because TearDown puts
// them back; paletteState and installed tool setups are left to the test that changes them.
class ToolboxModel : public testing::Test {
 protected:
  // The order matters in two places: the screen is saved before it is emptied, and the highlight
  // hook is set after toolHooks is cleared, since clearing would drop it again.
  void SetUp() override {
    // No screen to draw on: the drawing is clipped away.
    savedScreen = screenState.screen;
    screenState.screen = Raster{};
    saved = pixelLayout;
    pixelLayout.colourCount = 16;
    mainScreen = mainScreenLayout({640, 480, 16}, true, true);
    toolStateReset();
    toolHooks = ToolHooks{};
    toolboxHooks = ToolboxHooks{};
    palettePanelHooks = PalettePanelHooks{};
    toolboxReset();
    // Connects tool selection to the toolbox, so that tests can call selectTool and then look at
    // the icon state.
    toolHooks.highlight = toolboxHighlight;
    panelState = PanelState{};
    picture.foregroundColour = 1;
    picture.backgroundColour = 0;
    shown.clear();
    // Alerts are recorded as "first line/second line" instead of being displayed, so tests can
    // compare the text and check that nothing was shown.
    alertFormsInstall(AlertForms{[](const char* a, const char* b) {
      shown.push_back(std::string(a) + "/" + b);
    }});
  }
  void TearDown() override {
    alertFormsReset();
    toolboxHooks = ToolboxHooks{};
    toolHooks = ToolHooks{};
    toolStateReset();
    mainScreen = MainScreenLayout{};
    pixelLayout = saved;
    screenState.screen = savedScreen;
  }
  // Static because the alert lambda captures nothing and so cannot reach a member of the fixture
  // object. SetUp clears it, as it would otherwise carry alerts from one test to the next.
  static std::vector<std::string> shown;
  PixelLayout saved;
  Raster savedScreen;
};
std::vector<std::string> ToolboxModel::shown;

// Positions are relative to the group, while icon numbers run on through the groups in rows of
// two: group 0 starts at 0, group 1 at 10 and group 2 at 20. In group 1, x 47 and y 92 fall in
// column 1 of row 4, giving 10 + 4 * 2 + 1 = 19. Points past the last column or row give -1.
TEST_F(ToolboxModel, IconsAreFoundInTheirGroups) {
  EXPECT_EQ(iconAt(0, 0, 0), 0);
  EXPECT_EQ(iconAt(0, 30, 0), 1);
  EXPECT_EQ(iconAt(0, 5, 4 * 23 + 22), 8);
  EXPECT_EQ(iconAt(1, 47, 4 * 23), 19);
  EXPECT_EQ(iconAt(2, 24, 0), 21);
  EXPECT_EQ(iconAt(2, 0, 23), -1);
  EXPECT_EQ(iconAt(0, 48, 0), -1);
  // Icon 13 is the fourth of group 1, so it sits in row 1, column 1: x is 592 + 24 and y is one
  // row below the group's start at 131.
  EXPECT_EQ(iconRect(13), (Rect{616, int16_t(16 + 5 * 23 + 23), 24, 23}));
}

// Several pictures can share an icon, since each variant has its own: 8 here and 33 in the next
// test both belong to the rectangles.
TEST_F(ToolboxModel, PicturesBelongToTheirIcons) {
  EXPECT_EQ(iconOfPicture(8), ICON_RECTANGLES);
  EXPECT_EQ(iconOfPicture(35), ICON_ELLIPSES);
  EXPECT_EQ(iconOfPicture(24), ICON_COLOUR_PICK);
  EXPECT_EQ(iconOfPicture(40), ICON_PICK_UP);
  EXPECT_EQ(iconOfPicture(PIC_GRID), ICON_GRID);
  EXPECT_EQ(iconOfPicture(36), -1);  // tools 52, 53: no icon
}

// The icon keeps the variant of the tool last selected through it, but the highlight moves on:
// after the freehand tool is chosen, the rectangles are no longer inverted.
TEST_F(ToolboxModel, SelectingAToolHighlightsItsIconAndVariant) {
  selectTool(47);
  EXPECT_EQ(toolbox.toolIcon, ICON_RECTANGLES);
  EXPECT_EQ(toolbox.picture[ICON_RECTANGLES], 33);
  EXPECT_EQ(variantTool(ICON_RECTANGLES), 47);
  selectTool(TOOL_FREEHAND);
  EXPECT_EQ(toolbox.toolIcon, ICON_FREEHAND);
  EXPECT_TRUE(iconInverted(ICON_FREEHAND));
  EXPECT_FALSE(iconInverted(ICON_RECTANGLES));
}

struct LeftCase {
  int icon;
  int tool;  // current afterwards
};

// These are the tools of a freshly reset toolbox without hooks. The fill icon selecting tool 16
// shows that an unset fillAvailable hook counts as available.
TEST_F(ToolboxModel, LeftClicksSelectTheIconsTools) {
  const LeftCase cases[] = {
      {ICON_FREEHAND, 2}, {ICON_LINES, 3},  {ICON_CURVES, 4},        {ICON_RECTANGLES, 6},
      {ICON_ELLIPSES, 8}, {ICON_POLYGONS, 26}, {ICON_FILLED_FREEHAND, 59}, {ICON_FILL, 16},
      {ICON_AIRBRUSH, 30}, {ICON_PICK_UP, 14}, {ICON_TEXT, 17},     {ICON_MAGNIFIER, 15},
      {ICON_HAND, 63},    {ICON_COLOUR_PICK, 21},
  };
  for (const LeftCase& c : cases) {
    // Starting from the same tool each time keeps a click that does nothing from passing on the
    // tool of the case before.
    selectTool(TOOL_LINE);
    iconLeftAction(c.icon);
    EXPECT_EQ(toolState.currentTool, c.tool) << "icon " << c.icon;
  }
}

// With their hooks unset, these icons leave the tool alone and raise no alert.
TEST_F(ToolboxModel, IconsOfUnbuiltActionsSelectNothing) {
  for (int icon : {ICON_BRUSH, ICON_SYMMETRY, ICON_UNDO, ICON_CLEAR, ICON_PATTERNS}) {
    selectTool(TOOL_LINE);
    iconLeftAction(icon);
    EXPECT_EQ(toolState.currentTool, TOOL_LINE) << "icon " << icon;
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(ToolboxModel, HooksRunTheActionsOfOtherRooms) {
  // Static because the hook lambdas capture nothing; it is cleared in case the test runs more than
  // once in a process.
  static std::vector<std::string> ran;
  ran.clear();
  toolboxHooks.undo = [] { ran.push_back("undo"); };
  toolboxHooks.clear = [] { ran.push_back("clear"); };
  toolboxHooks.toggleSymmetry = [] { ran.push_back("symmetry"); };
  toolboxHooks.choosePattern = [](int n) { ran.push_back("pattern " + std::to_string(n)); };
  toolboxHooks.chooseBrush = [](uint16_t code) { ran.push_back("brush " + std::to_string(code)); };
  for (int icon : {ICON_UNDO, ICON_CLEAR, ICON_SYMMETRY, ICON_PATTERNS, ICON_BRUSH}) {
    iconLeftAction(icon);
  }
  // Choosing a cell runs no hook by itself; the next left click passes the code on. That is why
  // the list holds two brush entries: 4098 is 0x1002, the starting cell 2, and 4101 is 0x1005.
  iconChooseCell(ICON_BRUSH, 5);
  iconLeftAction(ICON_BRUSH);
  // The brush selector starts on the disc of size 2.
  EXPECT_EQ(ran, (std::vector<std::string>{"undo", "clear", "symmetry", "pattern 7", "brush 4098",
                                           "brush 4101"}));
}

TEST_F(ToolboxModel, GridIconSwitchesTheGrid) {
  iconLeftAction(ICON_GRID);
  EXPECT_TRUE(toolState.gridOn);
  EXPECT_TRUE(iconInverted(ICON_GRID));
  iconLeftAction(ICON_GRID);
  EXPECT_FALSE(toolState.gridOn);
}

// The two hooks have opposite defaults: without perspectiveAvailable the perspective tool is
// refused, while the fill is refused only once fillAvailable returns false.
TEST_F(ToolboxModel, UnavailableToolsGiveTheirAlerts) {
  selectTool(TOOL_LINE);
  iconLeftAction(ICON_PERSPECTIVE);  // no custom brush
  toolboxHooks.fillAvailable = [] { return false; };
  iconLeftAction(ICON_FILL);
  EXPECT_EQ(toolState.currentTool, TOOL_LINE);
  EXPECT_EQ(shown, (std::vector<std::string>{"bEFORe uSING tHIs tOOl,/cREATe a cUSTOm bRUSh.",
                                             "Fill tool is not available/iN tHIs sCREEn fORMAt."}));
  toolboxHooks.perspectiveAvailable = [] { return true; };
  iconLeftAction(ICON_PERSPECTIVE);
  EXPECT_EQ(toolState.currentTool, TOOL_PERSPECTIVE);
}

// The setup count shows what the tool number alone cannot: a second selection would leave the same
// tool current but run its setup again.
TEST_F(ToolboxModel, TextIsNotSelectedAgainWhileTyping) {
  static int setups = 0;
  setups = 0;
  toolSetupInstall(TOOL_TEXT_TYPING, [](int) { ++setups; });
  selectTool(TOOL_TEXT_TYPING);
  iconLeftAction(ICON_TEXT);
  EXPECT_EQ(toolState.currentTool, TOOL_TEXT_TYPING);
  EXPECT_EQ(setups, 1);
  toolSetupsReset();
}

TEST_F(ToolboxModel, RotatedEllipsesGoThroughTheEllipseSelection) {
  iconChooseCell(ICON_ELLIPSES, 5);
  EXPECT_EQ(toolbox.picture[ICON_ELLIPSES], 35);
  iconLeftAction(ICON_ELLIPSES);
  EXPECT_EQ(toolState.currentTool, 49);  // no selection yet: the tool itself
  // -1 stands for "not called", so a call with false would still be told apart from no call. The
  // hook takes over the whole action, which is why the current tool stays as it was.
  static int filled = -1;
  toolboxHooks.ellipseSelect = [](bool f) { filled = f; };
  selectTool(TOOL_LINE);
  iconLeftAction(ICON_ELLIPSES);
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(toolState.currentTool, TOOL_LINE);
}

TEST_F(ToolboxModel, MagnifierFactorsGoToTheMagnifier) {
  static int factor = 0;
  iconChooseCell(ICON_MAGNIFIER, 0);  // Off: nothing without the magnifier
  selectTool(TOOL_LINE);
  iconLeftAction(ICON_MAGNIFIER);
  EXPECT_EQ(toolState.currentTool, TOOL_LINE);
  // Once the hook is set, the click hands over the factor of the chosen cell: cell 6 gives 12.
  toolboxHooks.setMagnifier = [](int f) { factor = f; };
  iconChooseCell(ICON_MAGNIFIER, 6);
  iconLeftAction(ICON_MAGNIFIER);
  EXPECT_EQ(factor, 12);
}

struct RightCase {
  int icon;
  int variant;
  const char* requester;
  int tool;
};

// The chosen variant decides which requester opens: rectangle variant 1 opens the fill types and
// selects tool 7, variant 2 opens the frame types and selects tool 46. The grid and range icons
// open theirs and keep the current tool.
TEST_F(ToolboxModel, RightClicksOpenTheSettingsThenSelectTheVariant) {
  static std::string opened;
  toolboxHooks.frameTypeRequester = [] { opened = "frame"; };
  toolboxHooks.fillTypeRequester = [] { opened = "fill"; };
  toolboxHooks.gridRequester = [] { opened = "grid"; };
  toolboxHooks.paletteRequester = [] { opened = "palette"; };
  const RightCase cases[] = {
      {ICON_LINES, 1, "frame", 44},      {ICON_RECTANGLES, 1, "fill", 7},
      {ICON_RECTANGLES, 2, "frame", 46}, {ICON_ELLIPSES, 3, "fill", 11},
      {ICON_POLYGONS, 0, "frame", 26},   {ICON_FILL, 0, "fill", 16},
      {ICON_GRID, 0, "grid", TOOL_LINE}, {ICON_RANGES, 0, "palette", TOOL_LINE},
      {ICON_BRUSH, 0, "", TOOL_BRUSH_SIZE}, {ICON_AIRBRUSH, 0, "", TOOL_BRUSH_SIZE},
  };
  for (const RightCase& c : cases) {
    selectTool(TOOL_LINE);
    opened.clear();
    // A case's variant counts only for icons that have variants.
    if (iconDef(c.icon).variants) iconChooseCell(c.icon, c.variant);
    iconRightAction(c.icon);
    EXPECT_EQ(opened, c.requester) << "icon " << c.icon;
    EXPECT_EQ(toolState.currentTool, c.tool) << "icon " << c.icon;
  }
}

TEST_F(ToolboxModel, ChoosingARangeTakesItsFirstColour) {
  // The last two numbers are the first and last colour of the range, so choosing cell 2 must make
  // 9 the foreground colour.
  paletteState.cycleRanges[2] = CycleRange{0, 0, 0, 9, 12};
  static int gradients = 0;
  gradients = 0;
  toolboxHooks.rangeChosen = [] { ++gradients; };
  iconChooseCell(ICON_RANGES, 2);
  iconLeftAction(ICON_RANGES);
  EXPECT_EQ(picture.foregroundColour, 9);
  EXPECT_EQ(paletteState.currentRange, 2);
  EXPECT_EQ(gradients, 1);
  // The fixture does not restore the palette state, so the changed range is cleared here.
  paletteState = PaletteState{};
}

// A pop-up is its cells plus 3 pixels: two cells of 23 give 49. Cell 3 of the rectangles has its
// box at 536 + 2 + 23 = 561. For hits, x 560 is already column 1, because the dividing line counts
// with the cell after it, while 559 is still column 0.
TEST_F(ToolboxModel, PopUpsOpenLeftOfTheToolboxAndStayOnTheScreen) {
  const Popup rects = toolboxPopup(ICON_RECTANGLES);
  EXPECT_EQ(rects.rect, (Rect{536, 62, 49, 49}));
  EXPECT_EQ(popupCellBox(rects, 3), (Rect{561, 87, 22, 22}));
  EXPECT_EQ(popupCellAt(rects, 560, 86), 3);  // the lines belong to the cell right and below
  EXPECT_EQ(popupCellAt(rects, 559, 86), 2);
  EXPECT_EQ(popupCellAt(rects, 536, 62), -1);  // the margin
  const Popup patterns = toolboxPopup(ICON_PATTERNS);
  EXPECT_EQ(patterns.rect, (Rect{432, 246, 8 * 19 + 3, 4 * 19 + 3}));  // at the icon's height
  mainScreen = mainScreenLayout({320, 200, 256, false, true, true}, true, true);
  const Popup ranges = toolboxPopup(ICON_RANGES);
  EXPECT_EQ(ranges.rect, (Rect{232, 21, 59 + 3, 16 * 11 + 3}));  // moved up to end on the screen
  EXPECT_FALSE(toolboxPopupAvailable(ICON_BRUSH));  // needs the brushes' drawing
  EXPECT_TRUE(toolboxPopupAvailable(ICON_MAGNIFIER));
  EXPECT_FALSE(toolboxPopupAvailable(ICON_FILL));
}

// Doubling applies to x and width only: cell 7 goes from x 13, width 11 to x 26, width 22, with
// the same lines.
TEST_F(ToolboxModel, BrushSelectorCellsFollowTheBrushTable) {
  EXPECT_EQ(brushCellCode(2), 0x1002);
  EXPECT_EQ(brushCellCode(17), 0x6003);
  EXPECT_EQ(brushCellRect(7, false), (Rect{13, 13, 11, 13}));
  EXPECT_EQ(brushCellRect(7, true), (Rect{26, 13, 22, 13}));
  // The brush pop-up is unavailable until the brush hooks exist, so they are set before it is
  // asked for.
  toolboxHooks.drawBrushCell = [](uint16_t, const Rect&) {};
  toolboxHooks.chooseBrush = [](uint16_t) {};
  const Popup brushes = toolboxPopup(ICON_BRUSH);
  EXPECT_EQ(brushes.rect.w, 124);
  // Offset 2 + 121 is the last of the pop-up's 124 pixel columns and hits no cell; two pixels
  // further left is still cell 17.
  EXPECT_EQ(popupCellAt(brushes, brushes.rect.x + 2 + 121, brushes.rect.y + 2 + 30), -1);
  EXPECT_EQ(popupCellAt(brushes, brushes.rect.x + 2 + 119, brushes.rect.y + 2 + 30), 17);
}

// Colours are numbered down each column of eight: x 47, y 183 is column 1, row 7, so 8 + 7 = 15. A
// point outside the grid is moved to the nearest cell instead of being refused.
TEST_F(ToolboxModel, PanelCellsRunDownTheColumns) {
  EXPECT_EQ(panelColourAt(0, 0), 0);
  EXPECT_EQ(panelColourAt(0, 23), 1);
  EXPECT_EQ(panelColourAt(30, 0), 8);
  EXPECT_EQ(panelColourAt(47, 183), 15);
  EXPECT_EQ(panelColourAt(-5, 900), 7);  // clipped to the grid
  EXPECT_EQ(panelCellRect(9), (Rect{616, 296 + 23, 24, 23}));
}

// The panel shows four columns of eight and scrolls by whole columns, only as far as needed.
// Colour 200 lies in column 25, so columns 22 to 25 are shown and the first colour is 22 * 8 =
// 176. Going back to 20 puts its column at the left edge, 16. Scrolling stops at 0 and at 256 - 32
// = 224.
TEST_F(ToolboxModel, PanelScrollsToShowTheForegroundColour) {
  pixelLayout.colourCount = 256;
  mainScreen = mainScreenLayout({320, 200, 256, false, true, true}, true, true);
  EXPECT_EQ(panelCellsShown(), 32);
  paletteSetForeground(200);
  EXPECT_EQ(panelState.first, 176);
  EXPECT_EQ(panelColourAt(0, 0), 176);
  paletteSetForeground(20);
  EXPECT_EQ(panelState.first, 16);
  panelScroll(-1);
  EXPECT_EQ(panelState.first, 8);
  panelScroll(-5);
  EXPECT_EQ(panelState.first, 0);
  panelScroll(40);
  EXPECT_EQ(panelState.first, 224);  // the last 32 colours
}

TEST_F(ToolboxModel, SettingColoursLeavesTheFillAlone) {
  static int picked = 0;
  picked = 0;
  palettePanelHooks.foregroundPicked = [] { ++picked; };
  paletteSetForeground(4);
  paletteSetBackground(7);
  EXPECT_EQ(picture.foregroundColour, 4);
  EXPECT_EQ(picture.backgroundColour, 7);
  EXPECT_EQ(picked, 0) << "only a pick in the panel tells the fill";
  palettePanelHooks = PalettePanelHooks{};
}

TEST(FillPatterns, TableHoldsThePlainColourAndTheInvertedCopies) {
  for (uint16_t row : patternTile(kPlainPattern)) EXPECT_EQ(row, 0xFFFF);
  for (int r = 0; r < kPatternRows; ++r) {
    // The complement is computed as int, so without the cast its upper bits would be set and no
    // 16-bit row could equal it.
    EXPECT_EQ(patternTile(32 + 5)[r], uint16_t(~patternTile(5)[r]));
  }
  EXPECT_EQ(ditherPattern(3, 9), 48 + 3 * 16 + 9);
}

}  // namespace
