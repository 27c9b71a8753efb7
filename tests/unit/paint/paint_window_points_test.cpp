// Points kept by the tools over a picture in the page file: the symmetry centre, the grid
// origin, the brush's pick-up place and the points between a figure's clicks stay on
// their picture pixels when the window moves.
#include <vector>

#include "brush/perspective.h"
#include "brush/persp_tool.h"
#include "input/tool_mouse.h"
#include "input/tool_snap.h"
#include "input/tool_table.h"
#include "page/page_window.h"
#include "paint/brush_select.h"
#include "paint/fill_pattern.h"
#include "paint/page_view.h"
#include "paint/point_list.h"
#include "paint/square_units.h"
#include "paint/symmetry.h"
#include "paint/view_window.h"
#include "unit/dos_test_support.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

std::pair<int, int> xy(Point p) { return {p.x, p.y}; }

Point recorded;
std::vector<Point> copies;
void recordCopy() { copies.push_back(pictureFromWindow(recorded)); }

struct WindowPointsTest : ::testing::TestWithParam<Layout> {
  void SetUp() override { ASSERT_TRUE(picture.pageOnDisk); }
  void TearDown() override {
    symmetry = SymmetrySettings{};
    toolState.gridOn = false;
  }
  // The window moved away from the origin, to where the view shows (x, y).
  void moveWindowTo(int x, int y) {
    const Rect before = picture.pageWindow;
    scrollViewsTo(VIEW_NORMAL, x, y, 0, 0);
    ASSERT_FALSE(before.x == picture.pageWindow.x && before.y == picture.pageWindow.y);
  }
  // The picture places of the symmetric copies of picture point p.
  std::vector<Point> copiesOf(Point p) {
    copies.clear();
    recorded = windowFromPicture(p);
    Point* const points[] = {&recorded};
    replicate(1, points, recordCopy);
    return copies;
  }
  dos_test::TempDir dir;
  ViewsRig views{GetParam(), diskShape(dir.path().c_str())};
};

TEST_P(WindowPointsTest, SymmetricCopiesLandAtTheSamePicturePlacesAfterTheWindowMoved) {
  symmetry.symmetryOn = true;
  setSymmetryPoints(4, false);
  moveWindowTo(1200, 600);
  // Placed with the tool: a point of the window there.
  const Point centre = pictureFromWindow(pageFromView(VIEW_NORMAL, 40, 30));
  setSymmetryCentre(centre.x, centre.y);
  const Point p{int16_t(centre.x + 10), centre.y};
  const std::vector<Point> there = copiesOf(p);
  moveWindowTo(0, 0);
  const std::vector<Point> back = copiesOf(p);
  ASSERT_EQ(there.size(), 4u);
  ASSERT_EQ(back.size(), 4u);
  const int offsets[4][2] = {{10, 0}, {0, -10}, {-10, 0}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(xy(there[size_t(i)]), std::make_pair(centre.x + offsets[i][0], centre.y + offsets[i][1]));
    EXPECT_EQ(xy(back[size_t(i)]), xy(there[size_t(i)]));
  }
}

TEST_P(WindowPointsTest, MirrorCopiesMirrorAboutThePictureCentre) {
  symmetry.symmetryOn = true;
  setSymmetryPoints(1, true);
  setSymmetryCentre(1500, 700);
  moveWindowTo(1300, 600);
  const std::vector<Point> c = copiesOf(Point{1490, 705});
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(xy(c[1]), std::make_pair(1510, 705));
  EXPECT_EQ(xy(pictureFromWindow(symmetryMirrored(windowFromPicture(Point{1480, 700})))), std::make_pair(1520, 700));
}

TEST_P(WindowPointsTest, TheCentreGoesToTheMiddleOfThePicture) {
  recentreSymmetry();
  EXPECT_EQ(xy(Point{symmetry.centreX, symmetry.centreY}), std::make_pair(1000, 500));
}

// A lattice of 9 x 5 through picture point (3, 2): after a window move (to a column not
// on the lattice), snapped points are still on it.
TEST_P(WindowPointsTest, GridSnappedPointsLandOnThePictureGrid) {
  setGrid(9, 5);
  setGridOrigin(3, 2);
  toolState.gridOn = true;
  toolState.gridAllowed = true;
  moveWindowTo(1234, 567);
  ASSERT_NE(picture.pageWindow.x % 9, 0);
  for (const Point p : {Point{1300, 600}, Point{1303, 604}, Point{1419, 631}}) {
    const Point s = pictureFromWindow(gridSnap(windowFromPicture(p)));
    EXPECT_EQ((s.x - 3) % 9, 0) << p.x;
    EXPECT_EQ((s.y - 2) % 5, 0) << p.y;
    EXPECT_LE(std::abs(s.x - p.x), 4);
    EXPECT_LE(std::abs(s.y - p.y), 2);
  }
}

