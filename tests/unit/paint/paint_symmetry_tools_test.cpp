// Symmetry and the grid through the tool state machine: a freehand click paints at every
// cyclic place; the feedback copies and the grid lattice leave no trace; the centre tool
// places the centre; the grid cell tool sets spacing and origin from a drag; the grid
// requester's limits.
#include "input/tool_snap.h"
#include "paint/symmetry.h"
#include "requesters/dialogs/grid_requester.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintSymmetryTools : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintSymmetryTools() : PaintToolRig(GetParam()) {
    symmetry = SymmetrySettings{};
    initSymmetry(4, false, 32, 20);
    symmetry.symmetryOn = true;
    brushes.requested = 0;
    selectBrush(0);
  }
  ~PaintSymmetryTools() override { symmetry = SymmetrySettings{}; }
  void click(int x, int y) {
    mouse(MOUSE_MOVE, BUTTON_NONE, x, y);
    mouse(MOUSE_DOWN, BUTTON_LEFT, x, y);
    mouse(MOUSE_UP, BUTTON_LEFT, x, y);
  }
  void hoverPath() {
    const int path[][2] = {{10, 10}, {12, 11}, {40, 30}, {41, 30}, {60, 5}, {3, 35}};
    for (const auto& p : path) mouse(MOUSE_MOVE, BUTTON_NONE, p[0], p[1]);
    mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
  }
  // Selects tool n; its hover feedback along a path leaves the screen as it was. Answers
  // the screen, with the pointer back in the view.
  std::vector<int> selectToolHoverLeavesNoTrace(int n) {
    selectTool(n);
    mouse(MOUSE_ENTER, BUTTON_NONE, 5, 5);
    mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
    const std::vector<int> before = rig.screenPixels();
    hoverPath();
    EXPECT_EQ(rig.screenPixels(), before) << "tool " << n;
    mouse(MOUSE_ENTER, BUTTON_NONE, 5, 5);
    return before;
  }
};

TEST_P(PaintSymmetryTools, AFreehandClickPaintsAtEveryTurnedPlace) {
  click(42, 20);
  mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
  const int places[][2] = {{42, 20}, {32, 10}, {22, 20}, {32, 30}};
  for (const auto& p : places) EXPECT_EQ(rig.onScreen(p[0], p[1]), 1) << p[0] << "," << p[1];
  EXPECT_EQ(rig.onScreen(42, 30), 0);
  EXPECT_EQ(toolState.current.x, 42);  // the tool points put back
}

TEST_P(PaintSymmetryTools, FeedbackCopiesLeaveNoTrace) {
  mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
  const std::vector<int> before = rig.screenPixels();
  mouse(MOUSE_ENTER, BUTTON_NONE, 42, 20);
  mouse(MOUSE_MOVE, BUTTON_NONE, 42, 20);
  // The copy opposite the pointer shows, inverted.
  EXPECT_EQ(rig.onScreen(22, 20), pixelLayout.colourCount - 1);
  hoverPath();
  EXPECT_EQ(rig.screenPixels(), before);
}

// With symmetry on, the rectangle's drag feedback holds complement copies at the other
// places, so the release may not keep the feedback as the figure: only the four copies
// of the figure are left.
TEST_P(PaintSymmetryTools, AShapeReleaseLeavesNoFeedbackCopies) {
  selectTool(6);
  mouse(MOUSE_ENTER, BUTTON_NONE, 36, 12);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 36, 12);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 46, 17);
  mouse(MOUSE_UP, BUTTON_LEFT, 46, 17);
  mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
  EXPECT_EQ(rig.onScreen(36, 12), 1);
  EXPECT_EQ(rig.onScreen(46, 17), 1);
  EXPECT_EQ(rig.onScreen(24, 6), 1);
  EXPECT_EQ(rig.onScreen(40, 34), 1);
  // The copies' boxes: right of, above, left of and below the centre (32, 20).
  const Rect copies[] = {{36, 12, 11, 6}, {24, 6, 6, 11}, {18, 23, 11, 6}, {35, 24, 6, 11}};
  const Rect& page = surface.visible;
  for (int y = page.y; y < page.y + page.h; ++y) {
    for (int x = page.x; x < page.x + page.w; ++x) {
      bool inside = false;
      for (const Rect& r : copies) inside = inside || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
      if (!inside) {
        ASSERT_EQ(rig.onScreen(x, y), 0) << x << "," << y;
      }
    }
  }
}

TEST_P(PaintSymmetryTools, TheCentreToolPlacesTheCentre) {
  selectToolHoverLeavesNoTrace(TOOL_SYMMETRY_CENTRE);
  click(12, 7);
  EXPECT_EQ(symmetry.centreX, 12);
  EXPECT_EQ(symmetry.centreY, 7);
}

TEST_P(PaintSymmetryTools, TheGridToolDragsOutFourCells) {
  symmetry.symmetryOn = false;
  const std::vector<int> before = selectToolHoverLeavesNoTrace(TOOL_GRID_CELL);
  // The origin four default cells (8) before the press; the drag's end is the far corner.
  mouse(MOUSE_MOVE, BUTTON_NONE, 30, 30);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 30, 30);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 40, 36);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 50, 42);
  mouse(MOUSE_UP, BUTTON_LEFT, 50, 42);
  EXPECT_EQ(toolState.gridOriginX, -2);
  EXPECT_EQ(toolState.gridOriginY, -2);
  EXPECT_EQ(toolState.gridSpacingX, 13);
  EXPECT_EQ(toolState.gridSpacingY, 11);
  mouse(MOUSE_LEAVE, BUTTON_NONE, 70, 43);
  EXPECT_EQ(rig.screenPixels(), before);
}

TEST_P(PaintSymmetryTools, AGridDragBackPastTheOriginGivesSpacingOne) {
  selectTool(TOOL_GRID_CELL);
  mouse(MOUSE_ENTER, BUTTON_NONE, 5, 5);
  mouse(MOUSE_MOVE, BUTTON_NONE, 60, 38);
  mouse(MOUSE_DOWN, BUTTON_LEFT, 60, 38);
  mouse(MOUSE_MOVE, BUTTON_LEFT, 10, 2);
  mouse(MOUSE_UP, BUTTON_LEFT, 10, 2);
  EXPECT_EQ(toolState.gridSpacingX, 1);
  EXPECT_EQ(toolState.gridSpacingY, 1);
  EXPECT_EQ(toolState.gridOriginX, 28);
  EXPECT_EQ(toolState.gridOriginY, 6);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintSymmetryTools, ::testing::ValuesIn(kLayouts), layoutName);

TEST(GridRequester, LimitsHalveTheSpacings) {
  EXPECT_EQ(gridLimit(320), 160);
  EXPECT_EQ(halvedTo(500, gridLimit(320)), 125);
  EXPECT_EQ(gridLimit(8000), 500);
  EXPECT_EQ(gridLimit(1998), 999);
  EXPECT_EQ(halvedTo(100, 160), 100);
  EXPECT_EQ(halvedTo(0, 160), 0);
}

}  // namespace
}  // namespace painttest
