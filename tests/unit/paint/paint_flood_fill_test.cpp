// The flood fill tool through the tool state machine in every layout: the enclosed area
// takes the foreground colour and nothing past its wall does, a fill in the colour already
// there changes nothing, fill to background spreads over every colour but the background,
// and Space stops the fill keeping the rows painted so far, committed to the page.
#include "machine/bios.h"
#include "paint/fill_type.h"
#include "paint/flood_fill.h"
#include "paint/paint_mode.h"
#include "paint/symmetry.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintFloodFill : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintFloodFill() : PaintToolRig(GetParam()) {
    fillSettings = FillSettings{};
    selectTool(TOOL_FILL);
    mouse(MOUSE_LEAVE, BUTTON_NONE, 5, 5);  // the freehand tool's brush under the pointer goes
  }
  int wall() const { return pixelLayout.colourCount > 2 ? 2 : 1; }
  ~PaintFloodFill() override { fillSettings = FillSettings{}; }
  void set(int x, int y, int c) { setPixel(rig.screen, x + surface.offsetX, y + surface.offsetY, c); }
  // A wall of colour c around the page rectangle's inside.
  void box(int x, int y, int w, int h, int c) {
    for (int i = x; i < x + w; ++i) set(i, y, c), set(i, y + h - 1, c);
    for (int j = y; j < y + h; ++j) set(x, j, c), set(x + w - 1, j, c);
  }
  void click(int x, int y) {
    mouse(MOUSE_ENTER, BUTTON_NONE, x, y);
    mouse(MOUSE_DOWN, BUTTON_LEFT, x, y);
    mouse(MOUSE_UP, BUTTON_LEFT, x, y);
    mouse(MOUSE_LEAVE, BUTTON_NONE, x, y);
  }
  int count(int c) {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x) n += rig.onScreen(x, y) == c;
    return n;
  }
};

TEST_P(PaintFloodFill, FillsTheEnclosedAreaOnly) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "needs a wall colour besides the fill's";
  box(10, 10, 12, 8, 2);
  set(15, 13, 2);  // an island inside stays
  click(12, 12);
  EXPECT_EQ(rig.onScreen(11, 11), 1);
  EXPECT_EQ(rig.onScreen(20, 16), 1);
  EXPECT_EQ(rig.onScreen(15, 13), 2);
  EXPECT_EQ(rig.onScreen(9, 12), 0);
  EXPECT_EQ(count(1), 10 * 6 - 1);
  EXPECT_GE(surface.changed.w, 10);
}

TEST_P(PaintFloodFill, DiagonalGapsDoNotLeak) {
  for (int y = 0; y < 40; ++y) set(30 + y, y, wall());  // a diagonal wall
  click(0, 0);
  EXPECT_EQ(rig.onScreen(31, 0), 0);
  EXPECT_EQ(rig.onScreen(29, 0), 1);
  EXPECT_EQ(rig.onScreen(63, 30), 0);
  EXPECT_EQ(rig.onScreen(0, 39), 1);
}

TEST_P(PaintFloodFill, TheColourAlreadyThereChangesNothing) {
  box(10, 10, 12, 8, wall());
  const std::vector<int> before = rig.screenPixels();
  picture.foregroundColour = 0;
  click(30, 30);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(PaintFloodFill, ToBackgroundSpreadsOverEveryOtherColour) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "needs colours 2 and 3";
  for (int x = 5; x < 15; ++x) set(x, 5, 2), set(x, 6, 3);
  set(40, 5, 2);  // not connected
  fillSettings.toBackground = true;
  click(7, 5);
  EXPECT_EQ(rig.onScreen(14, 6), 1);
  EXPECT_EQ(rig.onScreen(5, 5), 1);
  EXPECT_EQ(rig.onScreen(40, 5), 2);
  EXPECT_EQ(rig.onScreen(7, 7), 0);
}

TEST_P(PaintFloodFill, SpaceStopsAndKeepsThePaintedRows) {
  rig.m->bios().keyStroke(0x39, ' ');
  click(5, 20);
  EXPECT_EQ(rig.onScreen(63, 20), 1);
  EXPECT_EQ(rig.onScreen(0, 0), 0);
  EXPECT_EQ(rig.onScreen(0, 39), 0);
  // What the stopped fill painted is in the page already: a redraw of the view keeps it.
  EXPECT_EQ(rig.onPage(63, 20), 1);
}

// What a fill tells the screen it changed, counted.
int screenChanges = 0;
void countScreenChange(const Rect&) { ++screenChanges; }

// With symmetry on, a fill runs once at each turned place, not once for every place at
// each of them. A second run over a box already filled changes nothing in a solid fill
// but paints a translucent one again, so both change the screen equally often.
TEST_P(PaintFloodFill, SymmetryFillsEachTurnedPlaceOnce) {
  const int places[][2] = {{42, 20}, {32, 10}, {22, 20}, {32, 30}};
  const auto kept = surfaceHooks.screenChanged;
  surfaceHooks.screenChanged = countScreenChange;
  initSymmetry(4, false, 32, 20);
  symmetry.symmetryOn = true;
  int changes[2];
  for (const bool translucent : {false, true}) {
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x) set(x, y, 0);
    for (const auto& p : places) box(p[0] - 3, p[1] - 3, 7, 7, wall());
    paintModes.translucent = translucent;
    effectsCacheUpdate();
    screenChanges = 0;
    click(42, 20);
    changes[translucent] = screenChanges;
    if (!translucent) {
      for (const auto& p : places) EXPECT_EQ(rig.onScreen(p[0], p[1]), 1) << p[0] << "," << p[1];
    }
  }
  paintModes.translucent = false;
  effectsCacheUpdate();
  surfaceHooks.screenChanged = kept;
  symmetry = SymmetrySettings{};
  EXPECT_EQ(changes[1], changes[0]);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintFloodFill, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