TEST_P(WindowPointsTest, SwitchingTheGridOnAtThePointerKeepsThePointerOnIt) {
  setGrid(7, 5);
  moveWindowTo(1234, 567);
  toolState.current = windowFromPicture(Point{1301, 603});
  toolState.gridAllowed = true;
  toggleGrid(true);
  EXPECT_EQ(xy(pictureFromWindow(gridSnap(toolState.current))), std::make_pair(1301, 603));
  moveWindowTo(0, 0);
  EXPECT_EQ(xy(pictureFromWindow(gridSnap(windowFromPicture(Point{1301, 603})))), std::make_pair(1301, 603));
}

TEST_P(WindowPointsTest, PointsBetweenClicksFollowTheWindow) {
  moveWindowTo(1200, 600);
  const Point anchor{1250, 640}, release{1260, 650};
  toolState.anchor = windowFromPicture(anchor);
  toolState.previousRelease = windowFromPicture(release);
  pointListStart();
  pointListAdd(windowFromPicture(anchor));
  pointListAdd(windowFromPicture(release));
  moveWindowTo(0, 0);
  EXPECT_EQ(xy(pictureFromWindow(toolState.anchor)), xy(anchor));
  EXPECT_EQ(xy(pictureFromWindow(toolState.previousRelease)), xy(release));
  EXPECT_EQ(xy(pictureFromWindow(pointListAt(0))), xy(anchor));
  EXPECT_EQ(xy(pictureFromWindow(pointListAt(1))), xy(release));
  pointListFree();
}

TEST_P(WindowPointsTest, ThePerspectiveCentreStaysOnItsPicturePixel) {
  perspectiveStart();
  moveWindowTo(1200, 600);
  const AspectConversion& a = aspectConversion;
  const Point at = windowFromPicture(Point{1250, 640});
  perspective.centreX = int16_t(at.x << a.xs);
  perspective.centreY = int16_t(at.y << a.ys);
  moveWindowTo(0, 0);
  EXPECT_EQ(xy(pictureFromWindow(Point{int16_t(perspective.centreX >> a.xs), int16_t(perspective.centreY >> a.ys)})),
            std::make_pair(1250, 640));
  perspectiveStop();
}

// A polygon whose first edge was drawn before the view scrolled the window away: the next
// click and the click that closes it at its first point go where they are on the picture.
TEST_P(WindowPointsTest, APolygonGoesOnAfterTheWindowMoved) {
  requestBrush(0);
  // The tools take positions in the view.
  const auto mouse = [](int code, int button, Point p) {
    const Point s = pictureFromView(VIEW_NORMAL, 0, 0);
    toolMouse(code, button, int16_t(p.x - s.x), int16_t(p.y - s.y), 0);
  };
  const auto click = [&](Point p) {
    mouse(MOUSE_MOVE, BUTTON_NONE, p);
    mouse(MOUSE_DOWN, BUTTON_LEFT, p);
    mouse(MOUSE_UP, BUTTON_LEFT, p);
  };
  selectTool(26);
  mouse(MOUSE_ENTER, BUTTON_NONE, Point{150, 62});
  mouse(MOUSE_MOVE, BUTTON_NONE, Point{150, 62});
  mouse(MOUSE_DOWN, BUTTON_LEFT, Point{150, 62});
  mouse(MOUSE_MOVE, BUTTON_LEFT, Point{200, 62});
  mouse(MOUSE_UP, BUTTON_LEFT, Point{200, 62});
  ASSERT_EQ(toolState.currentTool, 27);
  mouse(MOUSE_LEAVE, BUTTON_NONE, Point{0, 0});
  moveWindowTo(120, 50);
  click(Point{200, 82});
  click(Point{151, 63});  // near the first point: the polygon closes there
  EXPECT_EQ(toolState.currentTool, 26);
  mouse(MOUSE_LEAVE, BUTTON_NONE, Point{0, 0});
  commit(false);
  for (const Point p : {Point{175, 62}, Point{200, 72}, Point{175, 72}}) EXPECT_EQ(pageGetPixel(p.x, p.y), 1) << p.x << "," << p.y;
}

// One lit pixel, which every layout can show.
int patternColour(int x, int y) { return x == 1 && y == 1; }

TEST_P(WindowPointsTest, BrushPatternTilesFromWhereTheBrushWasPickedUp) {
  makeCustomBrush(3, 3, patternColour, 0);
  brushes.custom.pickedAt = Point{1203, 601};
  ASSERT_TRUE(brushPatternBuild(false));
  // Windows at rows and columns that are not whole tiles from the picture's corner.
  for (const Point at : {Point{1200, 601}, Point{0, 0}, Point{1300, 703}}) {
    scrollViewsTo(VIEW_NORMAL, at.x, at.y, 0, 0);
    // Picture row 602 from column 1204: the brush's row 1 from its column 1.
    const Point w = windowFromPicture(Point{1204, 602});
    uint8_t out[4] = {};
    brushPatternColours(w.x, w.y, 4, out);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{1, 0, 0, 1})) << at.x;
  }
  brushPatternFree();
}

INSTANTIATE_TEST_SUITE_P(Layouts, WindowPointsTest, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
